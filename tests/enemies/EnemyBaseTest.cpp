// The enemy base: player tests, difficulty scaling, damage scaling, the common appearance and death,
// the reaction to hits (guard, critical window, stun) and leaving without souls.
#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "effects/EffectsOfEnemies.h"
#include "effects/EffectsOfHits.h"

namespace {

// Every hit built here carries a 10-frame blow of (5, -3); the group defaults to 50, and a test
// that lands more than one hit gives each later one a group of its own (51, 52).
HitParams hitOf(int damage, int fatigue, int stun, int group = 50) {
    HitParams h;
    h.damage = damage;
    h.fatigue = fatigue;
    h.stunTime = stun;
    h.hitGroup = group;
    h.blowTime = 10;
    h.blow = FloatRect{5, -3, 5, -3};
    return h;
}

}  // namespace

// The enemy stands at x 500 and each query uses a distance of 100: an equal x is on neither side,
// x 600 is exactly 100 away and so neither in front nor near, while 599.5 is both.
TEST_F(EnemyFixture, PlayerTestsCompareXStrictly) {
    struct Case {
        const char* name;
        float playerX;
        uint8_t enemyFacing;
        bool onRight, inFront, near;
    };
    const std::vector<Case> cases = {
        {"same x: nothing", 500, 1, false, false, false},
        {"50 right, facing it", 550, 1, true, true, true},
        {"50 right, facing away", 550, 0, true, false, true},
        {"50 left, facing it", 450, 0, false, true, true},
        {"exactly at the distance", 600, 1, true, false, false},
        {"just inside the distance", 599.5f, 1, true, true, true},
    };
    // One enemy serves every case; only the player's x and the enemy's facing change between them.
    auto enemy = standingEnemy01(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putPlayer(c.playerX, 800, 1);
        enemy->facing = c.enemyFacing;
        EXPECT_EQ(enemy->isTargetOnRight(), c.onRight);
        EXPECT_EQ(enemy->isTargetInFront(100), c.inFront);
        EXPECT_EQ(enemy->isTargetNear(100), c.near);
    }
}

// Facing 1 looks right: a player at 600 looking right, or at 400 looking left, has its back to the
// enemy at 500.
TEST_F(EnemyFixture, PlayerLooksAwayWhenItFacesTheSideTheEnemyIsNotOn) {
    auto enemy = standingEnemy01(500);
    putPlayer(600, 800, 1);  // right of the enemy, looking further right
    EXPECT_TRUE(enemy->isTargetFacingAway());
    putPlayer(600, 800, 0);
    EXPECT_FALSE(enemy->isTargetFacingAway());
    putPlayer(400, 800, 0);
    EXPECT_TRUE(enemy->isTargetFacingAway());
}

TEST_F(EnemyFixture, LifeShareAndVelocityTo) {
    auto enemy = standingEnemy01(500);
    enemy->maxLife = 100;
    enemy->life = 50;
    EXPECT_TRUE(enemy->isLifeAtMostPercent(50));
    enemy->life = 51;
    EXPECT_FALSE(enemy->isLifeAtMostPercent(50));
    enemy->maxLife = 0;  // a missing life key: counts as nothing left, no division by zero
    EXPECT_TRUE(enemy->isLifeAtMostPercent(0));

    // The offset from the second point to the first, (60, 30), is split over 3 frames to give (20,
    // 10); a frame count of 0 returns the whole offset.
    EXPECT_TRUE(sameRect(enemy->getVelocityTo(pointAt(100, 50), pointAt(40, 20), 3), FloatRect{20, 10, 20, 10}));
    EXPECT_TRUE(sameRect(enemy->getVelocityTo(pointAt(100, 50), pointAt(40, 20), 0), FloatRect{60, 30, 60, 30}));
}

// Created at (300, 400), the enemy's rectangle is 60 wide and 200 tall; the opening timer of 5 and
// velocity (-2, -5) are what the spawn action starts from.
TEST_F(EnemyFixture, StatsComeFromTheClassKeys) {
    auto enemy = make<Enemy01>(pointAt(300, 400));
    EXPECT_EQ(enemy->getType(), KindEnemy01);
    EXPECT_TRUE(sameRect(enemy->getRect(), FloatRect{270, 310, 330, 510}));
    EXPECT_FLOAT_EQ(enemy->maxSpeed, 4);
    EXPECT_FLOAT_EQ(enemy->accelLeft, 1.0f);
    EXPECT_FLOAT_EQ(enemy->accelUp, 2.0f);
    EXPECT_FLOAT_EQ(enemy->accelRight, 3.0f);
    EXPECT_FLOAT_EQ(enemy->accelDown, 4.0f);
    EXPECT_EQ(enemy->life, 100);
    EXPECT_EQ(enemy->stamina, 3);
    EXPECT_EQ(enemy->soul, 25);
    EXPECT_EQ(enemy->maxSoul, 25);
    EXPECT_EQ(enemy->difficulty, 0);  // "debug_Enemy_Difficulty"
    EXPECT_EQ(enemy->motionTimer, 5);
    EXPECT_TRUE(sameRect(enemy->getVelocity(), FloatRect{-2, -5, -2, -5}));
    for (int cell = 0; cell < Enemy::kCells; ++cell) {  // the picture checks elsewhere rely on real cells
        EXPECT_GE(enemy->standImages[cell], 0);
        EXPECT_GE(enemy->attackImages[cell], 0);
    }
    EXPECT_GE(enemy->walkImages[6], 0);
}

// Each rate is in tenths: at level 2, life 100 x 12 / 10 = 120, stamina 3 x 20 / 10 = 6, damage 10
// x 12 / 10 = 12. Levels 0, 1 and 4 all give the base values.
TEST_F(EnemyFixture, DifficultyScalesLifeStaminaAndDamage) {
    struct Case {
        uint8_t level;
        int maxLife, maxStamina;
        int damageOf10;
    };
    // Rates: life 10 / 12 / 15, stamina 10 / 20 / 30, damage 10 / 12 / 25 (tenths).
    const std::vector<Case> cases = {
        {0, 100, 3, 10}, {1, 100, 3, 10}, {2, 120, 6, 12}, {3, 150, 9, 25}, {4, 100, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        auto enemy = make<Enemy01>(pointAt(300, 400));
        // Life and stamina are set low first so the expectations show that setDifficulty refills
        // both to the new maximum.
        enemy->life = 1;
        enemy->stamina = 0;
        enemy->setDifficulty(c.level);
        EXPECT_EQ(enemy->difficulty, c.level);
        EXPECT_EQ(enemy->maxLife, c.maxLife);
        EXPECT_EQ(enemy->life, c.maxLife);
        EXPECT_EQ(enemy->maxStamina, c.maxStamina);
        EXPECT_EQ(enemy->stamina, c.maxStamina);
        EXPECT_EQ(enemy->scaleDamage(false, 10), c.damageOf10);
        // Passing true leaves the damage unscaled at any level.
        EXPECT_EQ(enemy->scaleDamage(true, 7), 7);
    }
}

TEST_F(EnemyFixture, LevelThreeLifeReadsOnlyItsOwnKeySpelling) {
    ScopedProperties onlyTheUsualSpelling(battleProperties, {{"EnemyLife_Difficult_Rate_Level_3", 15}});
    battleProperties.erase("EnemyLifk_Difficult_Rate_Level_3");
    auto enemy = make<Enemy01>(pointAt(300, 400));
    enemy->setDifficulty(3);
    EXPECT_EQ(enemy->maxLife, 0);
}

// A rate of 15 tenths turns 7 into 10.5, and the result is truncated toward zero on both signs. A
// rate of 2000000000 with damage 1000 goes far past the int range, and the result is held at the
// largest int.
TEST_F(EnemyFixture, DamageTruncatesAndHugeRatesStayInRange) {
    ScopedProperties rates(battleProperties, {{"EnemyAttack_Difficult_Rate_Level_1", 15},
                                              {"EnemyAttack_Difficult_Rate_Level_2", 2000000000}});
    auto enemy = make<Enemy01>(pointAt(300, 400));
    enemy->difficulty = 1;
    EXPECT_EQ(enemy->scaleDamage(false, 7), 10);  // 10.5 truncated
    EXPECT_EQ(enemy->scaleDamage(false, -7), -10);
    enemy->difficulty = 2;
    EXPECT_EQ(enemy->scaleDamage(false, 1000), 2147483647);
}

TEST_F(EnemyFixture, AppearanceHidesThenHopsAndBlocksSelectionForTheSpawnDelay) {
    auto enemy = make<Enemy01>(pointAt(500, 800));
    putPlayer(900, 800, 1);  // far away: only stand and walk can be chosen
    const auto spawn = &Enemy01::spawnAction;
    ASSERT_EQ(enemy->currentAction, spawn);

    // The entry frame hides the enemy, makes it invincible for 30 frames, sets the 40-frame spawn
    // lock and adds one spawn effect.
    enemy->update();  // entry frame
    EXPECT_EQ(enemy->noDraw, 1);
    EXPECT_EQ(enemy->invincibleTimer, 30);
    EXPECT_EQ(enemy->motionTimer, 40);
    EXPECT_EQ(enemy->image, enemy->standImages[5]);
    EXPECT_EQ(countOf<Effect_Spawn>(enemy->effects), 1);

    int hopAt = 0, visibleAt = 0, selectedAt = 0;
    // The loop counts frames from the entry frame, so n is the update number: visibility and the
    // (2, -10) hop both come on update 21, and the first chosen action on update 41.
    for (int n = 2; n <= 100 && selectedAt == 0; ++n) {
        enemy->update();
        if (visibleAt == 0 && enemy->noDraw == 0) visibleAt = n;
        if (hopAt == 0 && enemy->getVelocity().y1 == -10) {
            hopAt = n;
            EXPECT_EQ(enemy->getVelocity().x1, 2);
        }
        if (enemy->currentAction != spawn) selectedAt = n;
    }
    EXPECT_EQ(visibleAt, 21);  // the entry frame, then 20 hidden frames
    EXPECT_EQ(hopAt, 21);
    EXPECT_EQ(selectedAt, 41);  // the spawn delay of 40 frames from the entry frame
}

// The starting motion timer of 5 is raised by the delay before any update, and selection then
// comes delay frames after the usual update 41, so the spawn action adds its 40 frames to what was
// already waiting rather than replacing it.
TEST_F(EnemyFixture, DelayAddedBeforeTheFirstFrameIsKeptOnTopOfTheSpawnDelay) {
    for (int delay : {0, 60}) {
        SCOPED_TRACE(delay);
        auto enemy = make<Enemy01>(pointAt(500, 800));
        putPlayer(900, 800, 1);
        enemy->addDelay(delay);
        EXPECT_EQ(enemy->motionTimer, 5 + delay);
        int selectedAt = 0;
        for (int n = 1; n <= 200 && selectedAt == 0; ++n) {
            enemy->update();
            if (enemy->currentAction != &Enemy01::spawnAction) selectedAt = n;
        }
        EXPECT_EQ(selectedAt, 41 + delay);
    }
}

TEST_F(EnemyFixture, DeathShakesBurstsAndFinishesAfter72Updates) {
    auto enemy = standingEnemy01(500, 1);
    putPlayer(900, 800, 1);
    // The damage of 1000 is far above the enemy's life, so this single hit kills it.
    HitParams lethal = hitOf(1000, 1, 0);
    lethal.blow = FloatRect{-6, -2, -6, -2};
    enemy->receiveHit(lethal);
    ASSERT_EQ(enemy->dying, 1);
    ASSERT_EQ(enemy->currentAction, &Enemy01::deathAction);

    // The position is put back so the per-frame x steps are measured from a known start.
    enemy->setPosition(pointAt(500, 800));
    ASSERT_FALSE(enemy->update());  // entry frame
    EXPECT_EQ(enemy->motionTimer, 999);
    EXPECT_EQ(enemy->invincibleTimer, 999);
    EXPECT_FLOAT_EQ(enemy->gravityScale, 0.5f);
    EXPECT_TRUE(sameRect(enemy->getVelocity(), FloatRect{-2, -8, -2, -8}));  // away along the newest blow
    EXPECT_EQ(enemy->image, enemy->standImages[4]);

    float lastX = enemy->getPosition().x1;
    // Together with the entry frame these 71 updates make the 72 of the test's name. From update
    // 21 to 40 the x steps alternate -5 on odd frames and +5 on even ones, so the shake ends where
    // it began; the enemy is hidden from update 40, when the burst appears, and update 71 reports
    // it finished.
    for (int frame = 1; frame <= 71; ++frame) {
        SCOPED_TRACE(frame);
        const bool finished = enemy->update();
        const float x = enemy->getPosition().x1;
        const float shake = frame >= 21 && frame <= 40 ? (frame % 2 == 0 ? 5.0f : -5.0f) : 0.0f;
        EXPECT_FLOAT_EQ(x - lastX, shake);
        lastX = x;
        if (frame == 30) {
            EXPECT_FLOAT_EQ(enemy->gravityScale, 0.2f);
        }
        EXPECT_EQ(enemy->noDraw, frame >= 40 ? 1 : 0);
        if (frame == 40) {
            EXPECT_EQ(countOf<Effect_Burst>(enemy->effects), 1);
        }
        EXPECT_EQ(finished, frame == 71);
    }
    EXPECT_EQ(enemy->maxSoul, 25);  // the battle drops these
}

// The enemy starts facing left with the player on its right; the guard's first update turns it to
// face the player. With a roll of 40 the guard lasts 100 frames and 60 comes from a roll of 0
// below, so the length is 60 plus the roll.
TEST_F(EnemyFixture, GuardStopsHitsFromTheFrontOnly) {
    auto enemy = standingEnemy01(500, 0, 2);
    putPlayer(560, 800, 0);  // right of the enemy, looking at it
    enemy->currentAction = &Enemy01::guardAction;
    enemy->motionTimer = 2;  // no selection in the next update
    TestQueueRandom({40});
    enemy->update();
    EXPECT_EQ(enemy->facing, 1);
    EXPECT_EQ(enemy->guardPoints, 100);
    EXPECT_EQ(enemy->motionTimer, 100);
    EXPECT_EQ(enemy->image, enemy->standImages[6]);

    // A guarded hit from the front leaves life at the level 2 maximum of 120 and keeps the guard
    // action running.
    EXPECT_EQ(enemy->receiveHit(hitOf(10, 5, 20)), HitGuarded);
    EXPECT_EQ(enemy->life, 120);
    EXPECT_EQ(enemy->currentAction, &Enemy01::guardAction);

    putPlayer(440, 800, 1);  // now behind it
    // A hit from behind gets through the guard: the guard points are cleared and life drops from
    // 120 to 110.
    EXPECT_EQ(enemy->receiveHit(hitOf(10, 1, 20, 51)), HitTaken);
    EXPECT_EQ(enemy->guardPoints, 0);
    EXPECT_EQ(enemy->life, 110);
}

TEST_F(EnemyFixture, GuardEndsOnTheLastFrameOfItsTimer) {
    auto enemy = standingEnemy01(500, 1, 2);
    putPlayer(560, 800, 0);
    enemy->currentAction = &Enemy01::guardAction;
    enemy->motionTimer = 2;  // no selection in the next update
    TestQueueRandom({0});    // 60 frames
    enemy->update();
    int endedAt = 0;
    // With the entry update counted as 1, the guard points reach 0 on update 60, the last frame of
    // the 60-frame guard.
    for (int n = 2; n <= 80 && endedAt == 0; ++n) {
        enemy->update();
        if (enemy->guardPoints == 0) endedAt = n;
    }
    EXPECT_EQ(endedAt, 60);
}

TEST_F(EnemyFixture, StunOnlyWhenTheStaminaBreaks) {
    auto enemy = standingEnemy01(500, 1);
    putPlayer(900, 800, 1);
    enemy->currentAction = &Enemy01::walk;

    // Fatigue 1 only takes stamina from 3 to 2, so the walk goes on untouched.
    EXPECT_EQ(enemy->receiveHit(hitOf(5, 1, 30)), HitTaken);  // stamina 3 -> 2
    EXPECT_EQ(enemy->currentAction, &Enemy01::walk);
    EXPECT_EQ(enemy->motionTimer, 0);

    enemy->superArmorTimer = 5;
    // Fatigue 5 breaks the stamina, yet an active super armour timer keeps the walk going.
    EXPECT_EQ(enemy->receiveHit(hitOf(5, 5, 30, 51)), HitTaken);  // broken, but under super armour
    EXPECT_EQ(enemy->currentAction, &Enemy01::walk);

    enemy->superArmorTimer = 0;
    HitParams upward = hitOf(5, 5, 30, 52);
    upward.blow = FloatRect{3, -12, 3, -12};
    EXPECT_EQ(enemy->receiveHit(upward), HitTaken);
    EXPECT_EQ(enemy->currentAction, &Enemy01::stunAction);
    EXPECT_EQ(enemy->motionTimer, 30);
    for (int n = 0; n < 6; ++n) enemy->update();  // past the knock-back delay: the upward blow acts
    EXPECT_EQ(enemy->blownUpward, 1);
    EXPECT_EQ(enemy->image, enemy->standImages[4]);
    EXPECT_EQ(enemy->currentAction, &Enemy01::stunAction);
}

// The attack's first update opens a 25-frame critical window; the next hit does double damage, 10
// becoming 20, and closes the window, so the hit after it takes the plain 10.
TEST_F(EnemyFixture, OpenCriticalWindowMakesTheNextHitCriticalAndCloses) {
    auto enemy = standingEnemy01(500, 1);
    putPlayer(560, 800, 0);
    enemy->currentAction = &Enemy01::attackAction;
    enemy->motionTimer = 2;
    enemy->update();
    ASSERT_EQ(enemy->criticalTimer, 25);
    EXPECT_EQ(enemy->receiveHit(hitOf(10, 1, 0)), HitCritical);
    EXPECT_EQ(enemy->life, 80);  // x 20 / 10
    EXPECT_EQ(enemy->criticalTimer, 0);
    EXPECT_EQ(enemy->receiveHit(hitOf(10, 1, 0, 51)), HitTaken);
    EXPECT_EQ(enemy->life, 70);
}

// Vanishing sets the souls to zero before the enemy leaves, and the next update already reports it
// finished.
TEST_F(EnemyFixture, VanishLeavesAtOnceWithoutSouls) {
    auto enemy = standingEnemy01(500);
    EXPECT_TRUE(enemy->vanish());
    EXPECT_EQ(enemy->maxSoul, 0);
    EXPECT_TRUE(enemy->update());
}
