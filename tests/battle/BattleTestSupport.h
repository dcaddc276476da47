// A headless battle for the tests: the platform started in a temporary game folder with the real
// properties, the battle keys the tests rely on fixed for the test's lifetime, and a stand-in
// enemy that records the hits it takes.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "combat/Attack.h"
#include "core/Camera.h"
#include "core/InputState.h"
#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "scenes/Battle.h"
#include "screen/Score.h"
#include "stages/Stage.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPlatform.h"

// The platform and the data folders, started once for the whole program; properties loaded once.
class BattleEnvironment : public TestPlatformEnvironment {
public:
    void SetUp() override {
        TestPlatformEnvironment::SetUp();
        loadAllProperties();
    }
};

// An enemy that stands still, answers hits with a chosen result and records them; it reports
// finished when `finishNow` is set.
class TargetEnemy : public Enemy {
public:
    HitResult answer = HitTaken;
    std::vector<int> hitFrames;  // the battle frame of every hit test
    int* frameClock = nullptr;
    bool finishNow = false;

    explicit TargetEnemy(int size = 20) {
        extentLeft = extentUp = extentRight = extentDown = size;
        life = maxLife = 100;
        stamina = maxStamina = 100;
        maxSoul = 0;
    }
    bool update() override { return finishNow || dead; }
    void draw() override {}
    HitResult receiveHit(HitParams) override {
        hitFrames.push_back(frameClock ? *frameClock : 0);
        return answer;
    }
};

// An attack that lives for a given number of frames.
class TestAttack : public Attack {
public:
    TestAttack(int attackId, int frames, int size = 30) {
        hitParams.attackId = attackId;
        hitParams.duration = frames;
        hitParams.damage = 10;
        extentLeft = extentUp = extentRight = extentDown = size;
    }
    bool update() override { return --hitParams.duration > 0; }
    bool draw() override { return true; }
};

class BattleTest : public ::testing::Test {
public:
    // The plain stage: walls in columns 0 and 49, floor rows 38 and 39 (top at y = 950).
    static constexpr float FloorTop = 950;

    ScopedProperties battleKeys{battleProperties,
                                {{"debug_Stage", 0},
                                 {"debug_EventCount", 0},
                                 {"debug_AutoStageChange", 1},
                                 {"Talvrin_Remaining", 3},
                                 {"default_Gravity", 6},
                                 {"default_Friction", 5},
                                 {"Effect_Draw", 1},
                                 {"Camera_DrawSkillHitRect", 0},
                                 {"Score_AttackID_Bordor", 1000},
                                 {"Score_OneUpScore", 100000},
                                 {"Score_SubCoolRank", 50},
                                 {"Soul_CoolRankMagnification", 10},
                                 {"Score_Radix", 15},
                                 {"Score_MaxMemory", 10},
                                 {"Score_AddCoolRankBase", 10},
                                 {"Score_AddCoolRankSub", 5},
                                 {"Score_AddCoolRankCritical", 5},
                                 {"Score_MaxCoolRank", 5},
                                 {"Score_BaseScoreMagnification", 1},
                                 {"Score_SubCoolRankPerSec", 0},
                                 {"Score_DelMemoryRapid", 1000},
                                 {"Score_ContinuePenalty", 50},
                                 {"Sound_On", 0},
                                 {"Music_On", 0},
                                 {"Load_Skill", 0}}};
    ScopedProperties enemyKeys{enemyProperties, {{"EnemySoul_Divide", 10}}};
    ScopedProperties skillKeys{skillCommanderProperties,
                               {{"PassiveSkillBlock_AllNum", 38}, {"MaxSkillStream", 8}, {"MaxSkillSet", 3}}};
    std::unique_ptr<Battle> battle;
    int frame = 0;

    // Also called again by table tests for a fresh battle per case.
    void SetUp() override {
        TestReleaseAllInput();
        battle.reset();  // the old battle lets go of the camera before the new one takes it
        battle = std::make_unique<Battle>();
        battle->event->clearEvents();  // no section script: these tests drive the frame alone
    }
    void TearDown() override {
        battle.reset();
        TestReleaseAllInput();
    }

    Player& player() { return *battle->players.front(); }
    Event& event() { return *battle->event; }

    std::shared_ptr<TargetEnemy> addTarget(float x, float y) {
        auto e = std::make_shared<TargetEnemy>();
        e->setPosition(FloatRect{x, y, x, y});
        e->frameClock = &frame;
        e->setTargets(OpponentList(&battle->players));
        battle->enemies.push_back(e);
        return e;
    }

    // A target that hangs in the air where it is put (no gravity).
    std::shared_ptr<TargetEnemy> addHangingTarget(float x, float y) {
        auto e = addTarget(x, y);
        e->noGravityTimer = 1000;
        return e;
    }

    // A player attack of `frames` frames at a world point.
    TestAttack* addPlayerAttack(int attackId, int frames, float x, float y) {
        auto* a = new TestAttack(attackId, frames);
        a->setPosition(FloatRect{x, y, x, y});
        player().attacks.push_back(a);
        return a;
    }

    // Runs n battle frames, as the frame loop does.
    void run(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            ClearRenderTarget(nullptr);
            ASSERT_EQ(battle->update(), 0) << "frame " << frame;
        }
    }
};
