// A hero on a flat floor, fed through the platform's input seam the way a scene feeds it, with a
// small stand-in for the battle's gravity and floor so that jumps rise and land.
#pragma once

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "core/InputState.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "player/skills/SkillData.h"
#include "player/skills/SkillUseRecord.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPlatform.h"

// How many effects of one class a list holds.
template <typename T> int countOf(const std::list<Effect*>& list) {
    int n = 0;
    for (Effect* e : list) n += dynamic_cast<T*>(e) != nullptr;
    return n;
}

// Keys every hero test relies on, written out so that the tests do not depend on the data files.
inline std::vector<std::pair<std::string, int>> heroPlayerKeys() {
    return {{"Player_Size_X", 28},
            {"Player_Size_Y", 100},
            {"Player_Size_X2", 28},
            {"Player_Size_Y2", 114},
            {"Player_Max_Sp", 7},
            {"Player_Acceleration_X", 12},
            {"Player_Acceleration_Y", 20},
            {"Player_Acceleration_X2", 12},
            {"Player_Acceleration_Y2", 6},
            {"Player_MaxLife", 100},
            {"Player_MaxSoul", 1000},
            {"Player_Flying_Count", 8},
            {"Player_Quick_Invincible_Count", 12},
            {"Player_Crouch_1", 3},
            {"Player_Crouch_Size_X", 30},
            {"Player_Crouch_Size_Y", 70},
            {"Player_Crouch_Size_X2", 30},
            {"Player_Crouch_Size_Y2", 114},
            {"Player_Croucn_Animation_Rapid", 8},
            {"Player_Jump_Graphic_Threshold", 0},
            {"Player_AttackRate_Range", 1},
            {"Player_AttackRate_Radix", 15},
            {"Player_ShiftCure_Rapid", 3},
            {"Player_LifeCtrl_Rapid", 3},
            {"Player_LifeSoul_Convert_Rate", 10}};
}

// The platform and the picture files, started once for the whole program.
class HeroEnvironment : public TestPlatformEnvironment {
public:
    HeroEnvironment() : TestPlatformEnvironment({.freeSounds = false}) {}
};

// Members are public so that tables of cases can script the fixture.
class HeroTest : public ::testing::Test {
public:
    static constexpr float FloorY = 500;
    static constexpr float Gravity = 0.8f;

    ScopedProperties playerKeys{playerProperties, heroPlayerKeys()};
    ScopedProperties gridKeys{skillCommanderProperties, {{"MaxSkillStream", 4}, {"MaxSkillSet", 3}}};
    ScopedProperties battleKeys{battleProperties,
                                {{"Camera_ResetFrame", 20},
                                 {"debug_Talvrin_Undead", 0},
                                 {"Player_MouseTurnMode", 0},
                                 {"Camera_DrawCharacter", 1}}};
    InputState input;
    SkillData skills;
    std::list<SkillUseRecord> uses;
    std::unique_ptr<Player> hero;

    void SetUp() override {
        TestReleaseAllInput();
        resetCamera();
        skills.grid = {std::vector<int32_t>(12, -1)};
        hero = makeHero<Player>();
    }
    void TearDown() override { TestReleaseAllInput(); }

    // A camera over a 50 x 40 chip stage, its view at the world's top-left: screen = world pixels.
    static void resetCamera() {
        camera.init();
        camera.stageWidth = 50;
        camera.stageHeight = 40;
        camera.viewRect = camera.getViewRect();
    }

    template <typename P> std::unique_ptr<P> makeHero() {
        auto p = std::make_unique<P>();
        p->input = &input;
        p->setSkillSelection(&skills);
        p->skillUses = &uses;
        p->setPosition(pointAt(400, FloorY));
        p->onGround = 1;
        p->wasOnGround = 1;
        return p;
    }

    // One battle frame for the hero: input read, update, then gravity and the floor.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            PumpWindowMessages();
            input.readFrame();  // as the scene does at the start of its frame
            hero->update();
            physics(*hero);
        }
    }
    static void physics(Player& p) {
        FloatRect v = p.velocity;
        if (p.noGravityTimer <= 0) v.y1 += Gravity;
        FloatRect at = pointAt(p.position.x1 + v.x1, p.position.y1 + v.y1);
        if (at.y1 >= FloorY) {
            at = pointAt(at.x1, FloorY);
            if (v.y1 > 0) v.y1 = 0;
            p.onGround = 1;
        } else {
            p.onGround = 0;
        }
        p.setVelocity(pointAt(v.x1, v.y1));
        p.setPosition(at);
    }
    // Holds the keys for the given frames, then lets them go.
    void hold(std::initializer_list<int> keys, int frames) {
        for (int k : keys) TestSetKey(k, true);
        frame(frames);
        for (int k : keys) TestSetKey(k, false);
    }
    void tap(int key, int releasedFrames) {
        hold({key}, 1);
        frame(releasedFrames);
    }
    void click(int buttons) {
        TestSetMouseButtons(buttons);
        frame();
        TestSetMouseButtons(0);
    }
    // Puts the hero in the air, falling from height pixels above the floor.
    void lift(float height) {
        hero->setPosition(pointAt(hero->position.x1, FloorY - height));
        hero->onGround = 0;
        hero->wasOnGround = 0;
    }
    bool runs(PlayerMethod m) const { return hero->currentAction == m; }
    int sheetCell(int sheet, int cell) const { return hero->pictures[sheet][cell]; }
};
