// The cut and the glitter of the dimension attack (attack08).
#pragma once

#include "effects/Effect.h"

// Two particles that slide from `from` to `to`; 16 updates. Owned and drawn by DimensionAttack2.
class Effect_Dimension2 : public Effect {
public:
    int32_t rotation = 0;  // degrees

    Effect_Dimension2(int32_t cutAngle, bool cutFacing, FloatRect from, FloatRect to);
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// frame += 1 and position.x1 one pixel towards the facing; finished after 16 calls. The update of
// Effect_DimGlitter and Effect_Punch.
bool driftUpdate(Effect& e);

// A glint whose position is an offset from the anchor drifting one pixel a frame; 16 updates.
class Effect_DimGlitter : public Effect {
public:
    explicit Effect_DimGlitter(bool ownerFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
