// The giant over scripted chance: what the selection picks, the hops, the arm swings with boxes that
// ride on the arms, hits on its one rectangle, the charge between the walls with its cool-down, the
// jump slam that calls one minion per landing, the scripted entrance and the long death.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "BossTestSupport.h"
#include "effects/EffectsOfEnemyAttacks.h"
#include "tests/enemies/MiniBattle.h"

namespace {

using Enemy08Action = EnemyActionOf<Enemy08>;

// Both giant helpers place the giant at this y, so this offset and the key named in the note must
// stay equal.
constexpr float kGroundY = MiniBattle<TestObject>::kFloorTop - 200;  // "Enemy08_Size_Y2" above the floor

// Counts the enemy's Effect_ElderSandCloud effects whose cloudMode equals mode. The slam test
// expects one of mode 0 when a landing calls a minion, and the death test expects one of mode 1
// when the collapse begins.
int sandClouds(const Enemy& e, uint8_t mode) {
    int n = 0;
    for (Effect* x : e.effects) {
        // dynamic_cast gives null for every other effect type, so those add nothing, while a match
        // adds the bool's value, 1.
        auto* cloud = dynamic_cast<Effect_ElderSandCloud*>(x);
        n += cloud && cloud->cloudMode == mode;
    }
    return n;
}

}  // namespace

class Enemy08Test : public BossFixture {
protected:
    // onGround and a zero velocity are set by hand, so the first update starts at rest on the
    // ground with no floor or battle around it. x defaults to 800, the position the walk test
    // measures its distances from.
    std::unique_ptr<Enemy08> standingGiant(float x = 800) {
        auto g = idleBoss<Enemy08>(x, kGroundY);
        g->onGround = 1;
        g->setVelocity(FloatRect{});
        return g;
    }
    // A giant past its appearance on the floor of a small battle, against a stand-in hero held
    // high above the floor at x (out of reach of every box).
    std::shared_ptr<Enemy08> giantInBattle(MiniBattle<TestObject>& battle, float giantX, float heroX) {
        // A noGravityTimer of 100000 keeps the hero hanging at y 100 for the length of any test,
        // so it does not fall into the giant's boxes.
        auto hero = battle.addPlayer(std::make_shared<TestObject>(100));
        hero->setPosition(pointAt(heroX, 100));
        hero->noGravityTimer = 100000;
        // Once added to the battle, each battle.step() runs the giant's update along with the hit
        // checks between the two sides.
        auto g = battle.addEnemy(std::make_shared<Enemy08>(pointAt(giantX, kGroundY)));
        g->setDifficulty(1);
        for (int f = 0; f < 95; ++f) {
            // Requeued every frame: 1 passes over the walk, and 500, like the 100 in the selection
            // test, picks stand, so no other action starts while the appearance plays out.
            script({1, 500});  // stand
            battle.step();
        }
        return g;
    }
};

// Each case builds a fresh giant, so no timer or action left by one case leaks into the next. With
// 1 rolled first, the second roll picks by range: 90 and 94 give the charge, 95 and 99 the jump
// slam, and 100 stand. Below 90 the player's place decides. At 300, a third roll picks the punch
// (0 then 0) or attack02 (89 then 1). At 600, within Enemy08_StandPos of the giant, and at 1000,
// to its right, the pick is the thrust.
TEST_F(Enemy08Test, SelectionPicksHopsArmSwingsChargeAndSlamAndTheGiantAlwaysFacesLeft) {
    struct Case {
        const char* name;
        std::vector<int> rolls;
        float playerX;
        Enemy08Action picked;
    };
    const Case cases[] = {
        {"walk roll", {0, 30}, 500, &Enemy08::walk},
        {"player far left, punch", {1, 0, 0}, 300, &Enemy08::attackAction},
        {"player far left, slam", {1, 89, 1}, 300, &Enemy08::attack02},
        {"player within StandPos, thrust", {1, 50}, 600, &Enemy08::attack03},
        {"player on the right, thrust", {1, 0}, 1000, &Enemy08::attack03},
        {"charge, low end", {1, 90}, 500, &Enemy08::attack04},
        {"charge, high end", {1, 94}, 500, &Enemy08::attack04},
        {"jump slam, low end", {1, 95}, 500, &Enemy08::attack06},
        {"jump slam, high end", {1, 99}, 500, &Enemy08::attack06},
        {"stand", {1, 100}, 500, &Enemy08::stand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = standingGiant();
        putPlayer(c.playerX, kGroundY, 0);
        script(c.rolls);
        g->update();
        EXPECT_TRUE(g->currentAction == c.picked);
        EXPECT_EQ(g->facing, 0);
    }
    // After the walk roll, the walk lasts Enemy08_Walk_Rapid frames, 60.
    auto g = standingGiant();
    script({0, 30});
    putPlayer(500, kGroundY, 0);
    g->update();
    EXPECT_EQ(g->walkTimer, 60);
}

// The giant starts at x 800 with walkTimer 10. Players at 700 and 900 are 100 away, within
// Enemy08_Walk_Distance (200), and get the (5, -10) hop. At 100 the player is 700 away, past
// Enemy08_Walk_Distance2 (600), and gets (-6, -10). Either hop drops walkTimer to 0. At 500, 300
// away, there is no hop and the timer only ticks from 10 to 9.
TEST_F(Enemy08Test, WalkHopsAwayFromANearPlayerAndTowardAFarOneAndEachHopEndsTheWalk) {
    struct Case {
        float playerX;
        float vx, vy;
        int walkLeft;
    };
    const Case cases[] = {{700, 5, -10, 0}, {900, 5, -10, 0}, {100, -6, -10, 0}, {500, 0, 0, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerX);
        auto g = standingGiant();
        putPlayer(c.playerX, kGroundY, 0);
        // The walk is set directly rather than rolled, so only the hop decision is under test.
        g->currentAction = &Enemy08::walk;
        g->walkTimer = 10;
        g->motionTimer = 0;
        g->update();
        EXPECT_FLOAT_EQ(g->getVelocity().x1, c.vx);
        EXPECT_FLOAT_EQ(g->getVelocity().y1, c.vy);
        EXPECT_EQ(g->walkTimer, c.walkLeft);
    }
}

TEST_F(Enemy08Test, PunchWindsUpStrikesWithABoxRidingOnTheArmAndTheArmReturnsBeforeTheNextSwing) {
    auto g = standingGiant();
    putPlayer(300, kGroundY, 0);
    script({1, 0, 0});
    // The pick sets motionTimer to e08_attack01_Delay, 80, and the wind-up speed to Sp_X, 2.
    g->update();
    ASSERT_TRUE(g->currentAction == &Enemy08::attackAction);
    EXPECT_EQ(g->motionTimer, 80);
    EXPECT_FLOAT_EQ(g->getVelocity().x1, 2);
    // 21 updates at RightArmMoveX_1 = 3 a frame give 63, after which the punch is in phase 2.
    for (int f = 0; f < 21; ++f) g->update();
    EXPECT_FLOAT_EQ(g->rightArmOffset.x, 63) << "21 wind-up frames of 3 pixels";
    EXPECT_EQ(g->actionPhase, 2);
    for (int f = 0; f < 6; ++f) g->update();  // counts 0 to 5 of the follow-through
    EXPECT_TRUE(g->attacks.empty());
    // The seventh follow-through update makes the box; the six before it make none.
    g->update();  // count 6: the strike
    ASSERT_EQ(g->attacks.size(), 1u);
    Attack* box = g->attacks.front();
    EXPECT_EQ(box->hitParams.hitGroup, Enemy08::kHitGroup);
    EXPECT_EQ(box->hitParams.attackId, 1081);
    EXPECT_EQ(box->hitParams.damage, 14);
    // The key's blowX is 10, and facing 0 flips it to -10; the giant then steps at Sp2_X, -6.
    EXPECT_FLOAT_EQ(box->hitParams.blow.x1, -10) << "the giant faces left";
    EXPECT_FLOAT_EQ(g->getVelocity().x1, -6);
    // relativeX 30 is mirrored, putting the box 30 to the arm's left. On the next update both move
    // by RightArmMoveX_2, -14.
    EXPECT_FLOAT_EQ(box->getPosition().x1, g->rightArmPosition.x1 - 30);
    const float boxX = box->getPosition().x1;
    g->update();
    EXPECT_FLOAT_EQ(box->getPosition().x1, boxX - 14) << "the box travels with the arm";
    EXPECT_FLOAT_EQ(box->getPosition().x1, g->rightArmPosition.x1 - 30);

    int frames = 0;
    // Runs the punch out. The 200-frame cap turns a timer that never ends into a failed check
    // rather than a hang.
    while (g->motionTimer > 0 && frames < 200) {
        g->update();
        frames += 1;
    }
    EXPECT_EQ(g->actionPhase, 4);
    // An arm still away from rest is the state the refused re-pick below needs.
    ASSERT_NE(g->rightArmOffset.x, 0);
    // Chosen again while the arm is still on its way back, the punch does nothing.
    script({1, 0, 0});
    g->update();
    EXPECT_TRUE(g->currentAction == &Enemy08::attackAction);
    EXPECT_EQ(g->motionTimer, 0);
    EXPECT_EQ(g->actionPhase, 0);
    // A hundred standing frames, with the stand rolls requeued each time. The exact compare checks
    // that the arm lands on 0, not merely near it.
    for (int f = 0; f < 100; ++f) {
        script({1, 500});
        g->update();
    }
    EXPECT_EQ(g->rightArmOffset.x, 0) << "back at rest, exactly";
}

// Two player heights, one with a greater y and one with a smaller y than the giant. With the
// player at 600, the rolls {1, 10} pick the thrust.
TEST_F(Enemy08Test, ThrustAimsTheLeftArmAtThePlayer) {
    for (float playerY : {kGroundY + 150, kGroundY - 300}) {
        SCOPED_TRACE(playerY);
        auto g = standingGiant();
        putPlayer(600, playerY, 0);
        script({1, 10});
        g->update();
        ASSERT_TRUE(g->currentAction == &Enemy08::attack03);
        EXPECT_FLOAT_EQ(g->getVelocity().x1, 0) << "the thrust moves only the arm";
        while (g->attacks.empty() && g->motionTimer > 0) g->update();
        ASSERT_EQ(g->attacks.size(), 1u);
        const float ax = g->leftArmPosition.x1, ay = g->leftArmPosition.y1;
        const float dx = 600 - ax, dy = playerY - ay;
        const float len = std::hypot(dx, dy);
        // The thrust is 16 (e08_attack03_LeftArmMoveScaler) times the unit vector from the arm to
        // the player. For dx 300 and dy 400 the length is 500, giving a thrust of (9.6, 12.8).
        // Each later update adds the thrust to leftArmOffset.
        EXPECT_NEAR(g->leftArmThrust.x, 16 * dx / len, 1e-3);
        EXPECT_NEAR(g->leftArmThrust.y, 16 * dy / len, 1e-3);
        const Enemy08::Offset before = g->leftArmOffset;
        g->update();
        EXPECT_NEAR(g->leftArmOffset.x - before.x, g->leftArmThrust.x, 1e-3);
        EXPECT_NEAR(g->leftArmOffset.y - before.y, g->leftArmThrust.y, 1e-3);
    }
}

// The 300-pixel offset puts the drawn left arm at 800 - 190 - 300 = 310, from Enemy08_Parts5_X and
// the offset. The first case aims there, and the second case aims at the body at 700.
TEST_F(Enemy08Test, HitsLandOnItsOneRectangleNotOnTheDrawnPartsAndABrokenStaminaDoesNotStun) {
    MiniBattle<TestObject> battle;
    auto g = giantInBattle(battle, 800, 300);
    TestObject& hero = *battle.players.front();
    g->leftArmOffset = Enemy08::Offset{-300, 0};  // the left arm drawn far out in front
    g->currentAction = &Enemy08::stand;
    struct Case {
        const char* name;
        float x, y;
        bool lands;
    };
    const Case cases[] = {{"on the far arm", 800 - 190 - 300, kGroundY, false},
                          {"on the body", 800 - 100, kGroundY, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->blows.clear();
        const int lifeBefore = g->life;
        auto* box = new Attack();
        // The box reaches 20 pixels in each direction from its point; a duration of 4 keeps it
        // alive through the three steps.
        box->extentLeft = box->extentUp = box->extentRight = box->extentDown = 20;
        box->hitParams = playerHit(30, 10);
        box->hitParams.duration = 4;
        box->setPosition(pointAt(c.x, c.y));
        hero.attacks.push_back(box);
        // Ten rolls of 500 keep any choice made during these steps on stand.
        script(std::vector<int>(10, 500));
        for (int f = 0; f < 3; ++f) {
            battle.step();
            // Put back after every step, so the arm stays drawn far out for each hit check.
            g->leftArmOffset = Enemy08::Offset{-300, 0};
        }
        EXPECT_EQ(g->life < lifeBefore, c.lands);
        EXPECT_EQ(g->motionTimer, 0) << "a hit that breaks its stamina does not stun it";
    }
}

TEST_F(Enemy08Test, ChargeRunsToTheWallChargesBackWithItsBoxAndIsRefusedWithinItsCoolDown) {
    MiniBattle<TestObject> battle;
    auto g = giantInBattle(battle, 900, 100);
    script({1, 90});
    battle.step();
    ASSERT_TRUE(g->currentAction == &Enemy08::attack04);
    // assembled is 0 from the pick until the phase 5 recoil sets it back to 1.
    EXPECT_EQ(g->assembled, 0);
    EXPECT_FALSE(g->canBeHitBy(1084)) << "the cool-down record";

    // Holds the frame at which each phase from 0 to 6 was first reached, with -1 until then. The <
    // 7 check keeps the index inside the seven entries.
    std::vector<int> phaseStart(7, -1);
    int f = 0;
    Attack* box = nullptr;
    float boxOffsetX = 0, stoppedLeftEdge = 0;
    // Capped at 500 frames, so a charge that never reaches phase 6 fails the assert below instead
    // of looping forever.
    for (; f < 500 && g->actionPhase != 6; ++f) {
        const int phase = g->actionPhase;
        battle.step();
        if (g->actionPhase != phase && g->actionPhase < 7) phaseStart[g->actionPhase] = f;
        if (!box && !g->attacks.empty()) {
            box = g->attacks.front();
            // The box's offset from the giant is taken on its first frame and must hold for all of
            // phase 3.
            boxOffsetX = box->getPosition().x1 - g->getPosition().x1;
            EXPECT_EQ(g->actionPhase, 3);
            EXPECT_EQ(box->hitParams.attackId, 1084);
        }
        if (box && g->actionPhase == 3 && !g->attacks.empty()) {
            EXPECT_FLOAT_EQ(box->getPosition().x1 - g->getPosition().x1, boxOffsetX) << "it rides on the body";
        }
        if (g->actionPhase == 4 && phaseStart[4] == f) stoppedLeftEdge = g->getRect().x1;
        if (g->actionPhase == 5 && phaseStart[5] == f) {
            EXPECT_EQ(g->superArmorTimer, 0) << "the recoil opens its guard for the rest of the frame";
            EXPECT_EQ(g->assembled, 1);
        }
    }
    ASSERT_EQ(g->actionPhase, 6);
    EXPECT_GT(phaseStart[2], 10) << "the first run lasts until the right wall stops it";
    EXPECT_EQ(phaseStart[3] - phaseStart[2], 41) << "the pause";
    EXPECT_GT(phaseStart[4] - phaseStart[3], 40) << "the charge back crosses the stage";
    EXPECT_LT(stoppedLeftEdge, 60) << "stopped by the left wall";
    EXPECT_TRUE(g->attacks.empty()) << "the box ended when the charge was stopped";
    // The recoil's wait counts on from the start of the charge back.
    EXPECT_EQ(phaseStart[5] - phaseStart[3], 120 + 1);
    EXPECT_EQ(g->assembled, 1);

    // Chosen again within its cool-down, the charge is dropped at once and the giant stays whole.
    script({1, 90});
    battle.step();
    EXPECT_TRUE(g->currentAction == &Enemy08::attack04);
    EXPECT_EQ(g->actionPhase, 0);
    EXPECT_EQ(g->motionTimer, 0);
    EXPECT_EQ(g->assembled, 1);
}

// Each of the three slams runs until its motion timer ends, capped at 260 frames, with four rolls
// of 500 requeued every frame.
TEST_F(Enemy08Test, EveryLandedJumpSlamCallsExactlyOneMinionAndOneThatNeverLandsCallsNone) {
    MiniBattle<TestObject> battle;
    auto g = giantInBattle(battle, 800, 300);
    for (int slam = 0; slam < 3; ++slam) {
        SCOPED_TRACE(slam);
        script({1, 95});
        battle.step();
        ASSERT_TRUE(g->currentAction == &Enemy08::attack06);
        int signals = 0, airborne = 0;
        for (int f = 0; f < 260 && g->motionTimer > 0; ++f) {
            script(std::vector<int>(4, 500));
            battle.step();
            // More than ten frames off the ground shows that each slam jumped before it landed.
            airborne += g->onGround == 0;
            if (g->getEventSignal() == Enemy08::kSignalMinion) {
                signals += 1;
                // Cleared at once; otherwise the same signal would be counted again on later
                // frames.
                g->setEventSignal(0);  // the script took it
                EXPECT_EQ(sandClouds(*g, 0), 1);
                ASSERT_EQ(g->attacks.size(), 1u);
                EXPECT_EQ(g->attacks.back()->hitParams.attackId, 1086);
            }
        }
        EXPECT_GT(airborne, 10);
        EXPECT_EQ(signals, 1);
    }
    // A slam that never comes down raises nothing before its time runs out.
    script({1, 95});
    battle.step();
    // With gravityScale 0 the giant never lands, so the slam's time runs out.
    g->gravityScale = 0;
    int signals = 0;
    for (int f = 0; f < 260 && g->motionTimer > 0; ++f) {
        script(std::vector<int>(4, 500));
        battle.step();
        signals += g->getEventSignal() == Enemy08::kSignalMinion;
    }
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(g->actionPhase, 0) << "its time ran out while it waited";
}

TEST_F(Enemy08Test, EntranceHoldsTheArmRaisedAndWalksLeftFromFrame801To829) {
    auto g = standingGiant();
    g->runEventMethod(0);
    std::vector<int> walkingOn;
    for (int f = 0; f < 900; ++f) {
        // Velocity is zeroed before each update, so a -5 read afterwards was set in that frame
        // rather than left over from an earlier one.
        g->setVelocity(FloatRect{});
        g->update();
        // Records actionFrame on each walking frame; frames 801 through 829 inclusive make 29.
        if (g->getVelocity().x1 == -5) walkingOn.push_back(g->actionFrame);
        ASSERT_FLOAT_EQ(g->rightArmOffset.x, 50) << "the arm stays raised, frame " << f;
    }
    ASSERT_EQ(walkingOn.size(), 29u);
    EXPECT_EQ(walkingOn.front(), 801);
    EXPECT_EQ(walkingOn.back(), 829);
    // After 900 updates the entrance is still the current action, so it does not end on its own.
    EXPECT_TRUE(g->currentAction == &Enemy08::entranceEvent);
}

TEST_F(Enemy08Test, DeathSignalsFiveShakesCollapsesFadesAndLeavesAfter642Updates) {
    auto g = standingGiant();
    g->life = 5;
    // 20 damage against 5 life makes the hit fatal and sets dying.
    EXPECT_EQ(g->receiveHit(playerHit(20, 1)), HitTaken);
    ASSERT_EQ(g->dying, 1);
    int updates = 0, signals = 0, shaking = 0, collapsedAt = -1, fadingFrom = -1;
    bool removed = false;
    // Each update's return value says whether the giant is to be removed. The 1000-update cap ends
    // a death that never finishes.
    while (!removed && updates < 1000) {
        removed = g->update();
        updates += 1;
        if (g->getEventSignal() == Enemy08::kSignalDefeated) {
            signals += 1;
            // Cleared so the defeat signal is counted once rather than on every later frame.
            g->setEventSignal(0);
        }
        if (g->getVelocity().x1 != 0) shaking += 1;
        if (collapsedAt < 0 && sandClouds(*g, 1) == 1) collapsedAt = updates;
        if (fadingFrom < 0 && g->opacity < 255) fadingFrom = updates;
    }
    EXPECT_TRUE(removed);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(g->assembled, 0);
    EXPECT_EQ(shaking, 199) << "the shake dies down at frame 200";
    // Counting from the first update, the collapse cloud appears at update 262 = 1 + 261. Fading
    // starts 201 + 1 updates later, at 464, and removal comes 178 updates after that, at 642.
    EXPECT_EQ(collapsedAt, 1 + 261);
    EXPECT_EQ(fadingFrom, 1 + 261 + 201 + 1);
    EXPECT_EQ(updates, 1 + 261 + 201 + 178 + 1);
}
