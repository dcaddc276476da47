// Aids of the tests of the gas tank (Enemy05), the boxer (Enemy06) and the lancer (Enemy07): their
// keys at known values for the test's lifetime (those of the data files when these were written),
// over the fixture of the jumper, the flyer and the burrower; the class's further sheet (the boxer's
// hop, the lancer's prayer) is marked as sheet 4.
#pragma once

#include "JumperFlyerBurrower.h"
#include "enemies/Enemy05.h"
#include "enemies/Enemy06.h"
#include "enemies/Enemy07.h"

// Members are built in declaration order, so the enemy keys are set before the attack keys. They
// are destroyed in reverse, so the attack keys are restored first.
class TankBoxerLancerKeys {
public:
    // These are the size, speed, acceleration, life, stamina and soul keys of the tank (Enemy05),
    // the boxer (Enemy06) and the lancer (Enemy07), along with their motion and walk timings. The
    // MaxSoul values 45, 50 and 40 are the soul totals that TankBoxerLancerTest expects each death
    // to drop. The lancer's walk and attack keys set its walk timing and its attack range of 250.
    ScopedProperties enemy{
        enemyProperties,
        {
         {"Enemy05_Size_X", 40}, {"Enemy05_Size_Y", 90}, {"Enemy05_Size_X2", 40},
         {"Enemy05_Size_Y2", 66}, {"Enemy05_MaxSpeed", 2}, {"Enemy05_Acceleration_X", 10},
         {"Enemy05_Acceleration_Y", 10}, {"Enemy05_Acceleration_X2", 10}, {"Enemy05_Acceleration_Y2", 10},
         {"Enemy05_MaxLife", 90}, {"Enemy05_MaxStamina", 40}, {"Enemy05_MaxSoul", 45},
         {"Enemy05_GravityCorrection", 10}, {"Enemy05_Walk_Rapid", 12}, {"Enemy05_Shadow_Y", 60},
         {"Enemy06_Size_X", 30}, {"Enemy06_Size_Y", 80}, {"Enemy06_Size_X2", 30},
         {"Enemy06_Size_Y2", 66}, {"Enemy06_MaxSpeed", 5}, {"Enemy06_Acceleration_X", 10},
         {"Enemy06_Acceleration_Y", 10}, {"Enemy06_Acceleration_X2", 10}, {"Enemy06_Acceleration_Y2", 10},
         {"Enemy06_MaxLife", 80}, {"Enemy06_MaxStamina", 30}, {"Enemy06_MaxSoul", 50},
         {"Enemy06_GravityCorrection", 10}, {"Enemy06_Stand_Rapid", 12}, {"Enemy06_Walk_Rapid", 6},
         {"Enemy07_Size_X", 30}, {"Enemy07_Size_Y", 110}, {"Enemy07_Size_X2", 30},
         {"Enemy07_Size_Y2", 66}, {"Enemy07_MaxSpeed", 5}, {"Enemy07_Acceleration_X", 10},
         {"Enemy07_Acceleration_Y", 10}, {"Enemy07_Acceleration_X2", 10}, {"Enemy07_Acceleration_Y2", 10},
         {"Enemy07_MaxLife", 70}, {"Enemy07_MaxStamina", 30}, {"Enemy07_MaxSoul", 40},
         {"Enemy07_FrictionCorrection", 0}, {"Enemy07_Walk_Rapid", 60}, {"Enemy07_Walk_Time_Rand", 60},
         {"Enemy07_Walk_Time_Correction", 40}, {"Enemy07_WalkCount01", 10}, {"Enemy07_WalkCool", 40},
         {"Enemy07_Attack_Rapid", 20}, {"Enemy07_Attack_Range", 250}}};
    // joinKeys merges the plain timing keys with one block of hit keys per attack prefix. The
    // attack ids follow 10, then the enemy number, then the attack's index: 1051 to 1053 for the
    // tank (its burst is 1053), 1061 to 1065 for the boxer and 1071 for the lancer. The tank's
    // blocks also set affiliationTime; the boxer's and lancer's leave it out.
    ScopedProperties attack{enemyAttackProperties, joinKeys({
            {{"e05_attack01_Delay", 200}, {"e05_attack01_Critical", 20}, {"e05_attack01_1", 40},
             {"e05_attack01_2", 10}, {"e05_attack01_3", 80}, {"e05_attack01_EffectRapid", 8},
             {"e05_attack01_4", 20}, {"e05_attack02_Delay", 120}, {"e05_attack02_Critical", 6},
             {"e05_attack02_Sp_Ready_X", 3}, {"e05_attack02_1", 15}, {"e05_attack02_2", 8},
             {"e05_attack02_Sp_X", 12}, {"e05_attack02_4", 25}, {"e06_attack01_Delay", 110},
             {"e06_attack01_Critical", 15}, {"e06_attack01_1", 8}, {"e06_attack01_2", 16},
             {"e06_attack01_HoverTime", 40}, {"e06_attack01_Sp_Y", -14}, {"e06_attack01_AtkDecisionY", -4},
             {"e06_attack01_GravityCorrection", 10}, {"e06_attack01_3", 15}, {"e06_attack02_Delay", 75},
             {"e06_attack02_Critical", 15}, {"e06_attack02_1", 6}, {"e06_attack02_2", 12},
             {"e06_attack02_3", 20}, {"e06_attack02_2_1", 4}, {"e06_attack02_2_Sp_Y", -10},
             {"e06_attack02_2_2", 10}, {"e06_attack02_2_3", 4}, {"e06_attack02_2_4", 25},
             {"e06_attack03_Delay", 90}, {"e06_attack03_Critical", 10}, {"e06_attack03_1", 10},
             {"e06_attack03_2", 3}, {"e06_attack03_3", 8}, {"e06_attack03_4", 4}, {"e06_attack03_Jump_X", 5},
             {"e06_attack03_Jump_Y", -6}, {"e06_attack03_Size_X", 30}, {"e06_attack03_Size_Y", 60},
             {"e06_attack03_Size_X2", 50}, {"e06_attack03_Size_Y2", 66}, {"e06_attack03_FrictionCorrection", 5},
             {"e06_attack04_Delay", 120}, {"e06_attack04_Critical", 10}, {"e06_attack04_2", 20},
             {"e06_attack04_3", 20}, {"e06_attack04_Sp_X", 9}, {"e06_attack04_Sp_Y", -9},
             {"e06_attack04_GravityCorrection", 5}, {"e06_attack04_4", 20}, {"e07_attack01_Delay", 70},
             {"e07_attack01_Critical", 20}, {"e07_attack01_1", 18}, {"e07_attack01_Sp_X", 14},
             {"e07_attack01_Sp_Y", -2}, {"e07_attack01_SuperArmor", 15}, {"e07_attack01_2", 20},
             {"e07_attack01_AttackCoolTime", 90}},
            hitKeys("e05_attack01", {.attackId = 1051, .duration = 4, .blowX = 3, .blowY = -2, .blowTime = 6,
                    .stunTime = 12, .damage = 3, .affiliationTime = 6, .sizeX1 = 0, .sizeY1 = 40,
                    .sizeX2 = 120, .sizeY2 = 40, .relativeX = 40, .relativeY = -30}),
            hitKeys("e05_attack02", {.attackId = 1052, .duration = 8, .blowX = 8, .blowY = -6, .blowTime = 12,
                    .stunTime = 30, .damage = 9, .affiliationTime = 20, .sizeX1 = 10, .sizeY1 = 50,
                    .sizeX2 = 50, .sizeY2 = 50, .relativeX = 30, .relativeY = 0}),
            hitKeys("e05_burst", {.attackId = 1053, .duration = 10, .blowX = 10, .blowY = -10, .blowTime = 15,
                    .stunTime = 40, .damage = 15, .affiliationTime = 30, .sizeX1 = 150, .sizeY1 = 150,
                    .sizeX2 = 150, .sizeY2 = 150, .relativeX = 0, .relativeY = 0}),
            hitKeys("e06_attack01", {.attackId = 1061, .duration = 60, .blowX = 6, .blowY = -8, .blowTime = 12,
                    .stunTime = 35, .damage = 10, .sizeX1 = 40, .sizeY1 = 40, .sizeX2 = 40, .sizeY2 = 70,
                    .relativeX = 0, .relativeY = 20}),
            hitKeys("e06_attack02", {.attackId = 1062, .duration = 5, .blowX = 4, .blowY = -3, .blowTime = 8,
                    .stunTime = 40, .damage = 6, .sizeX1 = 0, .sizeY1 = 40, .sizeX2 = 70, .sizeY2 = 40,
                    .relativeX = 30, .relativeY = -10}),
            hitKeys("e06_attack02_2", {.attackId = 1063, .duration = 5, .blowX = 5, .blowY = -12,
                    .blowTime = 12, .stunTime = 40, .damage = 8, .sizeX1 = 20, .sizeY1 = 80, .sizeX2 = 70,
                    .sizeY2 = 30, .relativeX = 30, .relativeY = -20}),
            hitKeys("e06_attack03", {.attackId = 1064, .duration = 8, .blowX = 9, .blowY = -5, .blowTime = 12,
                    .stunTime = 30, .damage = 9, .sizeX1 = 10, .sizeY1 = 40, .sizeX2 = 80, .sizeY2 = 40,
                    .relativeX = 30, .relativeY = 10}),
            hitKeys("e06_attack04", {.attackId = 1065, .duration = 40, .blowX = 8, .blowY = -8, .blowTime = 12,
                    .stunTime = 35, .damage = 11, .sizeX1 = 40, .sizeY1 = 40, .sizeX2 = 40, .sizeY2 = 40,
                    .relativeX = 0, .relativeY = 0}),
            hitKeys("e07_attack01", {.attackId = 1071, .duration = 15, .blowX = 8, .blowY = -5, .blowTime = 12,
                    .stunTime = 30, .damage = 10, .sizeX1 = 10, .sizeY1 = 50, .sizeX2 = 70, .sizeY2 = 50,
                    .relativeX = 30, .relativeY = 0})
    })};
};

// A Cell is a sheet number followed by a cell index, so further(c) names cell c on sheet 4, the
// sheet that holds the boxer's hop and the lancer's prayer.
inline constexpr Cell further(int c) { return Cell{4, c}; }
// second(c) names cell c on sheet 3; the spawn table uses second(5) as the boxer's first picture.
inline constexpr Cell second(int c) { return Cell{3, c}; }

// The base fixture is built before this member, so its keys are set first and these are laid over
// them.
class TankBoxerLancerFixture : public JumperFlyerBurrowerFixture {
protected:
    // Because it is a member, these keys stay set exactly as long as each test's fixture lives.
    TankBoxerLancerKeys tankBoxerLancerKeys;
};
