// INTERIM stand-ins for the effects that attacks, shots, souls, the hero, enemies and scripted events
// create, whose real pictures and motion come with the effects of attacks, souls, skills, bosses and
// events (a later task). Each has the final name and constructor and draws nothing. Until replaced,
// each finishes after one update (those without an update of their own use the base update, which
// finishes at once as they have no particles), except Effect_Plasma2, Effect_Soul, Effect_CurseShot,
// Effect_Ghost and Effect_StageDoor, which never finish (their owners delete them).
// Whoever builds the real class removes it from here.
#pragma once

#include <cstdint>

#include "effects/Effect.h"

// ---- Attacks and shots ----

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

// ---- Souls, life and guard ----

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

// Soul turned into life (LShift).
class Effect_ShiftCure : public Effect {
public:
    explicit Effect_ShiftCure(FloatRect at);
};

// Life turned into soul (LCtrl).
class Effect_LifeCtrl : public Effect_ShiftCure {
public:
    explicit Effect_LifeCtrl(FloatRect at);
};

// A guarded hit.
class Effect_Defence : public Effect_ShiftCure {
public:
    Effect_Defence(bool guardFacing, FloatRect at);
    bool update() override;
};

// ---- The hero ----

// The landing shock of the scripted landing.
class Effect_Landing : public Effect {
public:
    Effect_Landing(bool landingFacing, FloatRect at);
};

// The landing dust of attack05's dive.
class Effect_Landing2 : public Effect_Landing {
public:
    Effect_Landing2(bool landingFacing, FloatRect at);
    bool update() override;
};

// The ghost of the fallen hero; never finishes.
class Effect_Ghost : public Effect {
public:
    explicit Effect_Ghost(FloatRect at);
    bool update() override;
};

// The perfect dodge; variant 1 to 10.
class Effect_TalvrinDodge : public Effect {
public:
    int32_t variant = 1;
    Effect_TalvrinDodge(FloatRect at, bool dodgeFacing, int32_t dodgeVariant);
};

// The scripted prayer: the thrown drug, the heart beat and the energy charge.
class Effect_ThrowDrug : public Effect {
public:
    explicit Effect_ThrowDrug(FloatRect at);
};

class Effect_HeartBeat : public Effect {
public:
    explicit Effect_HeartBeat(FloatRect at);
};

class Effect_EnergyCharge : public Effect {
public:
    explicit Effect_EnergyCharge(FloatRect at);
};

// ---- Enemies ----

// The glow of a stage door; never finishes (the door deletes it with itself).
class Effect_StageDoor : public Effect {
public:
    Effect_StageDoor(FloatRect at, bool doorFacing);
    bool update() override;
};

// The heart over a praying enemy; finishes after one update.
class Effect_PrayHeart : public Effect {
public:
    explicit Effect_PrayHeart(FloatRect at);
    bool update() override;
};
