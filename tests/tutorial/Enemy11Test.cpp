// The practice target's actions: it never dies, a broken stamina stuns it, it counts the frames it
// stands outside its base zone (both ends inside) and walks back in stretches once the count is
// over its bound; a stun interrupts a stretch, which then resumes.
#include <memory>

#include "enemies/Enemy11.h"
#include "enemies/EnemyFactory.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace {

class Enemy11Test : public EnemyFixture {
protected:
    ScopedProperties targetKeys{enemyProperties,
                                {{"Enemy11_Size_X", 36},
                                 {"Enemy11_Size_Y", 100},
                                 {"Enemy11_Size_X2", 36},
                                 {"Enemy11_Size_Y2", 114},
                                 {"Enemy11_MaxSpeed", 3},
                                 {"Enemy11_Acceleration_X", 10},
                                 {"Enemy11_Acceleration_Y", 10},
                                 {"Enemy11_Acceleration_X2", 10},
                                 {"Enemy11_Acceleration_Y2", 10},
                                 {"Enemy11_MaxLife", 100},
                                 {"Enemy11_MaxStamina", 3},
                                 {"Enemy11_MaxSoul", 0},
                                 {"Enemy11_BasePos_X", 800},
                                 {"Enemy11_BasePos_Deflection", 100},
                                 {"Enemy11_LeaveCount_MoveBegin", 30}}};

    std::unique_ptr<Enemy11> target(float x) {
        auto e = standingEnemy<Enemy11>(x, 0, 1);
        e->frameCount = 1;
        return e;
    }
    static void put(Enemy11& e, float x) {
        e.setPosition(FloatRect{x, 800, x, 800});
        e.setVelocity(FloatRect{});
    }
};

TEST_F(Enemy11Test, TheFactoryMakesItAndItAppearsLikeTheOthers) {
    std::unique_ptr<Enemy> e(makeEnemyOfId(10, 800, 800));
    ASSERT_NE(dynamic_cast<Enemy11*>(e.get()), nullptr);
    EXPECT_EQ(e->getType(), KindEnemy11);
    EXPECT_EQ(e->maxLife, 100);
    e->setTargets(&players);
    e->update();
    EXPECT_EQ(e->noDraw, 1) << "hidden while it appears";
}

TEST_F(Enemy11Test, AHitThatWouldEndItFillsItsLifeAndABrokenStaminaStunsIt) {
    struct Case {
        int damage, fatigue;
        int lifeAfter;
        bool stunned;
    };
    const Case cases[] = {{30, 0, 70, false}, {100, 0, 100, false}, {500, 0, 100, false}, {10, 5, 90, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        auto e = target(800);
        ASSERT_EQ(e->receiveHit(playerHit(c.damage, c.fatigue)), HitTaken);
        EXPECT_EQ(e->life, c.lifeAfter);
        EXPECT_EQ(e->dying, 0);
        EXPECT_EQ(e->currentAction == &Enemy11::stunAction, c.stunned);
        for (int f = 0; f < 100; ++f) ASSERT_FALSE(e->update());
        EXPECT_EQ(e->dead, 0);
    }
    // The stun shows cell 3 while the blow lasts, then it stands again.
    auto e = target(800);
    e->receiveHit(playerHit(10, 5));
    e->update();
    EXPECT_EQ(e->image, e->standImages[Enemy11::kStunCell]);
    for (int f = 0; f < 30; ++f) e->update();
    EXPECT_TRUE(e->currentAction == &Enemy11::stand);
    EXPECT_NE(e->image, e->standImages[Enemy11::kStunCell]);
}

TEST_F(Enemy11Test, OnlyFramesOutsideTheZoneAreCountedAndItsEndsAreInside) {
    struct Case {
        float x;
        int counted;
    };
    const Case cases[] = {{700, 0}, {900, 0}, {800, 0}, {699, 10}, {901, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        auto e = target(c.x);
        for (int f = 0; f < 10; ++f) {
            put(*e, c.x);
            e->update();
        }
        EXPECT_EQ(e->leaveCount, c.counted);
    }
}

TEST_F(Enemy11Test, ItWalksBackOverTheBoundAndAStunInterruptsTheStretch) {
    auto e = target(600);
    // 31 frames counted outside (the bound is 30): the next selection starts the walk back.
    for (int f = 0; f < 31; ++f) {
        put(*e, 600);
        e->update();
        ASSERT_EQ(e->returnTimer, 0) << f;
    }
    put(*e, 600);
    e->update();
    EXPECT_EQ(e->returnTimer, Enemy11::kReturnStretch);
    EXPECT_TRUE(e->currentAction == &Enemy11::returnToBase);
    EXPECT_EQ(e->facing, 1);
    EXPECT_GT(e->getVelocity().x1, 0.0f);

    // A stamina-breaking hit replaces the walk by the stun; nothing is counted or accelerated.
    e->receiveHit(playerHit(10, 5, 0, 0));
    const int counted = e->leaveCount;
    e->setVelocity(FloatRect{});
    e->update();
    EXPECT_TRUE(e->currentAction == &Enemy11::stunAction);
    EXPECT_EQ(e->leaveCount, counted);
    EXPECT_EQ(e->getVelocity().x1, 0.0f);
    // After the stun the stretch resumes.
    while (e->motionTimer > 0) e->update();
    e->update();
    EXPECT_TRUE(e->currentAction == &Enemy11::returnToBase);
    EXPECT_GT(e->returnTimer, 0);

    // From the right it walks left; inside the zone the count clears and it only stands on.
    put(*e, 1000);
    e->update();
    EXPECT_EQ(e->facing, 0);
    EXPECT_LT(e->getVelocity().x1, 0.0f);
    put(*e, 850);
    e->update();
    EXPECT_EQ(e->leaveCount, 0);
    EXPECT_EQ(e->getVelocity().x1, 0.0f);
    EXPECT_GT(e->returnTimer, 0);
}

}  // namespace
