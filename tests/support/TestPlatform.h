// The platform started for tests as the game starts it, and shut down again: in a temporary game
// folder of its own with the data linked (unless the caller has chosen the folder), with the
// pictures' colour key and the off-screen draw target. Used once per program as a test environment,
// or around a single test.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/support/TestEnv.h"

struct TestPlatformSettings {
    bool ownFolder = true;   // a temporary game folder for the platform's life
    bool colourKey = true;   // the pictures' transparent colour, as the game sets it
    bool freeSounds = true;  // every sound freed before the shutdown
};

class TestPlatform {
public:
    void start(const TestPlatformSettings& settings) {
        settings_ = settings;
        if (settings_.ownFolder) dir_ = std::make_unique<TempGameDir>();
        ASSERT_EQ(InitializeLibrary(), 0);
        if (settings_.colourKey) SetColorKey(255, 103, 139);
        SelectDrawTarget(-2);
    }
    void stop() {
        if (settings_.freeSounds) DeleteAllSounds();
        ShutdownLibrary();
        dir_.reset();
    }

private:
    TestPlatformSettings settings_;
    std::unique_ptr<TempGameDir> dir_;
};

// The platform started once for a whole test program.
class TestPlatformEnvironment : public ::testing::Environment {
public:
    explicit TestPlatformEnvironment(TestPlatformSettings settings = {}) : settings_(settings) {}
    void SetUp() override { platform_.start(settings_); }
    void TearDown() override { platform_.stop(); }

private:
    TestPlatformSettings settings_;
    TestPlatform platform_;
};
