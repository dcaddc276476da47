// A started platform in a temporary working folder, with helpers to make pictures and compare pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/support/TestEnv.h"

// Straight 0xAARRGGBB.
constexpr uint32_t Argb(int a, int r, int g, int b) {
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
inline int ChannelOf(uint32_t c, int shift) { return int(c >> shift & 255); }

// Writes a PNG of straight 0xAARRGGBB pixels, row after row.
void WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
// Writes a PNG and loads it; the handle.
int LoadPicture(const std::string& name, int width, int height, const std::vector<uint32_t>& pixels);
// The whole text of Log.txt in the working folder.
std::string ReadLog();

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Fills the whole back buffer with an opaque colour.
    void FillScreen(int r, int g, int b);
    // Expects every colour channel of the pixel within `tolerance` of the expected value.
    void ExpectRgbNear(uint32_t actual, int r, int g, int b, int tolerance = 1);

    std::unique_ptr<TempGameDir> dir_;
};
