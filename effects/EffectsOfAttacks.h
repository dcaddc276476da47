// Trails, flashes and bursts of attacks and shots.
#pragma once

#include <cstdint>

#include "effects/Effect.h"

// Enemy05's nose-bleed wave: drifts ahead of the face, grows and fades; 26 updates.
class Effect_NoseBleed : public Effect {
public:
    float driftX = 0;  // pixels per frame
    float driftY = 0;

    Effect_NoseBleed(FloatRect at, bool waveFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Trail of the force shot: a picture around the shot that stretches backwards and flattens while it
// fades; 61 updates. Its shot sets frame, facing and position (an offset rectangle, zero at first).
class Effect_Force : public Effect {
public:
    Effect_Force() = default;
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Trail of the plasma shot: a head at the shot and particles streaming backwards, fading over the
// shot's last 30 frames. Never finishes; the shot deletes it with itself.
class Effect_Plasma2 : public Effect {
public:
    double direction = 0;  // radians, the shot's flight
    int32_t lifeFrames = 0;
    int32_t lastBatchFrame = -1;  // the frame value whose particle was made, so a frozen battle adds none

    Effect_Plasma2(int32_t frames, FloatRect unusedPosition, double flightDirection);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Smoke of attack19, darkening what is behind it; 61 updates.
class Effect_PlasmaSmoke : public Effect {
public:
    FloatRect offset;

    Effect_PlasmaSmoke(bool smokeFacing, FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The flash of attack20's clip strike, 100 pixels ahead of and 50 above the point; 31 updates.
class Effect_Clip : public Effect {
public:
    Effect_Clip(FloatRect at, bool clipFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Burst of the bomb shot: ten puffs thrown upwards, every third one black; 41 updates.
class Effect_Bomb : public Effect {
public:
    Effect_Bomb(bool unusedFacing, FloatRect at);
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The flash of attack24: three dark flares ahead of the point; 61 updates.
class Effect_HeavyClip : public Effect {
public:
    Effect_HeavyClip(bool clipFacing, FloatRect at);
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The laser of attack25: a beam of ten pieces whose far end fades first, and twenty sparks along
// it; 61 updates.
class Effect_Laser : public Effect {
public:
    FloatRect origin;
    double direction = 0;  // radians

    Effect_Laser(FloatRect from, FloatRect unusedAimPoint, double beamDirection);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
