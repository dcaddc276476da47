// What the jumper, the flyer and the burrower share: the factory ids that make them, their
// appearance (the common one, and the burrower's own without a hop), and their death with the souls
// the battle then drops.
#include <memory>
#include <string>
#include <vector>

#include "JumperFlyerBurrower.h"
#include "MiniBattle.h"
#include "effects/EffectsOfEnemies.h"
#include "enemies/EnemyFactory.h"

TEST_F(JumperFlyerBurrowerFixture, FactoryMakesTheJumperFlyerAndBurrowerByTheirIds) {
    expectFactoryMakes(1, KindEnemy02, [](Enemy* e) { return dynamic_cast<Enemy02*>(e) != nullptr; });
    expectFactoryMakes(2, KindEnemy03, [](Enemy* e) { return dynamic_cast<Enemy03*>(e) != nullptr; });
    expectFactoryMakes(3, KindEnemy04, [](Enemy* e) { return dynamic_cast<Enemy04*>(e) != nullptr; });
}

// Hidden and invincible at first, then shown: the jumper and the flyer on frame 21 with a hop up and
// to the right, after "EnemyAll_SpawnDelay" frames of lock; the burrower on frame 11, without a hop,
// looking left, after 100 frames.
TEST_F(JumperFlyerBurrowerFixture, EachAppearsOnItsSpawnPicture) {
    struct Seen {
        Cell cell;
        int lock, shownFrom;
        bool hopped;
        uint8_t facing;
        bool spawnEffect;
    };
    auto watch = [&]<typename E>(std::shared_ptr<E> e) {
        e->setTargets(&players);
        e->facing = 1;
        Seen s{};
        for (int n = 1; n <= 30; ++n) {
            e->setVelocity(FloatRect{});
            const size_t effects = e->effects.size();
            e->update();
            if (n == 1) {
                s.cell = cellOf(e->image);
                s.lock = e->motionTimer;
                s.spawnEffect = e->effects.size() > effects && dynamic_cast<Effect_Spawn*>(e->effects.back());
                EXPECT_EQ(e->invincibleTimer, 30);
                EXPECT_EQ(e->noDraw, 1);
            }
            if (e->noDraw == 0 && s.shownFrom == 0) s.shownFrom = n;
            if (e->getVelocity().y1 == -10 && e->getVelocity().x1 == 2) s.hopped = true;
        }
        s.facing = e->facing;
        return s;
    };
    putPlayer(100, 800, 1);
    const Seen jumper = watch(markedEnemy<Enemy02>(500, 700));
    const Seen flyer = watch(markedEnemy<Enemy03>(500, 700));
    const Seen burrower = watch(markedEnemy<Enemy04>(500, 800));
    EXPECT_EQ(jumper.cell, walk(8));
    EXPECT_EQ(flyer.cell, stand(8));
    EXPECT_EQ(burrower.cell, stand(1));
    EXPECT_EQ(jumper.lock, 40);
    EXPECT_EQ(flyer.lock, 40);
    EXPECT_EQ(burrower.lock, 100);
    EXPECT_EQ(jumper.shownFrom, 21);
    EXPECT_EQ(flyer.shownFrom, 21);
    EXPECT_EQ(burrower.shownFrom, 11);
    EXPECT_TRUE(jumper.hopped);
    EXPECT_TRUE(flyer.hopped);
    EXPECT_FALSE(burrower.hopped);
    EXPECT_EQ(burrower.facing, 0);
    EXPECT_TRUE(jumper.spawnEffect && flyer.spawnEffect && burrower.spawnEffect);
}

// A blow that empties its life: the death picture, 72 updates, then the battle drops souls worth
// its max soul (whatever the difficulty did to its life).
TEST_F(JumperFlyerBurrowerFixture, EachDiesOnItsDeathPictureAndLeavesItsSouls) {
    const DeathSeen jumper = killInMiniBattle(markedEnemy<Enemy02>(700, 700), 3);
    const DeathSeen flyer = killInMiniBattle(markedEnemy<Enemy03>(700, 700), 3);
    const DeathSeen burrower = killInMiniBattle(markedEnemy<Enemy04>(700, 800), 3);
    EXPECT_EQ(jumper.cell, walk(7));
    EXPECT_EQ(flyer.cell, stand(6));
    EXPECT_EQ(burrower.cell, stand(4));
    for (const DeathSeen& d : {jumper, flyer, burrower}) EXPECT_EQ(d.updates, 72);
    EXPECT_EQ(jumper.souls, 35);
    EXPECT_EQ(flyer.souls, 40);
    EXPECT_EQ(burrower.souls, 45);
}
