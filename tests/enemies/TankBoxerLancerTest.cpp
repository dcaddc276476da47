// What the gas tank, the boxer and the lancer share: the factory ids that make them and their
// deaths with the souls the battle then drops (their appearances are in the spawn-watch table).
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
