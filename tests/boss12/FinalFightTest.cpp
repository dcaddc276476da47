// The final fight in a real battle: the final section's set-up (sky mode, the heaven stage, the
// boss at (700, 500), its gauge) is played by a test section of its own, with the two waits of the
// ending on the boss's signals 5 and 10, and the sky hero fights with scripted input from the entry
// to the boss's death and the end of its death sequence. Frames of three of the boss's attacks,
// each set going by hand, are saved under out/.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Attack.h"
#include "core/Properties.h"
#include "enemies/Enemy12/Enemy12.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/EventVariables.h"
#include "player/sky/Player_Shooting.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/enemies/BattleSceneFixture.h"

namespace {

// Notes the frame of the battle in which the event it stands in ran.
class NoteFrame : public EventDataDetails {
public:
    NoteFrame(int& at, const int& now) : at_(at), now_(now) {}
    int run() override {
        at_ = now_;
        return 1;
    }

private:
    int& at_;
    const int& now_;
};

EventData* onceWhen(EventDataInitiation* trigger, std::vector<EventDataDetails*> actions) {
    auto* e = new EventData();
    e->triggers.push_back(trigger);
    for (EventDataDetails* a : actions) e->actions.push_back(a);
    return e;
}

struct Signals {
    int now = 0;
    int defeatedAt = -1;   // the ending's wait for signal 5 ran
    int playedOutAt = -1;  // its wait for signal 10 ran
};

// The final section as the fight needs it, in place of the battle's own events: at 3101 the last
// difficulty level (the story's by then), sky mode,
// the heaven stage, the boss added, its gauge on and the title card held back, input on, 3103; the
// ending's two waits on the boss's signals.
void playFinalSection(Battle& battle, Signals& s) {
    Event& ev = *battle.event;
    emptyTheScripts(battle);
    using Calc = EventDataDetails_CalcVariable;
    ev.events.push_back(
        onceWhen(new EventDataInitiation_EvCount(3101, &ev),
                 {new EventDataDetails_SetDifficulty(3, &ev), new Calc(EventVar::SkyMode, Calc::Set, 1, &ev),
                  new EventDataDetails_Execute(19, &ev), new EventDataDetails_ChangeStage(7, &ev),
                  new EventDataDetails_SetCameraMagnification(100, 0), new EventDataDetails_AddEnemy(11, 700, 500, &ev),
                  new Calc(EventVar::BossGauge, Calc::Set, 1, &ev), new Calc(EventVar::NoTitleCard, Calc::Set, 1, &ev),
                  new EventDataDetails_ControlWait(7, &ev), new EventDataDetails_SetEventCount(3103, &ev)}));
    ev.events.push_back(
        onceWhen(new EventDataInitiation_EventCoop(KindEnemy12, 5, &ev), {new NoteFrame(s.defeatedAt, s.now)}));
    ev.events.push_back(
        onceWhen(new EventDataInitiation_EventCoop(KindEnemy12, 10, &ev), {new NoteFrame(s.playedOutAt, s.now)}));
    ev.eventCounter = 3101;
}

std::shared_ptr<Enemy12> finalBoss(Battle& battle) {
    for (const auto& e : battle.enemies) {
        if (e->getType() == KindEnemy12) return std::static_pointer_cast<Enemy12>(e);
    }
    return nullptr;
}

// The sky hero's script: it keeps level with the boss 320 px to the arena's side of it (and 250 px
// off that line while an arrow, the fan or the dash is coming), the mouse on the boss, and holds
// the left button (the aimed shots, weak straight ones once its soul is out).
void steer(Player& hero, Enemy12& boss) {
    const FloatRect h = hero.getPosition(), e = boss.getPosition();
    const bool straightAttack = boss.currentAction == &Enemy12::attackAction ||
                                boss.currentAction == &Enemy12::attack05 || boss.currentAction == &Enemy12::attack02;
    const float wantX = std::clamp(e.x1 > 500 ? e.x1 - 320 : e.x1 + 320, 80.0f, 920.0f);
    const float dodge = e.y1 > 360 ? -250.0f : 250.0f;
    const float wantY = std::clamp(straightAttack ? e.y1 + dodge : e.y1, 80.0f, 640.0f);
    TestSetKey(KeyA, h.x1 > wantX + 15);
    TestSetKey(KeyD, h.x1 < wantX - 15);
    TestSetKey(KeyW, h.y1 > wantY + 10);
    TestSetKey(KeyS, h.y1 < wantY - 10);
    TestSetMousePosition(static_cast<int>(camera.toScreenX(e.x1)), static_cast<int>(camera.toScreenY(e.y1)));
    TestSetMouseButtons(boss.dying ? 0 : MouseLeft);
}

}  // namespace

class FinalFight : public BattleSceneFight {
protected:
    ScopedProperties start{battleProperties,
                           {{"debug_EventCount", 3100},
                            {"debug_AutoStageChange", 1},
                            {"Event_Skip", 1},
                            {"Talvrin_Remaining", 3},
                            {"Load_Skill", 0}}};
};

TEST_F(FinalFight, SkyHeroFightsTheFinalBossFromTheSectionsEntryToTheEndOfItsDeath) {
    // The scripted hero never dodges: its shots hit twice as hard so that it lasts the fight.
    ScopedProperties stronger{playerAttackProperties,
                              {{"attack36_Damage", 2 * getProperty(playerAttackProperties, "attack36_Damage")}}};
    Battle battle;
    Signals s;
    playFinalSection(battle, s);
    startRecordingMissingKeys();
    std::shared_ptr<Enemy12> boss;
    int fellAt = -1, breaks = 0, heroHits = 0, lastHeroLife = 0;
    bool gaugeOn = false, wasBroken = false;
    std::vector<int> actionsSeen(8, 0);  // attacks 1 to 7 by their boxes' ids
    size_t bossAttacks = 0;
    for (; s.now < 30000 && s.playedOutAt < 0; ++s.now) {
        if (!boss) boss = finalBoss(battle);
        Player& hero = *battle.players.front();
        if (boss) steer(hero, *boss);
        ASSERT_EQ(battle.stepFrame(), 0) << "frame " << s.now;
        Player& heroNow = *battle.players.front();
        if (lastHeroLife > heroNow.life) heroHits += 1;
        lastHeroLife = heroNow.life;
        ASSERT_GT(heroNow.life, 0) << "the hero fell on frame " << s.now << ", boss life " << (boss ? boss->life : -1);
        gaugeOn = gaugeOn || battle.event->getVariable(EventVar::BossGauge) > 0;
        if (!boss) continue;
        if (boss->shieldBreakTimer > 0 && !wasBroken && !boss->dying) breaks += 1;
        wasBroken = boss->shieldBreakTimer > 0;
        if (boss->attacks.size() > bossAttacks && !boss->dying) {
            const int id = boss->attacks.back()->hitParams.attackId;
            if (id >= 1121 && id <= 1127) actionsSeen[static_cast<size_t>(id - 1120)] += 1;
        }
        bossAttacks = boss->attacks.size();
        if (boss->dying && fellAt < 0) fellAt = s.now;
    }
    TestReleaseAllInput();
    stopRecordingMissingKeys();
    Player& hero = *battle.players.front();
    std::printf(
        "final fight at difficulty %d: boss (max life %d) fell on frame %d, signal 5 seen on %d, signal 10 on %d; "
        "hero life %d/%d, hit in %d frames; %d shield breaks; attacks made:",
        battle.event->difficulty, boss ? boss->maxLife : 0, fellAt, s.defeatedAt, s.playedOutAt, hero.life,
        hero.maxLife, heroHits, breaks);
    for (int n = 1; n <= 7; ++n) std::printf(" %d x%d", n, actionsSeen[static_cast<size_t>(n)]);
    std::printf("\n");
    ASSERT_TRUE(boss) << "the boss never came";
    EXPECT_NE(dynamic_cast<Player_Shooting*>(&hero), nullptr) << "the hero fought in sky mode";
    EXPECT_TRUE(gaugeOn);
    ASSERT_GT(fellAt, 0) << "the boss never fell";
    // The death's first frame is the frame after the killing hit; the script reads it a frame later.
    EXPECT_EQ(s.defeatedAt, fellAt + 2) << "signal 5 on the first frame of the death";
    EXPECT_EQ(s.playedOutAt, s.defeatedAt + 963) << "signal 10 from the death's 964th frame";
    EXPECT_EQ(finalBoss(battle), boss) << "it stays in the list through its death";
    EXPECT_GT(breaks, 0);
    int kinds = 0;
    for (int n : actionsSeen) kinds += n > 0;
    EXPECT_GE(kinds, 1) << "the boss attacked";
    for (const std::string& key : recordedMissingKeys()) {
        EXPECT_TRUE(key.find("Enemy12") == std::string::npos && key.find("e12_") == std::string::npos)
            << "missing from the data files: " << key;
    }
}

TEST_F(FinalFight, FramesOfTheStarRainTheBlastAndTheRingAreSaved) {
    struct Shot {
        const char* name;
        EnemyActionOf<Enemy12> attack;
        int framesAfter;     // from the start of the attack to the picture
        float heroX, heroY;  // where the hero waits, the camera on it
    };
    const Shot shots[] = {{"boss12_star_rain.png", &Enemy12::attack04, 80, 420, 420},
                          {"boss12_blast.png", &Enemy12::attack06, 230, 600, 330},
                          {"boss12_ring.png", &Enemy12::attack07, 60, 450, 480}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        Battle battle;
        Signals s;
        playFinalSection(battle, s);
        std::shared_ptr<Enemy12> boss;
        for (int f = 0; f < 200; ++f) {
            ASSERT_EQ(battle.stepFrame(), 0);
            boss = finalBoss(battle);
            if (boss && f > 30) break;
        }
        ASSERT_TRUE(boss);
        battle.players.front()->setPosition(FloatRect{shot.heroX, shot.heroY, shot.heroX, shot.heroY});
        battle.players.front()->setVelocity(FloatRect{});
        boss->currentAction = shot.attack;
        boss->aiState = Enemy12::kBusy;
        boss->actionPhase = 0;
        boss->motionTimer = 2;
        for (int f = 0; f < shot.framesAfter; ++f) ASSERT_EQ(battle.stepFrame(), 0);
        EXPECT_TRUE(boss->currentAction == shot.attack);
        EXPECT_FALSE(boss->attacks.empty());
        shoot(battle, shot.name);
    }
}

namespace {

bool isBossAttack(EnemyActionOf<Enemy12> a) {
    return a == &Enemy12::attackAction || a == &Enemy12::attack02 || a == &Enemy12::attack03 ||
           a == &Enemy12::attack04 || a == &Enemy12::attack05 || a == &Enemy12::attack06 ||
           a == &Enemy12::attack07;
}

}  // namespace

// The sky hero flies higher than the boss can rise, and lower than it can sink (the arena's ceiling
// and floor stop the boss's larger body first). An alignment toward a hero out of reach ends where
// the boss stops, and the boss goes on fighting as long as the hero stays there.
TEST_F(FinalFight, AHeroBeyondTheBossesReachDoesNotHoldItInItsAlignment) {
    struct Case {
        const char* name;
        int heldKey;      // flies the hero to the edge
        float bossY;      // where the alignment starts
        int lifePercent;  // sets the alignment's speed and what is unlocked
    };
    const Case cases[] = {{"top edge, full life", KeyW, 500, 100},
                          {"top edge, half life", KeyW, 500, 50},
                          {"top edge, low life", KeyW, 500, 25},
                          {"bottom edge, full life", KeyS, 200, 100}};
    ScopedProperties undead{battleProperties, {{"debug_Talvrin_Undead", 1}}};  // the hero never dodges
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestReleaseAllInput();
        TestSeedRandom(2026);
        Battle battle;
        Signals s;
        playFinalSection(battle, s);
        std::shared_ptr<Enemy12> boss;
        for (int f = 0; f < 200 && !boss; ++f) {
            ASSERT_EQ(battle.stepFrame(), 0);
            boss = finalBoss(battle);
        }
        ASSERT_TRUE(boss);
        TestSetKey(c.heldKey, true);  // the sky hero flies to the edge and stays there
        for (int f = 0; f < 600; ++f) ASSERT_EQ(battle.stepFrame(), 0);
        Player& hero = *battle.players.front();
        const float heroY = hero.getPosition().y1;
        boss->life = boss->maxLife * c.lifePercent / 100 - 1;
        boss->setPosition(FloatRect{700, c.bossY, 700, c.bossY});
        boss->setVelocity(FloatRect{});
        boss->actionPhase = 0;
        // The alignment toward the hero, with the dash to follow, as the selection sets it.
        boss->currentAction = &Enemy12::alignVertically;
        boss->aiState = Enemy12::kBusy;
        boss->followUpKind = 2;
        boss->followUpPending = 1;
        boss->motionTimer = 2;
        int dashAt = -1;
        for (int f = 0; f < 300 && dashAt < 0; ++f) {
            ASSERT_EQ(battle.stepFrame(), 0);
            if (boss->currentAction == &Enemy12::attack02) dashAt = f;
        }
        const float bossY = boss->getPosition().y1;
        std::printf("%s: hero at y %.1f, boss stopped at y %.1f, dash on frame %d\n", c.name, heroY, bossY, dashAt);
        EXPECT_EQ(hero.getPosition().y1, heroY) << "the hero stays at its edge";
        ASSERT_GE(dashAt, 0) << "the alignment never ended: boss at y " << bossY << ", hero at y " << heroY;
        EXPECT_GT(std::fabs(bossY - heroY), 20.0f) << "the hero is out of the boss's reach";
        EXPECT_LT(std::fabs(bossY - heroY), std::fabs(c.bossY - heroY) - 200) << "the boss came as close as it can";

        // Left to itself with the hero still there, the boss keeps choosing and attacking.
        int attacks = 0, longestGap = 0, sinceLast = 0;
        bool wasAttacking = true;
        for (int f = 0; f < 4000; ++f) {
            ASSERT_EQ(battle.stepFrame(), 0);
            const bool attacking = isBossAttack(boss->currentAction);
            if (attacking && !wasAttacking) {
                attacks += 1;
                sinceLast = 0;
            } else {
                sinceLast += 1;
                longestGap = std::max(longestGap, sinceLast);
            }
            wasAttacking = attacking;
        }
        EXPECT_EQ(hero.getPosition().y1, heroY);
        EXPECT_GE(attacks, 5);
        EXPECT_LT(longestGap, 1200) << "frames without a new attack";
    }
    TestReleaseAllInput();
}
