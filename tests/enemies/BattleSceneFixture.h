// The fights in the battle scene itself: the shared battle-scene environment (FightScript.h), and
// frames saved to out/ as pictures.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FightScript.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "enemies/EnemyFactory.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "scenes/Battle.h"
#include "tests/support/TestEnv.h"

class BattleSceneFight : public BattleSceneFixture {
protected:
    // Draws the battle's frame and saves it (the fight itself runs without drawing, to stay quick).
    void shoot(Battle& battle, const std::string& name) {
        std::filesystem::create_directories(root + "/out");
        battle.drawFrame();
        EXPECT_EQ(TestSaveBackBufferPng((root + "/out/" + name).c_str()), 0);
    }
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
template <typename E>
std::function<void(Enemy&)> setOn(EnemyActionOf<E> action) {
    return [action](Enemy& e) {
        auto& enemy = static_cast<E&>(e);
        enemy.currentAction = action;
        enemy.actionPhase = 0;
        enemy.motionTimer = 2;
        enemy.facing = 0;
        if constexpr (requires { enemy.walkTimer; }) enemy.walkTimer = 0;
    };
}

