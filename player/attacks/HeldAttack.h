// An attack that a method made and keeps changing on later frames (a kick held until landing).
// The owner's list owns the attack and the battle deletes it once its update says so, which may
// happen while the method still runs; the handle hands the attack out only while it is still in
// that list, so a method never touches an attack that is gone.
//
// The test is membership of the pointer in the owner's list: it holds as long as the owner appends
// no new attack between the deletion and the lookup that could take the freed address. The methods
// that hold an attack append nothing while they hold it, and they release it when they are done.
#pragma once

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
    Attack* attack = nullptr;
    const std::list<Attack*>* owner = nullptr;
};
