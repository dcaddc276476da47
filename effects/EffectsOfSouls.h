// Effects of souls and life: the soul orb, its trail and pickup, the two conversions between soul
// and life, the guard flash, and the ghost of the fallen hero.
#pragma once

#include <cstdint>
#include <memory>

#include "core/PingPongCounter.h"
#include "effects/Effect.h"

// The soul orb, pulsing at its owner's position. Never finishes; the orb deletes it with itself.
class Effect_Soul : public Effect {
public:
    std::unique_ptr<PingPongCounter> pulse;  // limit 20

    explicit Effect_Soul(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Trail of a flying soul: two sinking sparks; 31 updates.
class Effect_SoulTrail : public Effect {
public:
    Effect_SoulTrail(bool unusedFacing, FloatRect at);
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// A soul picked up: the picture narrows, stretches upwards and fades; 41 updates. Its creator sets
// frame, facing and position.
class Effect_GetSoul : public Effect {
public:
    Effect_GetSoul() = default;
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The left Shift conversion: three rising sparks 15 frames apart; 61 updates.
class Effect_ShiftCure : public Effect {
public:
    int32_t tick = 0;

    explicit Effect_ShiftCure(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;

protected:
    // One spark of soul picture `cell` within (R(spread) - spread / 2, R(40) - up) of the position,
    // fading from 300 and shrinking to its normal size over 30 frames while it moves by (0, vy).
    void addSpark(int spread, int up, int cell, float vy);
};

// The left Ctrl conversion: three sinking sparks 10 frames apart; 51 updates.
class Effect_LifeCtrl : public Effect_ShiftCure {
public:
    int32_t ownTick = 0;

    explicit Effect_LifeCtrl(FloatRect at);
    bool update() override;
};

// A guarded hit: a flash and a growing ring at the anchor; 31 updates.
class Effect_Defence : public Effect_ShiftCure {
public:
    int32_t ownTick = 0;

    Effect_Defence(bool guardFacing, FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The ghost of the fallen hero, circling 50 pixels above where it fell and bobbing. Never finishes;
// the hero clears it when it revives.
class Effect_Ghost : public Effect {
public:
    double phase = 0;                      // radians
    std::unique_ptr<PingPongCounter> bob;  // limit 10

    explicit Effect_Ghost(FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
