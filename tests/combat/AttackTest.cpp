// The attack family: lifetime, attachment, contacts, hit effects and the moving hit boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "core/Angles.h"
#include "combat/Attack.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfSouls.h"
#include "effects/EffectsOfDimension.h"
#include "effects/EffectsOfHits.h"
#include "effects/EffectsOfSkills.h"
#include "combat/EnemyAttacks.h"
#include "core/FloatPoint.h"
#include "combat/ShotAttack.h"
#include "combat/ShotAttack_Bomb.h"
#include "combat/ShotAttack_Plasma.h"
#include "combat/SkillAttacks.h"
#include "platform/testing.h"

namespace {

// Counts the entries whose dynamic type is T or derives from it.
template <typename T> int countOf(const std::list<Effect*>& list) {
    int n = 0;
    for (Effect* e : list) n += dynamic_cast<T*>(e) != nullptr;
    return n;
}

// Updates an attack until it asks to be deleted; returns how many updates it lived (that one included).
int lifeOf(Attack& a, int limit = 1000) {
    // Returns -1 when the attack is still alive after `limit` updates.
    for (int n = 1; n <= limit; ++n) {
        if (!a.update()) return n;
    }
    return -1;
}

}  // namespace

// setBlow with 0 negates only x1 and leaves x2 unchanged. An attached attack keeps a mirrored
// offset that is added to the owner each time it is read: 500 - 30 = 470, then 600 - 30 = 570.
// getRect spreads the extents around that point: 570 +/- 10 and 310 +/- 5. An unattached attack
// with 1 moves by the offset unmirrored.
TEST(Attack, BlowAndRelativeMoveMirrorOnlyX1) {
    Attack a;
    a.setBlow(FloatRect{4, -2, 4, -2}, 0);
    EXPECT_TRUE(sameRect(a.hitParams.blow, FloatRect{-4, -2, 4, -2}));

    FloatRect owner(500, 300);
    Attack attached;
    attached.extentLeft = attached.extentRight = 10;
    attached.extentUp = attached.extentDown = 5;
    attached.attachTo(&owner);
    attached.moveRelative(0, FloatRect{30, -10, 30, -10});
    EXPECT_TRUE(sameRect(attached.position, FloatRect{-30, -10, 30, -10}));
    EXPECT_EQ(attached.getPosition().x1, 470);
    owner = pointAt(600, 320);  // follows the owner as it moves
    EXPECT_TRUE(sameRect(attached.getPosition(), pointAt(570, 310)));
    EXPECT_TRUE(sameRect(attached.getRect(), FloatRect{560, 305, 580, 315}));

    Attack loose;
    loose.setPosition(pointAt(100, 100));
    loose.moveRelative(1, FloatRect{30, -10, 30, -10});
    EXPECT_TRUE(sameRect(loose.getPosition(), pointAt(130, 90)));
}

// `finished` is 0 only while the attack is hit-tested. After a hit the attack lives for its
// longest pending effect, the 21-update spark, not the sum of its effects.
TEST(Attack, LifetimeRuleAndPendingHitEffects) {
    for (int duration : {1, 2, 5}) {
        Attack a;
        a.hitParams.duration = duration;
        int testable = 0;
        while (a.update()) testable += a.finished == 0;
        EXPECT_EQ(testable, duration - 1) << duration;  // hit-tested after its first D - 1 updates
        EXPECT_EQ(a.finished, 1);
    }

    Attack hit;
    hit.hitParams.duration = 3;
    hit.update();
    hit.onHit(1);  // a blow spark (21 updates) and a slash (11)
    int extra = 0;
    while (hit.update()) ++extra;
    EXPECT_EQ(hit.finished, 1);
    EXPECT_EQ(extra, 21);  // it outlives its lifetime while the spark plays, without being tested
}

// onHit adds a blow spark and a slash, onCriticalHit adds a blow spark and the critical mark, and
// onGuarded adds the defence flash.
TEST(Attack, HitCallbacksAddTheirEffects) {
    Attack a;
    a.onHit(1);
    a.onCriticalHit(1);
    a.onGuarded(0);
    EXPECT_EQ(countOf<Effect_Blow>(a.hitEffects), 2);  // the critical spark is a blow spark too
    EXPECT_EQ(countOf<Effect_Slash>(a.hitEffects), 1);
    EXPECT_EQ(countOf<Effect_Critical>(a.hitEffects), 1);
    EXPECT_EQ(countOf<Effect_Defence>(a.hitEffects), 1);

    ShotAttack shot(0.0);
    shot.onHit(1);
    EXPECT_EQ(shot.hitEffects.size(), 1u);  // a shot shows the blow alone
    Attack_Capture1 capture;
    capture.onHit(1);
    EXPECT_TRUE(capture.hitEffects.empty());
}

// hasAnyAttackHit looks at every attack's contacts, hasLastAttackHit only at the last attack
// pushed. When the owner is destroyed, alive reaching 0 shows that its attacks, their own and hit
// effects, and its own effects were all deleted.
TEST(Attack, OwnerSeesContactsAndDeletesItsAttacks) {
    auto owner = std::make_unique<TestObject>();
    EXPECT_FALSE(owner->hasLastAttackHit());
    auto* first = new Attack();
    auto* second = new Attack();
    owner->attacks.push_back(first);
    owner->attacks.push_back(second);
    first->contacts.push_back(pointAt(1, 1));
    EXPECT_TRUE(owner->hasAnyAttackHit());
    EXPECT_FALSE(owner->hasLastAttackHit());
    second->contacts.push_back(pointAt(2, 2));
    EXPECT_TRUE(owner->hasLastAttackHit());
    first->ownEffects.push_back(new CountedEffect(100));
    second->hitEffects.push_back(new CountedEffect(100));
    owner->addEffect(new CountedEffect(100));
    owner.reset();
    EXPECT_EQ(CountedEffect::alive, 0);
}

// The move key gives 10 pixels per update. A guard makes the next update stop hit-testing, yet the
// shot keeps moving by the same step.
TEST(ShotAttack, StopsHittingAtItsFirstHitEffectButFliesOn) {
    ScopedProperties keys(playerAttackProperties, {{"attack13_AttackMoveScalar", 10}});
    ShotAttack shot(0.0);
    shot.hitParams.duration = 30;
    shot.setPosition(pointAt(0, 0));
    shot.update();
    EXPECT_EQ(shot.finished, 0);
    EXPECT_FLOAT_EQ(shot.getPosition().x1, 10);
    shot.onGuarded(0);
    shot.update();
    EXPECT_EQ(shot.finished, 1);
    EXPECT_FLOAT_EQ(shot.getPosition().x1, 20);
    EXPECT_FLOAT_EQ(shot.getRect().x1, 20);  // the hit box travels with it
    // Then it flies until its lifetime ends, and on while its guard flash (31 updates) plays out.
    EXPECT_EQ(lifeOf(shot), 31);
}

// A hit does not finish the plasma, so it can go on hitting further targets.
TEST(ShotAttack, PlasmaAndStarsHitSeveralTargets) {
    ShotAttack_Plasma plasma(0.0);
    plasma.hitParams.duration = 10;
    plasma.update();
    EXPECT_EQ(countOf<Effect_Plasma2>(plasma.ownEffects), 1);
    plasma.onHit(1);
    plasma.update();
    EXPECT_EQ(plasma.finished, 0);
    plasma.update();
    EXPECT_EQ(countOf<Effect_Plasma2>(plasma.ownEffects), 1);  // only on the first update
}

// After 30 of its 40 updates and a hit, the torpedo ends after exactly the remaining 10 updates.
// Its pending hit effects do not extend its life as they do for a plain Attack.
TEST(ShotAttack, HomingShotsAreDeletedWithPendingEffects) {
    ScopedProperties keys(enemyAttackProperties, {{"e12_attack07_MoveSpeed", 5}});
    ShotAttack_PhotonTorpedo_Straight torpedo(pointAt(1000, 0), 0.0);
    EXPECT_NEAR(torpedo.velocity.x1, -5, 1e-4);  // launched backwards
    torpedo.hitParams.duration = 40;
    for (int i = 0; i < 30; ++i) torpedo.update();
    EXPECT_GT(torpedo.velocity.x1, 0);  // turned towards its target
    torpedo.onHit(1);
    EXPECT_EQ(lifeOf(torpedo), 10);

    ScopedProperties soulSpeed(enemyProperties, {{"EnemySoul_FirstSpeed", 800}});
    Attack_AirShot air(FloatRect(), IntRect{0, 500, 0, 500}, 0.0f);
    // The speed key is read in hundredths: 800 gives -8.
    EXPECT_NEAR(air.velocity.x1, -8, 1e-4);
    EXPECT_EQ(countOf<Effect_CurseShot>(air.ownEffects), 1);
    air.hitParams.duration = 5;
    air.onHit(1);
    EXPECT_EQ(lifeOf(air), 5);
    EXPECT_EQ(air.frame, 9);  // two a live update: it homes during its first 30 updates

    ScopedProperties straight(playerAttackProperties, {{"attack36_LessSoul_MoveScalar", 7}});
    Attack_AirShot_LessSoul less(0, pointAt(100, 50));
    less.hitParams.duration = 3;
    less.update();
    // Moves 7 per update, towards smaller x: 100 -> 93.
    EXPECT_EQ(less.getPosition().x1, 93);
    EXPECT_EQ(less.getRect().x1, 93);
}

TEST(ShotAttack_Bomb, LandsTicksBurstsAndHitsForTenFrames) {
    ScopedProperties keys(
        playerAttackProperties,
        {{"attack21_AttackMoveScalar", 10}, {"attack21_BurstBegin", 30}, {"attack21_EffectRapid", 4}});
    struct Case {
        int targetX;
        int expectedLanding;  // 0: bursts in the air
    };
    // From x 0 at 10 a frame: target 25 is passed on frame 3; target 20 is reached exactly on frame 2
    // and passed on frame 3; a target beyond reach is never passed before the burst.
    for (const Case c : {Case{25, 3}, Case{20, 3}, Case{1000, 0}}) {
        // It is hit-tested for exactly 10 updates starting at landing + BurstBegin. It ends
        // invisible, and when it landed it sits on the target x.
        ShotAttack_Bomb bomb(IntRect{c.targetX, 0, 0, 0}, IntRect{0, 0, 0, 0});
        bomb.setPosition(pointAt(0, 0));
        bomb.hitParams.duration = 200;
        std::vector<int> hitFrames;
        for (int i = 0; i < 60; ++i) {
            bomb.update();
            if (!bomb.finished) hitFrames.push_back(bomb.frame);
        }
        EXPECT_EQ(bomb.landedFrame, c.expectedLanding) << c.targetX;
        const int burst = c.expectedLanding + 30;
        ASSERT_EQ(hitFrames.size(), 10u) << c.targetX;
        EXPECT_EQ(hitFrames.front(), burst);
        EXPECT_EQ(bomb.visible, 0);
        if (c.expectedLanding) {
            EXPECT_EQ(bomb.getPosition().x1, c.targetX);
        }
    }
}

// With BurstBegin and EffectRapid at 0, update and draw must run without dividing by zero. The
// force wave still lives exactly its duration.
TEST(ShotAttack_Bomb, DivisorKeysMissingDoNotCrash) {
    ScopedProperties keys(playerAttackProperties,
                          {{"attack21_AttackMoveScalar", 10}, {"attack21_BurstBegin", 0}, {"attack21_EffectRapid", 0}});
    ShotAttack_Bomb bomb(IntRect{15, 0, 0, 0}, IntRect{0, 0, 0, 0});
    bomb.hitParams.duration = 20;
    for (int i = 0; i < 5; ++i) {
        bomb.update();
        bomb.draw();
    }
    ScopedProperties force(playerAttackProperties, {{"attack17_EffectRapid", 0}});
    ShotAttack_Force wave(1);
    wave.hitParams.duration = 5;
    EXPECT_EQ(lifeOf(wave), 5);
}

// Radius 100 and 90 degrees per update. An unattached clip finishes on its first update. With max
// hits 2, the third hit is the one that finishes it.
TEST(SkillAttacks, ClipCirclesItsOwnerAndStopsAfterMaxHitsPlusOne) {
    ScopedProperties keys(playerAttackProperties, {{"attack23_ClipRadius", 100}, {"attack23_ClipRotSpeed", 90}});
    Attack_ClipTrick loose(1, 0.0, 2);
    loose.hitParams.duration = 50;
    EXPECT_FALSE(loose.update());  // not attached: ends at once

    FloatRect owner(400, 400);
    Attack_ClipTrick clip(1, 0.0, 2);
    clip.hitParams.duration = 50;
    clip.attachTo(&owner);
    clip.update();
    EXPECT_NEAR(clip.getPosition().x1, 400, 1e-3);  // a quarter turn up from the right
    EXPECT_NEAR(clip.getPosition().y1, 300, 1e-3);
    int hits = 0;
    while (!clip.finished) {
        clip.onHit(1);
        ++hits;
    }
    EXPECT_EQ(hits, 3);
}

// During its first 60 updates `finished` stays 1, so it is not hit-tested. Once a contact is
// recorded, the next update ends it.
TEST(SkillAttacks, CaptureWaitsSixtyFramesAndEndsAfterItsContact) {
    Attack_Capture1 capture;
    capture.hitParams.duration = 500;
    for (int i = 1; i <= 60; ++i) {
        ASSERT_TRUE(capture.update());
        EXPECT_EQ(capture.finished, 1) << i;
    }
    capture.update();
    EXPECT_EQ(capture.finished, 0);
    capture.contacts.push_back(pointAt(1, 1));
    EXPECT_FALSE(capture.update());
}

// After 310 updates both the extent and the rectangle's right edge show 310, no longer the
// starting 10. The dimension cut starts with 2 particles, has none left after 16 updates, and draw
// still reports true.
TEST(SkillAttacks, DarknessWidensAndDimensionCutPlays) {
    Attack_Darkness dark;
    dark.extentLeft = dark.extentRight = 10;
    dark.setPosition(pointAt(100, 100));
    dark.hitParams.duration = 400;
    for (int i = 0; i < 310; ++i) dark.update();
    EXPECT_EQ(dark.extentLeft, 310);
    EXPECT_EQ(dark.getRect().x2, 100 + 310);

    DimensionAttack2 cut(30, 1, pointAt(0, 0), pointAt(100, 0));
    cut.hitParams.duration = 20;
    EXPECT_EQ(cut.dimension->particles.size(), 2u);
    for (int i = 0; i < 16; ++i) cut.update();
    EXPECT_TRUE(cut.dimension->particles.empty());
    EXPECT_TRUE(cut.draw());
}

// The orb has no lifetime, and its trail stays a single Effect_Soul. The hit finishes it and adds
// two pickup effects placed from the queued random values.
TEST(EnemyAttacks, SoulLeavesTrailsAndEndsAfterItsPickup) {
    Attack_EnemySoul soul;
    EXPECT_EQ(countOf<Effect_Soul>(soul.ownEffects), 1);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(soul.update());  // no lifetime
    EXPECT_EQ(countOf<Effect_Soul>(soul.ownEffects), 1);
    TestQueueRandom({10, 10, 0, 20});
    soul.onHit(1);
    EXPECT_EQ(soul.finished, 1);
    ASSERT_EQ(countOf<Effect_GetSoul>(soul.hitEffects), 2);
    EXPECT_EQ(soul.hitEffects.back()->position.x1, -10);
    EXPECT_EQ(soul.hitEffects.back()->position.y1, 10);
    EXPECT_TRUE(soul.update());  // the pickup effects play; the orb's own effects vanish
    EXPECT_TRUE(soul.ownEffects.empty());
    EXPECT_EQ(lifeOf(soul), 41);  // until the pickups (41 updates) have played out
}

// State 0 holds, 1 sweeps, 2 holds again and 3 ends. `updates` starts at 1 to count the final
// update that returns false. The sweep covers 4 * pi / 4 = pi, taking the point at radius 100 from
// (100, 0) to (-100, 0).
TEST(EnemyAttacks, BlastHoldsSweepsHoldsAndEnds) {
    ShotAttack_TakeshiBlast blast;
    blast.centre = pointAt(0, 0);
    blast.radius = 100;
    blast.stopFrames1 = 2;
    blast.moveFrames = 4;
    blast.stopFrames2 = 2;
    blast.angle = 0;
    blast.angleStep = kPi / 4;
    blast.hitParams.duration = 1000;
    std::vector<int> states;
    int updates = 1;
    while (blast.update()) {
        states.push_back(blast.state);
        ++updates;
    }
    EXPECT_EQ(states.front(), 0);
    EXPECT_EQ(states.back(), 2);
    EXPECT_EQ(blast.state, 3);
    EXPECT_EQ(updates, 10);
    EXPECT_NEAR(blast.getPosition().x1, -100, 1e-3);  // swept half a turn
}

// Even with a duration of 1, update keeps returning true. onHit(0) still adds one blow spark.
TEST(EnemyAttacks, MissileBodyLivesUntilItsOwnerLetsGo) {
    Attack_MissileAttack body;
    body.hitParams.duration = 1;
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(body.update());
    body.onHit(0);
    EXPECT_EQ(countOf<Effect_Blow>(body.hitEffects), 1);
    Attack_NoseBleed spray;
    EXPECT_TRUE(spray.draw());
}
