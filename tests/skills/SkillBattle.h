// A running headless battle with the data files' keys for the skill tests: the grid fires one
// skill from every cell, the hero has landed, and an Enemy01 can be set ahead of him. Steps draw
// the frame, so a picture can be saved at any point.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "app/Game.h"
#include "enemies/Enemy01.h"
#include "scenes/Battle.h"
#include "tests/enemies/FightScript.h"  // DataFileKeys
#include "tests/skills/AttackTestSupport.h"

class SkillBattle : public ::testing::Test {
public:
    TempGameDir dir;
    DataFileKeys keys;
    ScopedProperties quiet{battleProperties,
                           {{"debug_Stage", 0},
                            {"Event_Skip", 1},
                            {"Sound_On", 0},
                            {"Music_On", 0},
                            {"Load_Skill", 0},
                            {"Camera_DrawCharacter", 1},
                            {"Camera_DrawObjectHitRect", 0},
                            {"debug_Talvrin_Undead", 1}}};
    std::unique_ptr<Battle> battle;
    Player* hero = nullptr;
    std::shared_ptr<Enemy01> enemy;

    void TearDown() override { TestReleaseAllInput(); }

    // A fresh battle whose grid fires `skill` from every cell, run until the hero has landed.
    void startBattle(int skill) {
        TestReleaseAllInput();
        TestSeedRandom(15);
        battle = std::make_unique<Battle>();
        hero = battle->players.front().get();
        ASSERT_NE(battle->skillData, nullptr);
        for (int32_t& cell : battle->skillData->grid.at(0)) cell = skill;
        for (int f = 0; f < 90; ++f) ASSERT_NO_FATAL_FAILURE(step());  // the hero lands
        ASSERT_EQ(hero->onGround, 1);
    }
    // The only enemy: an Enemy01 `dx` pixels right of the hero and 40 above him.
    void placeEnemy(float dx) {
        battle->enemies.clear();
        const FloatRect at = hero->getPosition();
        enemy = std::make_shared<Enemy01>(FloatRect{at.x1 + dx, at.y1 - 40, at.x1 + dx, at.y1 - 40});
        enemy->setTargets(OpponentList(&battle->players));
        battle->enemies.push_back(enemy);
    }
    // The battle of `skill` with the hero facing right with full soul and the enemy `dx` ahead of
    // him, shown; frozen (standing still until hit) unless it should fight.
    void begin(int skill, float dx, bool frozen) {
        ASSERT_NO_FATAL_FAILURE(startBattle(skill));
        hero->facing = 1;
        hero->soul = hero->maxSoul;
        placeEnemy(dx);
        for (int f = 0; f < 60; ++f) step();  // the enemy appears
        if (frozen) enemy->runEventMethod(10);
        step();
    }
    void step() {
        ClearRenderTarget(nullptr);
        ASSERT_EQ(battle->update(), 0);
    }
    // Points the cursor at a world point.
    static void pointAt(float x, float y) {
        TestSetMousePosition(static_cast<int>(camera.toScreenX(x)), static_cast<int>(camera.toScreenY(y)));
    }
    static void shoot(const std::string& name) {
        EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/" + name).c_str()), 0) << name;
    }
    // The hits credited to a skill number.
    int creditedHits(int skillNumber) const {
        return battle->skillData->releaseStates.at(0).at(static_cast<std::size_t>(skillNumber - 1)).hits;
    }
};

// The same battle for the tests that follow one skill to a hit without a set stage (named apart
// from the longer SkillBattle runs).
class HeadlessBattle : public SkillBattle {};
