// What the gas tank, the boxer and the lancer share: the factory ids that make them, their
// appearances (each its own form of the common one) and their deaths with the souls the battle
// then drops.
#include <memory>
#include <string>
#include <vector>

#include "MiniBattle.h"
#include "TankBoxerLancer.h"
#include "effects/EffectsOfEnemies.h"
#include "enemies/EnemyFactory.h"

namespace {

template <typename E>
std::shared_ptr<E> markedEnemy(float x, float y) {
    auto e = std::make_shared<E>(pointAt(x, y));
    markSheet(e->standImages, 0);
    markSheet(e->walkImages, 1);
    markSheet(e->attackImages, 2);
    if constexpr (requires { e->attack02Images; }) markSheet(e->attack02Images, 3);
    if constexpr (requires { e->attack03Images; }) markSheet(e->attack03Images, 4);
    if constexpr (requires { e->stand2Images; }) markSheet(e->stand2Images, 4);
    return e;
}

}  // namespace

TEST_F(TankBoxerLancerFixture, FactoryMakesTheTankBoxerAndLancerByTheirIds) {
    struct Case {
        int id;
        int kind;
        bool (*isClass)(Enemy*);
    };
    const std::vector<Case> cases = {
        {4, KindEnemy05, [](Enemy* e) { return dynamic_cast<Enemy05*>(e) != nullptr; }},
        {5, KindEnemy06, [](Enemy* e) { return dynamic_cast<Enemy06*>(e) != nullptr; }},
        {6, KindEnemy07, [](Enemy* e) { return dynamic_cast<Enemy07*>(e) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<Enemy> e(makeEnemyOfId(c.id, 300, 700));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getType(), c.kind);
        EXPECT_TRUE(c.isClass(e.get()));
        EXPECT_TRUE(sameRect(e->getPosition(), pointAt(300, 700)));
        EXPECT_EQ(e->motionTimer, 5);
        EXPECT_GT(e->maxLife, 0);
    }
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
    struct Death {
        Cell cell;
        int updates = 0;
        int souls = 0;
    };
    auto kill = [&]<typename E>(std::shared_ptr<E> e) {
        MiniBattle<TestObject> battle;
        battle.addPlayer(std::make_shared<TestObject>(100))->setPosition(pointAt(100, 880));
        battle.addEnemy(e);
        e->setDifficulty(1);  // the tank's death is a plain one at level 1
        for (int n = 0; n < 120; ++n) battle.step();
        const HitResult r = e->receiveHit(playerHit(1000, 10));
        EXPECT_TRUE(r == HitTaken || r == HitCritical) << r;  // critical when it was attacking
        EXPECT_EQ(e->dying, 1);
        Death d;
        battle.step();
        d.cell = cellOf(e->image);
        d.updates = 1;
        while (!battle.enemies.empty() && battle.enemies.front() == e && d.updates < 200) {
            battle.step();
            ++d.updates;
        }
        d.souls = battle.soulDropped;
        return d;
    };
    const Death tank = kill(markedEnemy<Enemy05>(700, 800));
    const Death boxer = kill(markedEnemy<Enemy06>(700, 800));
    const Death lancer = kill(markedEnemy<Enemy07>(700, 800));
    EXPECT_EQ(tank.cell, stand(4));
    EXPECT_EQ(boxer.cell, stand(4));
    EXPECT_EQ(lancer.cell, stand(5));
    for (const Death& d : {tank, boxer, lancer}) EXPECT_EQ(d.updates, 72);
    EXPECT_EQ(tank.souls, 45);
    EXPECT_EQ(boxer.souls, 50);
    EXPECT_EQ(lancer.souls, 40);
}
