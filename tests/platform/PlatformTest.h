// A started platform in a temporary working folder, with helpers to make pictures and compare pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/support/ScreenFixture.h"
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
// A picture whose colour and alpha change from pixel to pixel (every fifth pixel fully transparent),
// made from `seed`; written as a PNG and loaded. The handle.
int NoisyPicture(int width, int height, int seed);
// The whole back buffer, straight 0xAARRGGBB, row after row.
std::vector<uint32_t> ReadScreen();
// The back buffer after the opaque 800 x 600 picture `backdrop` and `draw`, with the blend state and
// the tint plain before and after.
std::vector<uint32_t> ScreenOverBackdrop(int backdrop, const std::function<void()>& draw);
// `draw` over the backdrop at every pixel loop level this processor has, each expected to give
// pixman's pixels (the platform drawing through pixman alone); leaves the best level set.
void ExpectEveryLevelReadsAsPixman(int backdrop, const std::function<void()>& draw);
// The whole text of Log.txt in the working folder.
std::string ReadLog();

// Puts the platform's own loops back, whatever the test did.
struct OwnLoopsGuard {
    ~OwnLoopsGuard() { TestDrawPicturesWithPixman(0); }
};

// The shared screen set-up, plus linear filtering off and every key and button released.
class PlatformTest : public ScreenFixture {
protected:
    void SetUp() override;
    // Fills the whole back buffer with an opaque colour.
    void FillScreen(int r, int g, int b);
};
