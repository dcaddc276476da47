// The ways a picture reaches the screen give the pixels of the plain way: turned pictures read by
// the platform's own bilinear sampler match pixman's reading; a picture drawn within its visible box
// matches the same pixels drawn whole; a picture turned around left-right matches its flipped copy.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "tests/platform/PlatformTest.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The largest difference of any channel between two screens, and where it is.
struct Difference {
    int most = 0;
    size_t at = 0, count = 0;
};
Difference Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    Difference d;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++d.count;
        for (int shift = 0; shift < 32; shift += 8) {
            int diff = std::abs(ChannelOf(a[i], shift) - ChannelOf(b[i], shift));
            if (diff > d.most) d.most = diff, d.at = i;
        }
    }
    return d;
}

std::string Where(const Difference& d, const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    std::ostringstream s;
    s << d.count << " pixels differ, at most by " << d.most << ", e.g. at (" << d.at % 800 << ", " << d.at / 800
      << "): " << std::hex << a[d.at] << " against " << b[d.at];
    return s.str();
}

// The screen after `draw`, over a fixed opaque backdrop; or, given a draw target with alpha, the
// target after `draw` over the backdrop's own pixels, transparent ones included.
std::vector<uint32_t> Scene(int backdrop, const std::function<void()>& draw, int target = -2) {
    SelectDrawTarget(target);
    ClearRenderTarget(nullptr);
    SetBlendState(0, 0);
    SetDrawTint(255, 255, 255);
    DrawImageAt(0, 0, backdrop, target == -2 ? 0 : 1);
    draw();
    SetBlendState(0, 0);
    SetDrawTint(255, 255, 255);
    SelectDrawTarget(-2);
    if (target == -2) return ReadScreen();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) pixels.push_back(TestReadImagePixel(target, x, y));
    return pixels;
}

struct Look {
    int mode, param, tint;  // tint: one grey level for all three channels
    bool opaque;
};
constexpr Look kLooks[] = {{0, 0, 255, false},   {1, 150, 255, false},  {2, 200, 180, false},
                           {3, 120, 255, false}, {11, 255, 255, false}, {1, 255, 255, true}};

void Apply(const Look& look) {
    SetBlendState(look.mode, look.param);
    SetDrawTint(look.tint, look.tint, look.tint);
}

}  // namespace

// Pictures moved, scaled and turned with the bilinear filter: each draw is made twice on the same
// backdrop, read and blended by the platform's own loops and by pixman. Upright pictures match
// exactly, turned ones within 1 per channel. Angles, scales, sizes (one pixel up to a character
// cell), the screen's edges and every blend.
TEST_F(PlatformTest, PicturesDrawnByThePlatformsOwnLoopsMatchPixman) {
    OwnLoopsGuard guard;
    SetTextureFilter(1);
    struct Draw {
        int w, h;
        double scaleX, scaleY, angle;
        int x, y;
    };
    const Draw draws[] = {
        {1, 1, 3.0, 3.0, 0.5, 400, 300},
        {2, 3, 7.5, 7.5, 1.1, 100, 100},
        {7, 5, 4.0, 4.0, -0.7, 700, 500},
        {40, 25, 1.0, 1.0, 0.1, 400, 300},
        {40, 25, 0.7, 0.7, kPi / 2, 200, 400},
        {40, 25, 2.3, 2.3, 2.2, 5, 300},
        {40, 25, 1.5, 1.5, kPi, 400, 595},
        {33, 17, 0.2, 0.2, 4.0, 400, 300},
        {33, 17, 3.0, 3.0, 0.3, 795, 5},
        {300, 300, 3.0, 3.0, 1.0, 400, 300},
        {300, 300, 0.6, 0.6, 2.2, 300, 250},
        {300, 300, 1.0, 1.0, -0.01, 100, 590},
        {120, 80, 1.25, 1.25, 0.785, 60, 40},  // turned above, upright below
        {1, 1, 3.0, 3.0, 0, 400, 300},
        {7, 5, 4.0, 2.5, 0, 3, 597},
        {40, 25, 1.5, 1.5, 0, 400, 300},
        {33, 17, 2.0, 0.7, 0, 795, 5},
        {120, 80, 0.95, 0.95, 0, 60, 40},
        {300, 300, 0.5, 0.5, 0, 400, 300},
        {300, 300, 1.45, 1.45, 0, 200, 250},
        {300, 300, 0.3, 0.45, 0, 790, 300},
        {1, 1, 1, 1, 0, 400, 300},
        {33, 17, 1, 1, 0, 5, 590},
        {300, 300, 1, 1, 0, 450, 200},
        {120, 80, 1, 1, 0, 780, 2},
    };
    int backdrop = NoisyPicture(800, 600, 50);
    int alphaTarget = CreateRenderTargetImage(800, 600, 1);
    ASSERT_GT(alphaTarget, 0);
    for (size_t i = 0; i < std::size(draws); ++i) {
        const Draw& d = draws[i];
        const int target = i % 4 == 3 ? alphaTarget : -2;  // some onto a target with alpha
        int pic = NoisyPicture(d.w, d.h, int(i));
        const Look& look = kLooks[i % std::size(kLooks)];
        const bool upright = d.angle == 0, mirror = !upright && i % 3 == 1;
        auto draw = [&] {
            Apply(look);
            DrawImageRotatedScaledXY(d.x, d.y, d.w / 2, d.h / 2, d.scaleX, d.scaleY, d.angle, pic, look.opaque ? 0 : 1,
                                     mirror ? 1 : 0);
        };
        TestDrawPicturesWithPixman(0);
        std::vector<uint32_t> own = Scene(backdrop, draw, target);
        TestDrawPicturesWithPixman(1);
        std::vector<uint32_t> reference = Scene(backdrop, draw, target);
        Difference diff = Compare(own, reference);
        SCOPED_TRACE(testing::Message() << d.w << "x" << d.h << " at scale " << d.scaleX << " x " << d.scaleY
                                        << ", angle " << d.angle << (mirror ? ", mirrored" : "")
                                        << (target == -2 ? "" : ", onto a target with alpha") << ", mode " << look.mode
                                        << ": " << Where(diff, own, reference));
        if (upright) EXPECT_EQ(diff.count, 0u);
        else EXPECT_LE(diff.most, 1);
    }
}

// A picture with a transparent margin is drawn within the box of its visible pixels, row by row
// within each row's visible pixels; a draw target holding the same pixels is always drawn whole.
// Every kind of draw gives the same screen from both.
TEST_F(PlatformTest, PicturesDrawnWithinTheirVisiblePixelsMatchTheSamePixelsDrawnWhole) {
    enum Shape { Block, Disc, Wedge };
    struct Margin {
        int w, h, x1, y1, x2, y2;  // the shape fills or sits in x1 <= x < x2, y1 <= y < y2
        Shape shape;
    };
    const Margin margins[] = {{60, 50, 17, 9, 41, 34, Block}, {45, 31, 30, 0, 45, 31, Block},
                              {20, 20, 0, 0, 0, 0, Block},    {64, 48, 6, 3, 58, 45, Disc},
                              {40, 40, 0, 0, 40, 40, Disc},   {50, 36, 9, 0, 50, 30, Wedge}};
    auto inside = [](const Margin& mg, int x, int y) {
        double u = (x + 0.5 - mg.x1) / (mg.x2 - mg.x1), v = (y + 0.5 - mg.y1) / (mg.y2 - mg.y1);
        switch (mg.shape) {
            case Disc: return (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5) < 0.25;
            case Wedge: return u < v;
            default: return true;
        }
    };
    int backdrop = NoisyPicture(800, 600, 60);
    for (const Margin& mg : margins) {
        std::vector<uint32_t> px(size_t(mg.w) * mg.h, 0);
        for (int y = mg.y1; y < mg.y2; ++y)
            for (int x = mg.x1; x < mg.x2; ++x) {
                uint32_t v = uint32_t(x * 31 + y * 57 + 1) * 2654435761u;
                if (inside(mg, x, y))
                    px[size_t(y) * mg.w + x] =
                        Argb(int(v >> 24 | 0x10), int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255));
            }
        int pic = LoadPicture("margin.png", mg.w, mg.h, px);
        int whole = CreateRenderTargetImage(mg.w, mg.h, 1);
        ASSERT_GT(whole, 0);
        SelectDrawTarget(whole);
        SetBlendState(0, 0);
        DrawImageAt(0, 0, pic, 1);
        SelectDrawTarget(-2);
        for (int y = 0; y < mg.h; ++y)
            for (int x = 0; x < mg.w; ++x) ASSERT_EQ(TestReadImagePixel(whole, x, y), TestReadImagePixel(pic, x, y));

        auto drawAll = [&](int image) {
            int slot = 0;
            for (int filter = 0; filter < 2; ++filter) {
                SetTextureFilter(filter);
                for (const Look& look : kLooks) {
                    int x = 40 + (slot % 6) * 130, y = 40 + (slot / 6) * 150, t = look.opaque ? 0 : 1;
                    ++slot;
                    Apply(look);
                    DrawImageAt(x - 30, y - 30, image, t);
                    DrawImageStretched(x + 70, y - 35, x + 10, y + 5, image, t);  // mirrored and scaled
                    DrawImageStretched(x - 35, y + 20, x + 13, y + 51, image, t);
                    DrawImageRotated(x + 50, y + 60, 1.7, 0.6 + slot, image, t, slot & 1);
                    DrawImageRotatedScaledXY(x + 20, y + 90, 3, 40, 0.6, 1.3, 0.0, image, t, 1);
                    DrawImagePart(x + 80, y + 80, 10, 5, 31, 33, image, t, slot & 1);
                    DrawImagePart(x - 40, y + 75, -4, -3, mg.w + 8, mg.h + 6, image, t, slot & 1);  // all of it
                }
            }
            // Across the screen's edges.
            SetBlendState(1, 200);
            DrawImageRotated(2, 300, 2.5, 0.2, image, 1, 0);
            DrawImageStretched(760, 560, 830, 640, image, 1);
        };
        std::vector<uint32_t> trimmed = Scene(backdrop, [&] { drawAll(pic); });
        std::vector<uint32_t> drawnWhole = Scene(backdrop, [&] { drawAll(whole); });
        Difference d = Compare(trimmed, drawnWhole);
        EXPECT_EQ(d.count, 0u) << mg.w << "x" << mg.h << ": " << Where(d, trimmed, drawnWhole);
    }
}

// No flipped copy is made: a picture drawn turned around left-right, whole, in part, scaled and
// stretched, with both filters, gives what its flipped picture gives drawn the usual way round.
TEST_F(PlatformTest, PicturesTurnedAroundMatchTheirFlippedPictures) {
    const int w = 37, h = 23;
    std::vector<uint32_t> px(size_t(w) * h), flipped(px.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = uint32_t(y * w + x + 3) * 2654435761u;
            px[size_t(y) * w + x] =
                Argb((x + y) % 7 == 0 ? 0 : int(v >> 24 | 0x30), int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255));
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) flipped[size_t(y) * w + (w - 1 - x)] = px[size_t(y) * w + x];
    int pic = LoadPicture("pic.png", w, h, px);
    int flip = LoadPicture("flip.png", w, h, flipped);
    int backdrop = NoisyPicture(800, 600, 70);
    const double scales[] = {1.0, 0.5, 0.75, 1.5, 2.0, 3.0};
    struct Pivot {
        int x, y;
    };
    const Pivot pivots[] = {{18, 11}, {0, 0}, {5, 20}};

    // mirrored: `pic` turned around; otherwise `flip` the usual way round, to the same place.
    auto drawAll = [&](bool mirrored) {
        int image = mirrored ? pic : flip, m = mirrored ? 1 : 0;
        int slot = 0;
        for (int filter = 0; filter < 2; ++filter) {
            SetTextureFilter(filter);
            for (double s : scales)
                for (const Pivot& p : pivots) {
                    const Look& look = kLooks[slot % std::size(kLooks)];
                    int x = 30 + (slot % 9) * 85, y = 30 + (slot / 9) * 120, t = look.opaque ? 0 : 1;
                    ++slot;
                    Apply(look);
                    DrawImageRotatedAboutPoint(x, y, p.x, p.y, s, 0.0, image, t, m);
                    DrawImageRotatedScaledXY(x + 10, y + 50, p.x, p.y, s, s * 1.25, 0.0, image, t, m);
                }
            Apply(kLooks[1]);
            if (mirrored) {
                DrawImageStretched(700 + 50, 500, 700, 540, pic, 1);
                DrawImagePart(-5, 580, 4, 3, 20, 30, pic, 1, 1);
            } else {
                DrawImageStretched(700, 500, 700 + 50, 540, flip, 1);
                DrawImagePart(-5, 580, w - 4 - 20, 3, 20, 30, flip, 1, 0);
            }
        }
    };
    std::vector<uint32_t> turnedAround = Scene(backdrop, [&] { drawAll(true); });
    std::vector<uint32_t> flippedPicture = Scene(backdrop, [&] { drawAll(false); });
    Difference d = Compare(turnedAround, flippedPicture);
    EXPECT_EQ(d.count, 0u) << Where(d, turnedAround, flippedPicture);
}

// A turned picture is read only where its map of blocks shows pixels: lone pixels on the first and
// last rows and columns of blocks (where a bilinear neighbour one pixel across a block's edge is all
// that reaches them), a thin arc and the picture's corners, in a cell of a grid beside an empty one,
// drawn turned at many angles and scales across the screen's edges, with both filters and every blend
// and tint, and beside that turned around, stretched past its edges and in part, give the screen
// that a draw target holding the same pixels gives.
TEST_F(PlatformTest, PicturesReadOnlyWhereTheirPixelsLieMatchTheSamePixelsDrawnWhole) {
    const int w = 96, h = 80;
    std::vector<uint32_t> sheet(size_t(2 * w) * h, 0);
    auto put = [&](int x, int y, int seed) {
        uint32_t v = uint32_t(seed + 7) * 2654435761u;
        sheet[size_t(y) * 2 * w + w + x] = Argb(int(v >> 24 | 0x40), int(v >> 16 & 255), int(v >> 8 & 255), 200);
    };
    struct Dot {
        int x, y;
    };
    const Dot dots[] = {{8, 16}, {7, 7}, {40, 48}, {39, 31}, {64, 8}, {95, 79}, {0, 79}, {56, 0}, {0, 0}, {95, 0}};
    for (const Dot& d : dots) put(d.x, d.y, d.x * 131 + d.y);
    for (int k = 0; k < 40; ++k) {
        const double a = 0.3 + k * 0.03;
        put(48 + int(std::lround(30 * std::cos(a))), 40 + int(std::lround(30 * std::sin(a))), k);
    }
    int cells[2] = {0, 0};
    WritePng("sparse.png", 2 * w, h, sheet);
    ASSERT_EQ(LoadImageGrid("sparse.png", 2, 2, 1, w, h, cells, 0), 0);
    const int pic = cells[1];
    int whole = CreateRenderTargetImage(w, h, 1);
    ASSERT_GT(whole, 0);
    SelectDrawTarget(whole);
    SetBlendState(0, 0);
    DrawImageAt(0, 0, pic, 1);
    SelectDrawTarget(-2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(TestReadImagePixel(whole, x, y), TestReadImagePixel(pic, x, y));

    const double angles[] = {0.05, 0.6, 1.3, 2.2, 3.0, 4.4, 5.9};
    const double scales[] = {0.45, 1.0, 2.8, 4.3};
    auto drawAll = [&](int image) {
        int slot = 0;
        for (int filter = 0; filter < 2; ++filter) {
            SetTextureFilter(filter);
            for (double angle : angles)
                for (double scale : scales) {
                    const Look& look = kLooks[slot % std::size(kLooks)];
                    const int x = 20 + (slot * 137) % 760, y = 20 + (slot * 89) % 560, t = look.opaque ? 0 : 1;
                    ++slot;
                    Apply(look);
                    DrawImageRotated(x, y, scale, angle + 0.01 * filter, image, t, slot & 1);
                }
            for (const Look& look : kLooks) {
                const int x = 40 + (slot * 53) % 600, y = 30 + (slot * 71) % 450, t = look.opaque ? 0 : 1;
                ++slot;
                Apply(look);
                DrawImageStretched(x + 310, y + 7, x, y + 260, image, t);  // turned around, past its edges
                DrawImageRotatedScaledXY(x + 50, y + 40, 90, 3, 3.7, 2.1, 0.0, image, t, 1);
                DrawImagePart(x + 5, y + 200, 30, 5, 60, 70, image, t, slot & 1);
            }
            SetBlendState(1, 220);  // across the screen's edges
            DrawImageRotated(3, 590, 2.8, 0.9, image, 1, 0);
            DrawImageRotated(790, 10, 4.3, 2.6, image, 1, 0);
        }
    };
    const int backdrop = NoisyPicture(800, 600, 61);
    std::vector<uint32_t> mapped = Scene(backdrop, [&] { drawAll(pic); });
    std::vector<uint32_t> drawnWhole = Scene(backdrop, [&] { drawAll(whole); });
    Difference d = Compare(mapped, drawnWhole);
    EXPECT_EQ(d.count, 0u) << Where(d, mapped, drawnWhole);
}
