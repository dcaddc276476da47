// Sparks of hits and bursts.
#pragma once

#include "effects/Effect.h"

// The slash spark of a hit, drawn at the anchor with a random angle; 11 updates.
class Effect_Slash : public Effect {
public:
    // While the slash is drawn at least this large, it is composed at half the screen's resolution.
    static constexpr float kReducedFromScale = 2.0f;
    Effect_Slash();  // angle = RandomUpTo(180)
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
    // The slash drawn straight onto the draw target.
    void drawSlash(FloatRect anchor, bool anchorFacing) const;
    float scale() const { return static_cast<float>(((15 - frame) * 20) / 100.0); }
};

// The spark of a hit: a picture that grows towards the facing side and fades; 21 updates.
// Successive blows take cells 4, 5, 6 of graphSlash01 in turn.
class Effect_Blow : public Effect {
public:
    int32_t handle = -1;
    FloatRect offset;

    Effect_Blow(bool sparkFacing, FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;

protected:
    Effect_Blow() = default;
    void stepSpark();
    void drawSpark(FloatRect anchor, float centreDX, float centreDY);
};

// The spark of a critical hit: the critical sheet's cell after the blow's; 21 updates.
class Effect_Critical : public Effect_Blow {
public:
    Effect_Critical(bool sparkFacing, FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The burst of a dying enemy: one particle; 46 updates.
class Effect_Burst : public Effect {
public:
    Effect_Burst(bool burstFacing, FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
