// The saucer's missile over scripted positions: the launch, the steering (its dead zone, one turn
// step a frame, the short way round after it has circled), the blast on any contact but a refused
// one, and the blast when it is shot down.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "BossTestSupport.h"
#include "effects/EffectsOfTheUFO.h"
#include "tests/enemies/MiniBattle.h"

namespace {

constexpr float kTurn = 0.04f;  // "Enemy09_Missile_Rot" 4, in hundredths of a radian

// std::remainder by 2π maps any angle into [-π, π], so a raw change of 2π - 0.04 reads as -0.04:
// one step, not almost a whole turn.
float wrap(float a) { return std::remainder(a, 2 * kPi); }

}  // namespace

class Enemy09MissileTest : public BossFixture {
protected:
    // A missile past its launch at (x, y) flying along `heading`.
    std::unique_ptr<Enemy09_Missile> flyingMissile(float x, float y, float heading) {
        auto m = make<Enemy09_Missile>(pointAt(x, y));
        m->currentAction = &Enemy09_Missile::steer;
        m->motionTimer = 0;
        m->invincibleTimer = 0;
        m->heading = heading;
        return m;
    }
    // The player at `distance` from (x, y) in direction `radians`.
    void putPlayerAt(float x, float y, float radians, float distance = 300) {
        // With y growing downward, radians 0 puts the player 300 to the right of (x, y) and -π/2
        // puts it 300 above.
        putPlayer(x + distance * std::cos(radians), y + distance * std::sin(radians), 1);
    }
};

TEST_F(Enemy09MissileTest, RisesForSixtyFramesInvincibleForThirtyThenSteersAtItsSpeed) {
    auto m = make<Enemy09_Missile>(pointAt(600, 800));
    putPlayer(900, 800, 1);
    ASSERT_EQ(m->attacks.size(), 1u);
    EXPECT_EQ(m->attacks.front()->hitParams.hitGroup, Enemy09_Missile::kHitGroup);
    EXPECT_EQ(m->attacks.front()->hitParams.damage, 12);
    int rising = 0, invincible = 0;
    // The launch flies straight up at 10 a frame; the loop counts updates until the velocity
    // leaves that, and the cap of 100 ends it if steering never starts.
    while (m->getVelocity().y1 == -10 && m->getVelocity().x1 == 0 && rising < 100) {
        m->update();
        rising += 1;
        invincible += m->invincibleTimer > 0;
    }
    EXPECT_EQ(rising, 62);  // the launch's 61 calls, then the first steering frame
    EXPECT_EQ(invincible, 30);
    const FloatRect v = m->getVelocity();
    EXPECT_NEAR(std::hypot(v.x1, v.y1), 4.5f, 1e-4);
    // Straight up is -π/2 with y downward; the player at (900, 800) lies at angle 0, clockwise of
    // it, so the heading grows by exactly one kTurn.
    EXPECT_NEAR(m->heading, Enemy09_Missile::kStraightUp + kTurn, 1e-6) << "one step toward the player on the right";
    EXPECT_FALSE(m->effects.empty()) << "the flare trail";
}

TEST_F(Enemy09MissileTest, TurnsOneStepTowardThePlayerOutsideATwoDegreeConeAndTheShortWayAfterCircling) {
    struct Case {
        const char* name;
        float heading;   // before the frame
        float toPlayer;  // direction of the player
        float turn;      // the expected change of the direction flown, wrapped
    };
    const float up = -kPi / 2;
    // Each case is one frame of a fresh missile at (600, 600). The headings past ±π check the
    // short way: 4π wraps to 0, so a player at 0.5 is 0.5 rad clockwise and the turn is +kTurn,
    // though the raw difference 0.5 - 4π is negative.
    const Case cases[] = {
        {"player straight ahead", 0.3f, 0.3f, 0},
        {"player 1.5 degrees off", 0.3f, 0.3f + degreesToRadians(1.5f), 0},
        {"player 30 degrees clockwise", 0.3f, 0.3f + degreesToRadians(30), kTurn},
        {"player 30 degrees anticlockwise", 0.3f, 0.3f - degreesToRadians(30), -kTurn},
        {"player nearly behind, clockwise", up, up + degreesToRadians(179), kTurn},
        {"player nearly behind, anticlockwise", up, up - degreesToRadians(179), -kTurn},
        // A heading that went round twice clockwise: the player is still 0.5 rad clockwise.
        {"after two turns clockwise", 0.5f + 4 * kPi - 0.5f, 0.5f, kTurn},
        {"after two turns anticlockwise", -0.5f - 4 * kPi + 0.5f, -0.5f, -kTurn},
        {"after circling, player anticlockwise", 1.0f + 4 * kPi, 0.5f, -kTurn},
        {"after circling back, player clockwise", 1.0f - 6 * kPi, 1.5f, kTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = flyingMissile(600, 600, c.heading);
        putPlayerAt(600, 600, c.toPlayer);
        m->update();
        // The heading is kept within ±π, so one of 4π comes back near 0; only the wrapped change
        // equals one step.
        EXPECT_NEAR(wrap(m->heading - c.heading), c.turn, 1e-4);
        EXPECT_LE(std::fabs(m->heading), kPi + 1e-6) << "the heading stays within half a turn";
        const FloatRect v = m->getVelocity();
        EXPECT_NEAR(std::atan2(v.y1, v.x1), wrap(m->heading), 1e-4);
        // facing is 1 while the heading points into the right half, |heading| ≤ π/2, and 0
        // otherwise.
        EXPECT_EQ(m->facing, std::fabs(m->heading) <= kPi / 2 ? 1 : 0);
    }
}

TEST_F(Enemy09MissileTest, MissileCirclingThePlayerForManyLapsNeverTurnsAway) {
    // Launched past the player, it cannot turn tightly enough to reach it and keeps circling.
    auto m = flyingMissile(600, 600, 0);
    // At the speed of 4.5 and 0.04 rad a frame, the turning circle has a radius of 4.5 / 0.04 =
    // 112.5, so a player 60 below the starting line lies inside it and is never reached.
    putPlayer(600, 660, 1);
    float lastToPlayer = 0;
    float wound = 0;  // how far it has turned in all
    for (int f = 0; f < 3000; ++f) {
        const FloatRect p = m->getPosition(), q = player->getPosition();
        lastToPlayer = std::atan2(q.y1 - p.y1, q.x1 - p.x1);
        const float before = m->heading;
        // A positive d means the heading lies clockwise of the player, so the expected turn is
        // -kTurn; a negative d means +kTurn.
        const float d = wrap(before - lastToPlayer);
        m->update();
        const float turned = wrap(m->heading - before);
        wound += turned;
        if (std::fabs(d) > kPi / 90) {
            ASSERT_NEAR(turned, d < 0 ? kTurn : -kTurn, 1e-4) << "frame " << f;
        }
        ASSERT_LE(std::fabs(m->heading), kPi + 1e-6);
        const FloatRect v = m->getVelocity();
        // Moves the missile by one frame of its own velocity, so the direction to the player
        // changes as it would in flight.
        m->setPosition(pointAt(p.x1 + v.x1, p.y1 + v.y1));
    }
    EXPECT_GT(std::fabs(wound), 6 * kPi) << "it went round at least three times";
}

TEST_F(Enemy09MissileTest, AnyContactButARefusedOneSetsOffTheBlastAheadOfTheMissile) {
    struct Case {
        const char* name;
        bool guard, dodge, invincible;
        bool blasts;
        int lifeLost;
    };
    const Case cases[] = {{"hit", false, false, false, true, 12},
                          {"guarded", true, false, false, true, 0},
                          {"dodged", false, true, false, true, 0},
                          {"refused by invincibility", false, false, true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniBattle<TestObject> battle;
        auto hero = battle.addPlayer(std::make_shared<TestObject>(100));
        hero->extentLeft = hero->extentUp = hero->extentRight = hero->extentDown = 30;
        hero->setPosition(pointAt(600, 500));
        hero->noGravityTimer = 100000;
        hero->guardAnswer = c.guard;
        hero->guardPoints = c.guard ? 100 : 0;
        hero->dodgeTimer = c.dodge ? 1 : 0;
        hero->invincibleTimer = c.invincible ? 100000 : 0;
        auto m = std::make_shared<Enemy09_Missile>(pointAt(560, 500));
        m->currentAction = &Enemy09_Missile::steer;
        m->motionTimer = 0;
        m->heading = 0;
        battle.addEnemy(m);
        int f = 0;
        // Steps until the missile hides itself, for at most 20 frames; a refused contact runs all
        // 20 without noDraw being set.
        for (; f < 20 && m->noDraw == 0; ++f) battle.step();
        EXPECT_EQ(m->noDraw == 1, c.blasts);
        EXPECT_EQ(hero->maxLife - hero->life, c.lifeLost);
        if (c.blasts) {
            EXPECT_TRUE(m->attacks.empty()) << "the box is gone; the blast does no damage";
            EXPECT_EQ(m->destroyed, 1);
            ASSERT_EQ(m->effects.size() >= 1, true);
            bool nuclear = false;
            for (Effect* e : m->effects) nuclear = nuclear || dynamic_cast<Effect_Nuclear*>(e) != nullptr;
            EXPECT_TRUE(nuclear);
            // The hero's x of 600 plus 20 × 4.5 = 90 of flight, less 40 of slack for where contact
            // happened, gives the bound of 650.
            EXPECT_GT(m->getPosition().x1, hero->getPosition().x1 + 20 * 4.5f - 40) << "20 frames of flight ahead";
        }
    }
}

TEST_F(Enemy09MissileTest, ShotDownItExplodesAtOnceEvenDuringTheLaunchAndLeavesThreeHundredFramesLater) {
    for (bool launching : {true, false}) {
        SCOPED_TRACE(launching ? "during the launch" : "in flight");
        auto m = launching ? make<Enemy09_Missile>(pointAt(600, 600)) : flyingMissile(600, 600, 0);
        putPlayer(900, 600, 1);
        for (int f = 0; f < (launching ? 40 : 5); ++f) m->update();
        const FloatRect before = m->getPosition(), v = m->getVelocity();
        EXPECT_EQ(m->receiveHit(playerHit(50, 1)), HitTaken);
        EXPECT_EQ(m->destroyed, 1);
        EXPECT_FALSE(m->update());
        EXPECT_EQ(m->noDraw, 1);
        EXPECT_TRUE(m->attacks.empty());
        // During the launch v is (0, -10), so the blast lands 200 above the point where the
        // missile was hit.
        EXPECT_FLOAT_EQ(m->getPosition().x1, before.x1 + 20 * v.x1);
        EXPECT_FLOAT_EQ(m->getPosition().y1, before.y1 + 20 * v.y1);
        int after = 0;
        while (!m->update() && after < 1000) after += 1;
        EXPECT_EQ(after + 1, 301);
    }
}
