// The platform's own pixel loops come as plain C++ and, on x86, as SSE2 and AVX2 loops: every level
// the processor has must draw the same scene pixel for pixel as the plain loops.
#include <functional>

#include "tests/platform/PlatformTest.h"

namespace {

constexpr int kPlain = 0, kBest = 2;

// Puts the best pixel loops back, whatever the test did.
struct PixelPathGuard {
    ~PixelPathGuard() { TestSetPixelPath(kBest); }
};

struct Size {
    int w, h;
};
// Odd widths leave tails after every vector step of 4 and 8 pixels.
constexpr Size kSizes[] = {{1, 1}, {3, 2}, {5, 5}, {7, 3}, {8, 4}, {9, 9}, {17, 5}, {33, 7}};
struct Blend {
    int mode, param;
};
constexpr Blend kBlends[] = {{0, 0}, {1, 128}, {2, 200}, {3, 255}, {3, 77}, {11, 180}};
constexpr int kTints[][3] = {{255, 255, 255}, {200, 100, 30}, {0, 255, 128}};

// Every blend and tint on every size, drawn plain, turned (nearest and bilinear), mirrored and as a
// filled rectangle, in the open and across each edge of the screen, then in fog; returns the whole
// screen.
std::vector<uint32_t> DrawScene(const std::vector<int>& pictures, int backdrop) {
    ClearRenderTarget(nullptr);
    SetBlendState(0, 0);
    SetDrawTint(255, 255, 255);
    DrawImageAt(0, 0, backdrop, 1);
    int slot = 0;
    for (const Blend& b : kBlends)
        for (const auto& t : kTints)
            for (size_t s = 0; s < std::size(kSizes); ++s, ++slot) {
                const Size& size = kSizes[s];
                SetBlendState(b.mode, b.param);
                SetDrawTint(t[0], t[1], t[2]);
                int x = 10 + (slot % 16) * 48, y = 10 + (slot / 16) * 24;
                DrawImageAt(x, y, pictures[s], 1);
                SetTextureFilter(slot % 3 != 0);
                DrawImageRotated(x + 30, y + 8, 1.5, 0.3 * (slot % 7), pictures[s], 1, slot & 1);
                DrawImageStretched(x + 45, y, x + 33, y + 13, pictures[s], 1);
                DrawRectangle(x, y + 14, x + size.w, y + 14 + size.h, MakeColorValue(90, 160, 230), 1);
                // Across the left, right, top and bottom edges.
                DrawImageAt(-size.w / 2, 300 + int(s) * 10, pictures[s], 1);
                DrawImageAt(800 - size.w / 2, 300 + int(s) * 10, pictures[s], 1);
                DrawImageAt(100 + slot, -size.h / 2, pictures[s], 1);
                DrawRectangle(200 + slot, 600 - size.h / 2, 200 + slot + size.w, 600 + size.h,
                              MakeColorValue(250, 40, 9), 1);
            }
    // Fog on camera-facing pictures, tinted and not, in front of a fogged ground.
    SetCameraDepthRange(1, 2000);
    PlaceCamera({0, 60, -300}, {0, 0, 0});
    SetFogRgb(200, 120, 40);
    SetFogDistanceRange(100, 700);
    EnableFog(1);
    SetTextureFilter(1);
    SetBlendState(1, 230);
    DrawSpaceTriangle({-900, 0, -200}, {900, 0, -200}, {0, 0, 1500}, MakeColorValue(40, 160, 90), 1);
    for (size_t s = 0; s < std::size(kSizes); ++s) {
        SetDrawTint(255, 200 - int(s) * 20, 255);
        DrawCameraFacingImage({-300.0f + float(s) * 80, 20, 50.0f + float(s) * 70}, 0.5f, 0.5f, 60, 0, pictures[s],
                              s % 3 ? 1 : 0, 0);
    }
    EnableFog(0);
    return ReadScreen();
}

// Draws the scene with the plain loops, then at every vector level this processor has: each must
// give the same pixels.
void ExpectEveryLevelDrawsAsThePlainLoops(const std::function<std::vector<uint32_t>()>& scene) {
    ASSERT_EQ(TestSetPixelPath(kPlain), kPlain);
    const std::vector<uint32_t> plain = scene();
    int levels = 0;
    for (int level = 1; level <= kBest; ++level) {
        if (TestSetPixelPath(level) != level) continue;
        ++levels;
        const std::vector<uint32_t> vector = scene();
        size_t differing = 0, first = 0;
        for (size_t i = 0; i < plain.size(); ++i)
            if (plain[i] != vector[i] && differing++ == 0) first = i;
        EXPECT_EQ(differing, 0u) << "level " << level << ", first at (" << first % 800 << ", " << first / 800
                                 << "): plain " << std::hex << plain[first] << ", vector " << vector[first];
    }
    if (levels == 0) GTEST_SKIP() << "this processor has no vector level";
}

}  // namespace

TEST_F(PlatformTest, EveryPixelLoopLevelDrawsWhatThePlainLoopsDraw) {
    PixelPathGuard guard;
    std::vector<int> pictures;
    for (size_t s = 0; s < std::size(kSizes); ++s) pictures.push_back(NoisyPicture(kSizes[s].w, kSizes[s].h, int(s)));
    int backdrop = NoisyPicture(800, 600, 99);
    ExpectEveryLevelDrawsAsThePlainLoops([&] { return DrawScene(pictures, backdrop); });
}

namespace {

// Rows of runs of 1 to 19 pixels, in turn opaque, fully transparent and partly transparent.
int RunsPicture(int w, int h) {
    std::vector<uint32_t> px;
    for (int y = 0; y < h; ++y) {
        int run = 0, left = 0;
        for (int x = 0; x < w; ++x, --left) {
            if (left == 0) left = 1 + (++run * 7 + y) % 19;
            uint32_t v = uint32_t(y * w + x + 1) * 2654435761u;
            int a = run % 3 == 0 ? 255 : run % 3 == 1 ? 0 : int(v >> 24 | 1) & 254;
            px.push_back(Argb(a, int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)));
        }
    }
    return LoadPicture("runs.png", w, h, px);
}

}  // namespace

// Opaque pixels under a full blend are copied and fully transparent ones passed over, a whole opaque
// picture at once: pictures with such runs, and a wholly opaque one, whole and in part, on the screen
// and on a target with alpha, give the plain loops' pixels at every level and pixman's.
TEST_F(PlatformTest, OpaqueAndTransparentRunsDrawAsThePlainLoopsAndPixmanDrawThem) {
    PixelPathGuard pathGuard;
    OwnLoopsGuard loopsGuard;
    const int runs = RunsPicture(61, 23);
    std::vector<uint32_t> solidPixels;
    for (int i = 0; i < 37 * 29; ++i) solidPixels.push_back(Argb(255, i * 7 & 255, i * 13 & 255, i * 3 & 255));
    const int solid = LoadPicture("solid.png", 37, 29, solidPixels);
    const int backdrop = NoisyPicture(800, 600, 80);
    const int alphaTarget = CreateRenderTargetImage(800, 600, 1);
    ASSERT_GT(alphaTarget, 0);
    const Blend blends[] = {{0, 0}, {1, 255}, {1, 140}, {2, 255}, {2, 90}, {3, 200}};

    auto scene = [&](int target) {
        SelectDrawTarget(target);
        ClearRenderTarget(nullptr);
        SetBlendState(0, 0);
        SetDrawTint(255, 255, 255);
        DrawImageAt(0, 0, backdrop, 1);
        int slot = 0;
        for (const Blend& b : blends)
            for (int tinted = 0; tinted < 2; ++tinted)
                for (int pic : {runs, solid}) {
                    const int x = 20 + (slot % 8) * 95, y = 20 + (slot / 8) * 70;
                    ++slot;
                    SetBlendState(b.mode, b.param);
                    SetDrawTint(tinted ? 230 : 255, tinted ? 120 : 255, 255);
                    DrawImageAt(x, y, pic, 1);
                    DrawImagePart(x + 5, y + 32, 3, 2, 40, 20, pic, 1, 0);
                }
        // Across the screen's edges.
        SetBlendState(0, 0);
        SetDrawTint(255, 255, 255);
        DrawImageAt(-13, 500, runs, 1);
        DrawImageAt(790, 520, solid, 1);
        DrawImageAt(400, -7, solid, 1);
        DrawImagePart(300, 590, 0, 0, 61, 23, runs, 1, 0);
        SelectDrawTarget(-2);
        if (target == -2) return ReadScreen();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) pixels.push_back(TestReadImagePixel(target, x, y));
        return pixels;
    };
    auto differing = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        size_t count = 0;
        for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return count;
    };
    for (int target : {-2, alphaTarget}) {
        SCOPED_TRACE(target == -2 ? "on the screen" : "on a target with alpha");
        ASSERT_EQ(TestSetPixelPath(kPlain), kPlain);
        const std::vector<uint32_t> plain = scene(target);
        for (int level = 1; level <= kBest; ++level) {
            if (TestSetPixelPath(level) != level) continue;
            EXPECT_EQ(differing(scene(target), plain), 0u) << "level " << level;
        }
        TestSetPixelPath(kBest);
        TestDrawPicturesWithPixman(1);
        EXPECT_EQ(differing(scene(target), plain), 0u) << "pixman";
        TestDrawPicturesWithPixman(0);
    }
}

// Turned pictures read with the bilinear filter, several pixels at a time at the vector levels:
// large and narrow pictures, scaled up and down, turned around, read as opaque, in the open and
// across the screen's edges, give the plain reader's pixels at every level.
TEST_F(PlatformTest, TurnedPicturesReadAtEveryLevelMatchThePlainReader) {
    PixelPathGuard guard;
    struct Turn {
        int w, h;
        double scale, angle;
        int x, y, transparent, mirror;
    };
    const Turn turns[] = {
        {120, 90, 2.3, 0.7, 400, 300, 1, 0},  {120, 90, 2.3, 0.7, 400, 300, 0, 0}, {61, 37, 0.8, 2.9, 90, 80, 1, 1},
        {200, 150, 1.7, 4.0, 650, 420, 0, 1}, {7, 300, 1.2, 1.57, 300, 550, 1, 0}, {300, 5, 0.55, 5.5, 5, 200, 1, 1},
        {33, 33, 6.0, 0.2, 780, 20, 1, 0},
    };
    std::vector<int> pictures;
    for (size_t i = 0; i < std::size(turns); ++i) pictures.push_back(NoisyPicture(turns[i].w, turns[i].h, 40 + int(i)));
    const int backdrop = NoisyPicture(800, 600, 98);
    auto scene = [&] {
        ClearRenderTarget(nullptr);
        SetBlendState(0, 0);
        SetDrawTint(255, 255, 255);
        DrawImageAt(0, 0, backdrop, 1);
        SetTextureFilter(1);
        for (size_t i = 0; i < std::size(turns); ++i) {
            const Turn& t = turns[i];
            SetBlendState(i % 2 ? 1 : 2, 200);
            DrawImageRotated(t.x, t.y, t.scale, t.angle, pictures[i], t.transparent, t.mirror);
        }
        return ReadScreen();
    };
    ExpectEveryLevelDrawsAsThePlainLoops(scene);
}
