// A lone sky player fed through the platform's input seam, with the keys its tests rely on.
#pragma once

#include "player/sky/Player_Shooting.h"
#include "tests/player/HeroTestSupport.h"

class SkyTest : public HeroTest {
public:
    static constexpr float Air = 300;  // height of the ship above the hero fixture's floor

    ScopedProperties skyKeys{playerProperties,
                             {{"Player_Shooting_Acceleration_X", 10},
                              {"Player_Shooting_Acceleration_Y", 10},
                              {"Player_Shooting_Acceleration_X2", 10},
                              {"Player_Shooting_Acceleration_Y2", 10},
                              {"Player_Shooting_Max_Sp", 5},
                              {"Player_Shooting_Size_X", 40},
                              {"Player_Shooting_Size_Y", 40},
                              {"Player_Shooting_Size_X2", 40},
                              {"Player_Shooting_Size_Y2", 40},
                              {"Player_Shooting_Air_Friction", 90},
                              {"Player_Shooting_StopXY", 50}}};
    ScopedProperties skySets{skillCommanderProperties, {{"MaxSkillSet_Sky", 3}}};

    void SetUp() override {
        HeroTest::SetUp();
        hero = makeHero<Player_Shooting>();
        lift(Air);
    }
    Player_Shooting& sky() { return static_cast<Player_Shooting&>(*hero); }
    // The sky grid of the fixture's 3 x 4 grid: skills 36, 37, 38 open the sets.
    void skyGrid() { skills.grid[0] = {36, -1, -1, -1, 37, -1, -1, -1, 38, -1, -1, -1}; }
};
