// INTERIM: see EffectStandIns.h.
#include "effects/EffectStandIns.h"

// ---- Attacks and shots ----

Effect_CurseShot::Effect_CurseShot(double startSpin) { spin = startSpin; }
bool Effect_CurseShot::update() {
    frame += 1;
    return false;
}

Effect_Capture1::Effect_Capture1(FloatRect at) { spot = at; }
bool Effect_Capture1::update() { return true; }

// ---- The hero ----

Effect_TalvrinDodge::Effect_TalvrinDodge(FloatRect at, bool dodgeFacing, int32_t dodgeVariant)
    : variant(dodgeVariant) {
    position = at;
    facing = dodgeFacing ? 1 : 0;
}

Effect_ThrowDrug::Effect_ThrowDrug(FloatRect at) { position = at; }
Effect_HeartBeat::Effect_HeartBeat(FloatRect at) { position = at; }
Effect_EnergyCharge::Effect_EnergyCharge(FloatRect at) { position = at; }

// ---- Enemies ----

Effect_PrayHeart::Effect_PrayHeart(FloatRect at) { position = at; }
bool Effect_PrayHeart::update() { return true; }
