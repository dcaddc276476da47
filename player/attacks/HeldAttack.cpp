#include "player/attacks/HeldAttack.h"

#include <algorithm>

void HeldAttack::hold(Attack* held, const std::list<Attack*>& ownerAttacks) {
    attack = held;
    owner = &ownerAttacks;
}

Attack* HeldAttack::get() {
    if (!attack || !owner) return nullptr;
    if (std::find(owner->begin(), owner->end(), attack) == owner->end()) release();
    return attack;
}

void HeldAttack::release() {
    attack = nullptr;
    owner = nullptr;
}
