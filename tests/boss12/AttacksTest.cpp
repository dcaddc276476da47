// The final boss's seven attacks over scripted chance: when each hit comes, where it is aimed, the
// keys it is built with, the dash's braking past the far limit, the barrage's rate, the star rain's
// own places and fall delays, the blast's flight and ray of boxes (also with its divisors at 0), and
// the closing step that hands the boss back to the selection.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Boss12TestSupport.h"
#include "combat/EnemyAttacks.h"
#include "combat/ShotAttack.h"
#include "combat/ShotAttack_Plasma.h"
#include "effects/EffectsOfBosses.h"

namespace {

// Turns the sweep's degree keys into the radians the boxes hold; for example, 80 degrees becomes
// about 1.396.
constexpr float kDeg = kPi / 180;

// The frame (counted from 1) on which the boss first holds `count` attacks of class T, or -1.
template <typename T> int frameOfHits(Enemy12& b, size_t count, int maxFrames, void (*frame)(Enemy12&)) {
    // The stepper runs before the count, so an attack made on the very first step returns 1. The
    // whole list is scanned each time, so attacks kept from earlier frames still count.
    for (int f = 1; f <= maxFrames; ++f) {
        frame(b);
        size_t n = 0;
        for (Attack* a : b.attacks) n += dynamic_cast<T*>(a) != nullptr;
        // The test is "at least", so several attacks made on one frame all land on the same
        // returned frame.
        if (n >= count) return f;
    }
    // A hit that never comes gives -1, which makes an expected frame number fail visibly.
    return -1;
}

}  // namespace

// Each test in this fixture also holds the player-attack keys below for its lifetime, on top of
// the boss keys from the support fixture.
class Enemy12Attacks : public Boss12Fixture {
protected:
    ScopedProperties starPath{playerAttackProperties,
                              {{"attack22_StarMinAngle", 60},
                               {"attack22_StarMaxAngle", 60},
                               {"attack22_StarFallValue", 0},
                               {"attack22_AttackMoveScalar", 16},
                               {"attack22_StarRotSpeed", 12}}};
};

// The ids follow the support keys: attack n is 1120 + n, so the arrow (attack 1) is 1121 and the
// fan (attack 5) is 1125.
TEST_F(Enemy12Attacks, ArrowAndFanFlyFromTheBossTowardThePlayersSideOnTheirFrames) {
    struct Case {
        const char* name;
        Boss12Action attack;
        float playerX;
        int shotFrame, closingFrame;
        std::vector<float> angles;  // radians
        int attackId;
    };
    // The fan's spread on each side of the centre line: 20 degrees, about 0.349 rad.
    const float s = 20 * kPi / 180;
    const Case cases[] = {
        {"arrow, player right", &Enemy12::attackAction, 900, 27, 38, {0}, 1121},
        {"arrow, player left", &Enemy12::attackAction, 300, 27, 38, {kPi}, 1121},
        {"fan, player right", &Enemy12::attack05, 900, 41, 52, {0, s, -s}, 1125},
        {"fan, player left", &Enemy12::attack05, 300, 41, 52, {kPi, kPi + s, kPi - s}, 1125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = freeBoss(700, c.playerX);
        startAttack(*b, c.attack);
        // Set beforehand so the closing step can be seen clearing it.
        b->followUpPending = 1;
        EXPECT_EQ(frameOfHits<ShotAttack_Arrow>(*b, 1, 100, frame), c.shotFrame);
        const auto arrows = attacksOf<ShotAttack_Arrow>(*b);
        ASSERT_EQ(arrows.size(), c.angles.size()) << "all on one frame";
        // Gives +1 toward a player on the right and -1 toward one on the left, which mirrors the
        // (30, -5) offset.
        const float side = c.playerX > 700 ? 1.0f : -1.0f;
        for (size_t i = 0; i < arrows.size(); ++i) {
            EXPECT_NEAR(arrows[i]->angle, c.angles[i], 1e-6) << i;
            EXPECT_EQ(arrows[i]->hitParams.attackId, c.attackId);
            // Damage 10 + n and id 1120 + n differ by 1110, so the arrow does 11. Affiliation 20 +
            // n gives 21.
            EXPECT_EQ(arrows[i]->hitParams.damage, c.attackId - 1110);
            EXPECT_EQ(arrows[i]->hitParams.affiliationTime, c.attackId - 1100);
            EXPECT_EQ(arrows[i]->hitParams.hitGroup, Enemy12::kHitGroup);
            EXPECT_FLOAT_EQ(arrows[i]->getPosition().x1, b->getPosition().x1 + 30 * side);
            EXPECT_FLOAT_EQ(arrows[i]->getPosition().y1, b->getPosition().y1 - 5);
        }
        EXPECT_NEAR(arrows[0]->stepX, 12 * std::cos(c.angles[0]), 1e-4) << "at the arrow's own speed key";
        // For the arrow this is 38 - 27 - 1 = 10 frames, which leaves the timer one step short of
        // closing.
        frames(*b, c.closingFrame - c.shotFrame - 1);
        EXPECT_GT(b->motionTimer, 0);
        frame(*b);  // the closing step
        EXPECT_EQ(b->motionTimer, 0);
        EXPECT_EQ(b->followUpPending, 0);
        EXPECT_EQ(b->getVelocity().x1, 0);
    }
}

TEST_F(Enemy12Attacks, DashChargesAcrossWithARidingBoxBrakesPastTheFarLimitTurnsAndCloses) {
    struct Case {
        float startX;
        uint8_t direction;
    };
    // The middle is 500. A boss starting exactly there dashes right, like one starting at 300; one
    // at 700 dashes left. The player at 100 plays no part in the choice.
    for (const Case c : {Case{300, 1}, Case{700, 0}, Case{500, 1}}) {
        SCOPED_TRACE(c.startX);
        auto b = freeBoss(c.startX, 100);
        startAttack(*b, &Enemy12::attack02);
        // One step lets the first phase choose the dash direction.
        frame(*b);
        EXPECT_EQ(b->dashDirection, c.direction);
        EXPECT_EQ(b->facing, c.direction);
        EXPECT_EQ(frameOfHits<Attack>(*b, 1, 40, frame), 31) << "the strike, 32 frames after the start";
        // Over the 30 frames before the strike, the boss moves 30 px away from its dash direction.
        const float away = c.direction ? -30.0f : 30.0f;
        EXPECT_FLOAT_EQ(b->getPosition().x1, c.startX + away) << "it drifted back 1 px a frame";
        // Only one attack exists at this point, so the front of the list is the riding box.
        Attack* box = b->attacks.front();
        const float side = c.direction ? 30.0f : -30.0f;
        int brakingFrom = -1, stoppedAt = -1;
        std::vector<float> brakingSpeeds;
        for (int f = 33; f <= 100 && b->motionTimer > 0; ++f) {
            frame(*b);
            if (stoppedAt < 0) {
                ASSERT_FLOAT_EQ(box->getPosition().x1 - b->getPosition().x1, side) << "it rides at its offset, " << f;
            }
            const float vx = b->getVelocity().x1;
            // Facing flips on the first frame past the limit (750 to the right, 250 to the left),
            // and braking is counted from that frame.
            if (brakingFrom < 0 && b->facing != c.direction) {
                brakingFrom = f;
                EXPECT_EQ(b->image, b->attack03Images[0]);
            }
            if (brakingFrom > 0 && stoppedAt < 0) {
                brakingSpeeds.push_back(std::abs(vx));
                // The speed falls by 3 each frame. After 2 it reads 0, not -1, so the list ends at
                // 0.
                if (vx == 0) stoppedAt = f;
            }
        }
        ASSERT_GT(brakingFrom, 0) << "it never passed the limit";
        EXPECT_EQ(brakingSpeeds, (std::vector<float>{11, 8, 5, 2, 0})) << "3 px a frame less past the limit";
        EXPECT_EQ(b->motionTimer, 0) << "the closing step on the frame after the stop";
        EXPECT_EQ(b->followUpPending, 0);
        // 1 - direction maps 1 to 0 and 0 to 1.
        EXPECT_EQ(b->facing, 1 - c.direction) << "turned back toward the middle";
    }
}

TEST_F(Enemy12Attacks, BarrageFiresEveryRapidFramesOfItsStepAtWhereThePlayerWillBeIn80Frames) {
    struct Case {
        const char* name;
        int rapid;
        int lifePercent;  // "e12_attack03_Rapid_Up" 12 from 50 % down
        int torpedoes;
    };
    // The torpedoes come in the 60 frames from the first shot. Every 20 frames fires at 0, 20 and
    // 40, which is 3. Every 7 frames gives 9. Rapid_Up 12 below half life gives 0, 12, 24, 36 and
    // 48, which is 5. A rate of 0 fires on all 60 frames.
    const Case cases[] = {{"every 20 frames", 20, 100, 3},
                          {"every 7 frames", 7, 100, 9},
                          {"faster at low life", 20, 50, 5},
                          {"a rate of 0 is read as every frame", 0, 100, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties rate{enemyAttackProperties, {{"e12_attack03_Rapid", c.rapid}}};
        // Boss at (700, 500), player at (300, 400).
        auto b = freeBoss(700, 300, 500, 400);
        lifeAt(*b, c.lifePercent);
        // Over 80 frames this velocity moves the player by (160, -80), so the aim is (460, 320).
        player->setVelocity(FloatRect{2, -1, 2, -1});
        startAttack(*b, &Enemy12::attack03);
        EXPECT_EQ(frameOfHits<ShotAttack_PhotonTorpedo>(*b, 1, 40, frame), 32) << "after 31 frames of wind-up";
        EXPECT_EQ(b->facing, 0) << "right of the middle: facing left";
        frames(*b, 59);
        const auto torpedoes = attacksOf<ShotAttack_PhotonTorpedo>(*b);
        ASSERT_EQ(static_cast<int>(torpedoes.size()), c.torpedoes);
        const FloatRect own = b->getPosition();
        for (ShotAttack_PhotonTorpedo* t : torpedoes) {
            EXPECT_FLOAT_EQ(t->target.x1, 300 + 160);
            EXPECT_FLOAT_EQ(t->target.y1, 400 - 80);
            EXPECT_NEAR(t->angle, std::atan2(320 - own.y1, 460 - own.x1), 1e-5);
            EXPECT_EQ(t->hitParams.attackId, 1123);
        }
    }
}

TEST_F(Enemy12Attacks, StarRainHangsStarsOverTheWholeArenaThatFallOneAfterAnother) {
    auto b = freeBoss(700, 300);
    b->update();  // armoured from now on, so nothing damps its velocity
    b->facing = 1;
    b->setVelocity(FloatRect{3, 0, 3, 0});
    startAttack(*b, &Enemy12::attack04);
    b->update();
    EXPECT_EQ(b->facing, 1) << "the wind-up leaves the facing";
    EXPECT_FLOAT_EQ(b->getVelocity().x1, 3) << "and the velocity";
    // This matches the e12_attack04_Delay key of 520.
    EXPECT_EQ(b->motionTimer, 520);
    b->update();
    ASSERT_EQ(countOf<Effect_StarCall>(b->effects), 1);
    EXPECT_FLOAT_EQ(b->effects.back()->position.y1, 400) << "100 above the boss";
    EXPECT_FLOAT_EQ(b->getVelocity().x1, 0);
    // Each star draws its target (x up to 950, y up to 700), then its own path angle.
    scriptRolls({950, 700, 0, 0, 0, 0, 100, 200, 0, 500, 350, 0, 20, 680, 0});
    EXPECT_EQ(frameOfHits<ShotAttack_StardustEnemy>(*b, 1, 40, frame), 31) << "33 frames after the start";
    const auto stars = attacksOf<ShotAttack_StardustEnemy>(*b);
    ASSERT_EQ(stars.size(), 5u);
    const float targets[][2] = {{950, 700}, {0, 0}, {100, 200}, {500, 350}, {20, 680}};
    for (size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE(i);
        // Each star waits 10 frames longer than the one before it, so the fifth falls after 70.
        EXPECT_EQ(stars[i]->startDelay, 30 + 10 * static_cast<int>(i));
        // The (30, -5) hit offset is applied to each star's own target.
        EXPECT_FLOAT_EQ(stars[i]->getPosition().x1, targets[i][0] + 30) << "at its own place, not the boss's";
        EXPECT_FLOAT_EQ(stars[i]->getPosition().y1, targets[i][1] - 5);
        EXPECT_EQ(stars[i]->hitParams.attackId, 1124);
    }
    // 33 frames to the stars plus 61 more makes the 94.
    frames(*b, 61);
    EXPECT_EQ(b->motionTimer, 0) << "closed 94 frames after the start";
}

TEST_F(Enemy12Attacks, BlastFliesToItsCornerThenSweepsARayOfBoxesFromTheBossAndZeroDivisorsStayFinite) {
    struct Case {
        const char* name;
        float startX;
        int flightKey, sweepKey;  // "e12_attack04_MoveFrame", "e12_attack06_MoveFrame"
        float toX;
        uint8_t facing;
        float fromDeg, toDeg;
    };
    // Right of the middle, the boss flies to 850, faces left and sweeps 80 to 180 degrees. Left of
    // it, the boss flies to 150, faces right and sweeps 100 to 0 degrees.
    const Case cases[] = {
        {"right of the middle", 700, 40, 120, 850, 0, 80, 180},
        {"left of the middle", 300, 40, 120, 150, 1, 100, 0},
        {"both move frames 0: read as 1", 700, 0, 0, 850, 0, 80, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties moves{enemyAttackProperties,
                               {{"e12_attack04_MoveFrame", c.flightKey}, {"e12_attack06_MoveFrame", c.sweepKey}}};
        // These mirror the boss reading a move frame of 0 as 1, so the expected quotients below
        // never divide by zero.
        const int flight = std::max(1, c.flightKey), sweep = std::max(1, c.sweepKey);
        // Boss at (startX, 600), player at (500, 500).
        auto b = freeBoss(c.startX, 500, 600);
        startAttack(*b, &Enemy12::attack06);
        frame(*b);
        EXPECT_EQ(b->facing, c.facing);
        const FloatRect v = b->getVelocity();
        // With a 40-frame flight from 700, x speed is 150 / 40 = 3.75 and y speed is -450 / 40 =
        // -11.25. With the keys at 0, it is 150 and -450 in a single frame.
        EXPECT_FLOAT_EQ(v.x1, (c.toX - c.startX) / static_cast<float>(flight));
        EXPECT_FLOAT_EQ(v.y1, (150 - 600) / static_cast<float>(flight));
        EXPECT_EQ(b->image, b->attack02Images[0]);
        // Together with the first frame above, this makes exactly `flight` moving frames.
        frames(*b, flight - 1);
        EXPECT_NEAR(b->getPosition().x1, c.toX, 1e-3) << "on the target after the flight's frames";
        EXPECT_NEAR(b->getPosition().y1, 150, 1e-3);
        if (flight > 1) {
            EXPECT_TRUE(std::find(b->attack01Images, b->attack01Images + 5, b->image) != b->attack01Images + 5)
                << "a hover cell while it flies";
        }
        // After these two frames the position is still moving at the same speed: two more steps of
        // v.x1 past the target.
        frames(*b, 2);  // the flight's last frame, and the third step still moves
        EXPECT_NEAR(b->getPosition().x1, c.toX + 2 * v.x1, 1e-3);
        EXPECT_EQ(frameOfHits<ShotAttack_TakeshiBlast>(*b, 1, 80, frame), 61);
        const FloatRect at = b->getPosition();
        const auto boxes = attacksOf<ShotAttack_TakeshiBlast>(*b);
        ASSERT_EQ(boxes.size(), 5u);
        for (size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(i);
            // Box i sits 60 px farther out than box i - 1, from 0 at the centre to 240.
            EXPECT_FLOAT_EQ(boxes[i]->radius, 60.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(boxes[i]->centre.x1, at.x1);
            EXPECT_NEAR(boxes[i]->angle, c.fromDeg * kDeg, 1e-5);
            // For the right case, 100 degrees over 120 frames is about 0.01454 rad per frame. With
            // the keys at 0, the whole 100 degrees is taken in one frame.
            EXPECT_NEAR(boxes[i]->angleStep, (c.toDeg - c.fromDeg) * kDeg / static_cast<float>(sweep), 1e-5);
            EXPECT_TRUE(std::isfinite(boxes[i]->angleStep));
            EXPECT_EQ(boxes[i]->moveFrames, sweep);
            EXPECT_EQ(boxes[i]->stopFrames1, 60);
            EXPECT_EQ(boxes[i]->hitParams.attackId, 1126);
        }
        ASSERT_EQ(countOf<Effect_TakeshiBlast>(b->effects), 1);
        EXPECT_EQ(b->getVelocity().x1, 0);
        // This runs the timeline to one frame before closing, so the next single frame is the one
        // that closes it.
        frames(*b, 400);
        EXPECT_GT(b->motionTimer, 0);
        frame(*b);
        EXPECT_EQ(b->motionTimer, 0) << "closed after 464 + the flight's frames";
    }
}

TEST_F(Enemy12Attacks, RingAimsEightTorpedoesEvenlyAroundTheBossTurnedByARandomAngle) {
    // Boss at x 300, player at x 700.
    auto b = freeBoss(300, 700);
    startAttack(*b, &Enemy12::attack07);
    frame(*b);
    EXPECT_EQ(b->facing, 1) << "left of the middle: facing right";
    // The single scripted roll, 10, becomes the ring's turn in degrees.
    scriptRolls({10});
    EXPECT_EQ(frameOfHits<ShotAttack_PhotonTorpedo_Straight>(*b, 1, 40, frame), 31) << "32 frames after the start";
    const auto torpedoes = attacksOf<ShotAttack_PhotonTorpedo_Straight>(*b);
    ASSERT_EQ(torpedoes.size(), 8u);
    const FloatRect own = b->getPosition();
    for (size_t k = 0; k < torpedoes.size(); ++k) {
        SCOPED_TRACE(k);
        // Steps of 45 degrees give eight directions around the full circle, from 10 to 325
        // degrees.
        const float a = static_cast<float>(10 + 45 * static_cast<int>(k)) * kDeg;
        EXPECT_NEAR(torpedoes[k]->angle, a, 1e-5);
        // Each target lies 500 px from the boss along its own angle.
        EXPECT_NEAR(torpedoes[k]->target.x1, own.x1 + 500 * std::cos(a), 1e-3);
        EXPECT_NEAR(torpedoes[k]->target.y1, own.y1 + 500 * std::sin(a), 1e-3);
        EXPECT_EQ(torpedoes[k]->hitParams.attackId, 1127);
    }
}
