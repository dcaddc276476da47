// The extra-life effect that the one-up rule gives the player: a picture that rises above the
// player for 40 frames, then fades out.
// Built here because the event actions are its only user; it belongs with the combat effects and
// moves there if that family takes it over.
#pragma once

#include "effects/Effect.h"

class Effect_OneUp : public Effect {
public:
    float rise = 0.0f;
    float opacity = 255.0f;

    Effect_OneUp() = default;
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
