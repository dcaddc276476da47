// Effects of the winged bosses: warps, the arrival from the sky, the star call, the blast beam, the
// broken shield, the revival blessing and the fall.
#pragma once

#include <cstdint>

#include "core/PingPongCounter.h"
#include "effects/Effect.h"

// A warp flash at its own point, drawn additively: appearing grows from nothing, otherwise it
// shrinks from three times its size to nothing; 31 updates.
class Effect_TakeshiWarp : public Effect {
public:
    uint8_t appearing = 0;

    Effect_TakeshiWarp(FloatRect at, uint8_t isAppearing, bool warpFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// An arrival from the sky: a halo with a star over the point and a figure 200 above it, all
// sinking slowly; a second figure fades in over the first from frame 721; 6001 updates.
class Effect_TakeshiAdvent : public Effect {
public:
    FloatRect picturePoint;  // the figure; the base position is the halo

    Effect_TakeshiAdvent(FloatRect at, bool figureFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// A turning star at the point, pulsing in size and light; 51 updates.
class Effect_StarCall : public Effect {
public:
    PingPongCounter pulse{true, 25, 0};

    Effect_StarCall(FloatRect at, bool callFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// A blessing light 50 above the point over a dimmed screen, three copies pulsing; 661 updates.
class Effect_GodBless : public Effect {
public:
    PingPongCounter pulse{true, 20, 0};

    explicit Effect_GodBless(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The blast beam from the origin: it thickens for chargeFrames, turns from startAngle to endAngle
// over sweepFrames while the camera shakes, thins for fadeFrames and ends
// (chargeFrames + sweepFrames + fadeFrames + 3 updates). A sweep of fewer than 1 frame turns as in 1.
class Effect_TakeshiBlast : public Effect {
public:
    float thickness = 0;
    int32_t beamAlpha = 200;
    FloatRect origin;
    float startAngle = 0;  // radians
    float endAngle = 0;
    int32_t chargeFrames = 0;
    int32_t sweepFrames = 0;
    int32_t fadeFrames = 0;
    float direction = 0;
    float angleStep = 0;
    int8_t beamStage = 0;  // 0 charge, 1 sweep, 2 fade, 3 finished

    Effect_TakeshiBlast(FloatRect from, int32_t charge, int32_t sweep, int32_t fade, float fromAngle, float toAngle);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// A figure falling at the owner, five times its size, turning slowly as it fades in; 421 updates.
class Effect_AngelTakeshiDown : public Effect {
public:
    explicit Effect_AngelTakeshiDown(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// A broken shield at the owner: two pictures that grow and fade out within 13 frames; 31 updates.
class Effect_ShieldBreak : public Effect {
public:
    float zoom = 1.0f;
    float opacity = 255.0f;

    Effect_ShieldBreak();
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
