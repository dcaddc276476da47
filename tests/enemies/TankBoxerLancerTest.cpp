// What the gas tank, the boxer and the lancer share: the factory ids that make them, their
// appearances (each its own form of the common one) and their deaths with the souls the battle
// then drops.
#include <memory>
#include <string>
#include <vector>

#include "TankBoxerLancer.h"
#include "effects/EffectsOfEnemies.h"

TEST_F(TankBoxerLancerFixture, FactoryMakesTheTankBoxerAndLancerByTheirIds) {
    expectFactoryMakes(4, KindEnemy05, [](Enemy* e) { return dynamic_cast<Enemy05*>(e) != nullptr; });
    expectFactoryMakes(5, KindEnemy06, [](Enemy* e) { return dynamic_cast<Enemy06*>(e) != nullptr; });
    expectFactoryMakes(6, KindEnemy07, [](Enemy* e) { return dynamic_cast<Enemy07*>(e) != nullptr; });
}

// Hidden and invincible at first, then shown looking left: the tank from frame 11 without a hop,
// rising slowly; the boxer from frame 21, stopped there; the lancer from frame 21 with the common hop.
TEST_F(TankBoxerLancerFixture, EachAppearsInItsOwnWay) {
    struct Seen {
        Cell cell;
        int lock = 0, invincible = 0, shownFrom = 0;
        FloatRect velocityAt1{}, velocityAt21{};
        uint8_t facing = 9;
        bool spawnEffect = false;
    };
    auto watch = [&]<typename E>(std::shared_ptr<E> e) {
        e->setTargets(&players);
        e->facing = 1;
        Seen s{};
        for (int n = 1; n <= 30; ++n) {
            const size_t effects = e->effects.size();
            e->update();
            if (n == 1) {
                s.cell = cellOf(e->image);
                s.lock = e->motionTimer;
                s.invincible = e->invincibleTimer;
                s.velocityAt1 = e->getVelocity();
                s.spawnEffect = e->effects.size() > effects && dynamic_cast<Effect_Spawn*>(e->effects.back());
                EXPECT_EQ(e->noDraw, 1);
            }
            if (n == 21) s.velocityAt21 = e->getVelocity();
            if (e->noDraw == 0 && s.shownFrom == 0) s.shownFrom = n;
            e->setVelocity(FloatRect{7, 7, 7, 7});  // whatever the battle made of it
        }
        s.facing = e->facing;
        return s;
    };
    putPlayer(100, 800, 1);
    const Seen tank = watch(markedEnemy<Enemy05>(500, 700));
    const Seen boxer = watch(markedEnemy<Enemy06>(500, 700));
    const Seen lancer = watch(markedEnemy<Enemy07>(500, 700));
    EXPECT_EQ(tank.cell, stand(0));
    EXPECT_EQ(boxer.cell, second(5));
    EXPECT_EQ(lancer.cell, stand(8));
    EXPECT_EQ(tank.lock, 90);
    EXPECT_EQ(boxer.lock, 100);
    EXPECT_EQ(lancer.lock, 100);
    EXPECT_EQ(tank.invincible, 30);
    EXPECT_EQ(boxer.invincible, 100);
    EXPECT_EQ(lancer.invincible, 70);
    EXPECT_EQ(tank.shownFrom, 11);
    EXPECT_EQ(boxer.shownFrom, 21);
    EXPECT_EQ(lancer.shownFrom, 21);
    EXPECT_TRUE(sameRect(tank.velocityAt1, FloatRect{0, -1, 0, -1}));
    EXPECT_TRUE(sameRect(tank.velocityAt21, FloatRect{7, 7, 7, 7}));
    EXPECT_TRUE(sameRect(boxer.velocityAt21, FloatRect{0, 0, 0, 0}));
    EXPECT_TRUE(sameRect(lancer.velocityAt21, FloatRect{2, -10, 2, -10}));
    for (const Seen& s : {tank, boxer, lancer}) {
        EXPECT_EQ(s.facing, 0);
        EXPECT_TRUE(s.spawnEffect);
    }
}

// A blow that empties its life: the death picture, 72 updates, then the battle drops souls worth
// its max soul.
TEST_F(TankBoxerLancerFixture, EachDiesOnItsDeathPictureAndLeavesItsSouls) {
    // Level 1: the tank's death is a plain one there.
    const DeathSeen tank = killInMiniBattle(markedEnemy<Enemy05>(700, 800), 1);
    const DeathSeen boxer = killInMiniBattle(markedEnemy<Enemy06>(700, 800), 1);
    const DeathSeen lancer = killInMiniBattle(markedEnemy<Enemy07>(700, 800), 1);
    EXPECT_EQ(tank.cell, stand(4));
    EXPECT_EQ(boxer.cell, stand(4));
    EXPECT_EQ(lancer.cell, stand(5));
    for (const DeathSeen& d : {tank, boxer, lancer}) EXPECT_EQ(d.updates, 72);
    EXPECT_EQ(tank.souls, 45);
    EXPECT_EQ(boxer.souls, 50);
    EXPECT_EQ(lancer.souls, 40);
}
