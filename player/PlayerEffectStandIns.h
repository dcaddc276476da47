// INTERIM stand-ins for the effects of the hero's reactions, conversions and scripted methods, whose
// pictures and motion come with the effects of souls, skills and events (a later task). Each has its
// final name and constructor; until replaced, each finishes after one update and draws nothing,
// except Effect_Ghost, which never finishes (it dies with its owner). Whoever builds the real class
// removes it from here.
#pragma once

#include <cstdint>

#include "combat/Effect.h"

// The landing shock of the scripted landing.
class Effect_Landing : public Effect {
public:
    Effect_Landing(bool landingFacing, FloatRect at);
};

// The ghost of the fallen hero; never finishes.
class Effect_Ghost : public Effect {
public:
    explicit Effect_Ghost(FloatRect at);
    bool update() override;
};

// Soul turned into life (LShift).
class Effect_ShiftCure : public Effect {
public:
    explicit Effect_ShiftCure(FloatRect at);
};

// Life turned into soul (LCtrl).
class Effect_LifeCtrl : public Effect {
public:
    explicit Effect_LifeCtrl(FloatRect at);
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
