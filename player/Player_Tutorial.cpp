#include "player/Player_Tutorial.h"

#include <algorithm>

// The damage rule of every moving object, without critical hits, with the life kept at 1 or more,
// and with a broken guard keeping its points.
HitResult Player_Tutorial::receiveHit(HitParams hit) {
    if (invincibleTimer > 0) return HitRefused;
    for (const HitParams& r : blows) {
        if (r.hitGroup == hit.hitGroup) return HitRefused;
    }
    if (guardPoints > 0 && guardHolds()) {
        blows.push_back(hit);
        hangTimer = 0;
        if (superArmorTimer <= 0 && stamina <= 0) {
            motionTimer = hit.stunTime;
            noGravityTimer = hit.bind;
        }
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
    blows.push_back(hit);
    hangTimer = 0;
    if (superArmorTimer <= 0 && stamina <= 0) {
        motionTimer = hit.stunTime;
        noGravityTimer = hit.bind;
    }
    onDamaged();
    return HitTaken;
}
