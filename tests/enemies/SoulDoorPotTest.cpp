// Soul orbs (launch, homing, pickup, split), stage doors (touch, linger) and pots (stun, breaking).
#include <cmath>
#include <numbers>
#include <vector>

#include "EnemyTestSupport.h"
#include "MiniBattle.h"
#include "effects/EffectsOfGround.h"
#include "effects/EffectsOfHits.h"
#include "combat/EnemyAttacks.h"
#include "enemies/EnemySoul.h"
#include "enemies/Enemy_Pot.h"
#include "enemies/StageDoor.h"

// The amount given to the constructor, 7 here, comes back as the touch's damage with givesSoul set
// to 1. The 9999 timers, the zero stageCollision, the hit group and the attack id are the values
// the orb is expected to carry from birth.
TEST_F(EnemyFixture, SoulCarriesItsAmountInAnAttachedTouch) {
    auto soul = make<EnemySoul>(7, pointAt(600, 500));
    EXPECT_EQ(soul->getType(), KindEnemySoul);
    EXPECT_EQ(soul->invincibleTimer, 9999);
    EXPECT_EQ(soul->noGravityTimer, 9999);
    EXPECT_EQ(soul->stageCollision, 0);
    ASSERT_EQ(soul->attacks.size(), 1u);
    auto* touch = dynamic_cast<Attack_EnemySoul*>(soul->attacks.front());
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->hitParams.damage, 7);
    EXPECT_EQ(touch->hitParams.givesSoul, 1);
    EXPECT_EQ(touch->hitParams.hitGroup, 100);
    EXPECT_EQ(touch->hitParams.attackId, 1900);
    soul->setPosition(pointAt(650, 520));
    // The touch box tracks the orb's position: around (650, 520) it spans 634 to 666 and 504 to
    // 536, which is 16 on each side of the centre.
    EXPECT_TRUE(sameRect(touch->getRect(), FloatRect{634, 504, 666, 536}));  // follows the orb
}

TEST_F(EnemyFixture, SoulLaunchesUpAndAwayFromThePlayer) {
    struct Case {
        const char* name;
        float soulX;
        int roll;
        int degrees;
    };
    // Every expected angle fits -20 - roll degrees when the soul is right of the player or level
    // with it, and -110 - roll when it is left of the player. With y growing downward, a negative
    // angle points up. For example, soulX 600 with roll 50 gives -70°, so the velocity is about (5
    // × 0.342, 5 × -0.940) = (1.71, -4.70).
    const std::vector<Case> cases = {
        {"right of the player, steep", 600, 50, -70},
        {"right of the player, flat", 600, 0, -20},
        {"left of the player, flat", 400, 0, -110},
        {"left of the player, steep", 400, 50, -160},
        {"straight above: player counts as left", 500, 10, -30},
    };
    putPlayer(500, 800, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto soul = make<EnemySoul>(5, pointAt(c.soulX, 500));
        // The queued value is the random roll that this soul's first update draws, which picks the
        // angle within its side.
        TestQueueRandom({c.roll});
        // The launch update must not report the orb as finished.
        EXPECT_FALSE(soul->update());
        const double a = c.degrees * std::numbers::pi / 180.0;
        EXPECT_NEAR(soul->getVelocity().x1, 5 * std::cos(a), 1e-4);
        EXPECT_NEAR(soul->getVelocity().y1, 5 * std::sin(a), 1e-4);
    }
}

TEST_F(EnemyFixture, SoulHomesWithItsKeptShareOfVelocity) {
    auto soul = make<EnemySoul>(5, pointAt(500, 500));
    putPlayer(500, 800, 1);  // straight below
    // A frame count of 1 skips the launch branch seen in the previous test, so this update runs
    // the homing step.
    soul->frameCount = 1;    // past the launch
    // Starting from (2, 0), one update keeps 90 % and adds the pull. That gives x1 = 2 × 0.9 =
    // 1.8, and y1 = 0 × 0.9 + 0.5 = 0.5 because the player is straight below.
    soul->setVelocity(FloatRect{2, 0, 9, 9});
    soul->update();
    EXPECT_NEAR(soul->getVelocity().x1, 1.8, 1e-5);  // 90 % kept, pull straight down
    EXPECT_NEAR(soul->getVelocity().y1, 0.5, 1e-5);  // 0.5 a frame toward the player
    EXPECT_FLOAT_EQ(soul->getVelocity().x2, 9);      // the second pair is left alone
}

TEST_F(EnemyFixture, SoulFliesToThePlayerAndFillsItsSoul) {
    MiniBattle<TestObject> battle;
    auto hero = battle.addPlayer(std::make_shared<TestObject>(100));
    hero->maxSoul = 1000;
    hero->setPosition(pointAt(300, 900));
    hero->extentLeft = hero->extentRight = 20;
    hero->extentUp = 50;
    hero->extentDown = 50;
    hero->setPosition(pointAt(300, 900));
    hero->invincibleTimer = 1;  // held by the test: TestObject does not count its timers
    battle.addEnemy(std::make_shared<EnemySoul>(12, pointAt(700, 700)));

    // The 300 steps give the orb ample time to reach the hero. It must still be present, because
    // contact is refused while the hero's invincibleTimer is nonzero.
    for (int n = 0; n < 300; ++n) battle.step();
    EXPECT_EQ(battle.enemies.size(), 1u);  // refused while invincible: still homing
    EXPECT_EQ(hero->soul, 0);

    hero->invincibleTimer = 0;
    int goneAt = 0;
    // Step until the battle has no enemies left, giving up after 600 steps; goneAt keeps the first
    // step on which the orb was gone.
    for (int n = 1; n <= 600 && goneAt == 0; ++n) {
        battle.step();
        if (battle.enemies.empty()) goneAt = n;
    }
    EXPECT_GT(goneAt, 0);
    // The hero's soul rises by exactly the orb's amount of 12.
    EXPECT_EQ(hero->soul, 12);
}

TEST_F(EnemyFixture, SoulIgnoresVanish) {
    auto soul = make<EnemySoul>(5, pointAt(600, 500));
    // After vanish the orb keeps reporting unfinished, on the first update and on every later one.
    soul->vanish();
    EXPECT_FALSE(soul->update());
    EXPECT_FALSE(soul->update());
}

TEST_F(EnemyFixture, SoulSplitsIntoOrbsOfTheDivideKey) {
    struct Case {
        int divide;
        int total;
        std::vector<int32_t> orbs;
    };
    // The split gives whole orbs of the divide key and then the remainder: 25 with 10 makes 10,
    // 10, 5. A total of zero or less gives no orbs, and a divide key of zero or less acts as 1, so
    // 3 with 0 makes three orbs of 1.
    const std::vector<Case> cases = {
        {10, 25, {10, 10, 5}}, {10, 20, {10, 10}}, {10, 3, {3}},    {10, 0, {}},
        {10, -4, {}},          {0, 3, {1, 1, 1}},  {-5, 2, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.divide << " " << c.total);
        // The key is set only for this iteration, so each case sees its own divide value.
        ScopedProperties divide(enemyProperties, {{"EnemySoul_Divide", c.divide}});
        EXPECT_EQ(soulOrbAmounts(c.total), c.orbs);
    }

    // With a divide key of 1, large totals hit the orb cap. The first kMaxSoulOrbs - 1 orbs hold 1
    // each and the last carries the rest, total - (kMaxSoulOrbs - 1). The test checks this for
    // 1000 and for the largest int32_t.
    ScopedProperties tiny(enemyProperties, {{"EnemySoul_Divide", 1}});
    for (int32_t total : {1000, 2147483647}) {
        SCOPED_TRACE(total);
        const std::vector<int32_t> orbs = soulOrbAmounts(total);
        ASSERT_EQ(orbs.size(), static_cast<std::size_t>(kMaxSoulOrbs));
        EXPECT_EQ(orbs.front(), 1);
        EXPECT_EQ(orbs.back(), total - (kMaxSoulOrbs - 1));
    }
    // A total of exactly kMaxSoulOrbs, split by 1, fills the cap without a larger last orb.
    EXPECT_EQ(soulOrbAmounts(kMaxSoulOrbs).size(), static_cast<std::size_t>(kMaxSoulOrbs));
}

TEST_F(EnemyFixture, DoorWaitsInvincibleAndLeaves61UpdatesAfterItVanished) {
    auto door = make<StageDoor>(pointAt(700, 880));
    EXPECT_EQ(door->getType(), KindStageDoor);
    EXPECT_EQ(door->image, door->standImages[1]);
    EXPECT_EQ(door->invincibleTimer, 9999);
    // The rect reaches 30 to each side of x 700, 90 above y 880 and 110 below it.
    EXPECT_TRUE(sameRect(door->getRect(), FloatRect{670, 790, 730, 990}));  // the Enemy01 size keys
    int glows = 0;
    // Only Effect_StageDoor entries are counted, whatever other effects the door holds.
    for (Effect* e : door->effects) glows += dynamic_cast<Effect_StageDoor*>(e) != nullptr;
    EXPECT_EQ(glows, 1);

    // Before vanish the door never finishes, even after 100 updates.
    for (int n = 0; n < 100; ++n) ASSERT_FALSE(door->update());
    // vanish reports true, and it also zeroes the door's maxSoul.
    EXPECT_TRUE(door->vanish());
    EXPECT_EQ(door->maxSoul, 0);
    int leftAt = 0;
    for (int n = 1; n <= 100 && leftAt == 0; ++n) {
        if (door->update()) leftAt = n;
    }
    // After vanish the door lingers, and the 61st update is the first to report it finished.
    EXPECT_EQ(leftAt, 61);
}

TEST_F(EnemyFixture, PotIsHittableAtOnceAndStunnedWhenItsStaminaBreaks) {
    auto pot = make<Enemy_Pot>(pointAt(600, 850));
    EXPECT_EQ(pot->getType(), KindEnemy_Pot);
    EXPECT_EQ(pot->image, pot->standImages[4]);
    EXPECT_EQ(pot->motionTimer, 0);
    EXPECT_EQ(pot->invincibleTimer, 0);
    // The hit is taken at once because the pot starts with no invincibility or motion lock. The
    // life of 7 afterwards follows a hit whose first argument is 3.
    EXPECT_EQ(pot->receiveHit(playerHit(3, 1, 4, -3, 50)), HitTaken);
    EXPECT_EQ(pot->life, 7);
    EXPECT_EQ(pot->currentAction, &Enemy_Pot::stunAction);
    EXPECT_FALSE(pot->update());
    EXPECT_EQ(pot->image, pot->standImages[4]);
}

TEST_F(EnemyFixture, PotBreaksBurstsAndLeavesAfter72Updates) {
    auto pot = make<Enemy_Pot>(pointAt(600, 850));
    // A hit of 50 is large enough to set dying, which starts the breaking sequence checked below.
    pot->receiveHit(playerHit(50, 1, -4, -3, 50));
    ASSERT_EQ(pot->dying, 1);
    EXPECT_FALSE(pot->update());  // entry
    EXPECT_EQ(pot->image, pot->standImages[5]);
    EXPECT_EQ(pot->invincibleTimer, 999);
    for (int frame = 1; frame <= 71; ++frame) {
        SCOPED_TRACE(frame);
        // The velocity is cleared before each update, so the check below sees only what that
        // update itself set.
        pot->setVelocity(FloatRect{});
        const bool finished = pot->update();
        const FloatRect v = pot->getVelocity();
        // For frames 1 to 9 the update sets (-3, -7) on both pairs. From frame 10 on it leaves the
        // velocity at zero.
        EXPECT_TRUE(sameRect(v, frame < 10 ? FloatRect{-3, -7, -3, -7} : FloatRect{}));
        // The pot is hidden from frame 30 on. A single Effect_Burst is checked on that frame.
        EXPECT_EQ(pot->noDraw, frame >= 30 ? 1 : 0);
        if (frame == 30) {
            int bursts = 0;
            for (Effect* e : pot->effects) bursts += dynamic_cast<Effect_Burst*>(e) != nullptr;
            EXPECT_EQ(bursts, 1);
        }
        // The 71 updates after the entry make 72 in all, and only the last reports the pot
        // finished.
        EXPECT_EQ(finished, frame == 71);
    }
}

TEST_F(EnemyFixture, BrokenPotDropsItsSoulAndAVanishedOneDropsNothing) {
    MiniBattle<TestObject> battle;
    auto hero = battle.addPlayer(std::make_shared<TestObject>(100));
    hero->setPosition(pointAt(200, 900));
    auto broken = battle.addEnemy(std::make_shared<Enemy_Pot>(pointAt(600, 850)));
    auto vanished = battle.addEnemy(std::make_shared<Enemy_Pot>(pointAt(800, 850)));
    broken->receiveHit(playerHit(50, 1, 4, -3, 50));
    vanished->vanish();
    // A single step already removes the vanished pot.
    battle.step();
    EXPECT_EQ(battle.enemies.size(), 1u);  // the vanished pot left at once
    // The first step was the broken pot's entry update, so 71 more complete its 72 and drop its 20
    // soul as orbs.
    for (int n = 0; n < 71; ++n) battle.step();
    ASSERT_EQ(battle.soulDropped, 20);
    int orbs = 0;
    for (auto& e : battle.enemies) orbs += e->getType() == KindEnemySoul;
    EXPECT_EQ(orbs, 2);  // 20 in orbs of 10
}
