// The damage rule (receiveHit), the cooldown list and the knock-back step (updateBlows).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CombatTestSupport.h"

namespace {

// Only damage, fatigue, stun time and hit group are set, and stun and group default to 0. Hits
// made without a group therefore share group 0, which matters once one of them is listed in blows.
HitParams makeHit(int damage, int fatigue, int stun = 0, int group = 0) {
    HitParams h;
    h.damage = damage;
    h.fatigue = fatigue;
    h.stunTime = stun;
    h.hitGroup = group;
    return h;
}

}  // namespace

// Each case builds a fresh TestObject, applies its setUp, delivers one hit and checks every Expect
// field. The expectations take an untouched object to start at life 100, stamina 100 and soul 0,
// so any change in those fields comes from the hit alone.
TEST(ReceiveHit, DecidesByTheRulesInOrder) {
    // Magnifications are in tenths. In the critical case, life loses 7 x 15 / 10 = 10.5, truncated
    // to 10; fatigue becomes 4 x 20 / 10 = 8; and stun becomes 10 x 30 / 10 = 30. That gives life
    // 90, stamina 8 - 8 = 0 and motionTimer 30.
    ScopedProperties keys(battleProperties, {{"CriticalMagnification_Life", 15},
                                             {"CriticalMagnification_Stamina", 20},
                                             {"CriticalMagnification_Stun", 30}});
    // blows is the length of the hit record list after the hit. damagedCalls and dodgeCalls count
    // the object's callbacks, so they show which branch ran.
    struct Expect {
        HitResult result;
        int life, stamina, soul;
        std::size_t blows;
        int motionTimer, noGravityTimer;
        int damagedCalls, dodgeCalls;
    };
    struct Case {
        std::string name;
        std::function<void(TestObject&)> setUp;
        HitParams hit;
        Expect expect;
    };
    // From soul 80 the pickup ends at 100, not above it. Life is untouched and nothing is listed
    // in blows.
    HitParams soulPickup = makeHit(50, 1);
    soulPickup.givesSoul = 1;
    // Bind 9 shows up as noGravityTimer 9 and stun 20 as motionTimer 20, but only in cases where
    // the object ends with no stamina and no super armour.
    HitParams binding = makeHit(5, 3, 20);
    binding.bind = 9;

    const std::vector<Case> cases = {
        {"invincible refuses",
         [](TestObject& o) {
             // Dodge and guard are set as well, and the result is still HitRefused: no callback
             // count rises and nothing is listed.
             o.invincibleTimer = 1;
             o.dodgeTimer = 1;
             o.guardPoints = 1;
         },
         makeHit(7, 3),
         {HitRefused, 100, 100, 0, 0, 0, 0, 0, 0}},
        {"listed hit group refuses",
         [](TestObject& o) { o.blows.push_back(makeHit(1, 1, 0, 7)); },
         makeHit(7, 3, 0, 7),
         {HitRefused, 100, 100, 0, 1, 0, 0, 0, 0}},
        {"other hit group is taken",
         [](TestObject& o) { o.blows.push_back(makeHit(1, 1, 0, 7)); },
         makeHit(7, 3, 0, 8),
         {HitTaken, 93, 97, 0, 2, 0, 0, 1, 0}},
        {"guard holds: recorded, no loss",
         [](TestObject& o) {
             // A held guard takes no life or stamina, and with stamina at 100 the stun of 20 is
             // not applied. The hit is still listed, so its group is closed afterwards.
             o.guardPoints = 2;
             o.guardAnswer = true;
             o.hangTimer = 9;
         },
         makeHit(7, 3, 20),
         {HitGuarded, 100, 100, 0, 1, 0, 0, 0, 0}},
        {"guard holds on an exhausted object: stunned",
         [](TestObject& o) {
             // With stamina already at 0, a held guard still stuns and binds (motionTimer 20,
             // noGravityTimer 9). It takes no fatigue, so stamina stays 0 rather than going to -3.
             o.guardPoints = 2;
             o.guardAnswer = true;
             o.stamina = 0;
         },
         binding,
         {HitGuarded, 100, 0, 0, 1, 20, 9, 0, 0}},
        {"guard breaks: the hit goes on",
         [](TestObject& o) {
             // A guard answer of false falls through to the ordinary hit: life 100 - 7 = 93,
             // stamina 100 - 3 = 97, and one damaged callback.
             o.guardPoints = 2;
             o.guardAnswer = false;
         },
         makeHit(7, 3),
         {HitTaken, 93, 97, 0, 1, 0, 0, 1, 0}},
        {"dodged: recorded, no loss",
         [](TestObject& o) {
             // criticalTimer is set as well, and the result is HitDodged, not HitCritical; only
             // the dodge callback runs.
             o.dodgeTimer = 1;
             o.criticalTimer = 3;
         },
         makeHit(7, 3),
         {HitDodged, 100, 100, 0, 1, 0, 0, 0, 1}},
        {"soul pickup is capped, leaves no record",
         [](TestObject& o) { o.soul = 80; },
         soulPickup,
         {HitTaken, 100, 100, 100, 0, 0, 0, 0, 0}},
        {"hit with stamina left: no stun", [](TestObject&) {}, makeHit(7, 3, 20), {HitTaken, 93, 97, 0, 1, 0, 0, 1, 0}},
        {"hit that exhausts stuns and binds",
         [](TestObject& o) { o.stamina = 2; },
         binding,
         {HitTaken, 95, -1, 0, 1, 20, 9, 1, 0}},
        {"super armour: no stun",
         [](TestObject& o) {
             // This is the exhausting case again (5 damage and 3 fatigue from stamina 2 give 95
             // and -1), but super armour leaves motionTimer and noGravityTimer at 0.
             o.stamina = 2;
             o.superArmorTimer = 4;
         },
         binding,
         {HitTaken, 95, -1, 0, 1, 0, 0, 1, 0}},
        {"critical: magnified and truncated",
         [](TestObject& o) {
             // Stamina 8 equals the magnified fatigue, so it lands on 0 and the magnified stun of
             // 30 reaches motionTimer. Bind is 0, so noGravityTimer stays 0.
             o.criticalTimer = 5;
             o.stamina = 8;
         },
         makeHit(7, 4, 10),
         {HitCritical, 90, 0, 0, 1, 30, 0, 1, 0}},
    };
    // A new object for each case keeps one case's timers and records out of the next. The case
    // name tags every failed check.
    for (const Case& c : cases) {
        TestObject o;
        c.setUp(o);
        const HitResult r = o.receiveHit(c.hit);
        const Expect& e = c.expect;
        EXPECT_EQ(r, e.result) << c.name;
        EXPECT_EQ(o.life, e.life) << c.name;
        EXPECT_EQ(o.stamina, e.stamina) << c.name;
        EXPECT_EQ(o.soul, e.soul) << c.name;
        EXPECT_EQ(o.blows.size(), e.blows) << c.name;
        EXPECT_EQ(o.motionTimer, e.motionTimer) << c.name;
        EXPECT_EQ(o.noGravityTimer, e.noGravityTimer) << c.name;
        EXPECT_EQ(o.damagedCalls, e.damagedCalls) << c.name;
        EXPECT_EQ(o.dodgeCalls, e.dodgeCalls) << c.name;
    }
}

TEST(ReceiveHit, SideEffectsOfGuardDodgeAndCritical) {
    // Only the life magnification differs from 10 here, so 7 damage becomes 10 while fatigue and
    // stun stay as given.
    ScopedProperties keys(battleProperties, {{"CriticalMagnification_Life", 15},
                                             {"CriticalMagnification_Stamina", 10},
                                             {"CriticalMagnification_Stun", 10}});
    TestObject guard;
    guard.guardPoints = 3;
    guard.hangTimer = 12;
    guard.guardAnswer = true;
    guard.receiveHit(makeHit(7, 3));
    EXPECT_EQ(guard.guardPoints, 3);  // a held guard is not worn down
    EXPECT_EQ(guard.hangTimer, 0);
    // The second hit uses group 1 because group 0 is now listed from the guarded hit.
    guard.guardAnswer = false;
    guard.receiveHit(makeHit(7, 3, 0, 1));
    EXPECT_EQ(guard.guardPoints, 0);  // a broken guard is gone

    TestObject dodger;
    dodger.dodgeTimer = 1;
    dodger.receiveHit(makeHit(7, 3));
    // updateCommon is run to show that the common step does not count the dodge timer down.
    dodger.updateCommon();
    EXPECT_EQ(dodger.dodgeTimer, 1);  // a flag: only its owner closes it

    TestObject victim;
    victim.criticalTimer = 5;
    // Groups 1 and 2 keep the two hits apart, so neither is refused by the other's record.
    EXPECT_EQ(victim.receiveHit(makeHit(7, 1, 0, 1)), HitCritical);
    EXPECT_EQ(victim.life, 90);  // 7 x 15 / 10 = 10.5 -> 10
    EXPECT_EQ(victim.criticalTimer, 0);
    EXPECT_EQ(victim.blows.back().damage, 10);                    // the record keeps the scaled hit
    EXPECT_EQ(victim.receiveHit(makeHit(7, 1, 0, 2)), HitTaken);  // the window closed after one hit
    // The second hit is not magnified, so life goes from 90 to 90 - 7 = 83.
    EXPECT_EQ(victim.life, 83);
}

// Each cooldown pairs a hit id with a frame count, and canBeHitBy refuses listed ids. updateCommon
// counts every entry down and drops it at 0, so 41 (2 frames) opens after two updates and 42 (5
// frames) after five.
TEST(Cooldowns, AgeInUpdateCommonAndGateCanBeHitBy) {
    TestObject o;
    o.cooldowns.push_back({41, 2});
    o.cooldowns.push_back({42, 5});
    EXPECT_FALSE(o.canBeHitBy(41));
    EXPECT_FALSE(o.canBeHitBy(42));
    EXPECT_TRUE(o.canBeHitBy(43));
    o.updateCommon();
    EXPECT_FALSE(o.canBeHitBy(41));
    o.updateCommon();  // 41 reaches 0 and leaves
    EXPECT_TRUE(o.canBeHitBy(41));
    EXPECT_FALSE(o.canBeHitBy(42));
    for (int i = 0; i < 3; ++i) o.updateCommon();
    EXPECT_TRUE(o.canBeHitBy(42));
    EXPECT_TRUE(o.cooldowns.empty());
}

namespace {

// Makes the object stunned (stamina 0), so that recorded blows move it, and lists the record.
void stunWith(TestObject& o, const HitParams& record) {
    o.stamina = 0;
    o.blows.push_back(record);
}

// Both corners of the blow rect sit at one point, so the velocity it gives is a point rect.
// blowDelay is left at its default, which the dying-object test shows is 5.
HitParams blowOf(float x, float y, int blowTime) {
    HitParams h;
    h.blow = FloatRect{x, y, x, y};
    h.blowTime = blowTime;
    return h;
}

}  // namespace

// With delay 5 and blowTime 10, the first four steps give half the blow (5, -2) and the next nine
// the full blow (10, -4). The record stays listed through step 33 and leaves on step 34.
TEST(UpdateBlows, DelayHalfBlowThenFullBlowThenRecordLeaves) {
    TestObject o;
    stunWith(o, blowOf(10, -4, 10));
    std::vector<FloatRect> seen;
    for (int step = 1; step <= 34; ++step) {
        o.updateBlows();
        seen.push_back(o.velocity);
        if (step == 33) {
            EXPECT_EQ(o.blows.size(), 1u);
            EXPECT_EQ(o.receiveHit(makeHit(1, 1)), HitRefused);  // the group stays closed while listed
        }
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(sameRect(seen[i], FloatRect{5, -2, 5, -2})) << "delay step " << i + 1;
    for (int i = 4; i < 13; ++i) EXPECT_TRUE(sameRect(seen[i], FloatRect{10, -4, 10, -4})) << "blow step " << i + 1;
    EXPECT_TRUE(o.blows.empty());  // left on the 34th step
    EXPECT_EQ(o.facing, 1);        // the velocity always matched the pending one: no turn
}

TEST(UpdateBlows, WhoIsMovedAndHow) {
    // DefenceBlowReduce is a percentage applied to the guarding object below, so its plain blow of
    // 10 becomes 5.
    ScopedProperties keys(battleProperties, {{"DefenceBlowReduce", 50}});
    HitParams record = blowOf(10, -4, 10);
    record.blowDelay = 1;  // no delay

    TestObject fresh;
    stunWith(fresh, record);
    fresh.stamina = 5;  // not stunned: a recorded blow does not move it
    fresh.velocity = FloatRect{1, 1, 1, 1};
    fresh.updateBlows();
    EXPECT_EQ(fresh.velocity.x1, 1);
    EXPECT_EQ(fresh.facing, 0);  // its own motion differs from the blow: it turns against it

    TestObject armoured;
    stunWith(armoured, record);
    // Super armour stops the blow even though the object is stunned: velocity stays the empty rect
    // and facing keeps its value.
    armoured.superArmorTimer = 3;
    armoured.facing = 1;
    armoured.updateBlows();
    EXPECT_TRUE(sameRect(armoured.velocity, FloatRect()));
    EXPECT_EQ(armoured.facing, 1);

    HitParams additive = blowOf(4, -2, 10);
    additive.blowDelay = 1;
    additive.additiveBlow = 1;
    TestObject guard;
    stunWith(guard, record);
    guard.blows.push_back(additive);
    // Stamina 5 means the object is not stunned, yet with guardPoints 1 the blows still move it,
    // at reduced strength.
    guard.stamina = 5;
    guard.guardPoints = 1;
    guard.updateBlows();
    EXPECT_FLOAT_EQ(guard.velocity.x1, 5 + 20);  // 50 x 10 / 100, plus 50 x 4 / 10
    EXPECT_FLOAT_EQ(guard.velocity.y1, -2 - 10);

    HitParams later = blowOf(-6, -1, 10);
    later.blowDelay = 1;
    TestObject two;
    stunWith(two, record);
    two.blows.push_back(additive);
    // two is stunned and not guarding, so none of these blows is reduced.
    two.blows.push_back(later);
    two.blows.push_back(additive);
    two.updateBlows();
    EXPECT_EQ(two.velocity.x1, -6 + 8);  // the later plain blow wins, the additive ones add up
    EXPECT_EQ(two.velocity.y1, -1 - 4);
    EXPECT_EQ(two.facing, 0);  // moved right by the sum
}

TEST(UpdateBlows, NoGravityByteHoldsTheTimerWhileTheBlowActs) {
    HitParams record = blowOf(0, -3, 4);
    record.noGravity = 1;
    TestObject o;
    stunWith(o, record);
    std::vector<int> timers;
    for (int i = 0; i < 10; ++i) {
        o.updateBlows();
        timers.push_back(o.noGravityTimer);
    }
    // Delay 4 steps and 3 acting steps at 60, then the ended blow clears it.
    EXPECT_EQ(timers, (std::vector<int>{60, 60, 60, 60, 60, 60, 60, 0, 0, 0}));
}

// Velocity y is reset to 0 before every step, so hanging means updateBlows left it at 0. The
// object hangs for 19 steps and falls for 11, which makes 30 steps before it may hang again.
TEST(UpdateBlows, JuggledObjectHangsNineteenFramesThenNotForEleven) {
    HitParams record = blowOf(3, -20, 50);
    record.blowDelay = 1;
    record.stunTime = 70;
    record.affiliationTime = 60;
    TestObject o;
    stunWith(o, record);
    std::vector<bool> hanging;
    for (int i = 0; i < 31; ++i) {
        o.velocity = FloatRect{3, 0, 3, 0};  // at the top of the flight
        o.updateBlows();
        hanging.push_back(o.velocity.y1 == 0);
    }
    for (int i = 0; i < 19; ++i) EXPECT_TRUE(hanging[i]) << i;
    for (int i = 19; i < 30; ++i) EXPECT_FALSE(hanging[i]) << i;
    EXPECT_TRUE(hanging[30]);  // free to hang again
}

TEST(UpdateBlows, DyingObjectIsLeftAlone) {
    TestObject o;
    stunWith(o, blowOf(10, -4, 10));
    // The untouched blowDelay of 5 shows that updateBlows did not even count the delay down for a
    // dying object.
    o.dying = 1;
    o.updateBlows();
    EXPECT_TRUE(sameRect(o.velocity, FloatRect()));
    EXPECT_EQ(o.blows.front().blowDelay, 5);
}
