// The rival's section played in a real battle: from its entry (the story skipped) through the fight
// to his defeat, with the prayer scene's trigger waiting for his signal as the scene will; and each
// of his moves staged in the section and saved as a frame under out/.
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Attack.h"
#include "effects/EffectsOfBosses.h"
#include "enemies/Enemy10/Enemy10.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/EventVariables.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/enemies/BattleSceneFixture.h"

namespace {

// The prayer scene's start: once, when the rival raises his defeat signal.
void addPrayerTrigger(Event& event, int& runs) {
    auto* prayer = new EventData();
    prayer->triggers.push_back(new EventDataInitiation_EventCoop(KindEnemy10, Enemy10::kSignalDefeated, &event));
    prayer->actions.push_back(new CountRuns(runs));
    // Ahead of the section's own prayer, which takes the signal when it sees it first.
    event.events.push_front(prayer);
}

std::shared_ptr<Enemy10> rivalIn(Battle& battle) {
    for (const auto& e : battle.enemies) {
        if (e->getType() == KindEnemy10) return std::static_pointer_cast<Enemy10>(e);
    }
    return nullptr;
}

ScopedProperties rivalSection() {
    return ScopedProperties{battleProperties,
                            {{"debug_EventCount", 3000},
                             {"debug_AutoStageChange", 1},
                             {"Event_Skip", 1},
                             {"Talvrin_Remaining", 3},
                             {"Load_Skill", 0}}};
}

}  // namespace

TEST_F(BattleSceneFight, RivalSectionIsFoughtFromItsEntryToTheDefeatThatStartsThePrayer) {
    ScopedProperties start = rivalSection();
    HeroHitsHarder stronger(12);
    Battle battle;
    battle.event->setVariable(EventVar::NoSkillSave, 1);
    int prayers = 0;
    addPrayerTrigger(*battle.event, prayers);
    Player& hero = *battle.players.front();
    ASSERT_EQ(battle.event->checkpoint, 3000);

    std::shared_ptr<Enemy10> rival;
    FightScript script;
    script.aim = true;
    std::set<int> shotIds;
    int shootAt = -1, newAttackId = 0, fellAt = -1, prayedAt = -1, f = 0;
    size_t rivalAttacks = 0;
    bool gaugeOn = false;
    for (; f < 30000 && prayedAt < 0; ++f) {
        if (!rival) rival = rivalIn(battle);
        if (rival && !rival->dying && !rival->noDraw) script.press(hero, *rival, f);
        ASSERT_EQ(battle.stepFrame(), 0) << "frame " << f;
        FightScript::release();
        gaugeOn = gaugeOn || battle.event->getVariable(EventVar::BossGauge) > 0;
        if (!rival) continue;
        if (rival->dying && fellAt < 0) fellAt = f;
        if (prayers > 0) prayedAt = f;
        // A frame a little after each kind of hit he makes, while he still fights.
        if (!rival->dying) {
            if (rival->attacks.size() > rivalAttacks && shootAt < 0) {
                newAttackId = rival->attacks.back()->hitParams.attackId;
                if (!shotIds.count(newAttackId)) shootAt = f + 3;
            }
            rivalAttacks = rival->attacks.size();
            if (f == shootAt) {
                shoot(battle, "boss_rival_" + std::to_string(newAttackId) + ".png");
                shotIds.insert(newAttackId);
                shootAt = -1;
            }
        }
    }
    FightScript::stop();
    std::printf(
        "rival section: he fell on frame %d, the prayer's trigger held on frame %d; hero life %d/%d; "
        "%zu kinds of his hits seen\n",
        fellAt, prayedAt, hero.life, hero.maxLife, shotIds.size());
    ASSERT_TRUE(rival) << "the rival never came";
    EXPECT_TRUE(gaugeOn);
    ASSERT_GE(fellAt, 0) << "he never fell";
    EXPECT_EQ(battle.event->getVariable(EventVar::GameOver), 0);
    EXPECT_GE(prayedAt, fellAt + 1);
    EXPECT_LE(prayedAt, fellAt + 2);
    EXPECT_EQ(prayers, 1);
    EXPECT_EQ(rival->getEventSignal(), 0);  // taken by the trigger
    EXPECT_GE(shotIds.size(), 2u);

    // He stays in the list through his defeat: held, hidden while the others pray, shown with the
    // hearts, winged, then rising.
    struct Moment {
        int frame;  // of the defeat sequence
        const char* name;
    };
    const Moment moments[] = {{30, "boss_rival_defeat.png"},
                              {5560, "boss_rival_hearts.png"},
                              {5830, "boss_rival_wings.png"},
                              {8600, "boss_rival_ascent.png"}};
    int sequenceFrame = f - fellAt;
    for (const Moment& m : moments) {
        for (; sequenceFrame < m.frame; ++sequenceFrame) ASSERT_EQ(battle.stepFrame(), 0);
        ASSERT_TRUE(rivalIn(battle) == rival) << m.name;
        shoot(battle, m.name);
    }
    EXPECT_EQ(rival->image, rival->attack03Images[6]);
    EXPECT_EQ(rival->dead, 0);
    EXPECT_EQ(prayers, 1);
}

// Each of his moves, staged: he is left alone in his section and set on the move once he is free.
TEST_F(BattleSceneFight, RivalMovesStagedInHisSectionAreSavedAsFrames) {
    struct Staging {
        EnemyActionOf<Enemy10> action;
        int8_t chain;
        float distance;   // from the hero, to the right
        int framesAfter;  // from his first hit of the move, or from the start for a move without one
        const char* name;
    };
    const Staging stagings[] = {
        {&Enemy10::attackAction, Enemy10::CloseCombo, 120, 2, "boss_rival_cut1.png"},
        {&Enemy10::attack02, Enemy10::CloseCombo, 120, 2, "boss_rival_cut2.png"},
        {&Enemy10::attack03, Enemy10::CloseCombo, 120, 2, "boss_rival_cut3.png"},
        {&Enemy10::attack04, Enemy10::WarpThenGun, 400, 40, "boss_rival_gun.png"},
        {&Enemy10::attack05, Enemy10::DashSlash, 500, 2, "boss_rival_dash.png"},
        {&Enemy10::attack06, Enemy10::WarpThenImpact, 0, 8, "boss_rival_impact.png"},
        {&Enemy10::warp, Enemy10::WarpThenImpact, 300, 3, "boss_rival_warp.png"},
        {&Enemy10::walk, 0, 350, 20, "boss_rival_walk.png"},
        {&Enemy10::adventEvent, 0, 250, 300, "boss_rival_arrival.png"},
    };
    for (const Staging& s : stagings) {
        SCOPED_TRACE(s.name);
        ScopedProperties start = rivalSection();
        Battle battle;
        battle.event->setVariable(EventVar::NoSkillSave, 1);
        Player& hero = *battle.players.front();
        std::shared_ptr<Enemy10> rival;
        const bool hits = s.action != &Enemy10::warp && s.action != &Enemy10::walk && s.action != &Enemy10::adventEvent;
        int setAt = -1, from = -1;
        for (int f = 0; f < 900; ++f) {
            if (!rival) rival = rivalIn(battle);
            if (setAt < 0 && rival && rival->frameCount > 120 && rival->motionTimer <= 1 && rival->onGround) {
                FloatRect at = rival->getPosition();
                at.x1 = at.x2 = hero.getPosition().x1 + s.distance;
                if (s.action == &Enemy10::attack06) at.y1 = at.y2 = hero.getPosition().y1 - 300;  // as after a warp
                rival->setPosition(at);
                rival->currentAction = s.action;
                rival->followUpKind = s.chain;
                rival->comboStep = 0;
                rival->aiState = Enemy10::Busy;
                rival->actionPhase = 0;
                rival->motionTimer = 2;
                if (s.action == &Enemy10::walk) rival->coolDown = 100;
                if (s.action == &Enemy10::adventEvent) rival->runEventMethod(10);
                setAt = f;
                if (!hits) from = f;
            }
            const size_t before = rival ? rival->attacks.size() : 0;
            ASSERT_EQ(battle.stepFrame(), 0);
            if (setAt >= 0 && from < 0 && rival->attacks.size() > before) from = f;
            if (from >= 0 && f == from + s.framesAfter) {
                shoot(battle, s.name);
                break;
            }
        }
        ASSERT_GE(setAt, 0) << "he never came free";
        EXPECT_GE(from, 0) << "the move made no hit";
        if (s.action == &Enemy10::attack04) {
            EXPECT_TRUE(rival->drawHook == &Enemy10::drawAttack04);
        }
    }
}
