// A started platform drawing into a cleared back buffer, in a temporary working folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/support/TestEnv.h"

// Each test gets a freshly started 800x600, 32-bit platform with logging on, inside a temporary
// working folder made in SetUp and removed in TearDown after shutdown. Drawing starts on target -2
// with no blending, a white tint and a cleared buffer. SolidPicture fills an off-screen image with
// one colour, and the channel helpers read pixels as 0xAARRGGBB words.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<TempGameDir>(false);
        EnableLogFile(1);
        SetScreenResolution(800, 600, 32, 60);
        // An assertion here stops the test before any drawing if the library fails to start.
        ASSERT_EQ(InitializeLibrary(), 0);
        SelectDrawTarget(-2);
        SetBlendState(0, 0);
        SetDrawTint(255, 255, 255);
        ClearRenderTarget(nullptr);
    }
    void TearDown() override {
        ShutdownLibrary();
        DeleteAllImages(0);
        EnableLogFile(0);
        dir_.reset();
    }
    // An opaque picture of one colour, made as an off-screen image.
    static int SolidPicture(int w, int h, int r, int g, int b) {
        int image = CreateRenderTargetImage(w, h, 1);
        SelectDrawTarget(image);
        DrawRectangle(0, 0, w, h, MakeColorValue(r, g, b), 1);
        // Switching back to -2 sends the test's later draws to the screen again.
        SelectDrawTarget(-2);
        return image;
    }
    static int Channel(uint32_t c, int shift) { return int(c >> shift & 255); }
    // Each channel is checked on its own, so with the default tolerance of 1 a wanted 128 accepts
    // 127 to 129.
    static void ExpectRgbNear(uint32_t actual, int r, int g, int b, int tolerance = 1) {
        EXPECT_NEAR(Channel(actual, 16), r, tolerance) << std::hex << actual;
        EXPECT_NEAR(Channel(actual, 8), g, tolerance) << std::hex << actual;
        EXPECT_NEAR(Channel(actual, 0), b, tolerance) << std::hex << actual;
    }
    // Masking off the top byte lets exact comparisons such as 0xFFFFFF ignore alpha.
    static uint32_t Rgb(uint32_t c) { return c & 0xFFFFFF; }

    std::unique_ptr<TempGameDir> dir_;
};
