// The tutorial and practice scenes headless on the real data: sounds and music off, the first
// stage plain, the skills at their defaults, and helpers to run frames, press keys and save the
// screen under out/.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Camera.h"
#include "platform/testing.h"
#include "scenes/Practice.h"
#include "scenes/Tutorial.h"
#include "tests/battle/BattleTestSupport.h"
#include "tests/support/KeyCodes.h"

class TrainingSceneTest : public ::testing::Test {
public:
    ScopedProperties battleKeys{battleProperties,
                                {{"debug_Stage", 0},
                                 {"debug_EventCount", 0},
                                 {"debug_AutoStageChange", 1},
                                 {"Sound_On", 0},
                                 {"Music_On", 0},
                                 {"Load_Skill", 0}}};

    void SetUp() override { TestReleaseAllInput(); }
    void TearDown() override { TestReleaseAllInput(); }

    // One frame of a scene on a cleared back buffer; the scene's code.
    template <typename S> static int step(S& scene) {
        ClearRenderTarget(nullptr);
        return scene.update();
    }
    // A key held for one frame of the scene, then released.
    template <typename S> static int tap(S& scene, int key) {
        TestSetKey(key, true);
        const int r = step(scene);
        TestSetKey(key, false);
        return r;
    }
    static void shot(const std::string& name) {
        EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/" + name).c_str()), 0) << name;
    }
};
