// Effects of the flying saucer (Enemy09) and its missile: aim line, beam, exhaust, mushroom cloud,
// explosion and abduction beam.
#pragma once

#include <cstdint>

#include "effects/Effect.h"

// The saucer's beam: it swells for 100 frames, holds, thins from frame 201 and then fades, with
// sparks running out along it and a flickering core at its origin; 301 updates.
class Effect_UFOBlast : public Effect {
public:
    FloatRect origin;
    double direction = 0;  // radians
    float coreScale = 0.1f;
    float glow = 0;  // the beam's thickness
    int32_t beamAlpha = 200;

    Effect_UFOBlast(FloatRect from, FloatRect unusedAimPoint, double beamDirection);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The thin aim line before the beam, fading in; finishes after duration + 1 updates.
class Effect_UFOTargetting : public Effect {
public:
    FloatRect origin;
    float direction = 0;  // radians
    int32_t duration = 0;

    Effect_UFOTargetting(int32_t lineDuration, FloatRect from, float lineDirection);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// One exhaust puff of a missile, thrown backwards and rising; 31 updates.
class Effect_MissileFlare : public Effect {
public:
    double direction = 0;  // radians, opposite to the missile's

    Effect_MissileFlare(FloatRect at, double missileDirection);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The blast of the saucer's missile: a mushroom cloud whose cloud particles are steered by seven
// rising regions (cap, stem and sides) while the stem particles rise on their own; 270 updates.
class Effect_Nuclear : public Effect {
public:
    // The cloud is composed this many times smaller than the screen, then scaled up once.
    static constexpr int kCloudReduction = 4;
    FloatRect centre;
    FloatRect regions[7];         // x1, y1, x2, y2, bounds included
    FloatRect regionVelocity[7];  // (vx, vy) in x1, y1

    explicit Effect_Nuclear(FloatRect at);
    bool update() override;
    bool updateParticles() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The explosion of the saucer: sparks every "Enemy09_Burst01" ticks until "Enemy09_Burst02", then
// the big flash, whose fade begins "Enemy09_Burst04" ticks before it ends; finishes when the last
// particle has gone.
class Effect_UFOExplode : public Effect {
public:
    int32_t tick = 0;

    explicit Effect_UFOExplode(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The saucer's abduction beam, 400 pixels below the point; 1201 updates.
class Effect_UFOCattleMutilation : public Effect {
public:
    int32_t tick = 0;

    explicit Effect_UFOCattleMutilation(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
