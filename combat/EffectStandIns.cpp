// INTERIM: see EffectStandIns.h.
#include "combat/EffectStandIns.h"

// Keeps the facing and the place. update returns true, so updateAndDeleteFinished deletes it after
// its first step.
Effect_Defence::Effect_Defence(bool guardFacing, FloatRect at) {
    facing = guardFacing;
    position = at;
}
bool Effect_Defence::update() { return true; }

Effect_Plasma2::Effect_Plasma2(int32_t frames, FloatRect, double flightDirection) {
    lifeFrames = frames;
    direction = flightDirection;
}
// Returns false and keeps counting frames, so this effect stays listed until its owner deletes it.
bool Effect_Plasma2::update() {
    frame += 1;
    return false;
}

Effect_Bomb::Effect_Bomb(bool, FloatRect at) { position = at; }
bool Effect_Bomb::update() { return true; }

bool Effect_Force::update() { return true; }

Effect_Soul::Effect_Soul(FloatRect at) { position = at; }
// Never reports finished, so the orb picture lasts until its owner removes it.
bool Effect_Soul::update() { return false; }

Effect_SoulTrail::Effect_SoulTrail(bool, FloatRect at) { position = at; }
bool Effect_SoulTrail::update() { return true; }

bool Effect_GetSoul::update() { return true; }

Effect_CurseShot::Effect_CurseShot(double startSpin) { spin = startSpin; }
bool Effect_CurseShot::update() {
    frame += 1;
    return false;
}

Effect_Capture1::Effect_Capture1(FloatRect at) { spot = at; }
bool Effect_Capture1::update() { return true; }

Effect_Clip::Effect_Clip(FloatRect at, bool clipFacing) {
    facing = clipFacing;
    // Example: at (200, 400) with clipFacing true gives a zero-size rect at (300, 350).
    const float x = at.x1 + (clipFacing ? 100.0f : -100.0f);
    const float y = at.y1 - 50.0f;
    position = FloatRect{x, y, x, y};
}
bool Effect_Clip::update() { return true; }

Effect_Landing2::Effect_Landing2(bool landingFacing, FloatRect at) {
    facing = landingFacing;
    position = at;
}
bool Effect_Landing2::update() { return true; }
