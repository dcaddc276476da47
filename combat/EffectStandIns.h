// INTERIM stand-ins for effects that the attacks create and whose real pictures and motion come
// with the effects of attacks, souls and skills (a later task). Each has the final name and
// constructor; until replaced, each finishes after one update and draws nothing, except
// Effect_Plasma2, Effect_Soul and Effect_CurseShot, which never finish (their owners delete them).
// Whoever builds the real class removes it from here.
#pragma once

#include "combat/Effect.h"

// A guarded hit.
class Effect_Defence : public Effect {
public:
    Effect_Defence(bool guardFacing, FloatRect at);
    bool update() override;
};

// Trail of the plasma shot; never finishes.
class Effect_Plasma2 : public Effect {
public:
    double direction = 0;
    int32_t lifeFrames = 0;

    Effect_Plasma2(int32_t frames, FloatRect unusedPosition, double flightDirection);
    bool update() override;
};

// Burst of the bomb shot.
class Effect_Bomb : public Effect {
public:
    Effect_Bomb(bool unusedFacing, FloatRect at);
    bool update() override;
};

// Trail of the force shot; its creator sets frame, facing and position.
class Effect_Force : public Effect {
public:
    Effect_Force() = default;
    bool update() override;
};

// The soul orb's picture; never finishes.
class Effect_Soul : public Effect {
public:
    explicit Effect_Soul(FloatRect at);
    bool update() override;
};

// Trail of a flying soul.
class Effect_SoulTrail : public Effect {
public:
    Effect_SoulTrail(bool unusedFacing, FloatRect at);
    bool update() override;
};

// A soul picked up; its creator sets frame, facing and position.
class Effect_GetSoul : public Effect {
public:
    Effect_GetSoul() = default;
    bool update() override;
};

// Trail of the cursed shot; never finishes.
class Effect_CurseShot : public Effect {
public:
    double spin = 0;

    explicit Effect_CurseShot(double startSpin);
    bool update() override;
};

// The capture shot's picture.
class Effect_Capture1 : public Effect {
public:
    FloatRect spot;

    explicit Effect_Capture1(FloatRect at);
    bool update() override;
};

// The flash of attack20's clip strike, 100 pixels ahead of and 50 above the point.
class Effect_Clip : public Effect {
public:
    Effect_Clip(FloatRect at, bool clipFacing);
    bool update() override;
};

// The landing dust of attack05's dive.
class Effect_Landing2 : public Effect {
public:
    Effect_Landing2(bool landingFacing, FloatRect at);
    bool update() override;
};
