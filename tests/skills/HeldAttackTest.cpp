// The handle of an attack a method keeps changing: it hands the attack out while the owner's list
// still holds it, whatever else the list gains, and never hands out another attack that the
// allocator happened to place where the held one was.
#include <gtest/gtest.h>

#include <list>
#include <new>

#include "combat/Attack.h"
#include "player/attacks/HeldAttack.h"

namespace {

Attack* makeAttack(void* where, int id) {
    auto* a = new (where) Attack();
    a->hitParams.attackId = id;
    return a;
}

TEST(HeldAttack, HandsOutOnlyTheAttackItHoldsWhileItsOwnerKeepsIt) {
    alignas(Attack) unsigned char place[sizeof(Attack)];
    std::list<Attack*> owned;
    Attack* kick = makeAttack(place, 1);
    owned.push_back(kick);
    HeldAttack held;
    held.hold(kick, owned);

    Attack later;  // the method appends another attack while it holds the first
    later.hitParams.attackId = 2;
    owned.push_back(&later);
    ASSERT_NE(held.get(), nullptr);
    EXPECT_EQ(held.get()->hitParams.attackId, 1);

    // The battle deletes the held attack, and a new one is made in the very same place.
    owned.remove(kick);
    kick->~Attack();
    owned.push_front(makeAttack(place, 3));
    EXPECT_EQ(held.get(), nullptr) << "a new attack in the old one's place is not the held one";
    EXPECT_EQ(held.get(), nullptr) << "and the handle has let go for good";
    owned.front()->~Attack();
    owned.clear();

    Attack other;
    owned.push_back(&other);
    held.hold(&other, owned);
    ASSERT_NE(held.get(), nullptr);
    held.release();
    EXPECT_EQ(held.get(), nullptr);
}

}  // namespace
