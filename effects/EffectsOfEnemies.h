// Effects of the enemies: appearance, digging and biting.
#pragma once

#include "effects/Effect.h"

// An enemy's appearance: a glow, sparks flying into it, then a burst; 190 updates.
class Effect_Spawn : public Effect {
public:
    // The burst's puffs are composed at this fraction of the screen's resolution while they are
    // drawn at least this large.
    static constexpr int kPuffReduction = 2;
    static constexpr float kReducedFromScale = 0.75f;
    float glow = 0;
    FloatRect glowPoint;

    Effect_Spawn(FloatRect at, bool spawnFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
    // The glow where the enemy will stand, drawn under the puffs.
    void drawGlow() const;
};

// Enemy04's digging dust; 31 updates.
class Effect_Dig : public Effect {
public:
    Effect_Dig(bool digFacing, FloatRect at);
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Enemy04's bite; 21 updates.
class Effect_Bite : public Effect {
public:
    Effect_Bite(FloatRect at, bool biteFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
