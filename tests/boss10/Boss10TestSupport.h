// Aids of the rival's tests: his keys set to known values for the test's lifetime, a rival placed
// past his appearance and ready to choose, and a few helpers to read what he made.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Attack.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "enemies/Enemy10/Enemy10.h"
#include "platform/testing.h"
#include "tests/bosses/BossTestSupport.h"  // script(): chance with given results first
#include "tests/enemies/EnemyTestSupport.h"

// The two members set their key groups when an instance is built and restore them when it goes
// away. Each instance therefore pins the rival's keys for its own lifetime.
class RivalKeys {
public:
    // Body sizes, speeds, life, stamina, soul and the three attack ranges that decide what the
    // rival can reach.
    ScopedProperties enemy{enemyProperties,
                           {{"Enemy10_Size_X", 30},
                            {"Enemy10_Size_Y", 140},
                            {"Enemy10_Size_X2", 30},
                            {"Enemy10_Size_Y2", 66},
                            {"Enemy10_MaxSpeed", 6},
                            {"Enemy10_Acceleration_X", 10},
                            {"Enemy10_Acceleration_Y", 10},
                            {"Enemy10_Acceleration_X2", 10},
                            {"Enemy10_Acceleration_Y2", 10},
                            {"Enemy10_MaxLife", 500},
                            {"Enemy10_MaxStamina", 10},
                            {"Enemy10_MaxSoul", 300},
                            {"Enemy10_Attack_Range_1", 200},
                            {"Enemy10_Attack_Range_2", 400},
                            {"Enemy10_Attack_Range_3", 800},
                            {"Enemy10_Attack_Impact_Rand", 3}}};
    // Built from attackKeys(), a static function, so no other member has to exist before this one
    // is initialised.
    ScopedProperties attack{enemyAttackProperties, attackKeys()};

private:
    // The fourteen hit keys of a prefix: id, a 6-frame box, blow (5, -4), damage, box 30 x 40 around
    // the point (40, -20) from the rival.
    static void rivalHitKeys(IntProperties& keys, const std::string& p, int id, int damage) {
        // hitKeys turns the named fields into the key names under the prefix `p`. Only the id and
        // the damage differ from one attack to the next.
        const KeyValues values = hitKeys(p, {.attackId = id,
                                             .duration = 6,
                                             .blowX = 5,
                                             .blowY = -4,
                                             .blowTime = 10,
                                             .stunTime = 30,
                                             .damage = damage,
                                             .affiliationTime = 25,
                                             .sizeX1 = 30,
                                             .sizeY1 = 40,
                                             .sizeX2 = 30,
                                             .sizeY2 = 40,
                                             .relativeX = 40,
                                             .relativeY = -20});
        // Plain assignment overwrites a key already in `keys`. A later call, or a later write for
        // the same prefix, therefore replaces an earlier value.
        for (const auto& [key, value] : values) keys[key] = value;
    }
    // Builds the per-attack delays, critical values, timings and warp points, adds the hit keys
    // for each prefix, and returns the result as the pairs ScopedProperties takes.
    static std::vector<std::pair<std::string, int>> attackKeys() {
        IntProperties k{{"e10_attack01_Delay", 40},
                        {"e10_attack01_Critical", 11},
                        {"e10_attack01_1", 7},
                        {"e10_attack01_2", 5},
                        {"e10_attack01_3", 4},
                        {"e10_attack02_Delay", 30},
                        {"e10_attack02_Critical", 12},
                        {"e10_attack02_1", 3},
                        {"e10_attack02_2", 4},
                        {"e10_attack03_Delay", 35},
                        {"e10_attack03_Critical", 13},
                        {"e10_attack03_1", 6},
                        {"e10_attack03_2", 8},
                        {"e10_attack04_Delay", 100},
                        {"e10_attack04_Critical", 14},
                        {"e10_attack04_1", 5},
                        {"e10_attack04_2", 10},
                        {"e10_attack04_Start_Rad_Down", 30},
                        {"e10_attack04_Start_Rad_Up", -20},
                        {"e10_attack04_Move_Rad", 2},
                        {"e10_attack04_AttackRapid", 3},
                        {"e10_attack04_Ex_Correction_X", 10},
                        {"e10_attack04_Ex_Correction_Y", -50},
                        {"e10_attack04_Ex_Muzzle_Correction", 6},
                        {"e10_attack04_Ex_Muzzle_Correction2", 100},
                        {"e10_attack04_AttackMoveScalar", 15},
                        {"e10_attack05_Delay", 90},
                        {"e10_attack05_Critical", 15},
                        {"e10_attack05_1", 6},
                        {"e10_attack05_2", 12},
                        {"e10_attack05_3", 20},
                        {"e10_attack05_Sp_X", 10},
                        {"e10_attack05_Sp_Y", -1},
                        {"e10_attack05_Range", 100},
                        {"e10_attack06_Delay", 120},
                        {"e10_attack06_Critical", 16},
                        {"e10_attack06_1", 4},
                        {"e10_attack06_2", 30},
                        {"e10_attack06_3", 7},
                        {"e10_attack06_Sp_X", 3},
                        {"e10_attack06_Sp_Y", -6},
                        {"e10_warp_Delay", 10},
                        {"e10_warp_1", 25},
                        {"e10_warp_Threshold", 600},
                        {"e10_warp_Point1_X", 250},
                        {"e10_warp_Point1_Y", 500},
                        {"e10_warp_Point2_X", 950},
                        {"e10_warp_Point2_Y", 520},
                        {"e10_warp_Point3_Y", 300}};
        // Ids 1101 to 1106 go to attacks 1 to 6 in order, so a test can tell which attack produced
        // a hit from its id alone.
        rivalHitKeys(k, "e10_attack01", 1101, 8);
        rivalHitKeys(k, "e10_attack02", 1102, 10);
        rivalHitKeys(k, "e10_attack03", 1103, 14);
        rivalHitKeys(k, "e10_attack04", 1104, 3);
        rivalHitKeys(k, "e10_attack05", 1105, 12);
        rivalHitKeys(k, "e10_attack06", 1106, 9);
        // The second hit of attack 6 has its own prefix, id 1107 and damage 16, so it can be told
        // apart from the first hit, which has id 1106.
        rivalHitKeys(k, "e10_attack06_Second", 1107, 16);
        // Written after attack 4's hit keys, so if hitKeys wrote this same key, 40 replaces its
        // 6-frame duration.
        k["e10_attack04_Duration"] = 40;
        return {k.begin(), k.end()};
    }
};

// Adds a running platform and an empty picture cache to the enemy fixture, and provides ways to
// place the rival and drive him to an attack.
class RivalFixture : public EnemyFixture {
protected:
    // The platform is started so that his sheets load and his pictures can be told apart.
    void SetUp() override {
        // The base setup comes first. The cache is then emptied so that no picture survives from
        // an earlier test, and the library must start before any sheet can load.
        EnemyFixture::SetUp();
        releaseGraphCache();
        ASSERT_EQ(InitializeLibrary(), 0);
    }
    // Teardown runs in reverse: the cache is released while the library still runs, then the
    // library is shut down, then the base teardown runs.
    void TearDown() override {
        releaseGraphCache();
        ShutdownLibrary();
        EnemyFixture::TearDown();
    }
    // A rival at (x, 800) on the ground, past his appearance, about to choose (state 0), level 1.
    std::unique_ptr<Enemy10> readyRival(float x) {
        // Difficulty 1 is set before the timers are cleared, so the level is in place when he
        // first chooses.
        auto b = make<Enemy10>(pointAt(x, 800));
        b->setDifficulty(1);
        // Zeroing the timers and phase and clearing noDraw and invincibility puts him past his
        // appearance, visible and able to be hit.
        b->motionTimer = 0;
        b->actionPhase = 0;
        b->actionFrame = 0;
        b->noDraw = 0;
        b->invincibleTimer = 0;
        b->onGround = 1;
        // Choose with stand as the current action means his next update picks an action.
        b->aiState = Enemy10::Choose;
        b->currentAction = &Enemy10::stand;
        return b;
    }
    // The rival set on one action from its first frame, as the selection would leave him.
    static void setOn(Enemy10& b, EnemyActionOf<Enemy10> action, int8_t chain, int8_t step = 0) {
        // Busy keeps the selection from running, so the given action, its chain and its step play
        // from phase 0 as though they had just been chosen.
        b.currentAction = action;
        b.followUpKind = chain;
        b.comboStep = step;
        b.aiState = Enemy10::Busy;
        b.actionPhase = 0;
        b.motionTimer = 2;
    }
    // Updates until the own attack list grows (at most `limit` updates); the number of updates.
    static int updatesUntilAHit(Enemy10& b, int limit = 400) {
        // Only a change in the list's size counts. If nothing is added within `limit` updates, the
        // result is `limit`.
        const size_t before = b.attacks.size();
        int n = 0;
        while (b.attacks.size() == before && n < limit) {
            b.update();
            n += 1;
        }
        return n;
    }
    // The newest attack touches something.
    static void land(Attack& a) { a.contacts.push_back(FloatRect{}); }

    // Google Test builds the fixture before SetUp and destroys it after TearDown, so these keys
    // hold through both.
    RivalKeys rivalKeys;
};
