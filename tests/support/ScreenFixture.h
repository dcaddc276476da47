// A started platform drawing into a cleared back buffer, in a temporary working folder
// (no data folders linked), with small helpers to make pictures and compare pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/support/TestEnv.h"

class ScreenFixture : public ::testing::Test {
protected:
    // 800 x 600 back buffer selected and cleared, blend off, tint white, Log.txt on.
    void SetUp() override;
    void TearDown() override;
    // An opaque picture of one colour, made as an off-screen image.
    static int SolidPicture(int w, int h, int r, int g, int b);
    static int Channel(uint32_t c, int shift) { return int(c >> shift & 255); }
    // Expects every colour channel of the pixel within `tolerance` of the expected value.
    static void ExpectRgbNear(uint32_t actual, int r, int g, int b, int tolerance = 1);
    static uint32_t Rgb(uint32_t c) { return c & 0xFFFFFF; }

    std::unique_ptr<TempGameDir> dir_;
};
