// The fights in the battle scene itself: the shared battle-scene environment (FightScript.h), and
// frames saved to out/ as pictures.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FightScript.h"
#include "combat/Attack.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "enemies/EnemyFactory.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "scenes/Battle.h"
#include "tests/support/TestEnv.h"

// An action that counts the runs of the event it is put in.
class CountRuns : public EventDataDetails {
public:
    explicit CountRuns(int& runs) : runs_(runs) {}
    int run() override {
        runs_ += 1;
        return 1;
    }

private:
    int& runs_;
};

// A battle with its scripts emptied, so that only the hero and the enemies put in it act.
inline void emptyTheScripts(Battle& battle) {
    battle.autoStageChange = 0;
    battle.event->clearEvents();
    battle.event->setVariable(EventVar::NoSkillSave, 1);
}

inline std::shared_ptr<Enemy> putEnemy(Battle& battle, int factoryId, float x, uint8_t difficulty) {
    std::shared_ptr<Enemy> enemy(makeEnemyOfId(factoryId, static_cast<int>(x), 700));
    enemy->setTargets(&battle.players);
    enemy->setDifficulty(difficulty);
    battle.enemies.push_back(enemy);
    return enemy;
}

// Sets the enemy on one of its attacks from its first phase (facing left, toward the hero), with a
// lock of 2 frames so the next update runs the attack instead of choosing anew.
template <typename E> std::function<void(Enemy&)> setOn(EnemyActionOf<E> action) {
    return [action](Enemy& e) {
        auto& enemy = static_cast<E&>(e);
        enemy.currentAction = action;
        enemy.actionPhase = 0;
        enemy.motionTimer = 2;
        enemy.facing = 0;
        if constexpr (requires { enemy.walkTimer; }) enemy.walkTimer = 0;
    };
}

// What the fights of one enemy at the three levels came to.
struct FightTotals {
    int attacks = 0;
    int hitsTaken = 0;
};

// One attack staged in the battle scene: the enemy of the factory id, at a distance to the hero's
// right, is set on the attack, and the frame is saved when the moment comes.
struct AttackStaging {
    const char* picture;
    int factoryId;
    float distance;
    std::function<void(Enemy&)> start;
    std::function<bool(Enemy&)> now;
    bool mayFly = false;   // it need not stand on the ground when it starts
    bool hitShown = true;  // at the moment its hit is out and its body drawn
};

class BattleSceneFight : public BattleSceneFixture {
protected:
    // Draws the battle's frame and saves it (the fight itself runs without drawing, to stay quick).
    void shoot(Battle& battle, const std::string& name) {
        battle.drawFrame();
        EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/" + name).c_str()), 0);
    }

    // The hero, with the mouse on the enemy, fights the enemy of the factory id to the end at each
    // level; it must win at level 1, and every enemy that falls leaves and gives its souls.
    void fightAtEachDifficulty(const char* name, int factoryId, FightTotals& totals) {
        for (uint8_t difficulty = 1; difficulty <= 3; ++difficulty) {
            SCOPED_TRACE(std::string(name) + " at difficulty " + std::to_string(difficulty));
            Battle battle;
            emptyTheScripts(battle);
            Player& hero = *battle.players.front();
            std::shared_ptr<Enemy> enemy = putEnemy(battle, factoryId, 650, difficulty);
            const int enemyFullLife = enemy->maxLife;

            auto frame = [&] { ASSERT_EQ(battle.stepFrame(), 0); };
            for (int f = 0; f < 120; ++f) frame();  // both land and the enemy appears
            ASSERT_EQ(hero.onGround, 1);

            const FightResult r = fightToTheEnd(
                hero, *enemy, frame, [](const FightResult&) {}, 6000, true);
            std::printf(
                "battle-scene fight, %s at difficulty %d: %s fell after %d frames; hero life %d/%d, enemy "
                "life %d/%d, %d attacks, %d hits taken, %d clicks\n",
                name, difficulty, r.enemyFell ? name : "the hero", r.frames, hero.life, hero.maxLife, enemy->life,
                enemyFullLife, r.slashes, r.heroHitsTaken, r.clicks);
            ASSERT_TRUE(r.enemyFell || hero.life <= 0) << "nobody fell";
            if (difficulty == 1) {
                EXPECT_TRUE(r.enemyFell) << "the hero lost";
            }
            totals.attacks += r.slashes;
            totals.hitsTaken += r.heroHitsTaken;
            if (!r.enemyFell) continue;

            // The body leaves and its souls fly to the hero (as far as the hero can hold them).
            const int soulBefore = hero.soul;
            for (int f = 0; f < 900 && !battle.enemies.empty(); ++f) frame();
            EXPECT_TRUE(battle.enemies.empty());
            EXPECT_GE(hero.soul - soulBefore, std::min(enemy->maxSoul, hero.maxSoul - soulBefore));
        }
    }

    // The hero walks to the middle of the stage and stands by; the enemy appears at its distance, is
    // set on its attack there (what it threw meanwhile gone), and the moment in view is saved.
    void pictureAttack(const AttackStaging& s) {
        SCOPED_TRACE(s.picture);
        Battle battle;
        emptyTheScripts(battle);
        Player& hero = *battle.players.front();
        auto frame = [&] { ASSERT_EQ(battle.stepFrame(), 0); };
        for (int f = 0; f < 60; ++f) frame();
        for (int f = 0; f < 300 && hero.getPosition().x1 < 560; ++f) {
            TestSetKey(KeyD, true);
            frame();
        }
        TestSetKey(KeyD, false);
        for (int f = 0; f < 30; ++f) frame();
        std::shared_ptr<Enemy> enemy = putEnemy(battle, s.factoryId, hero.getPosition().x1 + s.distance, 1);
        for (int f = 0; f < 110; ++f) frame();  // the enemy appears
        for (int f = 0; f < 600 && enemy->onGround == 0; ++f) frame();
        ASSERT_TRUE(enemy->onGround == 1 || s.mayFly) << "the ground attacks start on the ground";
        const FloatRect at = enemy->getPosition();
        enemy->setPosition(
            FloatRect{hero.getPosition().x1 + s.distance, at.y1, hero.getPosition().x1 + s.distance, at.y1});
        for (Attack* a : enemy->attacks) delete a;
        enemy->attacks.clear();
        s.start(*enemy);
        auto inView = [&] {
            const float x = camera.toScreenX(enemy->getPosition().x1), y = camera.toScreenY(enemy->getPosition().y1);
            return x > 40 && x < 760 && y > 60 && y < 580;
        };
        bool caught = false;
        for (int f = 0; f < 1500 && !caught; ++f) {
            frame();
            caught = s.now(*enemy) && inView();
        }
        ASSERT_TRUE(caught) << "the attack never came";
        if (s.hitShown) {
            EXPECT_FALSE(enemy->attacks.empty());
            EXPECT_EQ(enemy->noDraw, 0);
        }
        shoot(battle, s.picture);
    }
};
