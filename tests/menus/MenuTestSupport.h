// Shared pieces of the menu tests: the platform with the real data and properties for the whole
// program (BattleEnvironment), no save files at the start of each test, a scripted mouse that runs
// a scene frame by frame, and a place for screenshots.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"
#include "screen/Picture.h"
#include "tests/battle/BattleTestSupport.h"  // BattleEnvironment, ScopedProperties
#include "tests/support/TestEnv.h"

// Runs the frames of a scene (anything with a frame step returning the scene code) and moves and
// clicks the mouse between them, the way a player would.
class ScriptedMouse {
public:
    explicit ScriptedMouse(std::function<int()> frame) : frame_(std::move(frame)) {}

    // One frame on a cleared back buffer, the mouse where it is; the frame's result.
    int step() {
        ++frames;
        ClearRenderTarget(nullptr);
        return frame_();
    }
    // n frames, or fewer when one returns non-zero; that result, else 0.
    int run(int n) {
        for (int i = 0; i < n; ++i)
            if (const int r = step(); r != 0) return r;
        return 0;
    }
    // Frames until done() holds (at most limit); true when it does.
    bool runUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) step();
        return done();
    }
    // Moves the mouse to (x, y) and runs a frame, so the button there sees it enter.
    int moveTo(int x, int y) {
        TestSetMousePosition(x, y);
        return step();
    }
    // A left click at (x, y): the move, the press and the release, a frame each. The first
    // non-zero result of those frames, else 0.
    int click(int x, int y) {
        int r = moveTo(x, y);
        TestSetMouseButtons(1);
        const int pressed = step();
        TestSetMouseButtons(0);
        const int released = step();
        return r != 0 ? r : pressed != 0 ? pressed : released;
    }

    int frames = 0;  // frames run so far

private:
    std::function<int()> frame_;
};

// Every test starts without save files and with the mouse released.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestReleaseAllInput();
        for (const char* file : {"Settings.sav", "Others.sav", "Skill.sav"}) std::filesystem::remove(file);
    }
    void TearDown() override { TestReleaseAllInput(); }

    // Saves the back buffer as out/<name> in the project.
    static void shot(const std::string& name) {
        EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/" + name).c_str()), 0) << name;
    }
    // The picture in a slot of a scene's layer-2 vector.
    static Picture& at(std::vector<Picture*>& layer, int slot) { return *layer.at(static_cast<size_t>(slot)); }
};
