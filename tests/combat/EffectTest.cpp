// The effect base, its particles and the first effects (their lifetimes are in the effects tests).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "effects/EffectGraphs.h"
#include "effects/EffectsOfDimension.h"
#include "effects/EffectsOfEnemies.h"
#include "effects/EffectsOfHits.h"
#include "effects/EffectsOfMoves.h"
#include "core/FloatPoint.h"
#include "platform/testing.h"

// set(from, to, frames) makes each advance move current by (to - from) / frames while active,
// landing on to. With 0 frames, set puts current at to at once and leaves the tween inactive.
TEST(ParticleTween, ArrivesExactlyAndHoldsWithoutFrames) {
    ParticleTween t;
    t.set(0, 1, 3);
    std::vector<float> seen;
    while (t.active) {
        t.advance();
        seen.push_back(t.current);
    }
    // Three frames give three advances, and the last one lands on exactly 1.0f.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back(), 1.0f);

    ParticleTween held;
    held.set(200, 0, 0);
    EXPECT_EQ(held.current, 0);
    EXPECT_FALSE(held.active);
    held.advance();
    EXPECT_EQ(held.current, 0);

    ParticleTween flat;
    flat.set(1.0f, 1.0f, 10);
    flat.advance();
    EXPECT_FALSE(flat.active);  // equal ends arrive on the first advance
    EXPECT_EQ(flat.current, 1.0f);

    ParticleTween down;
    down.set(500, 0, 30);
    down.advance();
    // One advance of the 30-frame tween from 500 to 0 moves it by 500 / 30, about 16.67.
    EXPECT_NEAR(down.current, 500 - 500.0f / 30, 1e-3);
}

namespace {

// A particle that counts how many of its kind are alive, to show that effects delete the right type.
struct CountedParticle : EffectObject2 {
    // Being inline static, one count is shared by every CountedParticle without a separate
    // definition.
    static inline int alive = 0;
    CountedParticle() { ++alive; }
    ~CountedParticle() override { --alive; }
};

class ParticleHost : public Effect {
public:
    // Exposes addParticle to the tests and sets the new particle's lifetime.
    template <typename P> P* add(int lifetime) {
        P* p = addParticle<P>();
        p->lifetime = lifetime;
        return p;
    }
};

}  // namespace

TEST(Particles, LifetimeLEndsOnUpdateLPlusOne) {
    for (int lifetime : {0, 1, 45}) {
        ParticleHost host;
        host.add<EffectObject>(lifetime);
        host.add<EffectObject2>(lifetime);
        // n starts at 1 for the call in the loop condition, so it counts updateParticles calls
        // until one returns true. Lifetime 0 ends on the first call.
        int n = 1;
        while (!host.updateParticles()) ++n;
        EXPECT_EQ(n, lifetime + 1) << lifetime;
    }
}

TEST(Particles, MovementOfBothKinds) {
    ParticleHost host;
    auto* plain = host.add<EffectObject>(5);
    plain->setPosition(pointAt(10, 20));
    plain->setVelocity(pointAt(2, -1));
    auto* tweened = host.add<EffectObject2>(5);
    tweened->setVelocity(pointAt(100, 100));  // not used by a tweened particle
    tweened->x.set(0, 10, 2);
    tweened->y.set(5, 5, 2);
    // After two updates the plain particle has moved by its velocity twice: (10, 20) + 2 x (2, -1)
    // = (14, 18). The tweened one has run x from 0 to 10 and held y at 5, ignoring its velocity.
    host.updateParticles();
    host.updateParticles();
    EXPECT_EQ(plain->position.x1, 14);
    EXPECT_EQ(plain->position.y1, 18);
    EXPECT_EQ(tweened->position.x1, 10);
    EXPECT_EQ(tweened->position.y1, 5);
}

TEST(Particles, DeletedWithTheirEffectAsTheirOwnType) {
    {
        auto host = std::make_unique<ParticleHost>();
        host->add<CountedParticle>(100);
        host->add<CountedParticle>(100);
        EXPECT_EQ(CountedParticle::alive, 2);
        // Destroying the host through an Effect pointer must still run each CountedParticle
        // destructor, as the count of 0 shows.
        std::unique_ptr<Effect> asBase = std::move(host);
    }
    EXPECT_EQ(CountedParticle::alive, 0);

    ParticleHost host;
    host.add<CountedParticle>(0);
    host.updateParticles();  // expired particles are deleted at once
    EXPECT_EQ(CountedParticle::alive, 0);
}

TEST(FirstEffects, BlowsTakeTheirCellsInTurnAndCriticalsFollow) {
    EffectGraphs saved = effectGraphs;
    for (int i = 0; i < 9; ++i) {
        effectGraphs.graphSlash01[i] = 100 + i;
        effectGraphs.graphSlash01Critical[i] = 200 + i;
    }
    // The cursor is global, so it is reset for a known sequence. The graphs are saved here and
    // restored at the end.
    blowPictureCursor = 0;
    std::vector<int> cells;
    // Subtracting 100 turns each handle into its cell index; the cells run 4, 5, 6 and then start
    // again at 4.
    for (int i = 0; i < 5; ++i) cells.push_back(Effect_Blow(true, FloatRect()).handle - 100);
    EXPECT_EQ(cells, (std::vector<int>{4, 5, 6, 4, 5}));
    Effect_Blow blow(true, FloatRect());
    // The blow has taken cell 6, so the cursor wraps and the critical gets cell 4 of its own
    // sheet.
    Effect_Critical critical(true, FloatRect());
    EXPECT_EQ(blow.handle, 106);
    EXPECT_EQ(critical.handle, 204);  // the cell after the blow's
    effectGraphs = saved;
}

TEST(FirstEffects, DirectionsOfDustAndDrift) {
    Effect_Quick toLeft(pointAt(0, 0), true), toRight(pointAt(0, 0), false);
    toLeft.update();
    toRight.update();
    for (EffectObject* p : toLeft.particles) EXPECT_LT(p->velocity.x1, 0);
    for (EffectObject* p : toRight.particles) EXPECT_GT(p->velocity.x1, 0);
    // A particle's position less one velocity step is its start, which sits 70 from the effect's
    // point on y.
    EXPECT_EQ(toLeft.particles.front()->position.y1 - toLeft.particles.front()->velocity.y1, 70);

    Effect_Jump jump(false, pointAt(0, 0));
    int left = 0, right = 0;
    for (EffectObject* p : jump.particles) (p->velocity.x1 < 0 ? left : right) += 1;
    EXPECT_EQ(left, 3);  // both ways whatever the facing
    EXPECT_EQ(right, 3);

    Effect_DimGlitter glitter(false);
    for (int i = 0; i < 5; ++i) glitter.update();
    EXPECT_EQ(glitter.position.x1, -5);  // an offset from the owner
}

TEST(FirstEffects, SpawnBurstsAtFrame150AndGlowsOut) {
    Effect_Spawn spawn(pointAt(500, 500), true);
    for (int i = 0; i < 19; ++i) spawn.update();
    EXPECT_NEAR(spawn.glow, 0.95f, 1e-5);
    while (spawn.frame < 149) spawn.update();
    EXPECT_FALSE(spawn.particles.empty());
    spawn.update();
    EXPECT_EQ(spawn.particles.size(), 8u);
    for (int i = 0; i < 10; ++i) spawn.update();
    EXPECT_EQ(spawn.glow, 0);
}
