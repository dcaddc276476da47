/*
 * Gives the enemies and soul orbs attack rules of their own. The blast moves around a centre point
 * through numbered phases. The soul orb leaves trail effects behind and ends once it has been
 * picked up and its pickup sparks are over. The missile body never ends by itself, and the spray
 * hit box draws nothing.
 */
#include "combat/EnemyAttacks.h"

#include <cmath>

#include "effects/EffectsOfSouls.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "platform/platform.h"

bool ShotAttack_TakeshiBlast::update() {
    // Example: centre (100, 100), radius 50 and angle 0 place the blast at (150, 100).
    const auto place = [this] {
        setPosition(pointAt(centre.x1 + radius * std::cos(angle), centre.y1 + radius * std::sin(angle)));
    };
    // Trace with stopFrames1 10, moveFrames 20, stopFrames2 5: it holds until frame 11, sweeps
    // until frame 31, stays where the sweep stopped, and zeroes its duration at frame 36.
    switch (state) {
        case 0:
            place();
            if (frame > stopFrames1) state = 1;
            break;
        case 1:
            angle += angleStep;
            place();
            if (frame > stopFrames1 + moveFrames) state = 2;
            break;
        case 2:
            if (frame > stopFrames1 + moveFrames + stopFrames2) {
                hitParams.duration = 0;
                state = 3;
            }
            break;
        default: break;
    }
    // Called with false, so finished is never set here. Frame counts only while the blast stays
    // alive.
    const bool alive = lifetimeRule(false);
    if (alive) frame += 1;
    return alive;
}

Attack_EnemySoul::Attack_EnemySoul() {
    frame = 0;
    ownEffects.push_back(new Effect_Soul(getPosition()));
}

bool Attack_EnemySoul::update() {
    frame += 1;
    // A trail is added every fifth frame at the orb's current place, and none after pickup.
    if (frame % 5 == 0 && !finished) ownEffects.push_back(new Effect_SoulTrail(true, getPosition()));
    // There is no duration countdown. The orb ends only after pickup, once the pickup sparks have
    // finished.
    if (finished && hitEffects.empty()) return false;
    updateEffects();
    return true;
}

bool Attack_EnemySoul::updateEffects() {
    updateAndDeleteFinished(hitEffects);
    for (auto it = ownEffects.begin(); it != ownEffects.end();) {
        // Once the orb is picked up, every own effect is deleted on this step. The short-circuit
        // skips its update.
        if (finished || (*it)->update()) {
            delete *it;
            it = ownEffects.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

bool Attack_EnemySoul::onHit(uint8_t attackerFacing) {
    for (int i = 0; i < 2; ++i) {
        auto* pickup = new Effect_GetSoul();
        pickup->frame = 0;
        pickup->facing = attackerFacing;
        FloatRect at = getPosition();
        // Each of the two pickup sparks is moved by RandomUpTo(20) - 10 on both axes so they do
        // not overlap.
        at.x1 += static_cast<float>(RandomUpTo(20) - 10);
        at.y1 += static_cast<float>(RandomUpTo(20) - 10);
        pickup->position = at;
        hitEffects.push_back(pickup);
    }
    playSEAt(1061, getPosition());
    finished = 1;
    return true;
}

Attack_MissileAttack::Attack_MissileAttack() { frame = 0; }

// Always returns true, so the battle never deletes this attack; only its owner can remove it.
bool Attack_MissileAttack::update() {
    frame += 1;
    updateEffects();
    return true;
}

bool Attack_MissileAttack::onHit(uint8_t attackerFacing) {
    addBlowEffect(attackerFacing);
    return true;
}

// Returns true without calling drawOwnEffects.
bool Attack_NoseBleed::draw() { return true; }
