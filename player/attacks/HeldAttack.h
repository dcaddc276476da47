// An attack that a method made and keeps changing on later frames (a kick held until landing).
// The owner's list owns the attack and the battle deletes it once its update says so, which may
// happen while the method still runs; the handle hands the attack out only while it is still in
// that list, so a method never touches an attack that is gone.
//
// The handle keeps the attack's serial, which no other attack is ever given, and looks it up in the
// owner's list: an attack made later at the freed address is never taken for the held one, whatever
// the owner appends in between.
#pragma once

#include <cstdint>
#include <list>

class Attack;

class HeldAttack {
public:
    // Holds `attack`, an element of `ownerAttacks`.
    void hold(Attack* attack, const std::list<Attack*>& ownerAttacks);
    // The held attack while it is still in the owner's list; null once the battle deleted it or
    // after release (the handle then lets go of it for good).
    Attack* get();
    void release();

private:
    uint64_t serial = 0;  // 0: nothing held
    const std::list<Attack*>* owner = nullptr;
};
