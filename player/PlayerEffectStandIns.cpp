// INTERIM: see PlayerEffectStandIns.h. The base update finishes at once (no particles).
#include "player/PlayerEffectStandIns.h"

Effect_Landing::Effect_Landing(bool landingFacing, FloatRect at) {
    // Any true facing is stored as 1 and false as 0.
    facing = landingFacing ? 1 : 0;
    position = at;
}

Effect_Ghost::Effect_Ghost(FloatRect at) { position = at; }
// Always reports false, so the ghost never finishes; the other effects here keep the base update.
bool Effect_Ghost::update() { return false; }

Effect_ShiftCure::Effect_ShiftCure(FloatRect at) { position = at; }
Effect_LifeCtrl::Effect_LifeCtrl(FloatRect at) { position = at; }

Effect_TalvrinDodge::Effect_TalvrinDodge(FloatRect at, bool dodgeFacing, int32_t dodgeVariant)
    : variant(dodgeVariant) {
    position = at;
    facing = dodgeFacing ? 1 : 0;
}

Effect_ThrowDrug::Effect_ThrowDrug(FloatRect at) { position = at; }
Effect_HeartBeat::Effect_HeartBeat(FloatRect at) { position = at; }
Effect_EnergyCharge::Effect_EnergyCharge(FloatRect at) { position = at; }
