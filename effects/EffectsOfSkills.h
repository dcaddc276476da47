// Effects of the hero's special skills and of the shots they fire.
#pragma once

#include <cstdint>

#include "effects/Effect.h"

// attack26's strike: ten puffs thrown ahead of the hero; lives until the last has faded (41 updates).
class Effect_Force2 : public Effect {
public:
    Effect_Force2(bool strikeFacing, FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// One sign of attack30's drawn line, turned along the line. Its blink counts down every 20 frames
// from blinkCountdown to 1 and starts again at blinkPeriod; it shows the bright cell at 1.
// lifeFrames + 1 updates.
class Effect_Vector : public Effect {
public:
    FloatRect spot;
    float direction = 0;  // radians
    int32_t lifeFrames = 0;
    uint8_t blinkPeriod = 0;
    uint8_t blinkCountdown = 0;

    Effect_Vector(FloatRect at, int32_t frames, uint8_t period, uint8_t countdown, float signDirection);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// attack30's blade held at the hero, darkening what lies under it; 61 updates.
class Effect_Saber : public Effect {
public:
    Effect_Saber(FloatRect at, bool bladeFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// attack30's strike: the blade and its fading sweep; 31 updates.
class Effect_Saber2 : public Effect {
public:
    Effect_Saber2(FloatRect at, bool bladeFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The capture shot's picture, growing from nothing at the spot; 181 updates.
class Effect_Capture1 : public Effect {
public:
    FloatRect spot;

    explicit Effect_Capture1(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Where attack29's capture connected; 601 updates.
class Effect_Capture2 : public Effect {
public:
    FloatRect spot;

    Effect_Capture2(FloatRect at, bool captureFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The perfect dodge. Kind 0 fades cell 0 in over 30 frames with the given facing (31 updates);
// kinds 1 to 5 fade cells 1 to 5 out over 45 frames unmirrored, kinds 6 to 10 the same cells
// mirrored (46 updates).
class Effect_TalvrinDodge : public Effect {
public:
    uint8_t kind = 0;
    int32_t lifeFrames = 0;
    int8_t picture = 0;  // cell of graphAttack15

    Effect_TalvrinDodge(FloatRect at, bool dodgeFacing, uint8_t dodgeKind);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// attack31's watching eye over the hero, flickering at random; 11 updates.
class Effect_TalvrinDodgeEye : public Effect {
public:
    Effect_TalvrinDodgeEye(FloatRect at, bool eyeFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// attack37's charge: two soul sparks drawn in from 80 to 100 pixels around the owner, whose point
// they follow; lives until both have arrived (31 to 41 updates).
class Effect_SoulAbsorb : public Effect {
public:
    Effect_SoulAbsorb();
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// attack27's spinning screw at the hero, made with the hero's facing as its side: side 1 turns
// anticlockwise unmirrored, side 0 clockwise mirrored; 31 updates.
class Effect_ScrewAttack : public Effect {
public:
    uint8_t side = 0;
    int32_t spin = 0;  // degrees

    explicit Effect_ScrewAttack(uint8_t screwSide);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The trail of the cursed shot: a spinning core that shrinks to its size over 30 frames and a puff
// thrown against the spin every 6 frames. It never ends by itself (the shot deletes it). Puffs
// are made when the trail is drawn, at most one for each frame value, so a frozen battle that
// keeps drawing it adds no more.
class Effect_CurseShot : public Effect {
public:
    double spin = 0;  // radians
    float baseScale = 0.7f;
    int8_t picture = 3;          // cell of graphSkyBattle
    int32_t lastPuffFrame = -1;  // the frame value of the last puff

    explicit Effect_CurseShot(double startSpin);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
