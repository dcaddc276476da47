// INTERIM: see EffectStandIns.h.
#include "effects/EffectStandIns.h"

// ---- Attacks and shots ----

Effect_Plasma2::Effect_Plasma2(int32_t frames, FloatRect, double flightDirection) {
    // Keeps only the frame count and the flight direction; the position argument is ignored.
    lifeFrames = frames;
    direction = flightDirection;
}
bool Effect_Plasma2::update() {
    frame += 1;
    // Only the frame advances and it never reports finished, so the owner has to delete it.
    return false;
}

Effect_Bomb::Effect_Bomb(bool, FloatRect at) { position = at; }
// Reports finished on its first update.
bool Effect_Bomb::update() { return true; }

bool Effect_Force::update() { return true; }

Effect_CurseShot::Effect_CurseShot(double startSpin) { spin = startSpin; }
bool Effect_CurseShot::update() {
    frame += 1;
    return false;
}

Effect_Capture1::Effect_Capture1(FloatRect at) { spot = at; }
bool Effect_Capture1::update() { return true; }

Effect_Clip::Effect_Clip(FloatRect at, bool clipFacing) {
    facing = clipFacing;
    // Example: at.x1 200 with facing true gives x 300, and y is at.y1 - 50. Both corners of the
    // rectangle are that one point.
    const float x = at.x1 + (clipFacing ? 100.0f : -100.0f);
    const float y = at.y1 - 50.0f;
    position = FloatRect{x, y, x, y};
}
bool Effect_Clip::update() { return true; }

// ---- Souls, life and guard ----

Effect_Soul::Effect_Soul(FloatRect at) { position = at; }
// Never reports finished.
bool Effect_Soul::update() { return false; }

Effect_SoulTrail::Effect_SoulTrail(bool, FloatRect at) { position = at; }
// Finishes on the first update; the facing argument is dropped.
bool Effect_SoulTrail::update() { return true; }

bool Effect_GetSoul::update() { return true; }

Effect_ShiftCure::Effect_ShiftCure(FloatRect at) { position = at; }
// Shares Effect_ShiftCure's constructor and the base update, which finishes at once because no
// particles were added.
Effect_LifeCtrl::Effect_LifeCtrl(FloatRect at) : Effect_ShiftCure(at) {}

// facing is stored as 1 or 0 from the bool.
Effect_Defence::Effect_Defence(bool guardFacing, FloatRect at) : Effect_ShiftCure(at) { facing = guardFacing; }
bool Effect_Defence::update() { return true; }

// ---- The hero ----

Effect_Landing::Effect_Landing(bool landingFacing, FloatRect at) {
    facing = landingFacing ? 1 : 0;
    position = at;
}

Effect_Landing2::Effect_Landing2(bool landingFacing, FloatRect at) : Effect_Landing(landingFacing, at) {}
// Effect_Landing itself has no update, so it uses the base one; this subclass finishes on its
// first update.
bool Effect_Landing2::update() { return true; }

Effect_Ghost::Effect_Ghost(FloatRect at) { position = at; }
bool Effect_Ghost::update() { return false; }

Effect_TalvrinDodge::Effect_TalvrinDodge(FloatRect at, bool dodgeFacing, int32_t dodgeVariant)
    : variant(dodgeVariant) {
    position = at;
    facing = dodgeFacing ? 1 : 0;
}

Effect_ThrowDrug::Effect_ThrowDrug(FloatRect at) { position = at; }
Effect_HeartBeat::Effect_HeartBeat(FloatRect at) { position = at; }
Effect_EnergyCharge::Effect_EnergyCharge(FloatRect at) { position = at; }

// ---- Enemies ----

Effect_StageDoor::Effect_StageDoor(FloatRect at, bool doorFacing) {
    position = at;
    facing = doorFacing ? 1 : 0;
}
// Counts frames only; the door deletes it.
bool Effect_StageDoor::update() {
    frame += 1;
    return false;
}

Effect_PrayHeart::Effect_PrayHeart(FloatRect at) { position = at; }
// Finishes on its first update.
bool Effect_PrayHeart::update() { return true; }
