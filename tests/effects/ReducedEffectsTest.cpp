// Effects composed at a reduced resolution against the same pictures drawn straight onto the screen
// (the way they were drawn before), with the generated art, the game's bilinear filter, over a sky
// and ground: the missile's mushroom cloud from its first puffs to its fading end, an enemy's
// appearance burst from its first frame to its fading end, and a hit's slash while it is magnified.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "effects/EffectGraphs.h"
#include "effects/EffectsOfEnemies.h"
#include "effects/EffectsOfHits.h"
#include "effects/EffectsOfTheUFO.h"
#include "effects/ParticleDraw.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/combat/CombatTestSupport.h"

namespace {

class ReducedOnScreen : public WorldOnScreen {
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
    // The screen after a sky, a ground and `draw`.
    std::vector<uint32_t> screenAfter(const std::function<void()>& draw) {
        for (int y = 0; y < 380; y += 20)
            DrawRectangle(0, y, 800, y + 20, MakeColorValue(110 + y / 5, 150 + y / 7, 200 + y / 10), 1);
        DrawRectangle(0, 380, 800, 600, MakeColorValue(60, 70, 50), 1);
        draw();
        std::vector<uint32_t> pixels;
        pixels.reserve(800 * 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) pixels.push_back(TestReadImagePixel(screen, x, y));
        return pixels;
    }
};

struct ScreenDifference {
    int most = 0;
    double mean = 0, offShare = 0;  // mean over every channel; share of pixels more than 12 levels off
};

ScreenDifference differenceOf(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    ScreenDifference d;
    double sum = 0;
    size_t off = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int pixelMost = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const int c = std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255));
            pixelMost = std::max(pixelMost, c);
            sum += c;
        }
        d.most = std::max(d.most, pixelMost);
        off += pixelMost > 12 ? 1 : 0;
    }
    d.mean = sum / (3.0 * double(a.size()));
    d.offShare = double(off) / double(a.size());
    return d;
}

}  // namespace

// The stated tolerance of the reduced burst, at every moment the puffs show: no channel of any pixel
// more than 48 levels off (the puff's crescent has a sharp rim, which the reduction softens), a mean
// of at most 0.35 levels and at most 0.3 % of the pixels more than 12 levels off. The same puffs
// drawn 4 pixels aside break it while they are large.
TEST_F(ReducedOnScreen, ReducedBurstStaysWithinItsToleranceOfThePuffsDrawnOneByOne) {
    TestSeedRandom(5);
    Effect_Spawn burst(pointAt(400, 380), true);
    int frame = 0;
    for (const int moment : {151, 153, 158, 165, 175}) {
        SCOPED_TRACE(moment);
        while (frame < moment) {
            ASSERT_FALSE(burst.update());
            ++frame;
        }
        ASSERT_FALSE(burst.particles.empty());
        const std::vector<uint32_t> oneByOne = screenAfter([&] {
            burst.drawGlow();
            burst.Effect::drawParticles(effectGraphs.graphSlash02);
        });
        const std::vector<uint32_t> reduced = screenAfter([&] { burst.draw(FloatRect{}, true); });
        const ScreenDifference d = differenceOf(oneByOne, reduced);
        std::printf("update %3d: reduced burst at most %d levels off, mean %.3f, %.3f %% over 12\n", moment, d.most,
                    d.mean, 100 * d.offShare);
        EXPECT_LE(d.most, 48);
        EXPECT_LE(d.mean, 0.35);
        EXPECT_LE(d.offShare, 0.003);
        if (moment <= 153) {
            const std::vector<uint32_t> moved = screenAfter([&] {
                burst.drawGlow();
                for (EffectObject* p : burst.particles) p->position.x1 += 4;
                burst.Effect::drawParticles(effectGraphs.graphSlash02);
                for (EffectObject* p : burst.particles) p->position.x1 -= 4;
            });
            const ScreenDifference m = differenceOf(oneByOne, moved);
            std::printf("            moved 4 px:  at most %d levels off, mean %.3f, %.3f %% over 12\n", m.most, m.mean,
                        100 * m.offShare);
            EXPECT_TRUE(m.most > 48 || m.mean > 0.35 || m.offShare > 0.003) << "moved puffs pass";
        }
    }
}

// A slash at every size it is composed reduced (3.0 down to 2.0, at several angles, both facings):
// no channel of any pixel more than 28 levels off (at the rim of its sharp edge), a mean of at most
// 0.15 levels and at most 0.1 % of the pixels more than 12 levels off. The same slash drawn 4 pixels
// aside breaks it.
TEST_F(ReducedOnScreen, ReducedSlashStaysWithinItsToleranceOfTheSlashDrawnStraight) {
    const FloatRect anchor = pointAt(380, 300);
    for (const int seed : {1, 2, 3}) {
        TestSeedRandom(seed);
        Effect_Slash slash;
        for (int frame = 0; slash.scale() >= Effect_Slash::kReducedFromScale; ++frame, slash.update()) {
            SCOPED_TRACE(testing::Message() << "angle " << slash.angle << " frame " << frame);
            const bool facing = frame % 2 == 0;
            const std::vector<uint32_t> straight = screenAfter([&] { slash.drawSlash(anchor, facing); });
            const std::vector<uint32_t> reduced = screenAfter([&] { slash.draw(anchor, facing); });
            const ScreenDifference d = differenceOf(straight, reduced);
            std::printf("angle %3d scale %.1f: reduced slash at most %d levels off, mean %.3f, %.3f %% over 12\n",
                        slash.angle, slash.scale(), d.most, d.mean, 100 * d.offShare);
            EXPECT_LE(d.most, 28);
            EXPECT_LE(d.mean, 0.15);
            EXPECT_LE(d.offShare, 0.001);
            if (frame == 0) {
                const std::vector<uint32_t> moved =
                    screenAfter([&] { slash.drawSlash(pointAt(anchor.x1 + 4, anchor.y1), facing); });
                const ScreenDifference m = differenceOf(straight, moved);
                std::printf("            moved 4 px:  at most %d levels off, mean %.3f, %.3f %% over 12\n", m.most,
                            m.mean, 100 * m.offShare);
                EXPECT_TRUE(m.most > 28 || m.mean > 0.15 || m.offShare > 0.001) << "a moved slash passes";
            }
        }
    }
}

// At each moment the cloud is drawn both ways on the same backdrop. The stated tolerance of the
// reduced cloud, while it is dense (to its 90th update): no channel of any pixel more than 56 levels
// off (the puffs' lumps have sharp rims, which the reduction softens), a mean difference of at most
// 1 level and at most 1 % of the pixels more than 12 levels off; the same cloud drawn 4 pixels aside
// breaks it. Once large and faint (the layer rounds its many faint puffs a little differently):
// at most 32 levels, a mean of 2 levels, 4 % of the pixels more than 12 levels off.
TEST_F(ReducedOnScreen, ReducedCloudStaysWithinItsToleranceOfThePuffsDrawnOneByOne) {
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
        const ScreenDifference d = differenceOf(oneByOne, reduced);
        std::printf("moment %3d: reduced cloud at most %d levels off, mean %.3f, %.3f %% over 12\n", moment, d.most,
                    d.mean, 100 * d.offShare);
        EXPECT_LE(d.most, m.most);
        EXPECT_LE(d.mean, m.mean);
        EXPECT_LE(d.offShare, m.offShare);
        if (moment <= 90) {  // while the cloud is still dense a misplaced one is plainly off
            const ScreenDifference e = differenceOf(oneByOne, moved);
            std::printf("            moved 4 px:  at most %d levels off, mean %.3f, %.3f %% over 12\n", e.most, e.mean,
                        100 * e.offShare);
            EXPECT_TRUE(e.most > m.most || e.mean > m.mean || e.offShare > m.offShare) << "a moved cloud passes";
        }
    }
}
