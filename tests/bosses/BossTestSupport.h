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

class BossKeys {
public:
    ScopedProperties enemy{enemyProperties,
                           {{"Enemy09_Size_X", 100},         {"Enemy09_Size_Y", 50},
                            {"Enemy09_Size_X2", 100},        {"Enemy09_Size_Y2", 60},
                            {"Enemy09_MaxLife", 300},        {"Enemy09_MaxStamina", 5},
                            {"Enemy09_MaxSoul", 200},        {"Enemy09_FrictionCorrection", 0},
                            {"Enemy09_Walk_Rapid", 10},      {"Enemy09_Walk_Rand", 3},
                            {"Enemy09_MovePoint1_X", 200},   {"Enemy09_MovePoint1_Y", 700},
                            {"Enemy09_MovePoint2_X", 400},   {"Enemy09_MovePoint2_Y", 650},
                            {"Enemy09_MovePoint3_X", 600},   {"Enemy09_MovePoint3_Y", 700},
                            {"Enemy09_MovePoint4_X", 800},   {"Enemy09_MovePoint4_Y", 650},
                            {"Enemy09_MovePoint5_X", 1000},  {"Enemy09_MovePoint5_Y", 700},
                            {"Enemy09_MovePoint6_X", 1100},  {"Enemy09_MovePoint6_Y", 750},
                            {"Enemy09_Walk_Rand_Radius", 0}, {"Enemy09_Walk_Time_Rand", 20},
                            {"Enemy09_Walk_Time_Correction", 40},
                            {"Enemy09_DefenceDelay", 50},    {"Enemy09_DefenceCount", 100},
                            {"Enemy09_DefenceCount_Rand", 50},
                            {"Enemy09_Burst01", 6},          {"Enemy09_Burst02", 90},
                            {"Enemy09_Burst03", 150},        {"Enemy09_Burst04", 60},
                            {"Enemy09_Missile_Size_X", 20},  {"Enemy09_Missile_Size_Y", 20},
                            {"Enemy09_Missile_Size_X2", 20}, {"Enemy09_Missile_Size_Y2", 20},
                            {"Enemy09_Missile_MaxLife", 8},  {"Enemy09_Missile_MaxStamina", 99},
                            {"Enemy09_Missile_MaxSoul", 10}, {"Enemy09_Missile_Rot", 4},
                            {"Enemy09_Missile_Speed", 450},
                            {"Enemy08_Size_X", 150},         {"Enemy08_Size_Y", 250},
                            {"Enemy08_Size_X2", 150},        {"Enemy08_Size_Y2", 200},
                            {"Enemy08_MaxLife", 500},        {"Enemy08_MaxStamina", 5},
                            {"Enemy08_MaxSoul", 400},        {"Enemy08_GravityCorrection", 10},
                            {"Enemy08_Parts1_X", -20},       {"Enemy08_Parts1_Y", -170},
                            {"Enemy08_Parts4_X", 170},       {"Enemy08_Parts4_Y", -30},
                            {"Enemy08_Parts5_X", -190},      {"Enemy08_Parts5_Y", 0},
                            {"Enemy08_Walk_Rapid", 60},      {"Enemy08_Walk_Time_Rand", 60},
                            {"Enemy08_Walk_Time_Correction", 30},
                            {"Enemy08_StandPos", 350},       {"Enemy08_Walk_Distance", 200},
                            {"Enemy08_Walk_Distance2", 600}, {"Enemy08_Walk_X", 5},
                            {"Enemy08_Walk_Y", -10},         {"Enemy08_Walk2_X", -6},
                            {"Enemy08_Walk2_Y", -10}}};
    ScopedProperties attack{enemyAttackProperties,
                            {{"e09_attack01_Begin_X", 0},      {"e09_attack01_Begin_Y", 40},
                             {"e09_attack01_1", 30},           {"e09_attack01_AttackMoveScalar", 25},
                             {"e09_attack01_AttackID", 1091},  {"e09_attack01_Duration", 100},
                             {"e09_attack01_BlowX", 6},        {"e09_attack01_BlowY", -6},
                             {"e09_attack01_BlowTime", 10},    {"e09_attack01_StunTime", 40},
                             {"e09_attack01_Damage", 15},      {"e09_attack01_AffiliationTime", 60},
                             {"e09_attack01_XYSize_X1", 20},   {"e09_attack01_XYSize_Y1", 20},
                             {"e09_attack01_XYSize_X2", 20},   {"e09_attack01_XYSize_Y2", 20},
                             {"e09_attack01_Relative_X", 0},   {"e09_attack01_Relative_Y", 0},
                             {"e09_attack03_Delay", 150},      {"e09_attack03_1", 12},
                             {"e09_attack03_2", 40},           {"e09_attack03_DivideAngle", 15},
                             {"e09_attack03_DivideAngle2", 30}, {"e09_attack03_MoveScalar", 9},
                             {"e09_attack03_AttackID", 1093},  {"e09_attack03_Duration", 150},
                             {"e09_attack03_Damage", 8},       {"e09_attack03_AffiliationTime", 30},
                             {"e09_attack03_XYSize_X1", 15},   {"e09_attack03_XYSize_Y1", 15},
                             {"e09_attack03_XYSize_X2", 15},   {"e09_attack03_XYSize_Y2", 15},
                             {"e09Missile_attack01_AttackID", 1095}, {"e09Missile_attack01_Duration", 1},
                             {"e09Missile_attack01_BlowX", 8}, {"e09Missile_attack01_BlowY", -8},
                             {"e09Missile_attack01_BlowTime", 12}, {"e09Missile_attack01_StunTime", 40},
                             {"e09Missile_attack01_Damage", 12},
                             {"e09Missile_attack01_XYSize_X1", 25}, {"e09Missile_attack01_XYSize_Y1", 25},
                             {"e09Missile_attack01_XYSize_X2", 25}, {"e09Missile_attack01_XYSize_Y2", 25},
                             {"e08_attack01_Delay", 80},       {"e08_attack01_1", 20},
                             {"e08_attack01_2", 6},            {"e08_attack01_3", 14},
                             {"e08_attack01_4", 20},           {"e08_attack01_Sp_X", 2},
                             {"e08_attack01_Sp2_X", -6},       {"e08_attack01_RightArmMoveX_1", 3},
                             {"e08_attack01_RightArmMoveX_2", -14},
                             {"e08_attack01_AttackID", 1081},  {"e08_attack01_Duration", 12},
                             {"e08_attack01_BlowX", 10},       {"e08_attack01_BlowY", -6},
                             {"e08_attack01_Damage", 14},      {"e08_attack01_XYSize_X1", 70},
                             {"e08_attack01_XYSize_Y1", 60},   {"e08_attack01_XYSize_X2", 70},
                             {"e08_attack01_XYSize_Y2", 60},   {"e08_attack01_Relative_X", 30},
                             {"e08_attack02_Delay", 90},       {"e08_attack02_1", 24},
                             {"e08_attack02_2", 8},            {"e08_attack02_3", 16},
                             {"e08_attack02_4", 24},           {"e08_attack02_Sp3_X", 6},
                             {"e08_attack02_Sp3_Y", -6},       {"e08_attack02_RightArmMoveX_1", 2},
                             {"e08_attack02_RightArmMoveY_1", -4}, {"e08_attack02_RightArmMoveX_2", -10},
                             {"e08_attack02_RightArmMoveY_2", 14}, {"e08_attack02_AttackID", 1082},
                             {"e08_attack02_Duration", 10},    {"e08_attack02_Damage", 18},
                             {"e08_attack03_Delay", 80},       {"e08_attack03_1", 18},
                             {"e08_attack03_2", 4},            {"e08_attack03_3", 14},
                             {"e08_attack03_4", 20},           {"e08_attack03_LeftArmMoveX_1", 3},
                             {"e08_attack03_LeftArmMoveY_1", -2}, {"e08_attack03_LeftArmMoveScaler", 16},
                             {"e08_attack03_AttackID", 1083},  {"e08_attack03_Duration", 10},
                             {"e08_attack03_Damage", 12},
                             {"e08_attack04_Delay", 400},      {"e08_attack04_1", 40},
                             {"e08_attack04_2", 120},           {"e08_attack04_3", 30},
                             {"e08_attack04_Sp_X", 8},         {"e08_attack04_Sp2_X", -12},
                             {"e08_attack04_CoolTime", 600},   {"e08_attack04_AttackID", 1084},
                             {"e08_attack04_Duration", 200},   {"e08_attack04_Damage", 20},
                             {"e08_attack04_XYSize_X1", 160},  {"e08_attack04_XYSize_Y1", 200},
                             {"e08_attack04_XYSize_X2", 160},  {"e08_attack04_XYSize_Y2", 200},
                             {"e08_attack06_Delay", 200},      {"e08_attack06_1", 20},
                             {"e08_attack06_2", 10},           {"e08_attack06_Sp_X", -3},
                             {"e08_attack06_Sp_Y", -14},       {"e08_attack06_AttackID", 1086},
                             {"e08_attack06_Duration", 8},     {"e08_attack06_Damage", 16},
                             {"e08_attack06_XYSize_X1", 250},  {"e08_attack06_XYSize_Y1", 50},
                             {"e08_attack06_XYSize_X2", 250},  {"e08_attack06_XYSize_Y2", 220}}};
};

class BossFixture : public EnemyFixture {
protected:
    // A boss of class B at (x, y), past its appearance and idle, at difficulty 1.
    template <typename B>
    std::unique_ptr<B> idleBoss(float x, float y) {
        auto b = make<B>(pointAt(x, y));
        b->setDifficulty(1);
        b->motionTimer = 0;
        b->actionPhase = 0;
        b->actionFrame = 0;
        b->noDraw = 0;
        b->invincibleTimer = 0;
        return b;
    }

    BossKeys bossKeys;
};

// Chance from a fresh seed, with these results handed out first.
inline void script(const std::vector<int>& results) {
    TestSeedRandom(12345);
    TestQueueRandom(results);
}

// The angle a shot or a missile flies at, from its step.
inline double flightAngle(float vx, float vy) { return std::atan2(vy, vx); }
