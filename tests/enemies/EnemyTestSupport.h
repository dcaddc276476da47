// Aids shared by the enemy tests: a stand-in player in a player list, enemies placed beside it, and
// the keys of Enemy01, its slash and the soul orb set to known values for the test's lifetime.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/FloatPoint.h"
#include "core/Properties.h"
#include "effects/Effect.h"
#include "enemies/Enemy.h"
#include "enemies/Enemy01.h"
#include "platform/testing.h"
#include "platform/platform.h"
#include "tests/combat/CombatTestSupport.h"

using TestPlayerList = std::list<std::shared_ptr<TestObject>>;

// Known values for every key the enemy classes read, whatever the data files say.
class EnemyKeys {
public:
    ScopedProperties enemy{
        enemyProperties,
        {{"EnemyAll_SpawnDelay", 40},    {"EnemyAll_PrayForTakeshi01", 3}, {"EnemyAll_PrayForTakeshi02", 50},
         {"Enemy01_Size_X", 30},         {"Enemy01_Size_Y", 90},           {"Enemy01_Size_X2", 30},
         {"Enemy01_Size_Y2", 110},       {"Enemy01_MaxSpeed", 4},          {"Enemy01_Acceleration_X", 10},
         {"Enemy01_Acceleration_Y", 20}, {"Enemy01_Acceleration_X2", 30},  {"Enemy01_Acceleration_Y2", 40},
         {"Enemy01_MaxLife", 100},       {"Enemy01_MaxStamina", 3},        {"Enemy01_MaxSoul", 25},
         {"EnemySoul_Size_X", 10},       {"EnemySoul_Size_Y", 10},         {"EnemySoul_Size_X2", 10},
         {"EnemySoul_Size_Y2", 10},      {"EnemySoul_MaxLife", 1},         {"EnemySoul_MaxStamina", 1},
         {"EnemySoul_MaxSoul", 0},       {"EnemySoul_FirstSpeed", 500},    {"EnemySoul_BaseSpeed", 50},
         {"EnemySoul_BaseSpeed2", 90},   {"EnemySoul_Divide", 10},         {"Enemy_Pot_Size_X", 40},
         {"Enemy_Pot_Size_Y", 0},        {"Enemy_Pot_Size_X2", 40},        {"Enemy_Pot_Size_Y2", 100},
         {"Enemy_Pot_MaxLife", 10},      {"Enemy_Pot_MaxStamina", 1},      {"Enemy_Pot_MaxSoul", 20}}};
    ScopedProperties attack{enemyAttackProperties, joinKeys({{{"e01_attack01_Delay", 60},
                                                              {"e01_attack01_Critical", 25},
                                                              {"e01_attack01_1", 5},
                                                              {"e01_attack01_Sp_X", 9},
                                                              {"e01_attack01_2", 2},
                                                              {"e01_attack01_3", 4},
                                                              {"e01_attack01_3_Hard", 1}},
                                                             hitKeys("e01_attack01", {.attackId = 1001,
                                                                                      .duration = 6,
                                                                                      .blowX = 6,
                                                                                      .blowY = -4,
                                                                                      .blowTime = 10,
                                                                                      .stunTime = 30,
                                                                                      .damage = 10,
                                                                                      .sizeX1 = 11,
                                                                                      .sizeY1 = 12,
                                                                                      .sizeX2 = 13,
                                                                                      .sizeY2 = 14,
                                                                                      .relativeX = 40,
                                                                                      .relativeY = -5}),
                                                             hitKeys("eSoul_attack01", {.attackId = 1900,
                                                                                        .duration = 10,
                                                                                        .blowX = 0,
                                                                                        .blowY = 0,
                                                                                        .blowTime = 0,
                                                                                        .stunTime = 0,
                                                                                        .sizeX1 = 16,
                                                                                        .sizeY1 = 16,
                                                                                        .sizeX2 = 16,
                                                                                        .sizeY2 = 16,
                                                                                        .relativeX = 0,
                                                                                        .relativeY = 0})})};
    ScopedProperties battle{battleProperties,
                            {{"debug_Enemy_Difficulty", 0},
                             {"EnemyLife_Difficult_Rate_Level_1", 10},
                             {"EnemyLife_Difficult_Rate_Level_2", 12},
                             {"EnemyLifk_Difficult_Rate_Level_3", 15},
                             {"EnemyStamina_Difficult_Rate_Level_1", 10},
                             {"EnemyStamina_Difficult_Rate_Level_2", 20},
                             {"EnemyStamina_Difficult_Rate_Level_3", 30},
                             {"EnemyAttack_Difficult_Rate_Level_1", 10},
                             {"EnemyAttack_Difficult_Rate_Level_2", 12},
                             {"EnemyAttack_Difficult_Rate_Level_3", 25},
                             {"CriticalMagnification_Life", 20},
                             {"CriticalMagnification_Stamina", 10},
                             {"CriticalMagnification_Stun", 10},
                             {"DefenceBlowReduce", 30},
                             {"Sound_On", 0}}};
};

// A stand-in player at a point, the list that holds it, and helpers to place enemies against it.
class EnemyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSeedRandom(12345);
        player = std::make_shared<TestObject>(100);
        player->maxSoul = 1000;
        players.push_back(player);
        putPlayer(500, 800, 1);
    }
    void TearDown() override {
        TestSeedRandom(0);  // nothing scripted survives a test
    }

    void putPlayer(float x, float y, uint8_t facing) {
        player->setPosition(pointAt(x, y));
        player->facing = facing;
    }

    // An enemy of class E at (x, y) that sees the players list.
    template <typename E, typename... Args> std::unique_ptr<E> make(Args&&... args) {
        auto e = std::make_unique<E>(std::forward<Args>(args)...);
        e->setTargets(&players);
        return e;
    }

    // An Enemy01 (or tutorial enemy) past its appearance, standing on the ground at x facing `facing`.
    template <typename E = Enemy01>
    std::unique_ptr<E> standingEnemy01(float x, uint8_t facing = 1, uint8_t difficulty = 1) {
        return standingEnemy<E>(x, facing, difficulty);
    }
    // An enemy of class E past its appearance, standing on the ground at x (y 800) facing `facing`,
    // at a difficulty, running its stand action.
    template <typename E> std::unique_ptr<E> standingEnemy(float x, uint8_t facing, uint8_t difficulty) {
        auto e = make<E>(pointAt(x, 800));
        e->setDifficulty(difficulty);
        e->currentAction = &E::stand;
        e->motionTimer = 0;
        e->actionPhase = 0;
        e->noDraw = 0;
        e->invincibleTimer = 0;
        e->onGround = 1;
        e->facing = facing;
        e->setVelocity(FloatRect{});
        return e;
    }

    EnemyKeys keys;
    TestPlayerList players;
    std::shared_ptr<TestObject> player;
};

// A hit of the player's kind: stun 20, blow (blowX, blowY) for 10 frames.
inline HitParams playerHit(int damage, int fatigue, float blowX = 5, float blowY = -3, int group = 50) {
    HitParams h;
    h.damage = damage;
    h.fatigue = fatigue;
    h.stunTime = 20;
    h.hitGroup = group;
    h.blowTime = 10;
    h.blow = FloatRect{blowX, blowY, blowX, blowY};
    return h;
}

// How many of the effects are of class T.
template <typename T> int countOf(const std::list<Effect*>& effects) {
    int n = 0;
    for (Effect* e : effects) n += dynamic_cast<T*>(e) != nullptr;
    return n;
}

// Draws the next scripted-or-random result; used to see how many scripted results a call consumed.
inline int nextRandom() { return RandomUpTo(100000); }
