// The final boss's body over scripted chance: the near and far choices with their unlocks and the
// star rain's cool-down, the hand-over to the follow-up attack, the vertical alignment, the warp,
// the shield (wear, break, recovery, also for a shield that is not a multiple of 10) and the stun.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Boss12TestSupport.h"
#include "core/Camera.h"
#include "effects/EffectsOfBosses.h"
#include "enemies/EnemyFactory.h"

class Enemy12Body : public Boss12Fixture {};

TEST_F(Enemy12Body, FactoryIdElevenMakesTheBossHoveringWithItsShieldUntilItsFirstDelayRunsOut) {
    std::unique_ptr<Enemy> made(makeEnemyOfId(11, 700, 500));
    auto* b = dynamic_cast<Enemy12*>(made.get());
    ASSERT_NE(b, nullptr);
    b->setTargets(&players);
    EXPECT_EQ(b->getType(), KindEnemy12);
    EXPECT_EQ(b->guardPoints, 100);
    EXPECT_EQ(b->facing, 0);
    for (int f = 0; f < 29; ++f) {
        b->update();
        ASSERT_TRUE(b->currentAction == &Enemy12::hover) << f;
        ASSERT_EQ(b->aiState, Enemy12::kBusy) << f;
        ASSERT_EQ(b->noGravityTimer, 999);
    }
    b->update();  // "Enemy12_FirstDelay" 30 has run out: the choice of range (the player 200 away)
    EXPECT_EQ(b->aiState, Enemy12::kNearChoice);
}

TEST_F(Enemy12Body, NearAndFarChoicesFollowTheirRollsUnlocksAndTheStarRainCooldown) {
    struct Case {
        const char* name;
        float playerX;  // the boss stands at 700; "Enemy12_Attack_Range_1" is 300
        int lifePercent;
        int cooldown;
        std::vector<int> rolls;
        Boss12Action picked;
        int pending, kind;  // kind -1: not looked at
    };
    const Boss12Action hover = &Enemy12::hover, align = &Enemy12::alignVertically, warp = &Enemy12::warp;
    const Case cases[] = {
        {"near 0: alignment, then the dash", 500, 100, 0, {0}, align, 1, 2},
        {"near 4: alignment", 500, 100, 0, {4}, align, 1, 2},
        {"near 5: dash", 500, 100, 0, {5}, &Enemy12::attack02, 0, -1},
        {"near 6: dash", 500, 100, 0, {6}, &Enemy12::attack02, 0, -1},
        {"near 7, then 4: barrage", 500, 100, 0, {7, 4}, &Enemy12::attack03, 0, -1},
        {"near 8, then 5: ring", 500, 100, 0, {8, 5}, &Enemy12::attack07, 0, -1},
        {"near 9, star rain locked: hover", 500, 71, 0, {9}, hover, 0, -1},
        {"near 10, unlocked and ready: star rain", 500, 70, 0, {10}, &Enemy12::attack04, 0, -1},
        {"near 10, cooling down: hover", 500, 70, 1, {10}, hover, 0, -1},
        {"far 0, warp locked: alignment, then the arrow", 100, 100, 0, {0}, align, 1, 1},
        {"far 5, unlocked: warp", 100, 70, 1, {5}, warp, 1, 1},
        {"far 0, blast unlocked: flight and blast", 100, 40, 0, {0}, &Enemy12::attack06, 0, -1},
        {"far 1, star rain ready: it replaces the warp", 100, 70, 0, {1}, &Enemy12::attack04, 0, -1},
        {"far 1, cooling down: warp", 100, 70, 1, {1}, warp, 1, 1},
        {"far 2, star rain ready: warp", 100, 70, 0, {2}, warp, 1, 1},
        {"far 6: alignment, then the dash", 100, 100, 0, {6}, align, 1, 2},
        {"far 8, then 0: blast (the second roll decides)", 100, 40, 0, {8, 0}, &Enemy12::attack06, 0, -1},
        {"far 9, then 1: star rain", 100, 70, 0, {9, 1}, &Enemy12::attack04, 0, -1},
        {"far 10, then 4: barrage", 100, 100, 0, {10, 4}, &Enemy12::attack03, 0, -1},
        {"far 10, then 7: ring", 100, 100, 0, {10, 7}, &Enemy12::attack07, 0, -1},
        {"player at the boss's x is far", 700, 100, 0, {5}, align, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = freeBoss(700, c.playerX);
        lifeAt(*b, c.lifePercent);
        b->attack04Cooldown = c.cooldown + 2;  // both updates count it down first
        scriptRolls({});
        b->update();  // state 0: hover, near or far
        ASSERT_TRUE(b->currentAction == hover);
        scriptRolls(c.rolls);
        b->update();
        EXPECT_TRUE(b->currentAction == c.picked);
        EXPECT_EQ(b->aiState, Enemy12::kBusy);
        EXPECT_EQ(b->followUpPending, c.pending);
        if (c.kind >= 0) {
            EXPECT_EQ(b->followUpKind, c.kind);
        }
        if (c.picked == &Enemy12::attack04) {
            EXPECT_EQ(b->attack04Cooldown, 200);
        }
    }
}

TEST_F(Enemy12Body, AMoveHandsOverToItsFollowUpInTheFrameItsTimerRunsOutAndAnAttackToOneFrameOfHover) {
    struct Case {
        const char* name;
        int kind;
        int lifePercent;
        std::vector<int> rolls;
        Boss12Action followUp;
    };
    const Case cases[] = {
        {"after a far move, fan locked: arrow", 1, 61, {}, &Enemy12::attackAction},
        {"after a far move, fan unlocked, 4: fan", 1, 60, {4}, &Enemy12::attack05},
        {"after a far move, fan unlocked, 5: arrow", 1, 60, {5}, &Enemy12::attackAction},
        {"after an alignment: dash", 2, 100, {}, &Enemy12::attack02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = freeBoss(700, 300);
        lifeAt(*b, c.lifePercent);
        b->aiState = Enemy12::kBusy;
        b->followUpKind = static_cast<uint8_t>(c.kind);
        b->followUpPending = 1;
        b->motionTimer = 1;
        scriptRolls(c.rolls);
        b->update();
        EXPECT_TRUE(b->currentAction == c.followUp);
        EXPECT_EQ(b->aiState, Enemy12::kBusy);
        EXPECT_EQ(b->followUpPending, 1) << "the attack's closing step clears it";
        EXPECT_GT(b->motionTimer, 0) << "the attack started in the same frame";
    }
    // An attack's closing step: one frame of hover, then the choice.
    auto b = freeBoss(700, 300);
    startAttack(*b, &Enemy12::attack07);
    b->followUpPending = 1;
    scriptRolls({10});
    frames(*b, 93);
    EXPECT_EQ(b->motionTimer, 0);
    EXPECT_EQ(b->followUpPending, 0);
    b->update();
    EXPECT_TRUE(b->currentAction == &Enemy12::hover);
    EXPECT_EQ(b->aiState, Enemy12::kFarChoice);
}

TEST_F(Enemy12Body, AlignmentFliesToThePlayersHeightFasterAsLifeFallsAndStopsWithinTheThreshold) {
    struct Case {
        float dy;  // player's y - boss's y
        int lifePercent;
        float vy;      // velocity while moving
        bool aligned;  // stops on this frame, the follow-up due
    };
    const Case cases[] = {{21, 100, 4, false}, {-21, 100, -4, false}, {100, 60, 6, false}, {100, 30, 8, false},
                          {20, 100, 0, true},  {-20, 100, 0, true},   {0, 100, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        auto b = freeBoss(700, 300, 400, 400 + c.dy);
        lifeAt(*b, c.lifePercent);
        startAttack(*b, &Enemy12::alignVertically);
        b->followUpPending = 0;
        b->update();
        EXPECT_FLOAT_EQ(b->getVelocity().y1, c.vy);
        EXPECT_EQ(b->motionTimer, c.aligned ? 0 : 10);
        EXPECT_EQ(b->followUpPending, c.aligned ? 1 : 0);
    }
    // Moving, then aligned: the last velocity is kept for that frame, and the dash follows at once.
    auto b = freeBoss(700, 300, 400, 470);
    startAttack(*b, &Enemy12::alignVertically);
    b->followUpKind = 2;
    int f = 0;
    for (; f < 60 && b->followUpPending == 0; ++f) frame(*b);
    EXPECT_EQ(f, 14) << "4 px a frame from 70 below to within 20";
    EXPECT_FLOAT_EQ(b->getVelocity().y1, 4);
    b->update();
    EXPECT_TRUE(b->currentAction == &Enemy12::attack02);

    // Held in place short of the player (as the arena's ceiling holds it): the frame after its move
    // made no way, it ends as if aligned, and the dash follows.
    auto held = freeBoss(700, 300, 115, 65);
    startAttack(*held, &Enemy12::alignVertically);
    held->followUpKind = 2;
    held->followUpPending = 0;
    held->update();
    EXPECT_FLOAT_EQ(held->getVelocity().y1, -4);
    EXPECT_EQ(held->motionTimer, 10);
    held->update();
    EXPECT_EQ(held->motionTimer, 0);
    EXPECT_EQ(held->followUpPending, 1);
    held->update();
    EXPECT_TRUE(held->currentAction == &Enemy12::attack02);
}

TEST_F(Enemy12Body, WarpLandsOnTheFarSideAtThePlayersHeightFacingBackAndTheFollowUpComesAfterItsDelay) {
    struct Case {
        float bossX;
        float landX;
        uint8_t facing;
    };
    const Case cases[] = {{700, 200, 0}, {500, 800, 1}, {300, 800, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bossX);
        auto b = freeBoss(c.bossX, 400, 500, 320);
        startAttack(*b, &Enemy12::warp);
        b->followUpKind = 1;
        b->followUpPending = 0;
        frame(*b);  // warp-out
        EXPECT_EQ(b->motionTimer, 40);
        EXPECT_EQ(b->facing, c.facing);
        EXPECT_FLOAT_EQ(b->getPosition().x1, c.bossX) << "still where it was";
        frame(*b);  // warp-in: the battle's move puts it on the destination
        EXPECT_FLOAT_EQ(b->getPosition().x1, c.landX);
        EXPECT_FLOAT_EQ(b->getPosition().y1, 320);
        EXPECT_EQ(b->followUpPending, 1);
        EXPECT_EQ(countOf<Effect_TakeshiWarp>(b->effects), 2);
        frame(*b);
        EXPECT_FLOAT_EQ(b->getPosition().x1, c.landX) << "it holds there";
        frames(*b, 37);
        EXPECT_TRUE(b->currentAction == &Enemy12::warp);
        frame(*b);  // the 40 frames of its delay are out: the arrow follows
        EXPECT_TRUE(b->currentAction == &Enemy12::attackAction);
    }
}

TEST_F(Enemy12Body, ShieldGuardsTenHitsAndBreaksOnTheTenthThenComesBackInFullAfterTheBreak) {
    // 95 is not a multiple of 10: the break leaves -5 points, and the shield must still come back.
    for (int maxShield : {100, 95}) {
        SCOPED_TRACE(maxShield);
        ScopedProperties shield{enemyProperties, {{"Enemy12_MaxShield", maxShield}}};
        auto b = freeBoss(700, 600);
        b->update();
        ASSERT_EQ(b->guardPoints, maxShield);
        EXPECT_EQ(b->superArmorTimer, 999);
        b->followUpPending = 1;  // a follow-up pending survives the break
        b->addEffect(new CountedEffect(1000));
        b->attacks.push_back(new Attack());
        b->attacks.back()->hitParams.duration = 50;
        for (int hit = 1; hit <= 10; ++hit) {
            SCOPED_TRACE(hit);
            ASSERT_EQ(b->receiveHit(playerHit(30, 1, 5, -3, 100 + hit)), HitGuarded);
            EXPECT_EQ(b->life, 1000);
            EXPECT_EQ(b->guardPoints, maxShield - 10 * hit);
            if (hit < 10) {
                EXPECT_EQ(b->shieldBreakTimer, 0);
                EXPECT_NEAR(b->shieldWear(), 10.0 * hit / maxShield, 1e-9) << "the cracks grow hit by hit";
            }
        }
        EXPECT_EQ(b->shieldBreakTimer, 120);
        ASSERT_EQ(b->effects.size(), 1u) << "the boss's own effects are gone";
        EXPECT_EQ(countOf<Effect_ShieldBreak>(b->effects), 1);
        EXPECT_EQ(b->attacks.front()->hitParams.duration, 0) << "its attacks end";
        EXPECT_EQ(b->aiState, Enemy12::kChooseRange);
        EXPECT_EQ(b->followUpPending, 1);

        b->update();
        EXPECT_TRUE(b->currentAction == &Enemy12::shieldBrokenPose);
        EXPECT_EQ(b->image, b->attack01Images[6]);
        EXPECT_EQ(b->superArmorTimer, 0);
        EXPECT_EQ(b->receiveHit(playerHit(30, 1, 5, -3, 200)), HitTaken) << "the hits now take life";
        EXPECT_EQ(b->life, 970);
        for (int f = 0; f < 118; ++f) b->update();
        EXPECT_LE(b->guardPoints, 0) << "still down on the break's last frame";
        b->update();
        EXPECT_EQ(b->guardPoints, maxShield);
        EXPECT_EQ(b->aiState, Enemy12::kNearChoice);
        b->update();
        EXPECT_EQ(b->superArmorTimer, 999);
        EXPECT_EQ(b->shieldWear(), 0.0);
    }
}

TEST_F(Enemy12Body, ShieldBreaksForAShorterTimeOnceLifeIsLow) {
    struct Case {
        int lifePercent;
        int breakFrames;
    };
    for (const Case c : {Case{31, 120}, Case{30, 60}}) {
        auto b = freeBoss(700, 600);
        lifeAt(*b, c.lifePercent);
        for (int hit = 1; hit <= 10; ++hit) b->receiveHit(playerHit(30, 1, 5, -3, 100 + hit));
        EXPECT_EQ(b->shieldBreakTimer, c.breakFrames) << c.lifePercent;
    }
}

TEST_F(Enemy12Body, AHitWhileTheShieldIsDownStunsWithAShakeAlongARandomLineAndTheLastLifeStartsTheDeath) {
    auto b = freeBoss(700, 600);
    for (int hit = 1; hit <= 10; ++hit) b->receiveHit(playerHit(1, 0, 5, -3, 100 + hit));
    b->update();
    camera.init();
    // A hit that breaks the stamina (50): stunned for its StunTime of 20.
    ASSERT_EQ(b->receiveHit(playerHit(10, 60, 5, -3, 300)), HitTaken);
    EXPECT_TRUE(b->currentAction == &Enemy12::stunAction);
    EXPECT_EQ(b->motionTimer, 20);
    EXPECT_EQ(b->aiState, Enemy12::kBusy);
    scriptRolls({90});  // the shake's line: 90 / 180 x pi, straight down and up
    std::vector<float> offsets;
    for (int f = 0; f < 12; ++f) {
        b->update();
        EXPECT_TRUE(b->currentAction == &Enemy12::stunAction) << f;
        EXPECT_EQ(b->image, b->attack01Images[6]);
        EXPECT_NEAR(b->shakeOffset.x1, 0, 1e-3);
        offsets.push_back(b->shakeOffset.y1);
    }
    EXPECT_GT(camera.shakeTween.frames, 0) << "the camera shakes";
    // Amplitude 20 falling by 2 a frame, switching sides every 2 frames of the tween's counter.
    const std::vector<float> expected = {18, -16, -14, 12, 10, -8, -6, 4, 2, 0, 0, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(offsets[i], expected[i], 1e-3) << i;

    // The killing hit: dying, a 60-frame timer, the death from the next update on.
    b->life = 5;
    b->receiveHit(playerHit(10, 1, 5, -3, 301));
    EXPECT_EQ(b->dying, 1);
    EXPECT_EQ(b->motionTimer, 60);
    b->update();
    EXPECT_TRUE(b->currentAction == &Enemy12::deathAction);
    EXPECT_EQ(b->getEventSignal(), Enemy12::kSignalDefeated);
}
