// Pictures whose rows are clear in the middle (a ring, a vignette, two bars whose inner edges move
// from row to row) are drawn without reading or blending their rows' transparent middles: at every
// pixel loop level each draw must give, pixel for pixel, what pixman gives when it reads and blends
// every pixel. Moved, shrunk and grown, mirrored, as parts cut through the middle, under every blend,
// tinted, across the screen's edges.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/PlatformTest.h"

namespace {

// Puts the best pixel loops back, whatever the test did.
struct HoleLevelGuard {
    ~HoleLevelGuard() {
        TestSetPixelPath(2);
        TestDrawPicturesWithPixman(0);
    }
};

enum class HoleShape { Ring, Vignette, Bars };

// Noisy colours over the shape's alpha; everything outside the shape fully transparent.
std::vector<uint32_t> HoledPixels(HoleShape shape, int w, int h, int seed) {
    std::vector<uint32_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5, d = std::sqrt(dx * dx + dy * dy);
            int a = 0;
            if (shape == HoleShape::Ring) a = d > 0.28 && d < 0.48 ? 200 + (x + y) % 56 : 0;
            if (shape == HoleShape::Vignette) a = d > 0.3 ? std::min(255, int((d - 0.3) * 900)) : 0;
            // Bars: the left one grows and the right one shrinks down the picture.
            if (shape == HoleShape::Bars) a = x < 10 + y / 3 || x >= w - 40 + y / 5 ? 255 - (y % 7) * 20 : 0;
            const uint32_t v = uint32_t(y * w + x + 1) * 2654435761u + uint32_t(seed) * 40503u;
            px.push_back(a == 0 ? 0u : Argb(a, int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)));
        }
    return px;
}

int HoledPicture(HoleShape shape, int w, int h, int seed) {
    return LoadPicture("holed" + std::to_string(seed) + ".png", w, h, HoledPixels(shape, w, h, seed));
}

struct HoleCase {
    const char* what;
    HoleShape shape;
    int w, h, mode, param, tint;
    std::function<void(int)> draw;
};

}  // namespace

TEST_F(PlatformTest, RowsClearInTheMiddleDrawAsPixmanDrawsEveryPixelAtEveryLevel) {
    HoleLevelGuard guard;
    SetTextureFilter(1);
    const int backdrop = NoisyPicture(800, 600, 81);
    const HoleCase cases[] = {
        {"ring moved", HoleShape::Ring, 300, 240, 1, 255, 255, [](int p) { DrawImageAt(40, 30, p, 1); }},
        {"vignette over the screen, additive", HoleShape::Vignette, 800, 600, 2, 180, 255,
         [](int p) { DrawImageRotated(400, 300, 1.0, 0.0, p, 1, 0); }},
        {"vignette grown 1.15, additive", HoleShape::Vignette, 800, 600, 2, 120, 255,
         [](int p) { DrawImageRotated(400, 300, 1.15, 0.0, p, 1, 0); }},
        {"bars shrunk, tinted", HoleShape::Bars, 400, 300, 1, 230, 150,
         [](int p) { DrawImageStretched(100, 80, 341, 260, p, 1); }},
        {"bars grown 1.6 across the left edge, subtractive", HoleShape::Bars, 400, 300, 3, 200, 255,
         [](int p) { DrawImageStretched(-200, 100, 440, 580, p, 1); }},
        {"ring mirrored at 1.3", HoleShape::Ring, 300, 240, 1, 255, 255,
         [](int p) { DrawImageRotated(500, 300, 1.3, 0.0, p, 1, 1); }},
        {"ring stretched flat, across the bottom", HoleShape::Ring, 300, 240, 1, 200, 220,
         [](int p) { DrawImageStretched(420, 520, 790, 640, p, 1); }},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int pic = HoledPicture(c.shape, c.w, c.h, int(&c - cases));
        const auto draw = [&] {
            SetBlendState(c.mode, c.param);
            SetDrawTint(c.tint, c.tint, 255);
            c.draw(pic);
        };
        ExpectEveryLevelReadsAsPixman(backdrop, draw);
    }
}

// A part of such a picture cut through the middle of its rows (starting in the clear middle, or
// ending in it, turned around or not) draws as a picture of the part's own pixels drawn there.
TEST_F(PlatformTest, PartsCutThroughClearMiddlesDrawAsPicturesOfTheirOwnPixels) {
    HoleLevelGuard guard;
    const int backdrop = NoisyPicture(800, 600, 82);
    const std::vector<uint32_t> px = HoledPixels(HoleShape::Bars, 400, 300, 83);
    const int whole = LoadPicture("bars83.png", 400, 300, px);
    struct Cut {
        int x, y, w, h, at, mirror;
    };
    const Cut cuts[] = {{150, 0, 250, 300, 20, 0}, {0, 40, 200, 200, 420, 1}, {60, 10, 300, 280, 300, 0}};
    for (const Cut& c : cuts) {
        SCOPED_TRACE(testing::Message() << "part at " << c.x << ", " << c.y << (c.mirror ? ", turned around" : ""));
        std::vector<uint32_t> own;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) own.push_back(px[size_t(y * 400 + x)]);
        const int alone = LoadPicture("cut" + std::to_string(c.x) + ".png", c.w, c.h, own);
        for (int level = 0; level <= 2; ++level) {
            if (TestSetPixelPath(level) != level) continue;
            const auto place = [&](auto draw) {
                return ScreenOverBackdrop(backdrop, [&] {
                    SetBlendState(1, 220);
                    draw();
                });
            };
            const std::vector<uint32_t> part =
                place([&] { DrawImagePart(c.at, 20, c.x, c.y, c.w, c.h, whole, 1, c.mirror); });
            const std::vector<uint32_t> picture = place([&] {
                if (c.mirror) DrawImageRotated(c.at + c.w / 2, 20 + c.h / 2, 1.0, 0.0, alone, 1, 1);
                else DrawImageAt(c.at, 20, alone, 1);
            });
            EXPECT_TRUE(part == picture) << "level " << level;
        }
    }
}
