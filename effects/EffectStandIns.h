// INTERIM stand-ins for the effects that attacks, the hero, enemies and scripted events create,
// whose real pictures and motion come with the effects of skills, bosses and events (a later task).
// Each has the final name and constructor and draws nothing. Until replaced, each finishes after
// one update (those without an update of their own use the base update, which finishes at once as
// they have no particles), except Effect_CurseShot, which never finishes (its shot deletes it).
// Whoever builds the real class removes it from here.
#pragma once

#include <cstdint>

#include "effects/Effect.h"

// ---- Attacks and shots ----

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

// ---- The hero ----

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

// The heart over a praying enemy; finishes after one update.
class Effect_PrayHeart : public Effect {
public:
    explicit Effect_PrayHeart(FloatRect at);
    bool update() override;
};
