// INTERIM: see EnemyEffectStandIns.h.
#include "enemies/EnemyEffectStandIns.h"

Effect_StageDoor::Effect_StageDoor(FloatRect at, bool doorFacing) {
    position = at;
    facing = doorFacing ? 1 : 0;
}
// Only counts frames; returning false means the effect never ends through its own update.
bool Effect_StageDoor::update() {
    frame += 1;
    return false;
}

Effect_PrayHeart::Effect_PrayHeart(FloatRect at) { position = at; }
// Returning true ends the effect after its first update.
bool Effect_PrayHeart::update() { return true; }
