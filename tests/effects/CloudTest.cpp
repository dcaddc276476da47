// The missile's mushroom cloud, composed at a reduced resolution, against its puffs drawn one by one
// onto the screen (the way it was drawn before): with the generated smoke puff and the game's
// bilinear filter, over a sky and ground, at moments from its first puffs to its fading end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "effects/EffectGraphs.h"
#include "effects/EffectsOfTheUFO.h"
#include "effects/ParticleDraw.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/combat/CombatTestSupport.h"

namespace {

void drawBackdrop() {
    for (int y = 0; y < 380; y += 20)
        DrawRectangle(0, y, 800, y + 20, MakeColorValue(110 + y / 5, 150 + y / 7, 200 + y / 10), 1);
    DrawRectangle(0, 380, 800, 600, MakeColorValue(60, 70, 50), 1);
}

class CloudOnScreen : public WorldOnScreen {
protected:
    void SetUp() override {
        WorldOnScreen::SetUp();
        loadEffectGraphs();
        ASSERT_NE(effectGraphs.graphBomb[8], -1) << "run from the project root with the data generated";
        SetTextureFilter(1);
    }
    void TearDown() override {
        SetTextureFilter(0);
        WorldOnScreen::TearDown();
    }
    std::vector<uint32_t> screenAfter(const std::function<void()>& draw) {
        drawBackdrop();
        draw();
        std::vector<uint32_t> pixels;
        pixels.reserve(800 * 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) pixels.push_back(TestReadImagePixel(screen, x, y));
        return pixels;
    }
};

}  // namespace

// At each moment the cloud is drawn both ways on the same backdrop. The stated tolerance of the
// reduced cloud, while it is dense (to its 90th update): no channel of any pixel more than 56 levels
// off (the puffs' lumps have sharp rims, which the reduction softens), a mean difference of at most
// 1 level and at most 1 % of the pixels more than 12 levels off; the same cloud drawn 4 pixels aside
// breaks it. Once large and faint (the layer rounds its many faint puffs a little differently):
// at most 32 levels, a mean of 2 levels, 4 % of the pixels more than 12 levels off.
TEST_F(CloudOnScreen, ReducedCloudStaysWithinItsToleranceOfThePuffsDrawnOneByOne) {
    TestSeedRandom(9);
    Effect_Nuclear cloud(pointAt(400, 520));
    const ParticleLook look{.blendMode = 1, .sheet = effectGraphs.graphBomb, .cell = 8, .ownFacing = false};
    int frame = 0;
    struct Moment {
        int update, most;
        double mean, offShare;
    };
    for (const Moment m : {Moment{3, 56, 1.0, 0.01}, Moment{30, 56, 1.0, 0.01}, Moment{90, 56, 1.0, 0.01},
                           Moment{160, 32, 2.0, 0.04}, Moment{190, 32, 2.0, 0.04}}) {
        const int moment = m.update;
        SCOPED_TRACE(moment);
        while (frame < moment) {
            ASSERT_FALSE(cloud.update());
            ++frame;
        }
        const std::vector<uint32_t> oneByOne = screenAfter([&] { drawParticlesAs(cloud.particles, look); });
        const std::vector<uint32_t> reduced = screenAfter([&] { cloud.draw(FloatRect{}, true); });
        const std::vector<uint32_t> moved = screenAfter([&] {
            ParticleLook shifted = look;
            shifted.dx = 4;
            drawParticlesAs(cloud.particles, shifted);
        });
        auto compare = [&](const std::vector<uint32_t>& other, int& most, double& mean, double& offShare) {
            most = 0;
            double sum = 0;
            size_t off = 0;
            for (size_t i = 0; i < oneByOne.size(); ++i) {
                int pixelMost = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    const int d = std::abs(int(oneByOne[i] >> shift & 255) - int(other[i] >> shift & 255));
                    pixelMost = std::max(pixelMost, d);
                    sum += d;
                }
                most = std::max(most, pixelMost);
                off += pixelMost > 12 ? 1 : 0;
            }
            mean = sum / (3.0 * double(oneByOne.size()));
            offShare = double(off) / double(oneByOne.size());
        };
        int most = 0;
        double mean = 0, offShare = 0;
        compare(reduced, most, mean, offShare);
        std::printf("moment %3d: reduced cloud at most %d levels off, mean %.3f, %.3f %% over 12\n", moment, most, mean,
                    100 * offShare);
        EXPECT_LE(most, m.most);
        EXPECT_LE(mean, m.mean);
        EXPECT_LE(offShare, m.offShare);
        if (moment <= 90) {  // while the cloud is still dense a misplaced one is plainly off
            compare(moved, most, mean, offShare);
            std::printf("            moved 4 px:  at most %d levels off, mean %.3f, %.3f %% over 12\n", most, mean,
                        100 * offShare);
            EXPECT_TRUE(most > m.most || mean > m.mean || offShare > m.offShare) << "a moved cloud passes";
        }
    }
}
