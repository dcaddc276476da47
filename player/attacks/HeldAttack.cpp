/*
 * Finds the held attack by its serial in the owner's list on every get. A miss lets the handle go.
 */
#include "player/attacks/HeldAttack.h"

#include "combat/Attack.h"

void HeldAttack::hold(Attack* held, const std::list<Attack*>& ownerAttacks) {
    serial = held ? held->serial : 0;
    owner = held ? &ownerAttacks : nullptr;
}

Attack* HeldAttack::get() {
    if (serial == 0 || !owner) return nullptr;
    // This is a linear scan, so the cost grows with the owner's number of attacks.
    for (Attack* a : *owner) {
        if (a->serial == serial) return a;
    }
    release();
    return nullptr;
}

void HeldAttack::release() {
    serial = 0;
    owner = nullptr;
}
