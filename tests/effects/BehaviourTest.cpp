// The behaviours of the effects of attacks, souls and the saucer that are easy to get wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/FloatPoint.h"
#include "core/Properties.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfGround.h"
#include "effects/EffectsOfTheUFO.h"
#include "platform/testing.h"
#include "tests/combat/CombatTestSupport.h"

// Each of the 1000 updates must leave the glow running (update returns false) with exactly one
// fully opaque particle. A change of the front pointer counts as a renewal. Renewals come every
// 120 updates, so nine of them fit in 1000.
TEST(StageDoorGlow, AlwaysHoldsExactlyOneGlow) {
    Effect_StageDoor glow(pointAt(700, 800), true);
    const EffectObject* previous = nullptr;
    int renewals = 0;
    for (int n = 1; n <= 1000; ++n) {
        ASSERT_FALSE(glow.update());
        ASSERT_EQ(glow.particles.size(), 1u) << "after update " << n;
        EXPECT_EQ(glow.particles.front()->alpha.current, 255);
        if (glow.particles.front() != previous) ++renewals;  // compared while the old one is alive
        previous = glow.particles.front();
        // Drawing between updates, as the owner does, is part of the loop, so the single-particle
        // rule has to hold with draw in play too.
        glow.draw(pointAt(0, 0), false);
    }
    // The first renewal is update 1 and the next ones follow 120 apart. The ninth is 1 + 8 · 120 =
    // 961; a tenth would be at 1081, past the loop.
    EXPECT_EQ(renewals, 9);  // updates 1, 121, ..., 961
}

// Pieces of the beam are the particles with facing set. Their order in the particle list is taken
// as their order from the origin, which the fade checks below rely on.
TEST(Laser, FarEndOfTheBeamFadesFirst) {
    TestSeedRandom(5);
    Effect_Laser laser(pointAt(100, 100), pointAt(0, 0), 0.25);
    std::vector<const EffectObject*> beam;  // nearest the origin first
    for (const EffectObject* p : laser.particles)
        if (p->facing) beam.push_back(p);
    ASSERT_EQ(beam.size(), 10u);
    // The farthest piece lies 800 units out along the 0.25 rad direction: 800 · cos 0.25 ≈ 775.1
    // to the right of the origin's x of 100.
    EXPECT_NEAR(beam.back()->position.x1 - 100, 800 * std::cos(0.25), 1e-3);

    // Every piece lives 60 updates; the k-th from the origin fades out over 60 - 3 (k - 1) of them.
    std::vector<int> outAt(beam.size(), 0);  // the update on which each piece's opacity reached 0
    // At every one of the 60 updates, opacity must not rise from one piece to the next farther
    // out. A far piece therefore never shows above a nearer one.
    for (int n = 1; n <= 60; ++n) {
        ASSERT_FALSE(laser.update());
        for (size_t k = 0; k < beam.size(); ++k) {
            if (k > 0) {
                EXPECT_GE(beam[k - 1]->alpha.current, beam[k]->alpha.current) << k << " at " << n;
            }
            // Truncating to int counts an alpha such as 0.4 as 0, so outAt holds the first update
            // on which the piece no longer shows, not the one where the float reaches exactly 0.
            if (outAt[k] == 0 && static_cast<int>(beam[k]->alpha.current) <= 0) outAt[k] = n;  // as drawn
        }
    }
    // Counting from 0, piece k is out at 60 - 3k: the nearest at 60, the farthest (k = 9) at 60 -
    // 27 = 33.
    EXPECT_EQ(outAt, (std::vector<int>{60, 57, 54, 51, 48, 45, 42, 39, 36, 33}));
    // The 61st update ends the laser, which matches its row of 61 in the lifetime table.
    EXPECT_TRUE(laser.update());
}

// Each case builds a fresh cloud holding one hand-made particle and runs a single steering pass,
// so only the region rule under test can change the velocity. Case "stem middle pulls x to 0"
// starts x at 0.3: a pull of 0.4 would overshoot, yet x stops at 0, while case "stem middle pulls
// x by 0.4" moves x from -1 to -0.6.
TEST(MushroomCloud, RegionsSteerOnlyCloudParticlesEverySecondFrame) {
    // One particle in a fresh cloud centred at (1000, 1000); with a single particle it is steered on
    // odd frames only. The regions, bounds included: cap 600..849 high (left x 800..999, right
    // 1000..1199), stem 850..1199 high (left 800..919, middle 920..1079, right 1080..1199), outer
    // sides 600..1199 high (left x 600..799, right 1200..1399).
    struct Case {
        const char* what;
        FloatRect at;
        // Copied into the particle's facing flag. True marks a cloud particle, which the cases
        // show is the only kind steered.
        bool cloud;
        // Written into the cloud's frame counter before the pass. The even value 2 leaves the
        // velocity untouched, while 1 and 3 steer.
        int frame;
        FloatRect velocity, expected;
    };
    const Case cases[] = {
        {"cap left", pointAt(900, 700), true, 1, pointAt(0, 0), pointAt(-0.07f, 0.5f)},
        {"cap left, last pixel", pointAt(999, 849), true, 1, pointAt(0, 0), pointAt(-0.07f, 0.5f)},
        {"outer right", pointAt(1300, 1000), true, 1, pointAt(1, 0), pointAt(-1, 0)},
        {"stem left", pointAt(850, 900), true, 3, pointAt(0, 0), pointAt(0.8f, -0.4f)},
        {"stem middle pulls x to 0", pointAt(1000, 850), true, 1, pointAt(0.3f, 0), pointAt(0, -0.4f)},
        {"stem middle pulls x by 0.4", pointAt(1000, 1000), true, 1, pointAt(-1, 0), pointAt(-0.6f, -0.4f)},
        {"outside every region", pointAt(2000, 1000), true, 1, pointAt(1, 1), pointAt(1, 1)},
        {"a stem particle is not steered", pointAt(900, 700), false, 1, pointAt(0, -2), pointAt(0, -2)},
        {"even frame", pointAt(900, 700), true, 2, pointAt(0, 0), pointAt(0, 0)},
    };
    for (const Case& c : cases) {
        Effect_Nuclear cloud(pointAt(1000, 1000));
        auto* p = new EffectObject();
        cloud.particles.push_back(p);
        p->setPosition(c.at);
        p->setVelocity(c.velocity);
        p->facing = c.cloud;
        p->lifetime = 10;
        cloud.frame = c.frame;
        // updateParticles is called on its own rather than update, so the pass runs with exactly
        // the frame set just above.
        cloud.updateParticles();
        EXPECT_NEAR(p->velocity.x1, c.expected.x1, 1e-5) << c.what;
        EXPECT_NEAR(p->velocity.y1, c.expected.y1, 1e-5) << c.what;
    }
}

TEST(MushroomCloud, StemParticlesKeepTheirVelocityWhileTheCloudIsSteered) {
    TestSeedRandom(3);
    Effect_Nuclear cloud(pointAt(1000, 1000));
    // The cloud leaves the particles' picture unused; it names each particle here.
    int nextName = 1;
    // Slot 0 is a placeholder, so the particle named n finds its first velocity at index n.
    std::vector<FloatRect> firstVelocity(1);
    int cloudSteered = 0;
    bool finished = false;
    for (int n = 1; n <= 270 && !finished; ++n) {
        finished = cloud.update();
        for (EffectObject* p : cloud.particles) {
            // A picture of 0 marks a particle this update added. Its velocity is recorded here,
            // and from the next update on it is compared against that.
            if (p->picture == 0) {
                p->picture = nextName++;
                firstVelocity.push_back(p->velocity);
                continue;
            }
            const FloatRect& was = firstVelocity[static_cast<size_t>(p->picture)];
            const bool changed = p->velocity.x1 != was.x1 || p->velocity.y1 != was.y1;
            if (p->facing) cloudSteered += changed ? 1 : 0;
            else EXPECT_FALSE(changed) << "stem particle " << p->picture << " at update " << n;
        }
    }
    // The cloud must end within 270 updates, the same count its lifetime row expects.
    EXPECT_TRUE(finished);
    // A particle is named only once, while its picture is still 0, so nextName - 1 counts every
    // particle the cloud made.
    EXPECT_EQ(nextName - 1, 5 * 30 + 30 * 3);
    EXPECT_GT(cloudSteered, 0);
}

// Each case sets the four Enemy09_Burst keys: the spark interval, the tick of the flash, the
// flash's length and its fade. It then checks when the blast ends, whether the flash appears and
// how it ends.
TEST(SaucerExplosion, SparksFlashAndFadeByTheKeys) {
    struct Case {
        const char* what;
        int every, flashAt, flashFrames, fadeFrames;
        int updates;
        bool flash;
    };
    const Case cases[] = {
        {"sparks, then the flash that outlives them", 6, 90, 150, 60, 90 + 150 + 1, true},
        // One spark, gone after 31 updates, long before tick 200.
        {"sparks rarer than their life: over before the flash", 40, 200, 150, 60, 31, false},
        {"an interval of 0 counts as 1: a spark every tick", 0, 10, 100, 30, 10 + 100 + 1, true},
    };
    for (const Case& c : cases) {
        // Built inside the loop body, so each case's values are in place from before its blast is
        // made until the end of that case.
        ScopedProperties keys(enemyProperties, {{"Enemy09_Burst01", c.every},
                                                {"Enemy09_Burst02", c.flashAt},
                                                {"Enemy09_Burst03", c.flashFrames},
                                                {"Enemy09_Burst04", c.fadeFrames}});
        TestSeedRandom(9);
        Effect_UFOExplode blast(pointAt(500, 400));
        bool flashSeen = false;
        float flashLastAlpha = -1;
        int sparksAtTick10 = 0;
        int n = 1;
        // The loop stops on the update that returns true without advancing n, so n counts that
        // final update: 90 + 150 + 1 = 241 for the first case. The cap of 2000 keeps a blast that
        // never ends from looping forever.
        for (; n <= 2000 && !blast.update(); ++n) {
            if (n == 10) sparksAtTick10 = static_cast<int>(blast.particles.size());
            for (const EffectObject* p : blast.particles)
                if (p->picture == 5) {
                    flashSeen = true;
                    flashLastAlpha = p->alpha.current;
                }
        }
        EXPECT_EQ(n, c.updates) << c.what;
        EXPECT_EQ(flashSeen, c.flash) << c.what;
        if (c.flash) {
            EXPECT_EQ(flashLastAlpha, 0) << c.what << ": the flash fades out before it ends";
        }
        if (c.every == 0) {
            // With the interval taken as 1, one spark per tick gives 10 particles by tick 10. The
            // second case shows a spark lasting 31 updates, so none has gone yet.
            EXPECT_EQ(sparksAtTick10, 10) << c.what;
        }
    }
}
