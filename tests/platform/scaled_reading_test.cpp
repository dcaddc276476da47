// A picture drawn scaled upright with the bilinear filter is read once for its map and drawn from
// that reading by the next draws through the same map: each gives the pixels pixman gives when it
// reads the picture for every draw, wherever the draw lands, and no reading outlives the pixels it
// was read from.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/composecache.h"
#include "tests/platform/PlatformTest.h"

namespace {

// Puts the platform's own loops back, whatever the test did.
struct ReadingsGuard {
    ~ReadingsGuard() {
        TestDrawPicturesWithPixman(0);
        plat::forgetScaledReadings();
    }
};

// The screen after `draw` over an opaque backdrop, drawn by the platform and by pixman alone.
struct TwoScreens {
    std::vector<uint32_t> own, reference;
};
TwoScreens DrawBothWays(int backdrop, const std::function<void()>& draw) {
    TwoScreens out;
    for (int byPixman = 0; byPixman < 2; ++byPixman) {
        TestDrawPicturesWithPixman(byPixman);
        (byPixman ? out.reference : out.own) = ScreenOverBackdrop(backdrop, draw);
    }
    TestDrawPicturesWithPixman(0);
    return out;
}

// Noise inside an ellipse, transparent around it: each row's visible pixels span other columns.
int OvalPicture(int w, int h, int seed) {
    std::vector<uint32_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
            const uint32_t v = uint32_t(y * w + x + 1) * 2654435761u + uint32_t(seed) * 40503u;
            px.push_back(dx * dx + dy * dy > 0.25 ? 0u : Argb(int(v >> 24 | 0x40), int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)));
        }
    return LoadPicture("oval" + std::to_string(seed) + ".png", w, h, px);
}

size_t Differing(const TwoScreens& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.own.size(); ++i) n += s.own[i] != s.reference[i];
    return n;
}

}  // namespace

// A burst: one picture at one scale drawn many times, in every blend, tinted or not, in full and
// across each edge of the screen, at two scales, then a second picture at the same scale, and an
// oval one (transparent around its visible pixels). Draws after the third of a map come from the
// kept reading, and the screen is pixman's.
TEST_F(PlatformTest, RepeatedScaledDrawsFromAKeptReadingMatchPixman) {
    ReadingsGuard guard;
    SetTextureFilter(1);
    const int backdrop = NoisyPicture(800, 600, 70);
    const int spark = NoisyPicture(120, 90, 71), other = NoisyPicture(120, 90, 72), oval = OvalPicture(120, 90, 73);
    struct Place {
        int x, y, mode, param, tint;
    };
    const Place places[] = {{400, 300, 1, 255, 255}, {130, 200, 1, 180, 255}, {700, 450, 2, 200, 255},
                            {20, 300, 1, 255, 200},  {400, 590, 3, 150, 255}, {790, 10, 11, 255, 255},
                            {250, 250, 0, 0, 255},   {401, 301, 1, 255, 255}};
    for (double scale : {1.5, 0.75}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const long servedBefore = plat::scaledReadingsServed();
        const TwoScreens screens = DrawBothWays(backdrop, [&] {
            for (int pic : {spark, other, oval})
                for (const Place& p : places) {
                    SetBlendState(p.mode, p.param);
                    SetDrawTint(p.tint, p.tint, p.tint);
                    DrawImageRotatedAboutPoint(p.x, p.y, 60, 45, scale, 0.0, pic, 1, 0);
                }
        });
        EXPECT_EQ(Differing(screens), 0u);
        // A map drawn a third time is read whole and kept: most later draws of each picture come
        // from that reading.
        EXPECT_GE(plat::scaledReadingsServed() - servedBefore, long(3 * (std::size(places) - 4)));
    }
}

// A picture whose reading is kept is deleted and another of the same size drawn through the same
// map; a draw target's changing pixels are read anew at each draw.
TEST_F(PlatformTest, AKeptReadingIsNotUsedForOtherPixels) {
    ReadingsGuard guard;
    SetTextureFilter(1);
    const int backdrop = NoisyPicture(800, 600, 80);
    auto drawOften = [](int pic) {
        SetBlendState(1, 255);
        for (int i = 0; i < 5; ++i) DrawImageRotatedAboutPoint(100 + 130 * i, 300, 50, 40, 1.5, 0.0, pic, 1, 0);
    };
    const int first = NoisyPicture(100, 80, 81);
    (void)DrawBothWays(backdrop, [&] { drawOften(first); });
    DeleteAllImages(0);
    const int backdropAgain = NoisyPicture(800, 600, 80);
    const int second = NoisyPicture(100, 80, 82);
    EXPECT_EQ(Differing(DrawBothWays(backdropAgain, [&] { drawOften(second); })), 0u) << "a new picture";

    const int target = CreateRenderTargetImage(100, 80, 1);
    ASSERT_GT(target, 0);
    for (int fill : {0, 1}) {
        SelectDrawTarget(target);
        ClearRenderTarget(nullptr);
        SetBlendState(0, 0);
        DrawImageAt(fill * 7 - 3, fill * 5 - 2, second, 1);
        SelectDrawTarget(-2);
        EXPECT_EQ(Differing(DrawBothWays(backdropAgain, [&] { drawOften(target); })), 0u)
            << "the draw target's pixels " << fill;
    }
}

// A reduced layer is laid over the screen scaled up from the same area four frames running with
// other pixels in it each time: each frame shows its own layer.
TEST_F(PlatformTest, AReducedLayerIsReadAnewEachTime) {
    ReadingsGuard guard;
    SetTextureFilter(1);
    const int backdrop = NoisyPicture(800, 600, 90);
    const int puffs[] = {NoisyPicture(60, 60, 91), NoisyPicture(60, 60, 92), NoisyPicture(60, 60, 93),
                         NoisyPicture(60, 60, 94)};
    for (int pic : puffs) {
        const TwoScreens screens = DrawBothWays(backdrop, [&] {
            ASSERT_EQ(BeginReducedLayer(2), 0);
            SetBlendState(1, 255);
            DrawImageAt(300, 200, pic, 1);
            ASSERT_EQ(EndReducedLayer(), 0);
        });
        EXPECT_EQ(Differing(screens), 0u) << "puff " << pic;
    }
}
