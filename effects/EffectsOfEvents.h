// Effects of the story events: the extra life, the prayers' hearts, and the hero's scripted
// recovery (the thrown bottle, the heart beat and the energy that gathers).
#pragma once

#include <cstdint>

#include "effects/Effect.h"

// The extra life: a picture that rises 78 pixels above the owner over 39 frames, then fades out;
// 103 updates.
class Effect_OneUp : public Effect {
public:
    float rise = 0.0f;
    float opacity = 255.0f;

    Effect_OneUp() = default;
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The heart of a prayer: it rises slowly while it fades in (121 frames), hovers (121 frames), then
// flies up until its 400 frames are over; 401 updates.
class Effect_PrayHeart : public Effect {
public:
    uint8_t flightStage = 0;  // 0 rise, 1 hover, 2 fly away

    explicit Effect_PrayHeart(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// One heart beat at the point: a picture that grows by half and fades in 60 frames; 121 updates.
class Effect_HeartBeat : public Effect {
public:
    explicit Effect_HeartBeat(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Seven hearts coming in to the point from 800 pixels around it over 180 frames; 181 updates.
class Effect_PrayHeart_InComing : public Effect {
public:
    explicit Effect_PrayHeart_InComing(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Energy gathering at the point: every 10 frames up to frame 290 a spark flies in over 90 frames
// from anywhere in the 1600 x 1600 square around it; 381 updates.
class Effect_EnergyCharge : public Effect {
public:
    explicit Effect_EnergyCharge(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// A bottle thrown from 20 right of and 20 above the point: it falls, bounces once on the line 70
// below the point and comes to rest there; it fades from frame 17 and is gone from frame 80;
// 122 updates.
class Effect_ThrowDrug : public Effect {
public:
    int8_t bounces = 0;
    FloatRect drugPoint;
    FloatRect drugVelocity;

    explicit Effect_ThrowDrug(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
