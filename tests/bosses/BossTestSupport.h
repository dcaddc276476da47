// Aids shared by the boss tests: the enemy fixture (a stand-in player in a player list) with the
// keys of the saucer, its missile and the giant set to known values for the test's lifetime, and a
// boss placed past its appearance.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/Angles.h"
#include "combat/Attack.h"
#include "core/Properties.h"
#include "enemies/Enemy08/Enemy08.h"
#include "enemies/Enemy09/Enemy09.h"
#include "enemies/Enemy09/Enemy09_Missile.h"
#include "platform/testing.h"
#include "tests/enemies/EnemyTestSupport.h"

// Holds the two key sets as members, so they are set from the moment a BossKeys is built until it
// is destroyed. C++ builds members in declaration order and destroys them in reverse, so the enemy
// keys are set before the attack keys and removed after them. Several figures in the giant's tests
// copy entries here, so changing a value means changing the expectation that repeats it.
class BossKeys {
public:
    // Keys for Enemy09, Enemy09_Missile and Enemy08, written into enemyProperties. The giant's
    // tests repeat several of them. The walk roll leaves walkTimer at Enemy08_Walk_Rapid, 60. A
    // hop sets the velocity to (Enemy08_Walk_X, Enemy08_Walk_Y) = (5, -10) or to (Enemy08_Walk2_X,
    // Enemy08_Walk2_Y) = (-6, -10), depending on the player's distance against
    // Enemy08_Walk_Distance (200) and Enemy08_Walk_Distance2 (600). kGroundY there lifts the giant
    // by Enemy08_Size_Y2, 200.
    ScopedProperties enemy{enemyProperties,
                           {{"Enemy09_Size_X", 100},
                            {"Enemy09_Size_Y", 50},
                            {"Enemy09_Size_X2", 100},
                            {"Enemy09_Size_Y2", 60},
                            {"Enemy09_MaxLife", 300},
                            {"Enemy09_MaxStamina", 5},
                            {"Enemy09_MaxSoul", 200},
                            {"Enemy09_FrictionCorrection", 0},
                            {"Enemy09_Walk_Rapid", 10},
                            {"Enemy09_Walk_Rand", 3},
                            {"Enemy09_MovePoint1_X", 200},
                            {"Enemy09_MovePoint1_Y", 700},
                            {"Enemy09_MovePoint2_X", 400},
                            {"Enemy09_MovePoint2_Y", 650},
                            {"Enemy09_MovePoint3_X", 600},
                            {"Enemy09_MovePoint3_Y", 700},
                            {"Enemy09_MovePoint4_X", 800},
                            {"Enemy09_MovePoint4_Y", 650},
                            {"Enemy09_MovePoint5_X", 1000},
                            {"Enemy09_MovePoint5_Y", 700},
                            {"Enemy09_MovePoint6_X", 1100},
                            {"Enemy09_MovePoint6_Y", 750},
                            {"Enemy09_Walk_Rand_Radius", 0},
                            {"Enemy09_Walk_Time_Rand", 20},
                            {"Enemy09_Walk_Time_Correction", 40},
                            {"Enemy09_DefenceDelay", 50},
                            {"Enemy09_DefenceCount", 100},
                            {"Enemy09_DefenceCount_Rand", 50},
                            {"Enemy09_Burst01", 6},
                            {"Enemy09_Burst02", 90},
                            {"Enemy09_Burst03", 150},
                            {"Enemy09_Burst04", 60},
                            {"Enemy09_Missile_Size_X", 20},
                            {"Enemy09_Missile_Size_Y", 20},
                            {"Enemy09_Missile_Size_X2", 20},
                            {"Enemy09_Missile_Size_Y2", 20},
                            {"Enemy09_Missile_MaxLife", 8},
                            {"Enemy09_Missile_MaxStamina", 99},
                            {"Enemy09_Missile_MaxSoul", 10},
                            {"Enemy09_Missile_Rot", 4},
                            {"Enemy09_Missile_Speed", 450},
                            {"Enemy08_Size_X", 150},
                            {"Enemy08_Size_Y", 250},
                            {"Enemy08_Size_X2", 150},
                            {"Enemy08_Size_Y2", 200},
                            {"Enemy08_MaxLife", 500},
                            {"Enemy08_MaxStamina", 5},
                            {"Enemy08_MaxSoul", 400},
                            {"Enemy08_GravityCorrection", 10},
                            {"Enemy08_Parts1_X", -20},
                            {"Enemy08_Parts1_Y", -170},
                            {"Enemy08_Parts4_X", 170},
                            {"Enemy08_Parts4_Y", -30},
                            {"Enemy08_Parts5_X", -190},
                            {"Enemy08_Parts5_Y", 0},
                            {"Enemy08_Walk_Rapid", 60},
                            {"Enemy08_Walk_Time_Rand", 60},
                            {"Enemy08_Walk_Time_Correction", 30},
                            {"Enemy08_StandPos", 350},
                            {"Enemy08_Walk_Distance", 200},
                            {"Enemy08_Walk_Distance2", 600},
                            {"Enemy08_Walk_X", 5},
                            {"Enemy08_Walk_Y", -10},
                            {"Enemy08_Walk2_X", -6},
                            {"Enemy08_Walk2_Y", -10}}};
    // Keys for enemyAttackProperties: plain pairs joined with one hitKeys result per prefix. Each
    // hitKeys call takes designated initializers, which C++ requires in the struct's declaration
    // order; a field left out keeps the struct's default. The giant's punch test traces these
    // keys. e08_attack01_Delay gives a motionTimer of 80, and Sp_X and Sp2_X give velocities of 2
    // and -6. RightArmMoveX_1 moves the arm 21 × 3 = 63 during the wind-up, and RightArmMoveX_2
    // moves arm and box by -14 a frame. relativeX 30 puts the box 30 from the arm.
    ScopedProperties attack{enemyAttackProperties, joinKeys({{{"e09_attack01_Begin_X", 0},
                                                              {"e09_attack01_Begin_Y", 40},
                                                              {"e09_attack01_1", 30},
                                                              {"e09_attack01_AttackMoveScalar", 25},
                                                              {"e09_attack03_Delay", 150},
                                                              {"e09_attack03_1", 12},
                                                              {"e09_attack03_2", 40},
                                                              {"e09_attack03_DivideAngle", 15},
                                                              {"e09_attack03_DivideAngle2", 30},
                                                              {"e09_attack03_MoveScalar", 9},
                                                              {"e08_attack01_Delay", 80},
                                                              {"e08_attack01_1", 20},
                                                              {"e08_attack01_2", 6},
                                                              {"e08_attack01_3", 14},
                                                              {"e08_attack01_4", 20},
                                                              {"e08_attack01_Sp_X", 2},
                                                              {"e08_attack01_Sp2_X", -6},
                                                              {"e08_attack01_RightArmMoveX_1", 3},
                                                              {"e08_attack01_RightArmMoveX_2", -14},
                                                              {"e08_attack02_Delay", 90},
                                                              {"e08_attack02_1", 24},
                                                              {"e08_attack02_2", 8},
                                                              {"e08_attack02_3", 16},
                                                              {"e08_attack02_4", 24},
                                                              {"e08_attack02_Sp3_X", 6},
                                                              {"e08_attack02_Sp3_Y", -6},
                                                              {"e08_attack02_RightArmMoveX_1", 2},
                                                              {"e08_attack02_RightArmMoveY_1", -4},
                                                              {"e08_attack02_RightArmMoveX_2", -10},
                                                              {"e08_attack02_RightArmMoveY_2", 14},
                                                              {"e08_attack02_AttackID", 1082},
                                                              {"e08_attack02_Duration", 10},
                                                              {"e08_attack02_Damage", 18},
                                                              {"e08_attack03_Delay", 80},
                                                              {"e08_attack03_1", 18},
                                                              {"e08_attack03_2", 4},
                                                              {"e08_attack03_3", 14},
                                                              {"e08_attack03_4", 20},
                                                              {"e08_attack03_LeftArmMoveX_1", 3},
                                                              {"e08_attack03_LeftArmMoveY_1", -2},
                                                              {"e08_attack03_LeftArmMoveScaler", 16},
                                                              {"e08_attack03_AttackID", 1083},
                                                              {"e08_attack03_Duration", 10},
                                                              {"e08_attack03_Damage", 12},
                                                              {"e08_attack04_Delay", 400},
                                                              {"e08_attack04_1", 40},
                                                              {"e08_attack04_2", 120},
                                                              {"e08_attack04_3", 30},
                                                              {"e08_attack04_Sp_X", 8},
                                                              {"e08_attack04_Sp2_X", -12},
                                                              {"e08_attack04_CoolTime", 600},
                                                              {"e08_attack06_Delay", 200},
                                                              {"e08_attack06_1", 20},
                                                              {"e08_attack06_2", 10},
                                                              {"e08_attack06_Sp_X", -3},
                                                              {"e08_attack06_Sp_Y", -14}},
                                                             hitKeys("e09_attack01", {.attackId = 1091,
                                                                                      .duration = 100,
                                                                                      .blowX = 6,
                                                                                      .blowY = -6,
                                                                                      .blowTime = 10,
                                                                                      .stunTime = 40,
                                                                                      .damage = 15,
                                                                                      .affiliationTime = 60,
                                                                                      .sizeX1 = 20,
                                                                                      .sizeY1 = 20,
                                                                                      .sizeX2 = 20,
                                                                                      .sizeY2 = 20,
                                                                                      .relativeX = 0,
                                                                                      .relativeY = 0}),
                                                             hitKeys("e09_attack03", {.attackId = 1093,
                                                                                      .duration = 150,
                                                                                      .damage = 8,
                                                                                      .affiliationTime = 30,
                                                                                      .sizeX1 = 15,
                                                                                      .sizeY1 = 15,
                                                                                      .sizeX2 = 15,
                                                                                      .sizeY2 = 15}),
                                                             hitKeys("e09Missile_attack01", {.attackId = 1095,
                                                                                             .duration = 1,
                                                                                             .blowX = 8,
                                                                                             .blowY = -8,
                                                                                             .blowTime = 12,
                                                                                             .stunTime = 40,
                                                                                             .damage = 12,
                                                                                             .sizeX1 = 25,
                                                                                             .sizeY1 = 25,
                                                                                             .sizeX2 = 25,
                                                                                             .sizeY2 = 25}),
                                                             hitKeys("e08_attack01", {.attackId = 1081,
                                                                                      .duration = 12,
                                                                                      .blowX = 10,
                                                                                      .blowY = -6,
                                                                                      .damage = 14,
                                                                                      .sizeX1 = 70,
                                                                                      .sizeY1 = 60,
                                                                                      .sizeX2 = 70,
                                                                                      .sizeY2 = 60,
                                                                                      .relativeX = 30}),
                                                             hitKeys("e08_attack04", {.attackId = 1084,
                                                                                      .duration = 200,
                                                                                      .damage = 20,
                                                                                      .sizeX1 = 160,
                                                                                      .sizeY1 = 200,
                                                                                      .sizeX2 = 160,
                                                                                      .sizeY2 = 200}),
                                                             hitKeys("e08_attack06", {.attackId = 1086,
                                                                                      .duration = 8,
                                                                                      .damage = 16,
                                                                                      .sizeX1 = 250,
                                                                                      .sizeY1 = 50,
                                                                                      .sizeX2 = 250,
                                                                                      .sizeY2 = 220})})};
};

// The EnemyFixture base is built before bossKeys and destroyed after it, so the base's constructor
// runs without these keys. googletest calls SetUp only once the whole fixture, bossKeys included,
// is constructed. A boss held as a local in a test body is destroyed before the fixture, so the
// keys are still set while it is torn down.
class BossFixture : public EnemyFixture {
protected:
    // A boss of class B at (x, y), past its appearance and idle, at difficulty 1.
    template <typename B> std::unique_ptr<B> idleBoss(float x, float y) {
        // Built through EnemyFixture's make at pointAt(x, y). bossKeys already exists when any
        // test body runs, so anything B reads from the two tables at this point gets the values
        // above.
        auto b = make<B>(pointAt(x, y));
        // Difficulty 1 for every boss made here. giantInBattle sets the same value, so figures
        // match between the two ways of building a giant.
        b->setDifficulty(1);
        // Zeroing the motion timer and both phase counters leaves no action in progress. The next
        // update() therefore makes a fresh choice from the queued rolls, and the giant's selection
        // test relies on this when it judges the pick after a single update.
        b->motionTimer = 0;
        b->actionPhase = 0;
        b->actionFrame = 0;
        // noDraw and invincibleTimer are cleared too, so no value left by construction carries
        // into the first frames of a test.
        b->noDraw = 0;
        b->invincibleTimer = 0;
        // Ownership passes to the caller, and the boss is destroyed when the test's pointer goes
        // out of scope, while the keys are still set.
        return b;
    }

    // Only its lifetime matters, since nothing here refers to it by name. googletest builds a new
    // fixture for each test, so each test gets freshly set keys.
    BossKeys bossKeys;
};

// Chance from a fresh seed, with these results handed out first.
inline void script(const std::vector<int>& results) {
    // A fixed seed makes every roll beyond the queued ones come out the same on every run. Because
    // it reseeds on each call, tests that call script once per frame draw the same sequence on
    // each of those frames.
    TestSeedRandom(12345);
    // The queued values come out before any seeded draw, in vector order, so a case lists its
    // rolls in the order the boss asks for them. In the giant's tests, {1, 95} first passes over
    // the walk with 1, then picks the jump slam with 95. An empty vector only reseeds.
    TestQueueRandom(results);
}

// The angle a shot or a missile flies at, from its step.
inline double flightAngle(float vx, float vy) { return std::atan2(vy, vx); }
