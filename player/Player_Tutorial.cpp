#include "player/Player_Tutorial.h"

#include <algorithm>

namespace {

// Lists the blow for its knock-back and, unless armoured or with stamina left, stuns the hero.
void recordBlow(MovingObject& o, const HitParams& hit) {
    o.blows.push_back(hit);
    o.hangTimer = 0;
    if (o.superArmorTimer <= 0 && o.stamina <= 0) {
        o.motionTimer = hit.stunTime;
        o.noGravityTimer = hit.bind;
    }
}

}  // namespace

// The damage rule of every moving object, without critical hits, with the life kept at 1 or more,
// and with a broken guard keeping its points.
HitResult Player_Tutorial::receiveHit(HitParams hit) {
    if (invincibleTimer > 0) return HitRefused;
    for (const HitParams& r : blows) {
        if (r.hitGroup == hit.hitGroup) return HitRefused;
    }
    if (guardPoints > 0 && guardHolds()) {
        recordBlow(*this, hit);
        onDamaged();
        return HitGuarded;
    }
    if (dodgeTimer > 0) {
        blows.push_back(hit);
        onDodge(hit);
        return HitDodged;
    }
    if (hit.givesSoul != 0) {
        soul = std::min(soul + hit.damage, maxSoul);
        return HitTaken;
    }
    life = std::max(life - hit.damage, 1);
    stamina -= hit.fatigue;
    recordBlow(*this, hit);
    onDamaged();
    return HitTaken;
}
