// Upright pictures scaled with the bilinear filter are read by the platform's own reader: at every
// pixel loop level it must give, pixel for pixel, what pixman's reading gives. Shrunk and grown,
// mirrored and upside down, across the screen's edges (the picture's edge pixels repeat outside it),
// under every blend, tinted and fogged, with margins whose width changes from row to row.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/platform/PlatformTest.h"

namespace {

// Puts the best pixel loops back, whatever the test did.
struct UprightLevelGuard {
    ~UprightLevelGuard() { TestSetPixelPath(2); }
};

// The shapes of the pictures' visible pixels: noise (every fifth pixel transparent), a diamond (each
// row's visible pixels start and end elsewhere), or bars (blocks of 24 rows visible across the whole
// picture between blocks visible only in a narrow middle strip, so that rows read for one band of
// the screen may have to be read wider for the next).
enum class UprightShape { Noise, Diamond, Bars };

// A picture of the shape with noise of every alpha inside; its first and last columns and rows
// stand out.
int ShapedPicture(UprightShape shape, int w, int h, int seed) {
    if (shape == UprightShape::Noise) return NoisyPicture(w, h, seed);
    std::vector<uint32_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = std::fabs(x + 0.5 - w / 2.0) / w, dy = std::fabs(y + 0.5 - h / 2.0) / h;
            const uint32_t v = uint32_t(y * w + x + 7) * 2654435761u + uint32_t(seed) * 40503u;
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            const bool hidden = shape == UprightShape::Diamond ? dx + dy > 0.5 : (y / 24) % 2 == 1 && dx > 0.1;
            const int a = hidden ? 0 : edge ? 255 : int(v >> 24);
            px.push_back(edge ? Argb(a, 250, 10, int(v & 255))
                              : Argb(a, int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)));
        }
    return LoadPicture("shaped" + std::to_string(seed) + ".png", w, h, px);
}

struct UprightLook {
    int mode, param, tint[3];
    bool opaque;  // drawn with the transparent flag 0
};
constexpr UprightLook kUprightLooks[] = {
    {1, 255, {255, 255, 255}, false}, {1, 140, {200, 90, 30}, false},    {2, 200, {255, 255, 255}, false},
    {3, 150, {255, 180, 255}, false}, {11, 255, {255, 255, 255}, false}, {1, 255, {255, 255, 255}, true},
};

// A picture stretched to the corners (x1, y1), (x2, y2) (x2 < x1: turned around, y2 < y1: upside down).
struct UprightCase {
    int w, h;
    UprightShape shape;
    int x1, y1, x2, y2;
};
constexpr UprightCase kUprightCases[] = {
    {25, 25, UprightShape::Noise, 400, 300, 406, 306},       // 0.24: more than two columns apart
    {300, 200, UprightShape::Diamond, 100, 100, 280, 220},   // 0.6
    {300, 200, UprightShape::Diamond, -150, -90, 330, 230},  // 1.6, across the left and top edges
    {300, 200, UprightShape::Diamond, 700, 400, 220, 600},   // turned around at 1.6, across the bottom
    {61, 23, UprightShape::Noise, 560, 200, 804, 292},       // 4.0, across the right edge
    {61, 23, UprightShape::Noise, 300, 500, 160, 553},       // turned around at 2.3
    {900, 30, UprightShape::Diamond, -20, 50, 790, 77},      // 0.9 across, a long row
    {900, 30, UprightShape::Noise, 830, 10, -25, 37},        // turned around at 0.95, across both sides
    {33, 17, UprightShape::Noise, 50, 400, 116, 412},        // 2.0 across, 0.7 down
    {33, 17, UprightShape::Noise, 200, 480, 240, 420},       // upside down
    {1, 1, UprightShape::Noise, 600, 100, 603, 103},         // one pixel grown
    {2, 3, UprightShape::Noise, 650, 100, 665, 122},         // two columns grown
    {7, 5, UprightShape::Diamond, 700, 120, 701, 150},       // one column wide
    {120, 80, UprightShape::Noise, 30, 560, 144, 636},       // 0.95, across the bottom
    {200, 190, UprightShape::Bars, 40, 20, 360, 324},        // 1.6
    {200, 190, UprightShape::Bars, 760, 60, 500, 307},       // turned around at 1.3
    {200, 190, UprightShape::Bars, 420, 330, 540, 444},      // 0.6
};

// Every case of the table drawn over the backdrop with a look of its own, at every level against pixman.
void ExpectStretchedCasesReadAsPixman(const UprightCase* cases, size_t count, int backdropSeed, int pictureSeed) {
    const int backdrop = NoisyPicture(800, 600, backdropSeed);
    for (size_t i = 0; i < count; ++i) {
        const UprightCase& c = cases[i];
        const UprightLook& look = kUprightLooks[i % std::size(kUprightLooks)];
        const int pic = ShapedPicture(c.shape, c.w, c.h, pictureSeed + int(i));
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " stretched to (" << c.x1 << ", " << c.y1 << ")-("
                                        << c.x2 << ", " << c.y2 << "), mode " << look.mode << "/" << look.param
                                        << (look.opaque ? ", opaque" : ""));
        ExpectEveryLevelReadsAsPixman(backdrop, [&] {
            SetBlendState(look.mode, look.param);
            SetDrawTint(look.tint[0], look.tint[1], look.tint[2]);
            DrawImageStretched(c.x1, c.y1, c.x2, c.y2, pic, look.opaque ? 0 : 1);
        });
    }
}

}  // namespace

TEST_F(PlatformTest, UprightScaledPicturesReadAsPixmanReadsThemAtEveryLevel) {
    UprightLevelGuard levelGuard;
    OwnLoopsGuard loopsGuard;
    SetTextureFilter(1);
    ExpectStretchedCasesReadAsPixman(kUprightCases, std::size(kUprightCases), 61, 0);
}

// Four neighbouring target columns read their neighbour pairs out of 8 pixels of a picture row when
// those hold them all. Draws where they do and just do not: near half size (four columns' pairs
// fill exactly 8 pixels, or spill over in some groups and not in others), turned around, pictures
// 8 pixels wide and narrower, rows whose visible columns start or end inside a group of four, and
// the draws' last columns reading the picture's last pixels on its last row.
TEST_F(PlatformTest, UprightColumnsReadTogetherFromOneRowLoadReadAsPixman) {
    UprightLevelGuard levelGuard;
    OwnLoopsGuard loopsGuard;
    SetTextureFilter(1);
    constexpr UprightCase kWindowCases[] = {
        {200, 40, UprightShape::Noise, 100, 40, 200, 60},      // 0.5: every group's 8 pixels full
        {200, 40, UprightShape::Noise, 100, 80, 194, 100},     // 0.47: some groups spill over 8 pixels
        {200, 40, UprightShape::Noise, 100, 120, 206, 140},    // 0.53: just inside them
        {200, 40, UprightShape::Noise, 400, 40, 300, 60},      // turned around at 0.5
        {200, 40, UprightShape::Noise, 400, 80, 306, 100},     // turned around at 0.47
        {200, 40, UprightShape::Diamond, 420, 120, 313, 160},  // turned around at 0.54, the rows' ends move
        {8, 6, UprightShape::Noise, 500, 200, 511, 230},       // 8 pixels wide, 1.4 across
        {8, 6, UprightShape::Noise, 520, 200, 525, 204},       // 8 pixels wide at 0.6: a group and a column
        {8, 6, UprightShape::Noise, 580, 220, 568, 240},       // 8 pixels wide, turned around at 1.5
        {7, 6, UprightShape::Noise, 540, 200, 555, 215},       // narrower than 8 pixels
        {123, 60, UprightShape::Diamond, -3, 300, 151, 360},   // 1.25 across the left edge
        {123, 60, UprightShape::Diamond, 690, 300, 803, 360},  // 0.92 across the right edge
        {60, 30, UprightShape::Bars, 200, 400, 380, 490},      // 3.0: a group inside 3 pixels
        {301, 90, UprightShape::Noise, 10, 500, 245, 560},     // 0.78, a width of 4 k + 1 columns
    };
    ExpectStretchedCasesReadAsPixman(kWindowCases, std::size(kWindowCases), 63, 100);
}

// Camera-facing pictures in fog, near and far (grown and shrunk), tinted and not, some turned around.
TEST_F(PlatformTest, FoggedCameraFacingPicturesReadAsPixmanReadsThemAtEveryLevel) {
    UprightLevelGuard levelGuard;
    OwnLoopsGuard loopsGuard;
    SetTextureFilter(1);
    const int backdrop = NoisyPicture(800, 600, 62);
    const int diamond = ShapedPicture(UprightShape::Diamond, 300, 300, 70), noisy = NoisyPicture(90, 60, 71);
    ExpectEveryLevelReadsAsPixman(backdrop, [&] {
        SetCameraDepthRange(1, 3000);
        PlaceCamera({0, 60, -300}, {0, 0, 0});
        SetFogRgb(200, 120, 40);
        SetFogDistanceRange(100, 1500);
        EnableFog(1);
        SetBlendState(1, 230);
        for (int k = 0; k < 8; ++k) {
            SetDrawTint(255, 255 - k * 20, 255);
            DrawCameraFacingImage({-350.0f + float(k) * 100, 20, -150.0f + float(k) * 220}, 0.5f, 0.5f,
                                  k % 2 ? 120.0f : 300.0f, 0, k % 3 ? diamond : noisy, 1, k % 4 == 1 ? 1 : 0);
        }
        EnableFog(0);
    });
}
