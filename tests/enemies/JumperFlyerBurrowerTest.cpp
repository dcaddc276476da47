// What the jumper, the flyer and the burrower share: the factory ids that make them and their death
// with the souls the battle then drops (their appearances are in the spawn-watch table).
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
