// The shield saucer over scripted chance: what the idle roll picks, the charged beam's timing and
// hit boxes, the three barrages (and a ring whose step is not positive), the shield, the legs between
// the move points, the missile call, the abduction and the staged death.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "BossTestSupport.h"
#include "combat/ShotAttack.h"
#include "effects/EffectsOfTheUFO.h"

namespace {

using Enemy09Action = EnemyActionOf<Enemy09>;

template <typename E> int countEffects(const Enemy& e) {
    int n = 0;
    for (Effect* x : e.effects) n += dynamic_cast<E*>(x) != nullptr;
    return n;
}

std::vector<double> shotAngles(const Enemy09& b) {
    std::vector<double> angles;
    for (Attack* a : b.attacks) {
        auto* shot = dynamic_cast<ShotAttack_UFOBeam*>(a);
        if (shot) angles.push_back(shot->angle);
    }
    return angles;
}

// Radians to whole degrees within [0, 360).
int wholeDegrees(double radians) {
    int d = static_cast<int>(std::lround(radians * 180 / kPi)) % 360;
    return d < 0 ? d + 360 : d;
}

// Chance that keeps an idle saucer idle: the roll picks the walk and no leg starts.
void queueIdle(int frames) { TestQueueRandom(std::vector<int>(frames, 1000)); }

}  // namespace

class Enemy09Test : public BossFixture {};

TEST_F(Enemy09Test, TheIdleRollPicksEachActionByItsShareOfAThousandAndOne) {
    struct Case {
        int roll;
        Enemy09Action picked;
    };
    const Case cases[] = {{0, &Enemy09::attackAction},     {4, &Enemy09::attackAction},
                          {5, &Enemy09::callMissile},      {9, &Enemy09::callMissile},
                          {10, &Enemy09::beamBarrage},     {19, &Enemy09::beamBarrage},
                          {20, &Enemy09::guardAction},     {24, &Enemy09::guardAction},
                          {25, &Enemy09::walkToMovePoint}, {1000, &Enemy09::walkToMovePoint}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        auto b = idleBoss<Enemy09>(600, 700);
        script({c.roll, 0});
        b->update();
        EXPECT_TRUE(b->currentAction == c.picked);
    }
    // While a leg runs, nothing is rolled: the scripted roll of an attack stays unused.
    auto b = idleBoss<Enemy09>(600, 700);
    b->walking = 1;
    b->walkTimer = 20;
    b->currentAction = &Enemy09::walkToMovePoint;
    script({0});
    b->update();
    EXPECT_TRUE(b->currentAction == &Enemy09::walkToMovePoint);
    EXPECT_EQ(nextRandom(), 0);
}

TEST_F(Enemy09Test, ChargedBeamAimsThenLaysFortyBoxesAlongTheLineAndEndsWithItsEffects) {
    auto b = idleBoss<Enemy09>(600, 700);
    putPlayer(900, 740, 0);  // level with the beam's origin (40 below the saucer)
    TestQueueRandom({0});
    b->update();
    ASSERT_TRUE(b->currentAction == &Enemy09::attackAction);
    EXPECT_EQ(countEffects<Effect_UFOTargetting>(*b), 1);
    EXPECT_EQ(b->motionTimer, 999);
    EXPECT_FLOAT_EQ(b->beamAngle, 0.0f);

    putPlayer(300, 900, 1);  // moving away after the aim changes nothing
    int aimed = 0;
    while (b->attacks.empty() && aimed < 100) {
        b->update();
        aimed += 1;
    }
    EXPECT_EQ(aimed, 31);  // counts 0 to 30 ("e09_attack01_1"): the boxes come on the 31st call
    ASSERT_EQ(b->attacks.size(), 40u);
    int k = 1;
    for (Attack* box : b->attacks) {
        EXPECT_FLOAT_EQ(box->getPosition().x1, 600 + 25.0f * k);
        EXPECT_FLOAT_EQ(box->getPosition().y1, 740);
        EXPECT_EQ(box->hitParams.hitGroup, Enemy09::kHitGroup);
        EXPECT_EQ(box->hitParams.attackId, 1091);
        EXPECT_EQ(box->hitParams.damage, 15);
        EXPECT_EQ(box->hitParams.affiliationTime, 60);
        EXPECT_EQ(box->hitParams.duration, 100);
        k += 1;
    }
    EXPECT_EQ(countEffects<Effect_UFOBlast>(*b), 0);
    b->update();
    EXPECT_EQ(countEffects<Effect_UFOBlast>(*b), 1);

    // One beam hurts once: its boxes share a hit group.
    TestObject victim;
    EXPECT_EQ(victim.receiveHit(b->attacks.front()->hitParams), HitTaken);
    EXPECT_EQ(victim.receiveHit(b->attacks.back()->hitParams), HitRefused);

    // The attack holds until its effects are over, then the next update chooses again.
    queueIdle(400);
    int held = 0;
    while (b->motionTimer > 0 && held < 1000) {
        const bool effectsLeft = !b->effects.empty();
        b->update();
        held += 1;
        if (b->motionTimer > 0) {
            ASSERT_TRUE(effectsLeft);
        }
    }
    EXPECT_TRUE(b->effects.empty());
    EXPECT_GT(held, 290);  // the blast plays about 300 frames
    EXPECT_EQ(b->actionPhase, 0);
}

TEST_F(Enemy09Test, BarrageFiresTheAimedTripleTheFanOrTheRing) {
    struct Case {
        const char* name;
        int form;                  // the roll of the form: 0 aimed, 1 fan, 2 ring
        int interval;              // "e09_attack03_1"
        int ringStep;              // "e09_attack03_DivideAngle2"
        std::vector<int> degrees;  // the shots' angles
    };
    std::vector<int> ring30, everyDegree;
    for (int d = 0; d < 360; d += 30) ring30.push_back(d);
    for (int d = 0; d < 360; ++d) everyDegree.push_back(d);
    const Case cases[] = {
        {"aimed triple", 0, 12, 30, {0, 0, 0}},
        {"aimed, interval 1", 0, 1, 30, {0, 0, 0, 0}},
        {"aimed, interval 0 reads as 1", 0, 0, 30, {0, 0, 0, 0}},
        {"fan", 1, 12, 30, {330, 345, 0, 15, 30}},
        {"ring", 2, 12, 30, ring30},
        {"ring of step 0 ends after a turn", 2, 12, 0, everyDegree},
        {"ring of a negative step ends after a turn", 2, 12, -5, everyDegree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties data{enemyAttackProperties,
                              {{"e09_attack03_1", c.interval}, {"e09_attack03_DivideAngle2", c.ringStep}}};
        auto b = idleBoss<Enemy09>(600, 700);
        putPlayer(900, 740, 0);
        script({10, c.form});
        b->update();
        ASSERT_TRUE(b->currentAction == &Enemy09::beamBarrage);
        EXPECT_EQ(b->motionTimer, 150);
        putPlayer(600, 1000, 0);  // the aim was taken at the start
        for (int f = 0; f < 120 && b->currentAction == &Enemy09::beamBarrage; ++f) b->update();
        std::vector<int> degrees;
        for (double a : shotAngles(*b)) degrees.push_back(wholeDegrees(a));
        EXPECT_EQ(degrees, c.degrees);
        for (Attack* a : b->attacks) {
            EXPECT_EQ(a->hitParams.hitGroup, Enemy09::kHitGroup);
            EXPECT_EQ(a->hitParams.damage, 8);
            EXPECT_FLOAT_EQ(a->getPosition().x1, 600);
            EXPECT_FLOAT_EQ(a->getPosition().y1, 740);
        }
    }
}

TEST_F(Enemy09Test, AimedTripleFiresEveryIntervalAndTheBarrageClosesAfterItsLastPhase) {
    auto b = idleBoss<Enemy09>(600, 700);
    TestQueueRandom({10, 0});
    b->update();
    std::vector<int> shotOnCall;
    int call = 0;
    size_t shots = 0;
    while (b->currentAction == &Enemy09::beamBarrage && call < 200) {
        b->update();
        call += 1;
        if (b->attacks.size() > shots) shotOnCall.push_back(call);
        shots = b->attacks.size();
        if (b->motionTimer == 0) break;
    }
    EXPECT_EQ(shotOnCall, (std::vector<int>{1, 13, 25}));
    // Counts 0 to 25 (25 passes twice the interval), then the closing counts 1 to 40.
    EXPECT_EQ(call, 26 + 39);
    EXPECT_EQ(b->actionPhase, 0);
}

TEST_F(Enemy09Test, ShieldGuardsEveryHitFromEitherSideForItsLengthEvenAfterTheAction) {
    auto b = idleBoss<Enemy09>(600, 700);
    TestQueueRandom({20, 30});
    b->update();
    ASSERT_TRUE(b->currentAction == &Enemy09::guardAction);
    EXPECT_EQ(b->guardPoints, 130);  // "Enemy09_DefenceCount" + the roll
    EXPECT_EQ(b->motionTimer, 50);
    queueIdle(200);
    EXPECT_EQ(b->receiveHit(playerHit(40, 10, 5, -3, 1)), HitGuarded);   // from the player's side
    EXPECT_EQ(b->receiveHit(playerHit(40, 10, -5, -3, 2)), HitGuarded);  // from behind
    for (int f = 0; f < 100; ++f) b->update();
    EXPECT_EQ(b->motionTimer, 0);  // the shield action is long over
    EXPECT_GT(b->guardPoints, 0);  // the shield is not
    EXPECT_EQ(b->receiveHit(playerHit(40, 10, 5, -3, 3)), HitGuarded);
    EXPECT_EQ(b->life, 300);
    for (int f = 0; f < 30; ++f) b->update();
    EXPECT_EQ(b->guardPoints, 0);
    EXPECT_EQ(b->receiveHit(playerHit(40, 10, 5, -3, 4)), HitTaken);
    EXPECT_EQ(b->life, 260);
    EXPECT_TRUE(b->currentAction == &Enemy09::walkToMovePoint) << "a broken stamina never stuns it";
}

TEST_F(Enemy09Test, LegGoesToTheDrawnMovePointAndStopsTwoStepsShort) {
    auto b = idleBoss<Enemy09>(600, 700);
    b->frameCount = 9;  // the next frame is a multiple of "Enemy09_Walk_Rapid"
    TestQueueRandom({1000, 0, 3});
    b->update();
    EXPECT_EQ(b->walking, 1);
    EXPECT_EQ(b->movePointTarget, 4);
    TestQueueRandom({1000, 0, 10});  // no attack; angle 0 (radius 0 here); leg of 10 + 40 frames
    b->update();
    EXPECT_EQ(b->walkTimer, 50);
    EXPECT_FLOAT_EQ(b->walkStep.x1, (800 - 600) / 50.0f);
    EXPECT_FLOAT_EQ(b->walkStep.y1, (650 - 700) / 50.0f);
    queueIdle(60);
    int moving = 0;
    for (int f = 0; f < 50; ++f) {
        b->update();
        if (b->getVelocity().x1 != 0) moving += 1;
    }
    EXPECT_EQ(moving, 48);
    EXPECT_FLOAT_EQ(b->getVelocity().x1, 0);
    // At the leg's end the target is the point just reached: the walk ends without a new leg.
    EXPECT_EQ(b->walking, 0);
    EXPECT_EQ(b->walkTimer, 0);
}

TEST_F(Enemy09Test, LegOfNoLengthOrAZeroLegIntervalStillMovesSafely) {
    struct Case {
        int walkRapid, timeRand, timeCorrection;
    };
    for (const Case& c : {Case{0, 20, 40}, Case{10, 0, 0}, Case{10, 0, -5}}) {
        SCOPED_TRACE(c.walkRapid * 100 + c.timeCorrection);
        ScopedProperties data{enemyProperties,
                              {{"Enemy09_Walk_Rapid", c.walkRapid},
                               {"Enemy09_Walk_Time_Rand", c.timeRand},
                               {"Enemy09_Walk_Time_Correction", c.timeCorrection}}};
        auto b = idleBoss<Enemy09>(600, 700);
        b->frameCount = 9;
        script({1000, 0, 3, 1000, 0, 0});
        b->update();
        b->update();
        ASSERT_EQ(b->walking, 1);
        EXPECT_GE(b->walkTimer, 1);
        EXPECT_TRUE(std::isfinite(b->walkStep.x1) && std::isfinite(b->walkStep.y1));
    }
}

TEST_F(Enemy09Test, MissileCallRaisesSignalTenAndHoldsForItsLength) {
    auto b = idleBoss<Enemy09>(600, 700);
    TestQueueRandom({5});
    b->update();
    EXPECT_EQ(b->getEventSignal(), Enemy09::kSignalMissile);
    EXPECT_EQ(b->motionTimer, 360);
    b->setEventSignal(0);  // the script took it
    for (int f = 0; f < 359; ++f) b->update();
    EXPECT_TRUE(b->currentAction == &Enemy09::callMissile);
    EXPECT_EQ(b->getEventSignal(), 0) << "one call, one missile";
}

TEST_F(Enemy09Test, AppearsOverNinetyFramesInvincibleForThirtyThenTheAbductionHoldsSixHundred) {
    auto b = make<Enemy09>(pointAt(500, 700));
    queueIdle(100);
    int spawning = 0, invincible = 0;
    for (int f = 0; f < 95 && b->currentAction == &Enemy09::spawnAction; ++f) {
        b->update();
        spawning += 1;
        invincible += b->invincibleTimer > 0;
    }
    EXPECT_EQ(spawning, 91);
    EXPECT_EQ(invincible, 30);

    b->runEventMethod(0);
    b->update();
    EXPECT_TRUE(b->currentAction == &Enemy09::cattleMutilationEvent);
    EXPECT_EQ(countEffects<Effect_UFOCattleMutilation>(*b), 1);
    EXPECT_EQ(b->motionTimer, 600);
    for (int f = 0; f < 599; ++f) b->update();
    EXPECT_TRUE(b->currentAction == &Enemy09::cattleMutilationEvent);
}

TEST_F(Enemy09Test, DeathSignalsFiveOnceVanishesInTheBlastAndLeavesWhenItEnds) {
    auto b = idleBoss<Enemy09>(600, 700);
    b->life = 10;
    EXPECT_EQ(b->receiveHit(playerHit(20, 1)), HitTaken);
    EXPECT_EQ(b->dying, 1);
    b->update();
    EXPECT_EQ(b->getEventSignal(), Enemy09::kSignalDefeated);
    EXPECT_EQ(countEffects<Effect_UFOExplode>(*b), 1);
    b->setEventSignal(0);
    int shown = 0;
    while (b->noDraw == 0 && shown < 400) {
        b->update();
        shown += 1;
    }
    EXPECT_EQ(shown, 90 + 150 - 60 - 5 + 1);  // the Burst keys: the wreck vanishes inside the flash
    EXPECT_FLOAT_EQ(b->getVelocity().y1, 0.5f);
    int lingering = 0;
    bool removed = false;
    while (!removed && lingering < 1000) {
        removed = b->update();
        lingering += 1;
        if (!removed) {
            EXPECT_FALSE(b->effects.empty());
        }
    }
    EXPECT_TRUE(removed);
    EXPECT_GT(lingering, 1);
    EXPECT_EQ(b->getEventSignal(), 0);
}
