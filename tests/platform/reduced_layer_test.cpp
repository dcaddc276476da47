// The reduced layer: soft pictures composed at a fraction of the resolution and laid over the screen
// once look like the same pictures drawn one by one, leave the screen outside them alone, and the
// layer's calls keep their contract.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "tests/platform/PlatformTest.h"

namespace {

// A soft round puff: colour and alpha fall off smoothly from the middle (no hard edge).
int SoftPuff(int size) {
    std::vector<uint32_t> pixels;
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - c, y - c) / (size / 2.0);
            const double a = d >= 1 ? 0 : std::pow(std::cos(d * 1.5707963), 2);
            pixels.push_back(Argb(int(std::lround(a * 230)), 240 - int(60 * d), 220, 200 + int(40 * d)));
        }
    return LoadPicture("puff.png", size, size, pixels);
}

// The screen after a backdrop of coloured bands and `draw`.
std::vector<uint32_t> Over(const std::function<void()>& draw) {
    SelectDrawTarget(-2);
    for (int i = 0; i < 8; ++i)
        DrawRectangle(i * 100, 0, i * 100 + 100, 600, MakeColorValue(30 * i, 255 - 30 * i, (i * 70) % 256), 1);
    draw();
    SetBlendState(0, 255);
    return ReadScreen();
}

}  // namespace

// Forty soft puffs, scaled and at half and full opacity, drawn one by one and through layers two and
// four times smaller: every channel of every pixel within 8 levels, 0.5 on average, and where no
// puff reaches the screen is left exactly as it was.
TEST_F(PlatformTest, SoftPicturesComposedInAReducedLayerLookLikeThemDrawnOneByOne) {
    SetTextureFilter(1);
    const int puff = SoftPuff(120);
    auto puffs = [&] {
        for (int i = 0; i < 40; ++i) {
            SetBlendState(1, i % 2 == 0 ? 255 : 128);
            DrawImageRotated(150 + (i * 37) % 300, 120 + (i * 53) % 260, 1.0 + 0.05 * i, 0, puff, 1, i % 3 == 0);
        }
    };
    const std::vector<uint32_t> direct = Over(puffs);
    for (const int factor : {2, 4}) {
        SCOPED_TRACE(factor);
        const std::vector<uint32_t> reduced = Over([&] {
            ASSERT_EQ(BeginReducedLayer(factor), 0);
            puffs();
            ASSERT_EQ(EndReducedLayer(), 0);
        });
        int most = 0;
        double sum = 0;
        for (size_t i = 0; i < direct.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = std::abs(ChannelOf(direct[i], shift) - ChannelOf(reduced[i], shift));
                most = std::max(most, d);
                sum += d;
            }
        std::printf("factor %d: at most %d levels off, mean %.3f\n", factor, most, sum / (3.0 * double(direct.size())));
        EXPECT_LE(most, 8);
        EXPECT_LE(sum / (3.0 * double(direct.size())), 0.5);
        // No puff reaches the first or the last ten columns: they are untouched.
        for (int y = 0; y < 600; y += 7) {
            EXPECT_EQ(reduced[size_t(y) * 800 + 5], direct[size_t(y) * 800 + 5]);
            EXPECT_EQ(reduced[size_t(y) * 800 + 795], direct[size_t(y) * 800 + 795]);
        }
    }
}

// Begin needs a draw target, a factor of 2 to 8 and no layer begun; End needs one begun. After End
// the pictures go to the screen again, drawn as before, and a later layer starts empty, also when
// layers of two factors take turns.
TEST_F(PlatformTest, ReducedLayerCallsKeepTheirContract) {
    const int puff = SoftPuff(40);
    EXPECT_EQ(EndReducedLayer(), -1);
    EXPECT_EQ(BeginReducedLayer(1), -1);
    EXPECT_EQ(BeginReducedLayer(9), -1);
    ASSERT_EQ(BeginReducedLayer(2), 0);
    EXPECT_EQ(BeginReducedLayer(2), -1);
    SetBlendState(1, 255);
    DrawImageAt(100, 100, puff, 1);
    EXPECT_EQ(EndReducedLayer(), 0);
    EXPECT_EQ(EndReducedLayer(), -1);

    const std::vector<uint32_t> once = Over([&] {
        SetBlendState(1, 255);
        DrawImageAt(300, 300, puff, 1);
    });
    const std::vector<uint32_t> again = Over([&] {
        ASSERT_EQ(BeginReducedLayer(2), 0);  // nothing drawn: the earlier puff is not laid again
        ASSERT_EQ(EndReducedLayer(), 0);
        SetBlendState(1, 255);
        DrawImageAt(300, 300, puff, 1);
    });
    EXPECT_EQ(once, again);

    // Layers of the two factors taking turns: each draws a puff again as it drew it the first time.
    auto puffIn = [&](int factor) {
        return Over([&] {
            ASSERT_EQ(BeginReducedLayer(factor), 0);
            SetBlendState(1, 255);
            DrawImageAt(200, 100, puff, 1);
            ASSERT_EQ(EndReducedLayer(), 0);
        });
    };
    const std::vector<uint32_t> inTwo = puffIn(2), inFour = puffIn(4);
    EXPECT_EQ(puffIn(2), inTwo);
    EXPECT_EQ(puffIn(4), inFour);
}

// The layer is laid over the target only where its pixels are, and there exactly as the whole layer
// would be: the same puffs and sharp-edged pictures, laid once alone and once with a thin opaque
// column at each side of the screen (which makes every row of the layer reach across it), leave
// the same pixels everywhere but on those columns, under both the alpha and the additive blend.
TEST_F(PlatformTest, ALayerIsLaidOnlyWhereItsPixelsAreAsTheWholeLayerWouldBe) {
    SetTextureFilter(1);
    const int puff = SoftPuff(90);
    const int block = NoisyPicture(37, 23, 4);
    std::vector<uint32_t> white(2 * 600, Argb(255, 255, 255, 255));
    const int column = LoadPicture("column.png", 2, 600, white);
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        auto layer = [&](bool edges) {
            return Over([&] {
                ASSERT_EQ(BeginReducedLayer(2), 0);
                SetBlendState(mode, 255);
                for (int i = 0; i < 6; ++i) {
                    DrawImageRotated(200 + i * 83, 150 + (i * 71) % 300, 0.7 + 0.3 * i, 0.2 * i, puff, 1, 0);
                    DrawImageRotated(170 + i * 97, 260 + (i * 53) % 200, 1.0 + 0.4 * i, 0.5 * i, block, 1, i % 2);
                }
                if (edges) {
                    DrawImageAt(0, 0, column, 1);
                    DrawImageAt(798, 0, column, 1);
                }
                ASSERT_EQ(EndReducedLayer(), 0);
            });
        };
        const std::vector<uint32_t> alone = layer(false), whole = layer(true);
        int differing = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 4; x < 796; ++x)
                differing += alone[size_t(y) * 800 + x] != whole[size_t(y) * 800 + x] ? 1 : 0;
        EXPECT_EQ(differing, 0);
        EXPECT_NE(alone, Over([] {}));  // the pictures were laid
    }
}
