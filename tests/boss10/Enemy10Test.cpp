// The rival over scripted chance: his appearance, the choice by ring and roll, the walk, the chains of
// the close combo and the impact, the timing and hits of each attack, the warp's destination, the
// machine gun's shots and arm, the reactions to damage, the defeat and the scripted arrival.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Boss10TestSupport.h"
#include "core/Angles.h"
#include "combat/ShotAttack.h"
#include "effects/EffectsOfBosses.h"
#include "effects/EffectsOfEvents.h"
#include "enemies/EnemyFactory.h"

namespace {

using Action = EnemyActionOf<Enemy10>;

// The actions the rival ran, each listed once when it takes over, until `last` takes over (or the
// update limit is reached). `landed(n)` tells whether the n-th attack he makes (from 0) is to land.
template <typename Landed> std::vector<Action> actionsUntil(Enemy10& b, Action last, Landed landed, int limit = 2000) {
    // Starts the list with the action running on entry, so the first entry is the one `setOn` or
    // the previous updates left him in; the loop stops as soon as `last` is recorded or after
    // `limit` updates.
    std::vector<Action> seen{b.currentAction};
    int made = 0;
    for (int i = 0; i < limit && seen.back() != last; ++i) {
        // Attacks added by this one update are those from index `before` on; counting them lets
        // `made` number every attack of the whole run from 0.
        const size_t before = b.attacks.size();
        b.update();
        for (size_t k = before; k < b.attacks.size(); ++k, ++made) {
            // A landing is marked by pushing an empty rectangle into the newest attack's contacts;
            // `landed` is asked once per new attack, in the order they appear.
            if (landed(made)) b.attacks.back()->contacts.push_back(FloatRect{});
        }
        // Only changes are recorded, so an action running many frames appears once, but one that
        // returns after another (stand, warp, stand) appears each time.
        if (b.currentAction != seen.back()) seen.push_back(b.currentAction);
    }
    return seen;
}

// Updates while the action runs; how many.
int updatesWhile(Enemy10& b, Action action, int limit = 2000) {
    // The count includes the update that ends the action; if it is already over on entry the
    // result is 0, and if it never ends the result is `limit`.
    int n = 0;
    while (b.currentAction == action && n < limit) {
        b.update();
        n += 1;
    }
    return n;
}

// For example kPi / 2 gives 90.
double degrees(double radians) { return radians * 180 / kPi; }

// Keeps only the machine gun's shots, in the order they sit in `attacks`; every other kind of
// attack fails the cast and is skipped.
std::vector<ShotAttack_TakeshiLMG*> shotsOf(const Enemy10& b) {
    std::vector<ShotAttack_TakeshiLMG*> shots;
    for (Attack* a : b.attacks) {
        if (auto* s = dynamic_cast<ShotAttack_TakeshiLMG*>(a)) shots.push_back(s);
    }
    return shots;
}

}  // namespace

class Enemy10Test : public RivalFixture {};

TEST_F(Enemy10Test, ComesFromTheFactoryHiddenAndWaitsOutItsSpawnDelayBeforeChoosing) {
    // Enemy id 9 gives an Enemy10 at x 300, y 700.
    std::unique_ptr<Enemy> made(makeEnemyOfId(9, 300, 700));
    auto* b = dynamic_cast<Enemy10*>(made.get());
    // ASSERT stops here if the factory built another kind, so the later dereferences never see
    // null.
    ASSERT_NE(b, nullptr);
    b->setTargets(&players);
    EXPECT_EQ(b->getType(), KindEnemy10);
    EXPECT_EQ(b->aiState, Enemy10::Busy);
    EXPECT_EQ(b->motionTimer, 5);
    EXPECT_EQ(b->maxLife, 500);
    EXPECT_FLOAT_EQ(b->getPosition().x1, 300);
    // Each handle must be non-negative.
    for (int handle : {b->standImages[6], b->walkImages[5], b->attack01Images[8], b->attack02Images[7],
                       b->attack03Images[7], b->wingImages[0]}) {
        EXPECT_GE(handle, 0);
    }

    // A non-zero velocity lets the later check show that the spawn resets x speed to 0.
    b->setVelocity(FloatRect{3, 3, 3, 3});
    // The first update starts the spawn: hidden, 30 frames of invincibility and a motion timer of
    // 40.
    b->update();
    EXPECT_EQ(b->noDraw, 1);
    EXPECT_EQ(b->invincibleTimer, 30);
    EXPECT_EQ(b->motionTimer, 40);  // "EnemyAll_SpawnDelay"
    EXPECT_EQ(b->image, b->standImages[0]);
    EXPECT_TRUE(b->effects.empty());  // no spawn effect of its own
    // The count starts at 1 for the update above, so 21 means he becomes visible on the 21st
    // update.
    int shownAt = 1;
    while (b->noDraw && shownAt < 100) {
        b->update();
        shownAt += 1;
    }
    EXPECT_EQ(shownAt, 21);  // from phase frame 20
    EXPECT_FLOAT_EQ(b->getVelocity().x1, 0);
    // He chooses on update 41, the first update plus the 40 of the spawn delay.
    int choseAt = shownAt;
    while (b->currentAction == &Enemy10::spawnAction && choseAt < 100) {
        b->update();
        choseAt += 1;
    }
    EXPECT_EQ(choseAt, 41);
    EXPECT_TRUE(b->currentAction == &Enemy10::stand);
}

TEST_F(Enemy10Test, ChoosesByRingAndRollAndTakesTheChoiceOnTheNextFrame) {
    // `distance` is added to the player's x of 1000, so a negative value puts him on the player's
    // left; `roll` and `secondRoll` are the first two scripted rolls, and a third of 1 follows.
    struct Case {
        float distance;
        int roll, secondRoll;
        Action action;
        int8_t state, chain;
    };
    // Rings at 200, 400 and 800 pixels.
    const Case cases[] = {
        {100, 2999, 0, &Enemy10::attackAction, Enemy10::Busy, Enemy10::CloseCombo},
        {-100, 0, 2, &Enemy10::attackAction, Enemy10::Busy, Enemy10::CloseCombo},
        {100, 0, 3, &Enemy10::warp, Enemy10::Busy, Enemy10::WarpThenImpact},
        {100, 0, 4, &Enemy10::warp, Enemy10::Busy, Enemy10::WarpThenImpact},
        {300, 49, 0, &Enemy10::walk, Enemy10::Busy, 0},
        {-300, 50, 1, &Enemy10::warp, Enemy10::Busy, Enemy10::WarpThenGun},
        {300, 99, 2, &Enemy10::warp, Enemy10::Busy, Enemy10::WarpThenImpact},
        {300, 100, 3000, &Enemy10::stand, Enemy10::Choose, 0},
        {600, 19, 0, &Enemy10::walk, Enemy10::Busy, 0},
        {600, 20, 0, &Enemy10::warp, Enemy10::Busy, Enemy10::WarpThenGun},
        {-600, 99, 1, &Enemy10::attack05, Enemy10::Busy, Enemy10::DashSlash},
        {600, 100, 3000, &Enemy10::stand, Enemy10::Choose, 0},
        {900, 0, 0, &Enemy10::stand, Enemy10::Choose, 0},
    };
    // Each case builds a fresh rival, so no state carries between rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", rolls " << c.roll << " " << c.secondRoll);
        putPlayer(1000, 800, 1);
        auto b = readyRival(1000 + c.distance);
        // In the first ring the expected action follows the second roll only: 0 and 2 give the
        // combo, 3 and 4 the warp to the impact, whether the first roll is 0 or 2999. Farther out
        // the first roll picks between walk, warp and staying.
        script({c.roll, c.secondRoll, 1});
        b->update();
        // The first update after he is ready leaves him standing; the chosen action only takes
        // over on the second.
        EXPECT_TRUE(b->currentAction == &Enemy10::stand);  // the choice waits a frame
        b->update();
        EXPECT_TRUE(b->currentAction == c.action);
        EXPECT_EQ(b->aiState, c.state);
        EXPECT_EQ(b->followUpKind, c.chain);
    }

    // Beyond the third ring no roll moves him, however low.
    putPlayer(500, 800, 1);
    // 900 pixels from the player at 500, beyond the 800 ring.
    auto b = readyRival(1400);
    // 400 zero rolls, the lowest possible, one for each update below.
    script(std::vector<int>(400, 0));
    for (int i = 0; i < 400; ++i) {
        b->update();
        ASSERT_TRUE(b->currentAction == &Enemy10::stand) << "update " << i;
        ASSERT_EQ(b->aiState, Enemy10::Choose);
    }
}

TEST_F(Enemy10Test, WalkLastsItsRolledLengthUnlessThePlayerComesIntoTheFirstRing) {
    // The walk lasts the second roll plus 60 updates: roll 0 gives 60, roll 240 gives 300.
    for (int lengthRoll : {0, 240}) {
        auto b = readyRival(800);  // second ring, the player to his left
        script({0, lengthRoll});
        b->update();
        b->update();
        ASSERT_TRUE(b->currentAction == &Enemy10::walk);
        EXPECT_EQ(updatesWhile(*b, &Enemy10::walk), lengthRoll + 60);
        EXPECT_TRUE(b->currentAction == &Enemy10::stand);
        // Facing 0 here is toward the player on his left, matching the -6 held speed.
        EXPECT_EQ(b->facing, 0);
        EXPECT_FLOAT_EQ(b->getVelocity().x1, -6);  // held at the maximum speed
    }

    auto b = readyRival(800);
    script({0, 240});
    b->update();
    b->update();
    // Twelve updates into the walk, well short of its 300.
    for (int i = 0; i < 10; ++i) b->update();
    // Moving the player into the first ring must end the walk early.
    putPlayer(650, 800, 1);  // within 200 of him
    b->update();
    // The walk's cool-down is cleared on the update that sees the player close.
    EXPECT_EQ(b->coolDown, 0);
    b->update();  // the walk ends and the choice sees the first ring
    EXPECT_TRUE(b->currentAction == &Enemy10::stand);
    EXPECT_EQ(b->aiState, Enemy10::NearChoice);
}

TEST_F(Enemy10Test, CloseComboGoesOnOnlyWhileItsCutsLand) {
    struct Case {
        int cutsLanded;
        std::vector<Action> actions;
    };
    // Each landed cut adds one step: none stops after the first cut, one adds the second, two run
    // the third cut, a warp and the impact.
    const Case cases[] = {
        {0, {&Enemy10::attackAction, &Enemy10::stand}},
        {1, {&Enemy10::attackAction, &Enemy10::attack02, &Enemy10::stand}},
        {2,
         {&Enemy10::attackAction, &Enemy10::attack02, &Enemy10::attack03, &Enemy10::warp, &Enemy10::attack06,
          &Enemy10::stand}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutsLanded);
        auto b = readyRival(600);
        // Rival at 600 and player at 500 put him in the first ring; second roll 0 picks the combo
        // and the third roll the first cut's form.
        script({0, 0, 1});
        b->update();
        b->update();
        ASSERT_TRUE(b->currentAction == &Enemy10::attackAction);
        // The lambda lands the first `cutsLanded` attacks he makes and none after.
        const auto seen = actionsUntil(*b, &Enemy10::stand, [&](int n) { return n < c.cutsLanded; });
        EXPECT_TRUE(seen == c.actions) << "actions run: " << seen.size();
        // The chain step is back at 0 whichever way the chain ended.
        EXPECT_EQ(b->comboStep, 0);
        if (c.cutsLanded == 2) {  // the third cut, the impact's falling and landing hits, none tested for landing
            // Five attacks: three cuts, the impact's falling hit and its landing hit, the last
            // being the landing.
            ASSERT_EQ(b->attacks.size(), 5u);
            EXPECT_EQ(b->attacks.back()->hitParams.attackId, 1107);
        }
    }
}

TEST_F(Enemy10Test, FirstCutStrikesAfterItsShortOrLongFormWithItsHit) {
    struct Case {
        int formRoll;
        float playerMovesTo;
        int updatesToStrike;
        float strikeX;
        int moveLength;
    };
    // The long form (roll 0) pauses "e10_attack01_1" + "e10_attack01_3" frames and turns again.
    const Case cases[] = {{1, 700, 6, 560, 40}, {2, 700, 6, 560, 40}, {0, 700, 14, 640, 47}, {0, 400, 14, 560, 47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form roll " << c.formRoll << ", player to " << c.playerMovesTo);
        putPlayer(500, 800, 1);
        auto b = readyRival(600);
        script({0, 0, c.formRoll});
        b->update();
        b->update();
        ASSERT_TRUE(b->currentAction == &Enemy10::attackAction);
        EXPECT_EQ(b->facing, 0);
        EXPECT_EQ(b->criticalTimer, 11);
        // The first frame of the cut; the player is moved only after it, so only a turn taken
        // later can follow him.
        b->update();
        EXPECT_EQ(b->image, b->attack01Images[1]);
        putPlayer(c.playerMovesTo, 800, 0);
        // `updatesUntilAHit` starts after the update above, hence the +1.
        EXPECT_EQ(updatesUntilAHit(*b) + 1, c.updatesToStrike);
        EXPECT_EQ(b->image, b->attack01Images[2]);
        Attack& cut = *b->attacks.back();
        EXPECT_FLOAT_EQ(cut.getPosition().x1, c.strikeX);
        EXPECT_FLOAT_EQ(cut.getPosition().y1, 780);
        EXPECT_EQ(cut.hitParams.attackId, 1101);
        EXPECT_EQ(cut.hitParams.hitGroup, 1);
        EXPECT_EQ(cut.hitParams.damage, 8);
        EXPECT_EQ(cut.hitParams.affiliationTime, 25);
        EXPECT_EQ(cut.hitParams.duration, 6);
        // The blow points the way the cut went: x 560 is left of his 600, so -5.
        EXPECT_FLOAT_EQ(cut.hitParams.blow.x1, c.strikeX < 600 ? -5 : 5);
        // Adds the choosing update, the updates to the strike and the rest of the move less the
        // update that ends it; for the short form 1 + 6 + 34 - 1 gives 40.
        EXPECT_EQ(1 + c.updatesToStrike + updatesWhile(*b, &Enemy10::attackAction) - 1, c.moveLength);
    }
}

TEST_F(Enemy10Test, ComboLatchTakesALandingThatComesLateAndDropsWhileNoneHas) {
    auto b = readyRival(600);
    // Puts him straight into the first cut with the close combo chain, skipping the choice.
    setOn(*b, &Enemy10::attackAction, Enemy10::CloseCombo);
    script({1});
    // Roll 1 gives the short form.
    updatesUntilAHit(*b);
    // The cut is out but has no contact yet, so the step stays 0.
    b->update();  // the first latch frame: nothing landed
    EXPECT_EQ(b->comboStep, 0);
    // A landing one frame late is still taken.
    land(*b->attacks.back());
    b->update();
    EXPECT_EQ(b->comboStep, 1);
    // Once latched, losing the contact does not undo the step.
    b->attacks.back()->contacts.clear();  // stays latched
    b->update();
    EXPECT_EQ(b->comboStep, 1);

    // With the step latched the move hands over to the second cut rather than to standing.
    updatesWhile(*b, &Enemy10::attackAction);
    ASSERT_TRUE(b->currentAction == &Enemy10::attack02);
    EXPECT_EQ(b->comboStep, 1);
    updatesUntilAHit(*b);
    EXPECT_EQ(b->attacks.back()->hitParams.attackId, 1102);
    b->update();
    // The second cut has to land on its own too; the first cut's latch alone does not raise the
    // step to 2.
    EXPECT_EQ(b->comboStep, 0);  // not yet landed on the first latch frame
    land(*b->attacks.back());
    b->update();
    EXPECT_EQ(b->comboStep, 2);
}

TEST_F(Enemy10Test, DashSlashStrikesTheFrameAfterThePlayerComesInRangeOrAtTheEndOfTheDash) {
    struct Case {
        // The player is moved to x 850 just before this update.
        int playerInRangeAt;  // update on which the player stands within range; 0: never
        int strikeAt;
    };
    // Wind-up 1, hold 6, sound 1, then up to 12 dash frames (updates 9 to 20).
    const Case cases[] = {{0, 21}, {9, 10}, {15, 16}, {20, 21}, {3, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerInRangeAt);
        putPlayer(500, 800, 1);
        auto b = readyRival(900);
        setOn(*b, &Enemy10::attack05, Enemy10::DashSlash);
        int n = 0;
        while (b->attacks.empty() && n < 100) {
            n += 1;
            if (n == c.playerInRangeAt) putPlayer(850, 800, 1);
            b->update();
            // Every dash update before the strike holds velocity (-10, -1).
            if (n >= 9 && b->attacks.empty()) {
                EXPECT_FLOAT_EQ(b->getVelocity().x1, -10);
                EXPECT_FLOAT_EQ(b->getVelocity().y1, -1);
            }
        }
        EXPECT_EQ(n, c.strikeAt);
        EXPECT_FLOAT_EQ(b->getVelocity().x1, 0);
        // The recovery always restarts at 20, however much of the dash was left.
        EXPECT_EQ(b->motionTimer, 20);  // the recovery, whatever was left of the Delay
        Attack& cut = *b->attacks.back();
        EXPECT_EQ(cut.hitParams.attackId, 1105);
        EXPECT_EQ(cut.hitParams.hitGroup, 2);
        // The cut appears at x 860 in every case.
        EXPECT_FLOAT_EQ(cut.getPosition().x1, 860);
        // Then 20 updates of recovery end the move.
        EXPECT_EQ(updatesWhile(*b, &Enemy10::attack05), 20);
    }
}

TEST_F(Enemy10Test, ImpactLeapsWithARidingHitAndLandsOnlyOnTheGround) {
    struct Case {
        int groundAt;  // update on which he touches the ground; 0: never
    };
    // Wind-up 1, hold 4, leap on update 6, landing window of 30 updates (7 to 36).
    for (const Case c : {Case{7}, Case{20}, Case{36}, Case{0}}) {
        SCOPED_TRACE(c.groundAt);
        auto b = readyRival(600);
        // He starts in the air, so he lands only when the loop below sets `onGround`.
        b->onGround = 0;
        setOn(*b, &Enemy10::attack06, Enemy10::WarpThenImpact);
        // The leap and its falling hit come on update 6.
        EXPECT_EQ(updatesUntilAHit(*b), 6);
        EXPECT_FLOAT_EQ(b->getVelocity().x1, 3);  // not mirrored although he faces left
        EXPECT_FLOAT_EQ(b->getVelocity().y1, -6);
        Attack& falling = *b->attacks.back();
        // The falling hit is attached to him, as the landing hit below is.
        EXPECT_EQ(falling.attached, 1);
        EXPECT_EQ(falling.hitParams.attackId, 1106);
        EXPECT_EQ(falling.hitParams.hitGroup, 1);
        int n = 6;
        // Runs until the landing hit appears, the move ends, or 60 updates pass.
        while (b->attacks.size() == 1 && n < 60 && b->currentAction == &Enemy10::attack06) {
            n += 1;
            // Ground is set just before update `n`, so the landing shows on that same update.
            if (n == c.groundAt) b->onGround = 1;
            b->update();
        }
        // Without ground the landing hit never appears and the falling hit keeps its duration of
        // 6.
        if (c.groundAt == 0) {
            EXPECT_EQ(b->attacks.size(), 1u);
            EXPECT_EQ(falling.hitParams.duration, 6);
            // 30 window updates from 7 to 36, the hold of 7 and the ending step give 44, plus the
            // update where the choice takes over.
            EXPECT_EQ(n, 44 + 1);  // window, hold 7, the step that ends the move, then the choice
            continue;
        }
        EXPECT_EQ(n, c.groundAt);
        ASSERT_EQ(b->attacks.size(), 2u);
        // Landing ends the falling hit by zeroing its duration on the same frame.
        EXPECT_EQ(falling.hitParams.duration, 0);  // ended on the landing frame
        const Attack& landing = *b->attacks.back();
        EXPECT_EQ(landing.hitParams.attackId, 1107);
        EXPECT_EQ(landing.hitParams.hitGroup, 2);
        EXPECT_EQ(landing.attached, 1);
        EXPECT_EQ(updatesWhile(*b, &Enemy10::attack06), 7 + 1 + 1);  // hold, motion timer to 0, then the choice
    }
}

TEST_F(Enemy10Test, ImpactWarpsAndFallsAgainWhileItsRollIsZero) {
    struct Case {
        int impactRand;
        std::vector<int> rolls;
        std::vector<Action> actions;
    };
    const Case cases[] = {
        {3, {1}, {&Enemy10::attack06, &Enemy10::stand}},
        {3, {0, 3}, {&Enemy10::attack06, &Enemy10::warp, &Enemy10::attack06, &Enemy10::stand}},
        {3,
         {0, 0, 2},
         {&Enemy10::attack06, &Enemy10::warp, &Enemy10::attack06, &Enemy10::warp, &Enemy10::attack06, &Enemy10::stand}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rolls.size());
        // The key is set for this case only and restored when `rand` goes out of scope.
        ScopedProperties rand{enemyProperties, {{"Enemy10_Attack_Impact_Rand", c.impactRand}}};
        auto b = readyRival(600);
        b->aiState = Enemy10::Busy;
        b->followUpKind = Enemy10::WarpThenImpact;
        // Step 1 is the state a warp of this chain leaves, so the next update starts the impact
        // directly.
        b->comboStep = 1;  // as the warp leaves it
        script(c.rolls);
        b->update();
        ASSERT_TRUE(b->currentAction == &Enemy10::attack06);
        // Nothing lands; the chain here depends only on the rolls.
        const auto seen = actionsUntil(*b, &Enemy10::stand, [](int) { return false; });
        EXPECT_TRUE(seen == c.actions) << "actions run: " << seen.size();
    }
    // With the key at 0 the roll is always 0: it keeps falling.
    ScopedProperties never{enemyProperties, {{"Enemy10_Attack_Impact_Rand", 0}}};
    auto b = readyRival(600);
    setOn(*b, &Enemy10::warp, Enemy10::WarpThenImpact);
    int impacts = 0;
    for (int i = 0; i < 3000; ++i) {
        const Action before = b->currentAction;
        b->update();
        // Counts each entry into the impact, not each frame of it.
        impacts += b->currentAction == &Enemy10::attack06 && before != &Enemy10::attack06;
        // Not one of the 3000 updates may reach standing.
        ASSERT_TRUE(b->currentAction != &Enemy10::stand);
    }
    EXPECT_GE(impacts, 10);
}

TEST_F(Enemy10Test, WarpGoesWhereItsChainNeedsAndRaisesTheChainStep) {
    struct Case {
        int8_t chain, stepBefore;
        float playerX, playerY;
        float toX, toY;
        int8_t stepAfter;
    };
    // Closing the combo, the destination is 300 above the player and the step is unchanged; the
    // impact chain also goes 250 up, but y is clamped at 200 (450 - 250 = 200 here); the gun chain
    // picks one of two fixed points by the player's x against 600; any other chain takes point 1.
    const Case cases[] = {
        {Enemy10::CloseCombo, 4, 500, 800, 500, 500, 4},      // above the player, the chain step kept
        {Enemy10::WarpThenImpact, 0, 700, 450, 700, 200, 1},  // never higher than y 200
        {Enemy10::WarpThenGun, 0, 601, 800, 250, 500, 1},     // right of the threshold: point 1
        {Enemy10::WarpThenGun, 0, 600, 800, 950, 520, 1},     // at it: point 2
        {Enemy10::DashSlash, 0, 100, 800, 250, 500, 1},       // any other chain: point 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chain " << int(c.chain) << " player " << c.playerX << ", " << c.playerY);
        putPlayer(c.playerX, c.playerY, 1);
        auto b = readyRival(900);
        setOn(*b, &Enemy10::warp, c.chain, c.stepBefore);
        // The warp keeps whatever picture he had.
        const int32_t picture = b->image;
        // The first update only plans: he stays at 900, gets 10 frames of motion and 25 of super
        // armour, and a vanishing warp effect is added.
        b->update();
        EXPECT_FLOAT_EQ(b->getPosition().x1, 900);
        EXPECT_EQ(b->motionTimer, 10);
        EXPECT_EQ(b->superArmorTimer, 25);
        EXPECT_FLOAT_EQ(b->warpTarget.x1, c.toX);
        EXPECT_FLOAT_EQ(b->warpTarget.y1, c.toY);
        ASSERT_EQ(countOf<Effect_TakeshiWarp>(b->effects), 1);
        EXPECT_EQ(static_cast<Effect_TakeshiWarp*>(b->effects.back())->appearing, 0);
        // The second update moves him to the target, raises the step (except for the close combo)
        // and adds an appearing effect.
        b->update();
        EXPECT_FLOAT_EQ(b->getPosition().x1, c.toX);
        EXPECT_FLOAT_EQ(b->getPosition().y1, c.toY);
        EXPECT_EQ(b->comboStep, c.stepAfter);
        ASSERT_EQ(countOf<Effect_TakeshiWarp>(b->effects), 2);
        EXPECT_EQ(static_cast<Effect_TakeshiWarp*>(b->effects.back())->appearing, 1);
        EXPECT_EQ(b->image, picture);
        if (c.chain != Enemy10::DashSlash) {
            // Nine more updates finish the warp.
            EXPECT_EQ(updatesWhile(*b, &Enemy10::warp), 9);
        }
    }
}

TEST_F(Enemy10Test, GunArmStartsByRollAndFacing) {
    struct Case {
        float playerX;
        int roll;
        uint8_t facing, sweepDown;
        double startDegrees;
    };
    // Facing right, roll 0 starts the arm at 30 degrees sweeping down and roll 1 at -20 sweeping
    // up; facing left the angles mirror to 150 (180 - 30) and 200 (180 + 20).
    const Case cases[] = {{700, 0, 1, 1, 30}, {700, 1, 1, 0, -20}, {500, 0, 0, 1, 150}, {500, 1, 0, 0, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.playerX << " roll " << c.roll);
        putPlayer(c.playerX, 800, 1);
        auto b = readyRival(600);
        setOn(*b, &Enemy10::attack04, Enemy10::WarpThenGun);
        script({c.roll});
        // The first update turns him, sets the sweep and aim, installs the arm drawing, and sets a
        // motion timer of 100 and a critical window of 14.
        b->update();
        EXPECT_EQ(b->facing, c.facing);
        EXPECT_EQ(b->sweepDown, c.sweepDown);
        EXPECT_NEAR(degrees(b->aimAngle), c.startDegrees, 1e-3);
        EXPECT_TRUE(b->drawHook == &Enemy10::drawAttack04);
        EXPECT_EQ(b->motionTimer, 100);
        EXPECT_EQ(b->criticalTimer, 14);
        EXPECT_EQ(b->image, b->attack02Images[1]);
        // The sweep turns up the screen from "down" and down from "up", whichever way he faces.
        for (int i = 0; i < 7; ++i) b->update();
        const double turned = degrees(b->aimAngle) - c.startDegrees;
        // Facing right the sign is flipped so both facings measure the same upward turn.
        const double upward = c.facing ? -turned : turned;
        EXPECT_NEAR(upward, c.sweepDown ? 2 : -2, 1e-3);
    }
}

TEST_F(Enemy10Test, GunFiresOnItsRateFromTheMuzzleWithAlternatingFlashesThenPutsTheArmAway) {
    // The gun chain with roll 0 from the left-facing start of 150 degrees.
    auto b = readyRival(600);  // the player at 500: he faces left
    setOn(*b, &Enemy10::attack04, Enemy10::WarpThenGun);
    script({0});
    std::vector<int> shotAt, flashes;
    for (int n = 1; n <= 18; ++n) {
        const size_t before = b->attacks.size();
        b->update();
        if (b->attacks.size() > before) {
            shotAt.push_back(n);
            flashes.push_back(b->muzzleFlash);
        } else if (n > 1 && n < 18) {
            EXPECT_EQ(b->muzzleFlash, 0) << n;
        }
    }
    // Wind-up, 5 frames of aim, the sound, then step frames 0, 3, 6 and 9 of the firing step.
    EXPECT_EQ(shotAt, (std::vector<int>{8, 11, 14, 17}));
    EXPECT_EQ(flashes, (std::vector<int>{1, 2, 1, 2}));
    const auto shots = shotsOf(*b);
    ASSERT_EQ(shots.size(), 4u);
    // The aim rises 2 degrees per update, 6 between shots: 152, 158, 164, 170.
    const double expectedDegrees[] = {152, 158, 164, 170};
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(degrees(shots[i]->angle), expectedDegrees[i], 1e-3);
    // The first muzzle: shoulder (610, 750), 6 across and 100 along the barrel at 152 degrees.
    EXPECT_NEAR(shots[0]->getPosition().x1, 610 - 6 * std::cos(kPi * 62 / 180) - 100 * std::cos(kPi * 28 / 180), 0.01);
    EXPECT_NEAR(shots[0]->getPosition().y1, 750 - 6 * std::sin(kPi * 62 / 180) + 100 * std::sin(kPi * 28 / 180), 0.01);
    const HitParams& hit = shots[0]->hitParams;
    EXPECT_EQ(hit.attackId, 1104);
    EXPECT_EQ(hit.hitGroup, 6);
    EXPECT_EQ(hit.damage, 3);
    EXPECT_EQ(hit.duration, 40);
    EXPECT_EQ(hit.affiliationTime, 25);
    EXPECT_FLOAT_EQ(hit.blow.x1, -5);
    // After the fourth shot the arm is put away and the motion timer is 0.
    EXPECT_TRUE(b->drawHook == &Enemy10::drawNothing);  // put away by the last step
    EXPECT_EQ(b->motionTimer, 0);
    // One more update returns him to standing; the four shots stay in `attacks`.
    b->update();
    EXPECT_TRUE(b->currentAction == &Enemy10::stand);
    EXPECT_EQ(shotsOf(*b).size(), 4u);
}

TEST_F(Enemy10Test, GunTracksThePlayerFromTheFrameAfterAnyOwnHitLands) {
    auto b = readyRival(600);
    setOn(*b, &Enemy10::attack04, Enemy10::WarpThenGun);
    script({0});
    // Up to the first shot nothing has landed, so he is not locked on.
    updatesUntilAHit(*b);
    EXPECT_EQ(b->lockedOn, 0);
    // The landing is seen by the next update, whichever of his attacks it is on.
    land(*b->attacks.front());  // any own attack will do
    putPlayer(450, 700, 1);
    // The player is moved first so the lock aims at the new spot.
    b->update();
    EXPECT_EQ(b->lockedOn, 1);
    // Aimed from his own x at shoulder height: atan2(700 - 750, 450 - 600).
    EXPECT_NEAR(b->aimAngle, std::atan2(-50.0, -150.0), 1e-6);
    updatesUntilAHit(*b);
    // The next shot leaves at the tracked angle.
    EXPECT_NEAR(shotsOf(*b).back()->angle, std::atan2(-50.0, -150.0), 1e-6);
}

TEST_F(Enemy10Test, GunRateBelowOneFiresEveryFrameInsteadOfDividingByIt) {
    // A rate of 0 or a negative rate would otherwise be a divisor.
    for (int rate : {0, -3}) {
        SCOPED_TRACE(rate);
        ScopedProperties bad{enemyAttackProperties, {{"e10_attack04_AttackRapid", rate}}};
        auto b = readyRival(600);
        setOn(*b, &Enemy10::attack04, Enemy10::WarpThenGun);
        script({0});
        for (int n = 0; n < 18; ++n) b->update();
        // Ten shots in 18 updates: one each update from 8 to 17.
        EXPECT_EQ(shotsOf(*b).size(), 10u);
    }
}

TEST_F(Enemy10Test, StunCancelsTheChainAndPutsTheGunArmAwayAtOnce) {
    auto b = readyRival(600);
    setOn(*b, &Enemy10::attack04, Enemy10::WarpThenGun);
    script({0});
    // Ten updates give shots on updates 8 and 11 of the normal rate... ten updates cover the shot
    // on update 8.
    for (int n = 0; n < 10; ++n) b->update();
    const size_t shots = shotsOf(*b).size();
    ASSERT_GT(shots, 0u);
    // A non-zero step shows the stun clears it.
    b->comboStep = 3;
    // The gun's critical window of 14 is still open, so the hit is critical.
    EXPECT_EQ(b->receiveHit(playerHit(1, 99)), HitCritical);  // inside the gun's critical window
    EXPECT_TRUE(b->currentAction == &Enemy10::stunAction);
    EXPECT_TRUE(b->drawHook == &Enemy10::drawNothing);
    EXPECT_EQ(b->comboStep, 0);
    EXPECT_EQ(b->aiState, Enemy10::Busy);
    b->update();
    EXPECT_EQ(b->image, b->standImages[4]);
    // Shots already out are neither removed nor added to by the stun.
    EXPECT_EQ(shotsOf(*b).size(), shots);                       // the flying shots fly on
    // The stun lasts 20 updates, including the one checked above.
    EXPECT_EQ(updatesWhile(*b, &Enemy10::stunAction) + 1, 20);  // the hit's stun
    EXPECT_TRUE(b->currentAction == &Enemy10::stand);

    // Under the warp's super armour the same hit leaves the move running.
    setOn(*b, &Enemy10::warp, Enemy10::WarpThenGun);
    b->update();
    // The hit is taken but does not interrupt the warp.
    EXPECT_EQ(b->receiveHit(playerHit(1, 99, 5, -3, 51)), HitTaken);
    EXPECT_TRUE(b->currentAction == &Enemy10::warp);
}

TEST_F(Enemy10Test, DefeatSignalsAtOnceThenHoldsHidesShowsWingsAndRisesWithoutEverLeaving) {
    auto b = readyRival(600);
    setOn(*b, &Enemy10::attack05, Enemy10::DashSlash);
    b->update();
    // Damage far above the 500 life defeats him at once.
    EXPECT_NE(b->receiveHit(playerHit(10000, 0)), HitRefused);
    EXPECT_EQ(b->dying, 1);
    EXPECT_EQ(b->motionTimer, 60);
    // The defeat signal is raised by the next update, not by the hit itself.
    EXPECT_EQ(b->getEventSignal(), 0);  // not before the next update

    int firstHidden = 0, lastHidden = 0, heartsAt = 0, wingsAt = 0, riseAt = 0;
    for (int n = 1; n <= 8700; ++n) {
        // `update` returns false on every one of the 8700 updates, so he is never removed.
        ASSERT_FALSE(b->update()) << n;
        if (n == 1) {
            EXPECT_EQ(b->getEventSignal(), Enemy10::kSignalDefeated);
            EXPECT_EQ(b->image, b->attack03Images[7]);
            EXPECT_EQ(b->motionTimer, 60000);
            // Cleared here once; a second raise would show in the check after the loop.
            b->setEventSignal(0);  // as the scripts' trigger clears it
        }
        if (n == 5000) {
            // While dying further hits are refused.
            EXPECT_EQ(b->receiveHit(playerHit(10, 10)), HitRefused);
        }
        if (b->noDraw && !firstHidden) firstHidden = n;
        if (b->noDraw) lastHidden = n;
        if (!heartsAt && countOf<Effect_PrayHeart_InComing>(b->effects) == 1) heartsAt = n;
        if (!wingsAt && b->image == b->wingImages[0]) wingsAt = n;
        // The rise is the first update with y speed -20.
        if (!riseAt && b->getVelocity().y1 == -20) riseAt = n;
    }
    EXPECT_EQ(firstHidden, 1022);
    EXPECT_EQ(lastHidden, 5431);
    EXPECT_EQ(heartsAt, 5552);
    EXPECT_EQ(wingsAt, 5825);
    EXPECT_EQ(riseAt, 8587);
    EXPECT_EQ(b->image, b->attack03Images[6]);
    EXPECT_EQ(b->noGravityTimer, 999);
    // Still 0 after the clear at update 1: the signal was raised only once.
    EXPECT_EQ(b->getEventSignal(), 0);  // raised once
    EXPECT_EQ(b->dead, 0);
    EXPECT_TRUE(b->currentAction == &Enemy10::deathAction);
}

TEST_F(Enemy10Test, ArrivalOnAnyCodeHidesHimAndBringsTheDescentThirtyOneUpdatesLater) {
    // Every code tried, including 0 and a negative one, starts the arrival.
    for (int code : {10, 0, 20, -7}) {
        SCOPED_TRACE(code);
        std::unique_ptr<Enemy> made(makeEnemyOfId(9, 650, 500));
        auto& b = static_cast<Enemy10&>(*made);
        b.setTargets(&players);
        // One update first, so the event interrupts a rival that has already begun his spawn.
        b.update();
        b.runEventMethod(code);
        EXPECT_TRUE(b.currentAction == &Enemy10::adventEvent);
        b.update();
        EXPECT_EQ(b.noDraw, 1);
        // The first arrival update hides him and sets a motion timer of 6000.
        EXPECT_EQ(b.motionTimer, 6000);
        int n = 0;
        while (countOf<Effect_TakeshiAdvent>(b.effects) == 0 && n < 100) {
            b.update();
            n += 1;
        }
        // The descent effect appears 31 updates later.
        EXPECT_EQ(n, 31);
        for (int i = 0; i < 500; ++i) b.update();
        // 500 more updates add no second effect, and he stays hidden in the arrival.
        EXPECT_EQ(countOf<Effect_TakeshiAdvent>(b.effects), 1);
        EXPECT_TRUE(b.currentAction == &Enemy10::adventEvent);  // the selection waits on its lock
        EXPECT_EQ(b.noDraw, 1);
    }
}
