#include "player/Player_Tutorial.h"

#include <algorithm>

// The damage rule of every moving object, without critical hits, with the life kept at 1 or more,
// and with a broken guard keeping its points.
HitResult Player_Tutorial::receiveHit(HitParams hit) {
    if (refusesHit(hit)) return HitRefused;
    if (guardPoints > 0 && guardHolds()) {
        recordBlow(hit);
        onDamaged();
        return HitGuarded;
    }
    HitResult result = HitTaken;
    if (takenAsDodgeOrSoul(hit, result)) return result;
    life = std::max(life - hit.damage, 1);
    stamina -= hit.fatigue;
    recordBlow(hit);
    onDamaged();
    return HitTaken;
}
