// Aids shared by the final boss's tests: its keys set to known values for the test's lifetime, a
// boss placed against the stand-in player, and frames stepped the way the battle moves the boss.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/Angles.h"
#include "combat/Attack.h"
#include "core/Properties.h"
#include "enemies/Enemy12/Enemy12.h"
#include "platform/testing.h"
#include "tests/enemies/EnemyTestSupport.h"

using Boss12Action = EnemyActionOf<Enemy12>;

class Boss12Keys {
public:
    ScopedProperties enemy{enemyProperties,
                           {{"Enemy12_Size_X", 50},
                            {"Enemy12_Size_Y", 90},
                            {"Enemy12_Size_X2", 50},
                            {"Enemy12_Size_Y2", 90},
                            {"Enemy12_MaxSpeed", 20},
                            {"Enemy12_MaxLife", 1000},
                            {"Enemy12_MaxStamina", 50},
                            {"Enemy12_MaxSoul", 0},
                            {"Enemy12_FirstDelay", 30},
                            {"Enemy12_MaxShield", 100},
                            {"Enemy12_BreakCount", 120},
                            {"Enemy12_BreakCount_LessLife", 60},
                            {"Enemy12_BreakCount_Short_Activate_Ratio", 30},
                            {"Enemy12_Attack_Range_1", 300},
                            {"Enemy12_attack04_Activate_Ratio", 70},
                            {"Enemy12_attack04_cooldown", 200},
                            {"Enemy12_attack05_Activate_Ratio", 60},
                            {"Enemy12_attack06_Activate_Ratio", 40},
                            {"Enemy12_attack02Up_Activate_Ratio", 50},
                            {"Enemy12_attack03Up_Activate_Ratio", 50},
                            {"Enemy12_ShakeWide", 20},
                            {"Enemy12_ShakeFrame", 10},
                            {"Enemy12_ShakeRapid", 2},
                            {"Enemy12_VerticalMoveThreshold", 20},
                            {"Enemy12_VerticalMoveSpeed", 4},
                            {"Enemy12_VerticalMoveSpeed_Up", 6},
                            {"Enemy12_VerticalMoveUp_Activate_Ratio", 60},
                            {"Enemy12_VerticalMoveSpeed_Up_2", 8},
                            {"Enemy12_VerticalMoveUp_Activate_Ratio_2", 30}}};
    ScopedProperties attack{enemyAttackProperties, attackKeys()};

private:
    static std::vector<std::pair<std::string, int>> attackKeys() {
        std::vector<std::pair<std::string, int>> keys = {
            {"e12_warp_Delay", 40},
            {"e12_warp_1", 10},
            {"e12_warp_LeftX", 200},
            {"e12_warp_RightX", 800},
            {"e12_attack01_MoveScalar", 12},
            {"e12_attack03_MoveSpeed", 8},
            {"e12_attack07_MoveSpeed", 10},
            {"e12_attack02_CenterX", 500},
            {"e12_attack02_MoveSpeed", 14},
            {"e12_attack02_MoveSpeed_Up", 18},
            {"e12_attack02_Deceleration", 30},
            {"e12_attack02_Deceleration_Up", 40},
            {"e12_attack02_RightLimitX", 750},
            {"e12_attack02_LeftLimitX", 250},
            {"e12_attack03_CenterX", 500},
            {"e12_attack03_Rapid", 20},
            {"e12_attack03_Rapid_Up", 12},
            {"e12_attack04_NumberOfStar", 5},
            {"e12_attack04_Rapid", 10},
            {"e12_attack04_StarFallDelay", 30},
            {"e12_attack04_CenterX", 500},
            {"e12_attack04_MoveTargetX", 850},
            {"e12_attack04_MoveTargetY", 150},
            {"e12_attack04_MoveTargetX2", 150},
            {"e12_attack04_MoveFrame", 40},
            {"e12_attack06_BAngle", 100},
            {"e12_attack06_BAngle_2", 80},
            {"e12_attack06_EAngle", 0},
            {"e12_attack06_EAngle_2", 180},
            {"e12_attack06_StopFrame1", 60},
            {"e12_attack06_MoveFrame", 120},
            {"e12_attack06_StopFrame2", 30},
            {"e12_attack06_RectNum", 5},
            {"e12_attack06_OneRadius", 60},
            {"e12_attack07_CenterX", 500},
        };
        // The hit keys: attack n has AttackID 1120 + n, damage 10 + n, affiliation 20 + n, boxes of
        // 10 + n and a relative offset of (30, -5); its delay covers its timeline.
        const int delays[] = {50, 110, 120, 520, 70, 0, 110};
        for (int n = 1; n <= 7; ++n) {
            const std::string p = "e12_attack0" + std::to_string(n);
            if (delays[n - 1] > 0) {
                keys.push_back({p + "_Delay", delays[n - 1]});
                keys.push_back({p + "_Critical", 20});
            }
            for (const auto& key : hitKeys(p, {.attackId = 1120 + n,
                                              .duration = 300,
                                              .blowX = 6,
                                              .blowY = -3,
                                              .blowTime = 8,
                                              .stunTime = 20,
                                              .damage = 10 + n,
                                              .affiliationTime = 20 + n,
                                              .sizeX1 = 10 + n,
                                              .sizeY1 = 10 + n,
                                              .sizeX2 = 10 + n,
                                              .sizeY2 = 10 + n,
                                              .relativeX = 30,
                                              .relativeY = -5})) {
                keys.push_back(key);
            }
        }
        return keys;
    }
};

class Boss12Fixture : public EnemyFixture {
protected:
    // A boss at (x, y) at difficulty 1 with its full shield, free to choose on its next update
    // (selection state 0), against the player put at (playerX, playerY).
    std::unique_ptr<Enemy12> freeBoss(float x, float playerX, float y = 500, float playerY = 500) {
        putPlayer(playerX, playerY, 1);
        auto b = make<Enemy12>(pointAt(x, y));
        b->setDifficulty(1);
        b->motionTimer = 0;
        b->aiState = Enemy12::kChooseRange;
        // Handles of their own for every cell (no picture is drawn here), so a shown cell can be told.
        for (int i = 0; i < Enemy::kCells; ++i) {
            b->attack01Images[i] = 100 + i;
            b->attack02Images[i] = 200 + i;
            b->attack03Images[i] = 300 + i;
        }
        return b;
    }
    // Life a point below `percent` of the maximum: the unlock ratios compare in float, where 30 % of
    // 1000 reads a hair above 30.
    static void lifeAt(Enemy12& b, int percent) { b.life = b.maxLife * percent / 100 - 1; }
    // One battle frame of the boss alone: its update, then its velocity added to its position.
    static void frame(Enemy12& b) {
        b.update();
        const FloatRect v = b.getVelocity();
        FloatRect p = b.getPosition();
        p.x1 += v.x1;
        p.x2 += v.x1;
        p.y1 += v.y1;
        p.y2 += v.y1;
        b.setPosition(p);
    }
    static void frames(Enemy12& b, int n) {
        for (int i = 0; i < n; ++i) frame(b);
    }
    // Starts an attack the way the selection does (its timeline from the first step).
    static void startAttack(Enemy12& b, Boss12Action attack) {
        b.currentAction = attack;
        b.aiState = Enemy12::kBusy;
        b.actionPhase = 0;
        b.actionFrame = 0;
        b.motionTimer = 2;  // still running after the next update's countdown
    }
    template <typename T> static std::vector<T*> attacksOf(const Enemy12& b) {
        std::vector<T*> out;
        for (Attack* a : b.attacks) {
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        }
        return out;
    }

    Boss12Keys bossKeys;
};

// Chance from a fresh seed, with these results handed out first.
inline void scriptRolls(const std::vector<int>& results) {
    TestSeedRandom(12345);
    TestQueueRandom(results);
}
