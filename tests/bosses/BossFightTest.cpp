// Each boss section played in a real battle from its entry to the door after the boss: the section
// is built with the story skipped, the runs of the section's reaction to the boss's signal (missiles
// for the saucer, a minion for the giant) are counted, and the hero fights with scripted input, its
// damage raised so that the fight stays short. Frames of each boss attacking are saved under out/.
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Attack.h"
#include "enemies/Enemy08/Enemy08.h"
#include "enemies/Enemy09/Enemy09.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/EventVariables.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/enemies/BattleSceneFixture.h"
#include "tests/enemies/Fighters.h"

namespace {

// The section's standing reaction to the boss's signal 10 (missiles for the saucer, a minion for
// the giant) counts its runs: false when the section has no such event.
bool countSectionReactions(Event& event, int& runs) {
    for (EventData* e : event.events) {
        if (!dynamic_cast<EventData_Endless*>(e)) continue;
        for (EventDataDetails* a : e->actions)
            if (dynamic_cast<EventDataDetails_AddEnemy2*>(a)) {
                e->actions.push_back(new CountRuns(runs));
                return true;
            }
    }
    return false;
}

struct BossCase {
    int checkpoint;
    int bossKind;
    int reactionId, reactionDx, reactionDy;
    const char* shotName;
    int shotDelay;        // frames from an attack's first box to its picture
    int heroDamageTimes;  // the scripted hero neither jumps nor dodges
};

}  // namespace

TEST_F(BattleSceneFight, BossSectionsArePlayedFromEntryThroughTheBossToTheDoor) {
    const BossCase cases[] = {{1700, KindEnemy09, 48, 0, 0, "boss_saucer", 6, 2},
                              {2400, KindEnemy08, 6, -100, -600, "boss_giant", 3, 4}};
    for (const BossCase& c : cases) {
        SCOPED_TRACE("section " + std::to_string(c.checkpoint));
        ScopedProperties start{battleProperties,
                               {{"debug_EventCount", c.checkpoint},
                                {"debug_AutoStageChange", 1},
                                {"Event_Skip", 1},
                                {"Talvrin_Remaining", 3},
                                {"Load_Skill", 0}}};
        HeroHitsHarder stronger(c.heroDamageTimes);
        Battle battle;
        battle.event->setVariable(EventVar::NoSkillSave, 1);
        int reactions = 0;
        ASSERT_TRUE(countSectionReactions(*battle.event, reactions));
        Player& hero = *battle.players.front();
        ASSERT_EQ(battle.event->checkpoint, c.checkpoint);

        std::shared_ptr<Enemy> boss;
        std::map<int, int> kindsSeen;
        std::set<std::weak_ptr<Enemy>, std::owner_less<std::weak_ptr<Enemy>>> fighters;
        FightScript script;
        script.aim = true;
        std::set<int> shotIds;  // attack ids of which a frame was saved
        int newAttackId = 0, shootAt = -1;
        size_t bossAttacks = 0;
        bool bossFell = false, gaugeOn = false, missileShot = false, shootNextFrame = false;
        int bossFellAt = -1, f = 0, signalsSeen = 0;
        for (; f < 20000 && battle.event->checkpoint == c.checkpoint; ++f) {
            std::shared_ptr<Enemy> nearest, door;
            for (const auto& e : battle.enemies) {
                if (e->getType() == KindStageDoor && !e->dead) door = e;
                if (!isFighter(*e)) continue;
                if (fighters.insert(e).second) kindsSeen[e->getType()] += 1;
                if (e->getType() == c.bossKind) boss = e;
                const FloatRect to = e->getPosition(), from = hero.getPosition();
                const bool inView = std::abs(to.x1 - from.x1) < 300 && std::abs(to.y1 - from.y1) < 250;
                if (e->getType() == KindEnemy09_Missile && e->frameCount > 61 && inView && !e->noDraw && !missileShot) {
                    missileShot = true;
                    shootNextFrame = true;
                }
                if (e->dying || e->noDraw) continue;  // falling, blasting or not yet shown
                const float d = std::abs(e->getPosition().x1 - hero.getPosition().x1);
                if (!nearest || d < std::abs(nearest->getPosition().x1 - hero.getPosition().x1)) nearest = e;
            }
            script.pressOrWalkToTheDoor(hero, nearest.get(), door.get(), f);
            const bool signalled = boss && boss->getEventSignal() == 10;
            ASSERT_EQ(battle.stepFrame(), 0) << "frame " << f;
            FightScript::release();
            signalsSeen += signalled;
            gaugeOn = gaugeOn || battle.event->getVariable(EventVar::BossGauge) > 0;
            if (boss && boss->dying && !bossFell) {
                bossFell = true;
                bossFellAt = f;
            }
            if (shootNextFrame) {
                shoot(battle, std::string(c.shotName) + "_missile.png");
                shootNextFrame = false;
            }
            // A frame a little after each kind of attack has begun, while the boss still shows.
            if (boss && !boss->dying) {
                if (boss->attacks.size() > bossAttacks && shootAt < 0) {
                    newAttackId = boss->attacks.back()->hitParams.attackId;
                    if (!shotIds.count(newAttackId)) shootAt = f + c.shotDelay;
                }
                bossAttacks = boss->attacks.size();
                if (f == shootAt) {
                    shoot(battle, std::string(c.shotName) + "_" + std::to_string(newAttackId) + ".png");
                    shotIds.insert(newAttackId);
                    shootAt = -1;
                }
            }
        }
        FightScript::stop();
        std::printf(
            "section %d: boss fell on frame %d, through the door on frame %d; hero life %d/%d; "
            "%d reactions to signal 10; kinds seen:",
            c.checkpoint, bossFellAt, f, hero.life, hero.maxLife, reactions);
        for (const auto& [kind, n] : kindsSeen) std::printf(" %d x%d", kind, n);
        std::printf("\n");
        ASSERT_TRUE(boss) << "the boss never came";
        EXPECT_TRUE(gaugeOn);
        EXPECT_TRUE(bossFell);
        EXPECT_EQ(battle.event->checkpoint, c.checkpoint + 100) << "the hero never went through the door";
        EXPECT_EQ(battle.event->getVariable(EventVar::GameOver), 0);
        EXPECT_EQ(kindsSeen[c.bossKind], 1);
        EXPECT_FALSE(shotIds.empty());
        EXPECT_EQ(reactions, signalsSeen) << "one reaction for every signal";
        if (c.reactionId == 48) {
            EXPECT_EQ(kindsSeen[KindEnemy09_Missile], reactions);
        }
    }
}

// Frames of the attacks a short fight may not show: the boss is left alone in its section and its
// next choice is scripted once it is free to choose.
TEST_F(BattleSceneFight, BossAttacksChosenByScriptAreSavedAsFrames) {
    struct Shot {
        int checkpoint, bossKind;
        std::vector<int> choice;  // the boss's next rolls
        int framesAfter;          // from the choice to the picture (0: when it raises signal 10)
        const char* name;
    };
    // Whatever draws chance first in that frame takes a scripted result, so each is offered thrice.
    const Shot shots[] = {{1700, KindEnemy09, {0, 0, 0}, 75, "boss_saucer_beam.png"},
                          {1700, KindEnemy09, {20, 20, 20, 0}, 10, "boss_saucer_shield.png"},
                          {2400, KindEnemy08, {1, 95, 1, 95, 1, 95}, 0, "boss_giant_jump_slam.png"}};
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        ScopedProperties start{
            battleProperties,
            {{"debug_EventCount", s.checkpoint}, {"debug_AutoStageChange", 1}, {"Event_Skip", 1}, {"Load_Skill", 0}}};
        Battle battle;
        battle.event->setVariable(EventVar::NoSkillSave, 1);
        std::shared_ptr<Enemy> boss;
        int chosenAt = -1;
        for (int f = 0; f < 600; ++f) {
            for (const auto& e : battle.enemies) {
                if (e->getType() == s.bossKind) boss = e;
            }
            // Free to choose in the next update (its timers count down first).
            if (chosenAt < 0 && boss && boss->frameCount > 120 && boss->motionTimer <= 1 &&
                (s.bossKind != KindEnemy09 || static_cast<Enemy09&>(*boss).walkTimer <= 1)) {
                TestSeedRandom(7);
                TestQueueRandom(s.choice);
                chosenAt = f;
            }
            ASSERT_EQ(battle.stepFrame(), 0);
            const bool due = s.framesAfter > 0 ? f == chosenAt + s.framesAfter : boss && boss->getEventSignal() == 10;
            if (chosenAt >= 0 && due) {
                shoot(battle, s.name);
                break;
            }
        }
        EXPECT_GE(chosenAt, 0) << "the boss never came free";
        EXPECT_TRUE(boss && boss->attacks.size() + boss->effects.size() + boss->guardPoints > 0);
    }
}
