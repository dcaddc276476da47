// Blend modes, tint, the transparency flag, the colour key and the texture filter, pixel by pixel.
#include <algorithm>
#include <cmath>

#include "tests/platform/PlatformTest.h"

namespace {

// One case: a blend mode, its parameter and a tint per channel; out-of-range values are included
// to check clamping.
struct BlendCase {
    int mode, param, tintR, tintG, tintB;
};

// What a pixel of straight colour s with alpha sa over d becomes (channels 0..255).
int Expected(int mode, int param, int s, int sa, int tint, int d) {
    // The parameter is clamped to 0..255 and scales the source's weight; mode 0 and unknown modes
    // ignore it.
    double a = std::clamp(param, 0, 255) / 255.0;
    // The tint scales the source channel after clamping, so 300 acts as 255 and -20 as 0.
    double sv = s / 255.0 * std::clamp(tint, 0, 255) / 255.0, av = sa / 255.0, dv = d / 255.0, out;
    switch (mode) {
        // For example s 200, d 60, sa 255, param 100: 60 + 140 * 100 / 255 = 114.9, read as 115.
        case 1: out = dv + (sv - dv) * av * a; break;
        // Additive: the sum saturates at full intensity.
        case 2: out = std::min(1.0, dv + sv * av * a); break;
        // Subtractive: the result stops at zero.
        case 3: out = std::max(0.0, dv - sv * av * a); break;
        // Multiply: moves d towards d * s by the combined weight.
        case 11: out = dv + (dv * sv - dv) * av * a; break;
        default: out = dv + (sv - dv) * av; break;  // 0 and unknown modes
    }
    return int(std::lround(out * 255));
}

std::vector<BlendCase> AllCases() {
    std::vector<BlendCase> cases;
    // Mode 7 stands for a mode the formulas do not name, expected to act as mode 0.
    for (int mode : {0, 1, 2, 3, 11, 7})
        for (int param : {-40, 0, 100, 255, 600}) cases.push_back({mode, param, 255, 255, 255});
    // Black, a mixed tint, and channels above and below the range.
    const int tints[][3] = {{0, 0, 0}, {128, 64, 255}, {300, -20, 1000}};
    for (int mode : {0, 1, 2, 3, 11})
        for (auto& t : tints) cases.push_back({mode, 200, t[0], t[1], t[2]});
    return cases;
}

constexpr int kDest[3] = {60, 120, 180};
constexpr int kSrc[3] = {200, 100, 50};

}  // namespace

// Each case is drawn three ways at its own column: a half-transparent picture pixel (row 0),
// an opaque one (row 1) and a filled rectangle (row 2), over the same backdrop colour.
TEST_F(PlatformTest, BlendModesAndTintFollowTheirFormulas) {
    // A one-pixel picture at alpha 128, for row 0's half-transparent case.
    int half = LoadPicture("half.png", 1, 1, {Argb(128, kSrc[0], kSrc[1], kSrc[2])});
    int full = LoadPicture("full.png", 1, 1, {Argb(255, kSrc[0], kSrc[1], kSrc[2])});
    ASSERT_GT(half, 0);
    ASSERT_GT(full, 0);
    // Every pixel starts at the backdrop colour, so each column's result depends only on its own
    // case.
    FillScreen(kDest[0], kDest[1], kDest[2]);
    std::vector<BlendCase> cases = AllCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        const BlendCase& c = cases[i];
        SetBlendState(c.mode, c.param);
        SetDrawTint(c.tintR, c.tintG, c.tintB);
        EXPECT_EQ(DrawImageAt(int(i), 0, half, 1), 0);
        EXPECT_EQ(DrawImageAt(int(i), 1, full, 1), 0);
        // The filled rectangle has no per-pixel alpha, so rows 1 and 2 are both expected with
        // source alpha 255.
        EXPECT_EQ(DrawRectangle(int(i), 2, int(i) + 1, 3, MakeColorValue(kSrc[0], kSrc[1], kSrc[2]), 1), 0);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const BlendCase& c = cases[i];
        const int tint[3] = {c.tintR, c.tintG, c.tintB};
        for (int row = 0; row < 3; ++row) {
            int sa = row == 0 ? 128 : 255;
            uint32_t px = TestReadPixel(int(i), row);
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " param " << c.param << " tint " << c.tintR << ","
                                            << c.tintG << "," << c.tintB << " row " << row);
            // A tolerance of 2 per channel absorbs rounding between the formula and the drawn
            // result.
            ExpectRgbNear(px, Expected(c.mode, c.param, kSrc[0], sa, tint[0], kDest[0]),
                          Expected(c.mode, c.param, kSrc[1], sa, tint[1], kDest[1]),
                          Expected(c.mode, c.param, kSrc[2], sa, tint[2], kDest[2]), 2);
        }
    }
}

// Tint and blend also hold for scaled and rotated draws, which take another path.
TEST_F(PlatformTest, TintAndSubtractionApplyToTransformedDraws) {
    int pic = LoadPicture("white.png", 8, 8, std::vector<uint32_t>(64, Argb(255, 255, 255, 255)));
    FillScreen(200, 200, 200);
    SetDrawTint(0, 0, 0);
    DrawImageRotated(100, 100, 2.0, 0.3, pic, 1, 0);
    // A black tint turns the white picture black, whatever the backdrop.
    ExpectRgbNear(TestReadPixel(100, 100), 0, 0, 0);
    SetDrawTint(255, 255, 255);
    SetBlendState(3, 50);
    DrawImageRotated(300, 100, 2.0, 0.3, pic, 1, 1);
    // Subtraction at parameter 50: 200 - 255 * 50 / 255 = 150.
    ExpectRgbNear(TestReadPixel(300, 100), 150, 150, 150);
    SetBlendState(2, 255);
    SetDrawTint(0, 20, 300);
    DrawImageStretched(400, 100, 430, 120, pic, 1);
    // Adding with tint 0, 20, 300: 200 + 0, 200 + 20, and 200 + 255 clamped to 255.
    ExpectRgbNear(TestReadPixel(410, 110), 200, 220, 255);
}

TEST_F(PlatformTest, TransparentFlagZeroDrawsEveryPixelOpaque) {
    int pic = LoadPicture("holes.png", 2, 1, {Argb(0, 10, 20, 30), Argb(255, 40, 50, 60)});
    FillScreen(90, 90, 90);
    DrawImageAt(0, 0, pic, 1);
    DrawImageAt(0, 1, pic, 0);
    DrawImageStretched(10, 10, 13, 11, pic, 0);  // scaled, through the transformed path
    // With the transparency flag 1 the alpha-0 pixel leaves the backdrop showing.
    ExpectRgbNear(TestReadPixel(0, 0), 90, 90, 90);
    ExpectRgbNear(TestReadPixel(1, 0), 40, 50, 60);
    // With the flag 0 the same pixel is drawn opaque, so it no longer matches the backdrop.
    EXPECT_NE(TestReadPixel(0, 1), TestReadPixel(0, 0));
    EXPECT_NE(TestReadPixel(10, 10), TestReadPixel(0, 0));
    ExpectRgbNear(TestReadPixel(1, 1), 40, 50, 60);
}

TEST_F(PlatformTest, ColorKeyClearsExactlyItsColorInPicturesLoadedAfterIt) {
    // The key colour, a colour one off from it in blue, and a half-transparent pixel.
    std::vector<uint32_t> px = {Argb(255, 255, 103, 139), Argb(255, 255, 103, 138), Argb(128, 1, 2, 3)};
    WritePng("key.png", 3, 1, px);
    // Loaded before the key is set, so its first pixel keeps its colour.
    int before = LoadImageFile("key.png", 0);
    SetColorKey(255, 103, 139);
    int after = LoadImageFile("key.png", 0);
    int grid[3];
    ASSERT_EQ(LoadImageGrid("key.png", 3, 3, 1, 1, 1, grid, 0), 0);
    EXPECT_EQ(TestReadImagePixel(before, 0, 0), Argb(255, 255, 103, 139));
    // Only the alpha is checked once the key has cleared the pixel.
    EXPECT_EQ(TestReadImagePixel(after, 0, 0) >> 24, 0u);
    EXPECT_EQ(TestReadImagePixel(grid[0], 0, 0) >> 24, 0u);
    EXPECT_EQ(TestReadImagePixel(after, 1, 0), Argb(255, 255, 103, 138));
    // The half-transparent pixel keeps its alpha; the key matches colour, not transparency.
    EXPECT_EQ(TestReadImagePixel(after, 2, 0) >> 24, 128u);
    FillScreen(7, 8, 9);
    DrawImageAt(0, 0, after, 1);
    // Tolerance 0: a cleared pixel must leave the backdrop exactly.
    ExpectRgbNear(TestReadPixel(0, 0), 7, 8, 9, 0);
}

TEST_F(PlatformTest, BilinearFilterBlendsNeighboursWhereNearestDoesNot) {
    // A black and a white pixel stretched across 16 columns.
    int pic = LoadPicture("bw.png", 2, 1, {Argb(255, 0, 0, 0), Argb(255, 255, 255, 255)});
    auto row = [&](int y) {
        std::vector<int> reds;
        for (int x = 0; x < 16; ++x) reds.push_back(ChannelOf(TestReadPixel(x, y), 16));
        return reds;
    };
    SetTextureFilter(0);
    DrawImageStretched(0, 0, 16, 1, pic, 1);
    SetTextureFilter(1);
    DrawImageStretched(0, 1, 16, 2, pic, 1);
    // Nearest filtering only copies one of the two pixels, so every red value is 0 or 255.
    for (int v : row(0)) EXPECT_TRUE(v == 0 || v == 255) << v;
    std::vector<int> smooth = row(1);
    EXPECT_TRUE(std::is_sorted(smooth.begin(), smooth.end()));
    // Bilinear filtering rises without steps going back and passes through at least one value
    // between the extremes.
    EXPECT_TRUE(std::any_of(smooth.begin(), smooth.end(), [](int v) { return v > 20 && v < 235; }));
}
