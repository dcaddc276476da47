// The final boss's scripted sequences: the revival (kept only while the boss is busy, with no
// shield, rising, blessed and healed back to full) and the death with its event signals 5 and 10
// counted from the frame after the killing hit.
#include <vector>

#include <gtest/gtest.h>

#include "Boss12TestSupport.h"
#include "effects/EffectsOfBosses.h"
#include "effects/EffectsOfMurvex.h"
#include "effects/EffectsOfSouls.h"

class Enemy12Sequences : public Boss12Fixture {};

TEST_F(Enemy12Sequences, RevivalDropsToOneLifeRisesIsBlessedHealsToFullAndGivesTheShieldBackWhenItEnds) {
    // A life of 5400 gives a heal step of 5400 / 540 + 1 = 11 a frame, the figure the full-life
    // check below is built on.
    ScopedProperties life{enemyProperties, {{"Enemy12_MaxLife", 5400}}};
    // Both event codes 0 and 7 are expected to start the same revival.
    for (int code : {0, 7}) {
        SCOPED_TRACE(code);
        auto b = freeBoss(700, 300, 600);
        // The revival only holds while the boss is busy, so the state and a running timer are set
        // by hand.
        b->aiState = Enemy12::kBusy;  // its first wait
        b->motionTimer = 50;
        b->runEventMethod(code);
        EXPECT_TRUE(b->currentAction == &Enemy12::revivalEvent);
        int blessedAt = -1, fullAt = -1, cures = 0, takenOverAt = -1;
        // 6020 frames reach past the 6000-frame revival and the 9 frames the shield then needs to
        // come back.
        for (int f = 1; f <= 6020; ++f) {
            frame(*b);
            if (f == 1) {
                EXPECT_EQ(b->life, 1);
                EXPECT_EQ(b->motionTimer, 6000);
            }
            if (f == 190) {
                // The boss started at y 600 and ends near y 50; its x drifts 0.2 a frame for 70
                // frames, 700 - 14 = 686.
                EXPECT_NEAR(b->getPosition().y1, 600 - 400 - 150, 1e-3) << "it rose 550 px";
                EXPECT_NEAR(b->getPosition().x1, 700 - 0.2f * 70, 1e-3);
            }
            if (blessedAt < 0 && countOf<Effect_GodBless>(b->effects) == 1) blessedAt = f;
            for (Effect* e : b->effects) {
                auto* cure = dynamic_cast<Effect_ShiftCure*>(e);
                // Only a cure whose tick is still 0 counts, so each cure is counted once, in the
                // frame it appears.
                cures += cure && cure->tick == 0;  // added in this frame, not yet stepped
            }
            if (fullAt < 0 && b->life == 5400) fullAt = f;
            // Records the first frame on which some other action replaces the revival.
            if (takenOverAt < 0 && b->currentAction != &Enemy12::revivalEvent) takenOverAt = f;
            if (takenOverAt < 0) {
                ASSERT_EQ(b->guardPoints, 0) << "no shield while it lasts, " << f;
                if (f > 1) {
                    ASSERT_EQ(b->superArmorTimer, 0) << "held down by the break from its 2nd frame, " << f;
                }
            } else if (f == takenOverAt + 8) {
                EXPECT_EQ(b->guardPoints, 0);
            } else if (f == takenOverAt + 9) {
                EXPECT_EQ(b->guardPoints, 100) << "the shield is back once the 10 frames of the break are out";
            }
        }
        EXPECT_EQ(blessedAt, 521);
        EXPECT_EQ(fullAt, 612 + 490) << "+11 a frame from 1 (5400 / 540 + 1) from frame 612 on";
        EXPECT_EQ(cures, 25) << "a cure every 20 frames of the 491 healing frames";
        EXPECT_EQ(takenOverAt, 6001) << "the selection takes over when its 6000 frames are out";
    }
}

TEST_F(Enemy12Sequences, RevivalIsKeptOnlyWhileBusyAndAHitAtOneLifeKillsTheBoss) {
    // In each state other than busy, the next update must drop the revival for the normal
    // selection.
    for (int8_t state : {Enemy12::kChooseRange, Enemy12::kNearChoice, Enemy12::kFarChoice, Enemy12::kFollowUp}) {
        SCOPED_TRACE(static_cast<int>(state));
        auto b = freeBoss(700, 300);
        b->aiState = state;
        b->followUpPending = 1;
        b->runEventMethod(0);
        // A scripted roll gives the selection that takes over a known draw.
        scriptRolls({0});
        b->update();
        EXPECT_FALSE(b->currentAction == &Enemy12::revivalEvent);
    }
    auto b = freeBoss(700, 300);
    b->aiState = Enemy12::kBusy;
    b->motionTimer = 50;
    b->runEventMethod(0);
    // Life drops to 1 on the revival's first frame, so 5 frames are enough.
    frames(*b, 5);
    ASSERT_EQ(b->life, 1);
    EXPECT_EQ(b->receiveHit(playerHit(1, 1)), HitTaken) << "no shield to guard it";
    EXPECT_EQ(b->dying, 1);
    b->update();
    EXPECT_TRUE(b->currentAction == &Enemy12::deathAction);
}

TEST_F(Enemy12Sequences, DeathRaisesFiveAtOnceFallsIntoWhiteAndRaisesTenOnEveryFrameFromThe964th) {
    auto b = freeBoss(700, 300);
    // The first update raises the shield; ten hits of 10 points then break it, and the second
    // update enters the broken pose so the next hit can take life.
    b->update();
    for (int hit = 1; hit <= 10; ++hit) b->receiveHit(playerHit(1, 0, 5, -3, 100 + hit));
    b->update();
    // Facing 0 fixes the drift direction checked on frame 30.
    b->facing = 0;
    // 3 life against a hit of 10 makes this the killing hit.
    b->life = 3;
    ASSERT_EQ(b->receiveHit(playerHit(10, 1, 5, -3, 200)), HitTaken);
    ASSERT_EQ(b->dying, 1);
    // Clearing the signal after each read makes a one-time signal show only on the frame that
    // raised it.
    std::vector<int> signals;  // the signal each frame, cleared after reading as the scripts do
    int angelAt = -1, whiteAt = -1, hiddenAt = -1;
    // Starts at 9, not the expected 0, so the facing check cannot pass on its starting value
    // alone.
    uint8_t angelFacing = 9;
    for (int f = 1; f <= 1000; ++f) {
        frame(*b);
        signals.push_back(b->getEventSignal());
        b->setEventSignal(0);
        if (angelAt < 0 && countOf<Effect_AngelTakeshiDown>(b->effects) == 1) {
            angelAt = f;
            for (Effect* e : b->effects) {
                if (dynamic_cast<Effect_AngelTakeshiDown*>(e)) angelFacing = e->facing;
            }
        }
        if (whiteAt < 0 && countOf<Effect_WhiteOut>(b->effects) == 1) whiteAt = f;
        if (hiddenAt < 0 && b->noDraw) hiddenAt = f;
        if (f == 30) {
            EXPECT_FLOAT_EQ(b->getVelocity().x1, 0.2f) << "it drifts back, away from its facing (left)";
            EXPECT_FLOAT_EQ(b->getVelocity().y1, -0.1f);
        }
        ASSERT_EQ(b->image, b->attack01Images[8]) << f;
        ASSERT_TRUE(b->currentAction == &Enemy12::deathAction) << f;
    }
    EXPECT_EQ(signals[0], Enemy12::kSignalDefeated);
    // Frame f is stored at index f - 1, since the first stored signal is frame 1.
    for (int f = 2; f <= 963; ++f) ASSERT_EQ(signals[static_cast<size_t>(f - 1)], 0) << f;
    for (int f = 964; f <= 1000; ++f) ASSERT_EQ(signals[static_cast<size_t>(f - 1)], 10) << f;
    EXPECT_EQ(angelAt, 62);
    EXPECT_EQ(angelFacing, 0);
    EXPECT_EQ(whiteAt, 363);
    EXPECT_EQ(hiddenAt, 364);
    EXPECT_EQ(b->receiveHit(playerHit(10, 1, 5, -3, 201)), HitRefused) << "no more hits";
    EXPECT_FALSE(b->update()) << "never removed by its own update";
}
