// Aids of the tests of the gas tank (Enemy05), the boxer (Enemy06) and the lancer (Enemy07): their
// keys at known values for the test's lifetime (those of the data files when these were written),
// over the fixture of the jumper, the flyer and the burrower; the class's further sheet (the boxer's
// hop, the lancer's prayer) is marked as sheet 4.
#pragma once

#include "JumperFlyerBurrower.h"
#include "enemies/Enemy05.h"
#include "enemies/Enemy06.h"
#include "enemies/Enemy07.h"

class TankBoxerLancerKeys {
public:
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
    ScopedProperties attack{
        enemyAttackProperties,
        {
         {"e05_attack01_Delay", 200}, {"e05_attack01_Critical", 20}, {"e05_attack01_1", 40},
         {"e05_attack01_2", 10}, {"e05_attack01_3", 80}, {"e05_attack01_EffectRapid", 8},
         {"e05_attack01_4", 20}, {"e05_attack01_AttackID", 1051}, {"e05_attack01_Duration", 4},
         {"e05_attack01_BlowX", 3}, {"e05_attack01_BlowY", -2}, {"e05_attack01_BlowTime", 6},
         {"e05_attack01_StunTime", 12}, {"e05_attack01_Damage", 3}, {"e05_attack01_AffiliationTime", 6},
         {"e05_attack01_XYSize_X1", 0}, {"e05_attack01_XYSize_Y1", 40}, {"e05_attack01_XYSize_X2", 120},
         {"e05_attack01_XYSize_Y2", 40}, {"e05_attack01_Relative_X", 40}, {"e05_attack01_Relative_Y", -30},
         {"e05_attack02_Delay", 120}, {"e05_attack02_Critical", 6}, {"e05_attack02_Sp_Ready_X", 3},
         {"e05_attack02_1", 15}, {"e05_attack02_2", 8}, {"e05_attack02_Sp_X", 12},
         {"e05_attack02_4", 25}, {"e05_attack02_AttackID", 1052}, {"e05_attack02_Duration", 8},
         {"e05_attack02_BlowX", 8}, {"e05_attack02_BlowY", -6}, {"e05_attack02_BlowTime", 12},
         {"e05_attack02_StunTime", 30}, {"e05_attack02_Damage", 9}, {"e05_attack02_AffiliationTime", 20},
         {"e05_attack02_XYSize_X1", 10}, {"e05_attack02_XYSize_Y1", 50}, {"e05_attack02_XYSize_X2", 50},
         {"e05_attack02_XYSize_Y2", 50}, {"e05_attack02_Relative_X", 30}, {"e05_attack02_Relative_Y", 0},
         {"e05_burst_AttackID", 1053}, {"e05_burst_Duration", 10}, {"e05_burst_BlowX", 10},
         {"e05_burst_BlowY", -10}, {"e05_burst_BlowTime", 15}, {"e05_burst_StunTime", 40},
         {"e05_burst_Damage", 15}, {"e05_burst_AffiliationTime", 30}, {"e05_burst_XYSize_X1", 150},
         {"e05_burst_XYSize_Y1", 150}, {"e05_burst_XYSize_X2", 150}, {"e05_burst_XYSize_Y2", 150},
         {"e05_burst_Relative_X", 0}, {"e05_burst_Relative_Y", 0}, {"e06_attack01_Delay", 110},
         {"e06_attack01_Critical", 15}, {"e06_attack01_1", 8}, {"e06_attack01_2", 16},
         {"e06_attack01_HoverTime", 40}, {"e06_attack01_Sp_Y", -14}, {"e06_attack01_AtkDecisionY", -4},
         {"e06_attack01_GravityCorrection", 10}, {"e06_attack01_3", 15}, {"e06_attack01_AttackID", 1061},
         {"e06_attack01_Duration", 60}, {"e06_attack01_BlowX", 6}, {"e06_attack01_BlowY", -8},
         {"e06_attack01_BlowTime", 12}, {"e06_attack01_StunTime", 35}, {"e06_attack01_Damage", 10},
         {"e06_attack01_XYSize_X1", 40}, {"e06_attack01_XYSize_Y1", 40}, {"e06_attack01_XYSize_X2", 40},
         {"e06_attack01_XYSize_Y2", 70}, {"e06_attack01_Relative_X", 0}, {"e06_attack01_Relative_Y", 20},
         {"e06_attack02_Delay", 75}, {"e06_attack02_Critical", 15}, {"e06_attack02_1", 6},
         {"e06_attack02_2", 12}, {"e06_attack02_3", 20}, {"e06_attack02_AttackID", 1062},
         {"e06_attack02_Duration", 5}, {"e06_attack02_BlowX", 4}, {"e06_attack02_BlowY", -3},
         {"e06_attack02_BlowTime", 8}, {"e06_attack02_StunTime", 40}, {"e06_attack02_Damage", 6},
         {"e06_attack02_XYSize_X1", 0}, {"e06_attack02_XYSize_Y1", 40}, {"e06_attack02_XYSize_X2", 70},
         {"e06_attack02_XYSize_Y2", 40}, {"e06_attack02_Relative_X", 30}, {"e06_attack02_Relative_Y", -10},
         {"e06_attack02_2_1", 4}, {"e06_attack02_2_Sp_Y", -10}, {"e06_attack02_2_2", 10},
         {"e06_attack02_2_3", 4}, {"e06_attack02_2_4", 25}, {"e06_attack02_2_AttackID", 1063},
         {"e06_attack02_2_Duration", 5}, {"e06_attack02_2_BlowX", 5}, {"e06_attack02_2_BlowY", -12},
         {"e06_attack02_2_BlowTime", 12}, {"e06_attack02_2_StunTime", 40}, {"e06_attack02_2_Damage", 8},
         {"e06_attack02_2_XYSize_X1", 20}, {"e06_attack02_2_XYSize_Y1", 80}, {"e06_attack02_2_XYSize_X2", 70},
         {"e06_attack02_2_XYSize_Y2", 30}, {"e06_attack02_2_Relative_X", 30}, {"e06_attack02_2_Relative_Y", -20},
         {"e06_attack03_Delay", 90}, {"e06_attack03_Critical", 10}, {"e06_attack03_1", 10},
         {"e06_attack03_2", 3}, {"e06_attack03_3", 8}, {"e06_attack03_4", 4},
         {"e06_attack03_Jump_X", 5}, {"e06_attack03_Jump_Y", -6}, {"e06_attack03_Size_X", 30},
         {"e06_attack03_Size_Y", 60}, {"e06_attack03_Size_X2", 50}, {"e06_attack03_Size_Y2", 66},
         {"e06_attack03_FrictionCorrection", 5}, {"e06_attack03_AttackID", 1064}, {"e06_attack03_Duration", 8},
         {"e06_attack03_BlowX", 9}, {"e06_attack03_BlowY", -5}, {"e06_attack03_BlowTime", 12},
         {"e06_attack03_StunTime", 30}, {"e06_attack03_Damage", 9}, {"e06_attack03_XYSize_X1", 10},
         {"e06_attack03_XYSize_Y1", 40}, {"e06_attack03_XYSize_X2", 80}, {"e06_attack03_XYSize_Y2", 40},
         {"e06_attack03_Relative_X", 30}, {"e06_attack03_Relative_Y", 10}, {"e06_attack04_Delay", 120},
         {"e06_attack04_Critical", 10}, {"e06_attack04_2", 20}, {"e06_attack04_3", 20},
         {"e06_attack04_Sp_X", 9}, {"e06_attack04_Sp_Y", -9}, {"e06_attack04_GravityCorrection", 5},
         {"e06_attack04_4", 20}, {"e06_attack04_AttackID", 1065}, {"e06_attack04_Duration", 40},
         {"e06_attack04_BlowX", 8}, {"e06_attack04_BlowY", -8}, {"e06_attack04_BlowTime", 12},
         {"e06_attack04_StunTime", 35}, {"e06_attack04_Damage", 11}, {"e06_attack04_XYSize_X1", 40},
         {"e06_attack04_XYSize_Y1", 40}, {"e06_attack04_XYSize_X2", 40}, {"e06_attack04_XYSize_Y2", 40},
         {"e06_attack04_Relative_X", 0}, {"e06_attack04_Relative_Y", 0}, {"e07_attack01_Delay", 70},
         {"e07_attack01_Critical", 20}, {"e07_attack01_1", 18}, {"e07_attack01_Sp_X", 14},
         {"e07_attack01_Sp_Y", -2}, {"e07_attack01_SuperArmor", 15}, {"e07_attack01_2", 20},
         {"e07_attack01_AttackCoolTime", 90}, {"e07_attack01_AttackID", 1071}, {"e07_attack01_Duration", 15},
         {"e07_attack01_BlowX", 8}, {"e07_attack01_BlowY", -5}, {"e07_attack01_BlowTime", 12},
         {"e07_attack01_StunTime", 30}, {"e07_attack01_Damage", 10}, {"e07_attack01_XYSize_X1", 10},
         {"e07_attack01_XYSize_Y1", 50}, {"e07_attack01_XYSize_X2", 70}, {"e07_attack01_XYSize_Y2", 50},
         {"e07_attack01_Relative_X", 30}, {"e07_attack01_Relative_Y", 0}}};
};

inline constexpr Cell further(int c) { return Cell{4, c}; }
inline constexpr Cell second(int c) { return Cell{3, c}; }

class TankBoxerLancerFixture : public JumperFlyerBurrowerFixture {
protected:
    TankBoxerLancerKeys tankBoxerLancerKeys;
};
