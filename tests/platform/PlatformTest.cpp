/*
 * Writes pixel vectors as PNGs and loads them, builds noisy pictures, reads the 800 x 600 back
 * buffer, and compares the platform's own pixel loops against pixman. ScreenOverBackdrop draws a
 * backdrop and a caller's drawing and returns the screen through ReadScreen.
 * ExpectEveryLevelReadsAsPixman uses it once with pixman as the reference, then once for each
 * pixel loop level the processor accepts.
 */
#include "tests/platform/PlatformTest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

void WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
    // A fatal assertion here returns only from this function, so a caller such as LoadPicture
    // still goes on to load the file.
    ASSERT_EQ(pixels.size(), size_t(width) * height);
    ASSERT_EQ(TestWritePng(path.c_str(), pixels.data(), width, height), 0) << path;
}

int LoadPicture(const std::string& name, int width, int height, const std::vector<uint32_t>& pixels) {
    WritePng(name, width, height, pixels);
    return LoadImageFile(name.c_str(), 0);
}

int NoisyPicture(int width, int height, int seed) {
    std::vector<uint32_t> px;
    for (int i = 0; i < width * height; ++i) {
        // A multiplicative hash of index and seed; i + 1 keeps the first pixel's value from being
        // the seed term alone.
        uint32_t v = uint32_t(i + 1) * 2654435761u + uint32_t(seed) * 40503u;
        // Every index divisible by 5 gets alpha 0, so i = 0, 5, 10 are holes; the rest get at
        // least 0x20.
        int a = (i % 5 == 0) ? 0 : int(v >> 24 | 0x20);
        px.push_back(Argb(a, int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)));
    }
    return LoadPicture("noisy" + std::to_string(seed) + ".png", width, height, px);
}

std::vector<uint32_t> ReadScreen() {
    std::vector<uint32_t> screen;
    screen.reserve(800 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) screen.push_back(TestReadPixel(x, y));
    return screen;
}

std::vector<uint32_t> ScreenOverBackdrop(int backdrop, const std::function<void()>& draw) {
    // -2 selects the back buffer; the backdrop is drawn with the transparency flag 0, so every
    // pixel is opaque.
    SelectDrawTarget(-2);
    SetBlendState(0, 0);
    SetDrawTint(255, 255, 255);
    DrawImageAt(0, 0, backdrop, 0);
    draw();
    // Reset again so the caller's next draws do not inherit what `draw` set.
    SetBlendState(0, 0);
    SetDrawTint(255, 255, 255);
    return ReadScreen();
}

std::string ReadLog() {
    std::ifstream in("Log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void PlatformTest::SetUp() {
    ScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    SetTextureFilter(0);
    TestReleaseAllInput();
}

void PlatformTest::FillScreen(int r, int g, int b) {
    SetBlendState(0, 0);
    DrawRectangle(0, 0, 800, 600, MakeColorValue(r, g, b), 1);
}

void ExpectEveryLevelReadsAsPixman(int backdrop, const std::function<void()>& draw) {
    TestDrawPicturesWithPixman(1);
    const std::vector<uint32_t> reference = ScreenOverBackdrop(backdrop, draw);
    TestDrawPicturesWithPixman(0);
    for (int level = 0; level <= 2; ++level) {
        // The call returns the level actually set; a different answer means the processor lacks
        // that level, so it is skipped.
        if (TestSetPixelPath(level) != level) continue;
        const std::vector<uint32_t> own = ScreenOverBackdrop(backdrop, draw);
        size_t differing = 0, first = 0;
        for (size_t i = 0; i < own.size(); ++i)
            if (own[i] != reference[i] && differing++ == 0) first = i;
        EXPECT_EQ(differing, 0u) << "level " << level << ", first at (" << first % 800 << ", " << first / 800
                                 << "): own " << std::hex << own[first] << ", pixman " << reference[first];
    }
    // Level 2 is left set whatever the loop skipped.
    TestSetPixelPath(2);
}
