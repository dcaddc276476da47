// Effects that sit on the ground: the two landings and the glow of a stage door.
#pragma once

#include <memory>

#include "core/PingPongCounter.h"
#include "effects/Effect.h"

// The landing shock of the scripted landing: two waves sliding apart; 361 updates.
class Effect_Landing : public Effect {
public:
    Effect_Landing(bool landingFacing, FloatRect at);
    bool draw(FloatRect anchor, bool anchorFacing) override;

protected:
    // The two waves, 40 pixels either side of the point and dy below it.
    struct Waves {
        float dy, alphaFrom, scaleFrom, scaleTo, speed;
        int32_t frames;
    };
    Effect_Landing(bool landingFacing, FloatRect at, const Waves& waves);
};

// The landing dust of attack05's dive: smaller, quicker waves; 81 updates.
class Effect_Landing2 : public Effect_Landing {
public:
    Effect_Landing2(bool landingFacing, FloatRect at);
};

// The glow of a stage door: one steady glow renewed every 120 frames, with its chime, under a
// turning, pulsing shine. Never finishes; the door deletes it with itself.
class Effect_StageDoor : public Effect {
public:
    std::unique_ptr<PingPongCounter> pulse;  // limit 50

    Effect_StageDoor(FloatRect at, bool doorFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
