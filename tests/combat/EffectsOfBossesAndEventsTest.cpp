// Effects of the darkness skill, the bosses and the story events: the screen fills, the beams, the
// warps' facing and the motion of hearts and bottles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CombatTestSupport.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "effects/EffectsOfBosses.h"
#include "effects/EffectsOfEnemyAttacks.h"
#include "effects/EffectsOfEvents.h"
#include "effects/EffectsOfMurvex.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

// The world on screen, and a 20 x 20 picture, red on its left half and blue on its right, standing
// in for the sheets.
class EffectDrawing : public WorldOnScreen {
protected:
    void SetUp() override {
        WorldOnScreen::SetUp();
        picture = CreateRenderTargetImage(20, 20, 1);
        ASSERT_GT(picture, 0);
        SelectDrawTarget(picture);
        DrawRectangle(0, 0, 10, 20, MakeColorValue(255, 0, 0), 1);
        DrawRectangle(10, 0, 20, 20, MakeColorValue(0, 0, 255), 1);
        SelectDrawTarget(screen);
    }
    // The grey level of a pixel of a grey-or-black screen.
    int greyAt(int x, int y) const { return static_cast<int>(at(x, y) & 0xFFu); }
    bool redderThanBlue(int x, int y) const { return (at(x, y) >> 16) > (at(x, y) & 0xFFu); }

    int picture = -1;
};

constexpr uint32_t kRedSide = 0xFF0000u, kBlueSide = 0x0000FFu;

}  // namespace

TEST_F(EffectDrawing, Murvex05DarkensTheScreenHoldsAndClearsAgain) {
    // The grey left on the screen when the fill is drawn after each update.
    auto greyOverTime = [&](Effect_Murvex05& fill, int updates) {
        std::vector<int> seen;
        for (int n = 0; n < updates; ++n) {
            fill.update();
            clearScreen();
            fill.draw(FloatRect(), true);
            seen.push_back(greyAt(400, 300));
        }
        return seen;
    };
    Effect_Murvex05 fill(120, 200);
    const std::vector<int> grey = greyOverTime(fill, 262);
    EXPECT_GT(grey[0], 0x38);        // barely begun
    EXPECT_NEAR(grey[60], 0x20, 1);  // half way in
    EXPECT_EQ(grey[119], 0);         // black from frame 120...
    EXPECT_EQ(grey[200], 0);         // ...to the start of the fade-out
    EXPECT_GT(grey[230], 0x18);      // clearing
    EXPECT_EQ(grey[260], 0x40);      // clear before the last update ends it
    for (size_t i = 1; i < grey.size(); ++i) {
        if (i <= 200) EXPECT_LE(grey[i], grey[i - 1]) << i;
        else EXPECT_GE(grey[i], grey[i - 1]) << i;
    }

    Effect_Murvex05 atOnce(0, 0);
    clearScreen();
    atOnce.draw(FloatRect(), true);
    EXPECT_EQ(greyAt(10, 10), 0);  // black before its first update
    const std::vector<int> clearing = greyOverTime(atOnce, 61);
    EXPECT_EQ(clearing[0], 0);
    EXPECT_GT(clearing[30], 0x18);
    EXPECT_EQ(clearing[60], 0x40);

    Effect_WhiteOut white;
    for (int n = 0; n < 120; ++n) white.update();
    clearScreen();
    white.draw(FloatRect(), true);
    EXPECT_EQ(at(700, 500), 0xFFFFFFu);
}

TEST_F(EffectDrawing, WarpAndArrivalDrawWithTheFacingTheyAreGiven) {
    for (int i = 0; i < 9; ++i) effectGraphs.graphCapture[i] = -1;
    effectGraphs.graphCapture[2] = picture;
    effectGraphs.graphCapture[5] = picture;
    for (bool facing : {true, false}) {
        clearScreen();
        Effect_TakeshiWarp warp(pointAt(200, 300), 0, facing);
        for (int n = 0; n < 20; ++n) warp.update();  // shrunk to the picture's own size
        warp.draw(FloatRect(), true);                // added to the grey: the left half redder unless mirrored
        EXPECT_EQ(redderThanBlue(195, 300), facing) << facing;
        EXPECT_EQ(redderThanBlue(205, 300), !facing) << facing;

        clearScreen();
        Effect_TakeshiAdvent arrival(pointAt(500, 500), facing);
        arrival.draw(FloatRect(), true);  // the figure 200 above the point
        EXPECT_EQ(at(495, 300), facing ? kRedSide : kBlueSide) << facing;
        EXPECT_EQ(at(505, 300), facing ? kBlueSide : kRedSide) << facing;
    }
}

TEST(BossEffects, BlastBeamChargesSweepsToItsEndAngleAndFades) {
    struct Case {
        int sweepFrames;
        int stage1Updates;
    };
    for (const Case& c : {Case{20, 20}, Case{0, 1}, Case{-5, 1}}) {
        Effect_TakeshiBlast blast(pointAt(0, 0), 10, c.sweepFrames, 30, 0.5f, 2.0f);
        std::vector<int> updatesInStage(4, 0);
        float thickest = 0;
        while (blast.beamStage < 3) {
            updatesInStage[blast.beamStage] += 1;
            blast.update();
            thickest = std::max(thickest, blast.thickness);
            ASSERT_TRUE(std::isfinite(blast.direction)) << c.sweepFrames;
        }
        EXPECT_EQ(updatesInStage[0], 12) << c.sweepFrames;
        EXPECT_EQ(updatesInStage[1], c.stage1Updates) << c.sweepFrames;
        EXPECT_NEAR(blast.direction, 2.0f, 1e-4) << c.sweepFrames;  // turned to the end, never past
        EXPECT_NEAR(thickest, 0.36f, 1e-4) << c.sweepFrames;
        EXPECT_LE(blast.thickness, 0.0f) << c.sweepFrames;  // thinned out
        EXPECT_TRUE(blast.update());
    }
    camera.init();
}

TEST(BossEffects, DarknessBeamsStartHighAndSweepAcrossThePoint) {
    struct Case {
        int8_t beam;
        float originX, endX, sweep;
    };
    const Case cases[] = {{0, 350, 200, 10}, {1, 650, 200, 10}, {2, 350, 800, -10}, {3, 650, 800, -10}};
    for (const Case& c : cases) {
        Effect_Murvex03 beam(c.beam, pointAt(500, 400));
        EXPECT_EQ(beam.origin.x1, c.originX) << int(c.beam);
        EXPECT_EQ(beam.origin.y1, 60) << int(c.beam);
        EXPECT_EQ(beam.endPoint.x1, c.endX) << int(c.beam);
        EXPECT_EQ(beam.endPoint.y1, 500) << int(c.beam);
        for (int n = 0; n < 70; ++n) beam.update();
        EXPECT_EQ(beam.endPoint.x1, c.endX + 10 * c.sweep) << int(c.beam);
        EXPECT_NEAR(beam.direction, std::atan2(440.0, beam.endPoint.x1 - c.originX), 1e-5) << int(c.beam);
    }
}

TEST(EventEffects, PrayHeartRisesHoversAndFliesAway) {
    Effect_PrayHeart heart(pointAt(100, 500));
    const EffectObject* p = heart.particles.front();
    std::vector<float> y;
    for (int n = 0; n < 400; ++n) {
        heart.update();
        y.push_back(p->position.y1);
    }
    EXPECT_NEAR(y[120], 500 - 0.8f * 121, 1e-2);  // rising
    EXPECT_EQ(y[121], y[120]);                    // hovering for 121 frames...
    EXPECT_EQ(y[241], y[120]);
    EXPECT_NEAR(y[242] - y[241], -5, 1e-3);  // ...then off upwards
    EXPECT_EQ(heart.flightStage, 2);
    EXPECT_TRUE(heart.update());
}

TEST(EventEffects, ThrownBottleBouncesOnceAndComesToRest) {
    Effect_ThrowDrug bottle(pointAt(100, 500));
    const float floor = 480 + 70;  // thrown from 20 above the point
    std::vector<float> y{bottle.drugPoint.y1};
    for (int n = 0; n < 121; ++n) {
        bottle.update();
        y.push_back(bottle.drugPoint.y1);
    }
    int bouncesUp = 0;
    for (size_t i = 2; i < y.size(); ++i) bouncesUp += y[i] < y[i - 1] && y[i - 1] > y[i - 2];
    EXPECT_LT(y[1], y[0]);  // thrown upwards
    EXPECT_EQ(bouncesUp, 1);
    const float restX = bottle.drugPoint.x1;
    for (size_t i = y.size() - 50; i < y.size(); ++i) EXPECT_EQ(y[i], y.back()) << i;
    EXPECT_GT(y.back(), floor);  // it stopped on the frame it passed the line again
    EXPECT_LT(y.back(), floor + 5);
    bottle.update();
    EXPECT_EQ(bottle.drugPoint.x1, restX);
}

TEST(EnemyEffects, HeatBurstTurnsBackAtThirtyAndIsThrownOutAtFortyFive) {
    const FloatRect spot = pointAt(1000, 1000);
    Effect_Thermal heat(true, spot);
    std::vector<FloatRect> before;
    for (int n = 0; n < 29; ++n) heat.update();
    for (EffectObject* p : heat.particles) before.push_back(p->velocity);
    heat.update();
    size_t i = 0;
    for (EffectObject* p : heat.particles) {
        EXPECT_NEAR(p->velocity.x1, -2 * before[i].x1, 1e-4);
        EXPECT_NEAR(p->velocity.y1, -2 * before[i].y1, 1e-4);
        ++i;
    }
    for (int n = 30; n < 45; ++n) heat.update();
    for (EffectObject* p : heat.particles) {
        EXPECT_LE(std::fabs(p->position.x1 - spot.x1), 150 + 5);  // around the spot again
        EXPECT_LE(std::fabs(p->position.y1 - spot.y1), 150 + 5);
        EXPECT_NEAR(p->alpha.current, 180 - 3, 1e-3);
    }
}
