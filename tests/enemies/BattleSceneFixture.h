// The environment of the fights in the battle scene itself: the platform started for each test,
// the data files' keys, a scratch game folder for the battle's save files, scripted chance and
// input, and frames saved to out/ as pictures.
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

class BattleSceneFight : public ::testing::Test {
protected:
    void SetUp() override {
        releaseGraphCache();  // cells cached by earlier tests belong to the library state before this one
        ASSERT_EQ(InitializeLibrary(), 0);
        SelectDrawTarget(-2);
        TestSeedRandom(2026);
        TestReleaseAllInput();
    }
    void TearDown() override {
        TestReleaseAllInput();
        TestSeedRandom(0);
        camera.init();
        releaseGraphCache();
        DeleteAllSounds();
        ShutdownLibrary();
    }
    // Draws the battle's frame and saves it (the fight itself runs without drawing, to stay quick).
    void shoot(Battle& battle, const std::string& name) {
        std::filesystem::create_directories(root + "/out");
        battle.drawFrame();
        EXPECT_EQ(TestSaveBackBufferPng((root + "/out/" + name).c_str()), 0);
    }

    const std::string root = ProjectRoot();  // taken before the working folder changes
    TempGameDir dir;                         // the battle writes its save files here
    DataFileKeys keys;
};
