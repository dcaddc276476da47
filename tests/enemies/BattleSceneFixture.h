// The fights in the battle scene itself: the shared battle-scene environment (FightScript.h), and
// frames saved to out/ as pictures.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "FightScript.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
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
