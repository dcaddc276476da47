// Effects of the hero's darkness skill (attack33): the shadow and its wisps, the red sky, the beams
// that sweep across, the columns of rising sparks and the black screen; and the white-out flash.
#pragma once

#include <cstdint>

#include "effects/Effect.h"

// The shadow at the spot, darkening to black from frame 300, and wisps rising in pairs every 20
// frames that drift apart; 1802 updates.
class Effect_Murvex01 : public Effect {
public:
    FloatRect spot;

    Effect_Murvex01(FloatRect at, bool shadowFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The red sky: a picture rising from 400 below the spot to 200 above it, black until frame 200,
// then brightening; 1802 updates.
class Effect_Murvex02 : public Effect {
public:
    FloatRect spot;
    FloatRect picturePoint;

    Effect_Murvex02(FloatRect at, bool skyFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// One beam from high above, thickening for 60 frames, then sweeping across the point (beams 0 and 1
// from the left end to the right, 2 and 3 the other way) and fading from frame 151; 302 updates.
class Effect_Murvex03 : public Effect {
public:
    FloatRect origin;
    FloatRect endPoint;
    double direction = 0;  // radians, from origin to endPoint
    int8_t beamIndex = 0;  // 0 to 3: even ones start left of the point, odd ones right
    int32_t beamAlpha = 255;
    float thickness = 0;

    Effect_Murvex03(int8_t beam, FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// A column of rising sparks, ten every 15 frames, that marches 75 pixels a burst: side 0 starts 200
// left of the point and marches right, side 1 starts 200 right and marches left; 1801 updates.
class Effect_Murvex04 : public Effect {
public:
    uint8_t side = 0;

    Effect_Murvex04(FloatRect at, uint8_t columnSide);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The whole screen in black: fades in over fadeInFrames (opaque at once when 0), holds, and from
// frame fadeOutStart fades out over 60 frames; fadeOutStart + 62 updates.
class Effect_Murvex05 : public Effect {
public:
    int32_t fadeInFrames = 0;
    int32_t fadeOutStart = 0;
    int32_t fadeOutFrames = 60;
    ParticleTween shade;  // opacity of the screen fill

    Effect_Murvex05(int32_t fadeIn, int32_t fadeOutFrom);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;

protected:
    void fillScreen(int red, int green, int blue) const;
};

// The white-out flash: the whole screen in white, in over 120 frames, out from frame 300; 362 updates.
class Effect_WhiteOut : public Effect_Murvex05 {
public:
    Effect_WhiteOut();
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
