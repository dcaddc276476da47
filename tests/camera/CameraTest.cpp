/*
 * Tests the global camera set up by the CameraTest fixture. Each test sets zoom, follow, shake,
 * slide or flash through the camera's calls, runs update, and checks viewRect, viewSize, position,
 * magnification or the shake offset against worked numbers. zoomTo, slideTo and shake with a frame
 * count do nothing until the next update; a count of 0 applies at once. The camera and
 * battleProperties are globals, so tests that loop over cases either call init or set every field
 * they read on each pass.
 */
#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

#include "tests/camera/CameraFixture.h"

namespace {

// One expected framing. Only x1 and y1 of size are compared, as the view's width and height.
// Across the cases a 50 x 40 stage spans 1250 x 1000 world pixels and a 40 x 30 stage spans 1000 x
// 750.
struct ViewCase {
    const char* name;
    int zoom;
    int stageWidth, stageHeight;
    float x, y;
    IntRect view;
    IntRect size;
};

}  // namespace

// At 100 percent the view is 800 x 600 centred on the point: 625 - 400 = 225 and 500 - 300 = 200.
// Near an edge it is pushed back inside, for example x 100 gives x1 = -300, held at 0. At 200
// percent the view is 400 x 300. When the stage is narrower than the view (1600 wide at 50
// percent), the right and bottom edges sit on the stage's far edges and x1 goes negative.
TEST_F(CameraTest, ViewRectangleAtZoomsAndStageEdges) {
    const ViewCase cases[] = {
        {"centred at 100", 100, 50, 40, 625, 500, {225, 200, 1025, 800}, {800, 600, 800, 600}},
        {"left edge clamps", 100, 50, 40, 100, 500, {0, 200, 800, 800}, {800, 600, 800, 600}},
        {"bottom-right edge clamps", 100, 50, 40, 1240, 990, {450, 400, 1250, 1000}, {800, 600, 800, 600}},
        {"150 percent",
         150,
         50,
         40,
         625,
         500,
         {225 + 133, 200 + 100, 225 + 133 + 533, 300 + 400},
         {533, 400, 533, 400}},
        {"200 percent", 200, 50, 40, 625, 500, {425, 350, 825, 650}, {400, 300, 400, 300}},
        {"heaven is 1000 x 750", 100, 40, 30, 990, 740, {200, 150, 1000, 750}, {800, 600, 800, 600}},
        {"stage narrower than the view", 50, 50, 40, 625, 500, {-350, -200, 1250, 1000}, {1600, 1200, 1600, 1200}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera.stageWidth = c.stageWidth;
        camera.stageHeight = c.stageHeight;
        // Set before snapTo so that the update inside it frames with the new zoom.
        camera.setMagnification(c.zoom);
        snapTo(c.x, c.y);
        EXPECT_EQ(std::tie(camera.viewRect.x1, camera.viewRect.y1, camera.viewRect.x2, camera.viewRect.y2),
                  std::tie(c.view.x1, c.view.y1, c.view.x2, c.view.y2));
        EXPECT_EQ(std::tie(camera.viewSize.x1, camera.viewSize.y1), std::tie(c.size.x1, c.size.y1));
        // The centre is the midpoint of the expected rectangle, so it need not equal the point
        // when the view was clamped.
        EXPECT_EQ(camera.centerX, (c.view.x1 + c.view.x2) / 2);
        EXPECT_EQ(camera.centerY, (c.view.y1 + c.view.y2) / 2);
    }
}

// Both keys give maxSpeed 10 / 8 and a dead zone of 60 / 40. Mode 1 snaps only y, mode 2 only x
// and mode 3 both. Modes 4 and -1 leave the position where it started. Snapping to (1000, 900)
// gives 1000 - 400 = 600 and 900 - 300 = 600.
TEST_F(CameraTest, FollowModesMoveTheAxesTheyOwn) {
    struct Case {
        int mode;
        int startX, startY;
        float x, y;
        int expectX, expectY;
    };
    // The target sits far beyond both dead zones: limited axes move by maxSpeed (10, 8), snapped
    // axes land on the target minus half the window.
    const Case cases[] = {
        {0, 0, 0, 1000, 900, 10, 8},       {1, 0, 0, 1000, 900, 10, 600}, {2, 0, 0, 1000, 900, 600, 8},
        {3, 0, 0, 1000, 900, 600, 600},    {4, 0, 0, 1000, 900, 0, 0},    {-1, 70, 50, 1000, 900, 70, 50},
        {0, 600, 600, 400, 300, 590, 592},  // limited axes move back the other way too
        {0, 0, 0, 430, 320, 30, 20},        // inside the dead zone: exactly on the target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " start " << c.startX << "," << c.startY);
        // init and the 50 x 40 stage on each pass, so no position or zoom carries over from the
        // previous case.
        camera.init();
        camera.stageWidth = 50;
        camera.stageHeight = 40;
        camera.init3D();
        camera.followMode = static_cast<int8_t>(c.mode);
        // position.x1 and y1 are the view's top-left corner, the values the follow logic moves.
        camera.position = IntRect{c.startX, c.startY, 0, 0};
        target = FloatRect{c.x, c.y, c.x, c.y};
        camera.update();
        EXPECT_EQ(camera.position.x1, c.expectX);
        EXPECT_EQ(camera.position.y1, c.expectY);
    }
}

// The target x is 760, so the wanted position is 760 - 400 = 360. Each update adds at most 10,
// giving 300 after 30 updates. The 60 still missing is inside the dead zone, so the 31st update
// snaps to 360, and it stays there.
TEST_F(CameraTest, CatchesUpAtMaxSpeedThenSnapsInsideTheDeadZone) {
    camera.init3D();
    // 300 pixels beyond the right edge of the 60-pixel dead zone.
    target = FloatRect{400 + 60 + 300, 300, 0, 0};
    std::vector<int> xs;
    for (int i = 0; i < 32; ++i) {
        camera.update();
        xs.push_back(camera.position.x1);
    }
    for (int i = 0; i < 30; ++i) EXPECT_EQ(xs[i], 10 * (i + 1)) << "update " << i + 1;
    EXPECT_EQ(xs[30], 360);
    EXPECT_EQ(xs[31], 360);
}

// With no follow target, update reads nothing to follow, whatever followMode says.
TEST_F(CameraTest, NoFollowTargetLeavesThePositionAlone) {
    camera.followTarget = nullptr;
    camera.position = IntRect{123, 45, 0, 0};
    camera.update();
    EXPECT_EQ(camera.position.x1, 123);
    EXPECT_EQ(camera.position.y1, 45);
}

// Covers rises, falls, a step smaller than one percent per frame (150 -> 149) and a ratio that
// does not divide (100 -> 133). Each must move one way only, stay active until its last frame and
// finish exactly on the target value.
TEST_F(CameraTest, ZoomTweensEndExactlyOnTheirValue) {
    struct Case {
        int from, to, frames;
    };
    const Case cases[] = {{100, 200, 10}, {100, 150, 7}, {200, 100, 3}, {100, 133, 9}, {150, 149, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " in " << c.frames);
        camera.setMagnification(c.from);
        camera.zoomTo(c.to, c.frames);
        EXPECT_EQ(camera.magnification, c.from) << "nothing changes before the next update";
        int previous = c.from;
        for (int i = 1; i <= c.frames; ++i) {
            camera.update();
            if (c.to > c.from) EXPECT_GE(camera.magnification, previous);
            else EXPECT_LE(camera.magnification, previous);
            previous = camera.magnification;
            // On the last frame the tween may switch itself off, so activity is checked only
            // before it.
            if (i < c.frames) {
                EXPECT_TRUE(camera.zoomTween.active) << "update " << i;
            }
        }
        EXPECT_EQ(camera.magnification, c.to);
        EXPECT_FALSE(camera.zoomTween.active);
        // viewSize is 80000 / zoom by 60000 / zoom in integers, recomputed when the tween ends.
        EXPECT_EQ(camera.viewSize.x1, 80000 / c.to);
        EXPECT_EQ(camera.viewSize.y1, 60000 / c.to);
        camera.update();
        EXPECT_EQ(camera.magnification, c.to);
    }
}

// 100 -> 200 over 10 frames moves linearly, 10 percent per update.
TEST_F(CameraTest, ZoomInTenStepsAndAtOnce) {
    camera.zoomTo(200, 10);
    camera.update();
    EXPECT_EQ(camera.magnification, 110);
    camera.update();
    EXPECT_EQ(camera.magnification, 120);

    camera.init();
    camera.zoomTo(200, 0);
    EXPECT_EQ(camera.magnification, 200);
    EXPECT_EQ(camera.viewSize.x1, 400);
    EXPECT_EQ(camera.viewSize.y1, 300);
    // setMagnification moves both values, while zoomTo moves only magnification. reset later
    // returns to the base.
    EXPECT_EQ(camera.baseMagnification, 100) << "zoomTo does not move the base";
}

// 533 is 80000 / 150 truncated. Values of zero or less are ignored by setMagnification, zoomTo at
// once and zoomTo over frames alike.
TEST_F(CameraTest, ZoomOfZeroOrLessIsIgnored) {
    camera.setMagnification(150);
    for (int bad : {0, -1, -100}) {
        SCOPED_TRACE(bad);
        camera.setMagnification(bad);
        camera.zoomTo(bad, 0);
        camera.zoomTo(bad, 10);
        camera.update();
        EXPECT_EQ(camera.magnification, 150);
        EXPECT_EQ(camera.baseMagnification, 150);
        EXPECT_EQ(camera.viewSize.x1, 533);
    }
    // A missing default magnification key reads 0: the battle's set-up keeps the current zoom.
    battleProperties.erase("Camera_DefaultMagnification");
    camera.setMagnification(getProperty(battleProperties, "Camera_DefaultMagnification"));
    EXPECT_EQ(camera.magnification, 150);
}

// INT_MAX and 65536 check that large requests are clamped rather than overflowing. The loop over
// frames also records the largest magnification seen, so a tween never passes the cap on its way
// there.
TEST_F(CameraTest, EveryZoomIsHeldToTheCap) {
    const int cap = Camera::kMaxMagnification;
    for (int asked : {cap, cap + 1, 65536, 1000000, INT_MAX}) {
        SCOPED_TRACE(asked);
        for (int frames : {0, 1, 20}) {
            SCOPED_TRACE(::testing::Message() << "zoomTo in " << frames << " frames");
            camera.init();
            camera.zoomTo(asked, frames);
            int most = camera.magnification;
            for (int i = 0; i < frames; ++i) {
                camera.update();
                most = std::max(most, camera.magnification);
            }
            EXPECT_EQ(most, cap);
            EXPECT_EQ(camera.magnification, cap);
            // At the cap both view dimensions come out as one pixel.
            EXPECT_EQ(camera.viewSize.x1, 1);
            EXPECT_EQ(camera.viewSize.y1, 1);
            EXPECT_EQ(camera.baseMagnification, 100);
        }
        camera.init();
        camera.setMagnification(asked);
        EXPECT_EQ(camera.magnification, cap);
        EXPECT_EQ(camera.baseMagnification, cap);
        EXPECT_EQ(camera.viewSize.y1, 1);
        // reset returns magnification to the base, which setMagnification has already capped.
        camera.reset(0);
        EXPECT_EQ(camera.magnification, cap);
    }
}

// screenToWorld must undo toScreenX/Y to within one world pixel measured in screen pixels, that is
// 800 / viewSize.x1, which is 2 at 200 percent. The check backX <= sx means it picks the world
// pixel drawn at or left of the screen pixel.
TEST_F(CameraTest, ScreenToWorldInvertsTheDrawMapping) {
    for (int zoom : {100, 150, 200, 75}) {
        camera.setMagnification(zoom);
        snapTo(700, 520);
        for (auto [sx, sy] : {std::pair{0, 0}, {400, 300}, {799, 599}, {123, 456}}) {
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << " screen " << sx << "," << sy);
            const IntRect world = camera.screenToWorld(IntRect{sx, sy, 77, 88});
            EXPECT_EQ(world.x2, 77) << "x2 and y2 pass through";
            EXPECT_EQ(world.y2, 88);
            // One world pixel covers up to two screen pixels at 200 percent.
            const float backX = camera.toScreenX(static_cast<float>(world.x1));
            const float backY = camera.toScreenY(static_cast<float>(world.y1));
            EXPECT_NEAR(backX, static_cast<float>(sx), 800.0f / camera.viewSize.x1 + 0.01f);
            EXPECT_NEAR(backY, static_cast<float>(sy), 600.0f / camera.viewSize.y1 + 0.01f);
            EXPECT_LE(backX, static_cast<float>(sx) + 0.01f);
        }
    }
}

// With ShakeRapid 2 the offset on update i is 10 * (20 - i) / 20 truncated, so 9.5 -> 9, 9, 8.5 ->
// 8 and so on, reaching 0 at i = 19. Its sign flips every second update.
TEST_F(CameraTest, ShakeAlternatesAndDiesOut) {
    camera.shake(10, 20);
    std::vector<int> offsets;
    for (int i = 0; i < 22; ++i) {
        camera.update();
        offsets.push_back(camera.shakeOffset.x1);
    }
    const std::vector<int> expected = {9, -9, -8, 8, 7, -7, -6, 6, 5, -5, -4, 4, 3, -3, -2, 2, 1, -1, 0, 0, 0, 0};
    EXPECT_EQ(offsets, expected);
    EXPECT_FALSE(camera.shakeTween.active);
}

// The shake is added after the stage clamp: 6 * 9 / 10 = 5.4 shifts the clamped view right. The
// next update's offset is -4, which moves it past 0 while the width stays 800.
TEST_F(CameraTest, ShakeMovesTheViewPastTheStageEdge) {
    snapTo(100, 300);  // view clamped to left 0
    camera.shake(6, 10);
    camera.update();
    EXPECT_EQ(camera.viewRect.x1, static_cast<int>(5.4f));
    EXPECT_EQ(camera.viewRect.x2 - camera.viewRect.x1, 800);
    camera.update();
    EXPECT_LT(camera.viewRect.x1, 0);
}

// A rapid of 0 or below behaves like 1, flipping the sign every update. With shake(8, 4): 8 * 3 /
// 4 = 6 is negative, then 4, -2 and 0.
TEST_F(CameraTest, ShakeRapidBelowOneReadsAsOne) {
    for (int rapid : {0, -3}) {
        SCOPED_TRACE(rapid);
        battleProperties["Camera_ShakeRapid"] = rapid;
        camera.shake(8, 4);
        std::vector<int> offsets;
        for (int i = 0; i < 4; ++i) {
            camera.update();
            offsets.push_back(camera.shakeOffset.x1);
        }
        EXPECT_EQ(offsets, (std::vector<int>{-6, 4, -2, 0}));
    }
}

// reset clears followMode and the flash at once. Slide and zoom tween back over the given frames
// to zero and to the base of 120. A running shake is left alone.
TEST_F(CameraTest, ResetRestoresTheNormalViewButLetsAShakeRun) {
    camera.setMagnification(120);
    camera.zoomTo(200, 0);
    camera.slideTo(IntRect{40, -30, 0, 0}, 0);
    camera.followMode = 3;
    camera.flashMode = 1;
    camera.flashFrames = 50;
    camera.shake(10, 20);
    camera.update();

    camera.reset(4);
    EXPECT_EQ(camera.followMode, 0);
    EXPECT_EQ(camera.flashMode, 0);
    EXPECT_EQ(camera.flashFrames, 0);
    for (int i = 0; i < 4; ++i) camera.update();
    EXPECT_EQ(camera.slide.x1, 0);
    EXPECT_EQ(camera.slide.y1, 0);
    EXPECT_EQ(camera.magnification, 120);
    EXPECT_TRUE(camera.shakeTween.active);
    EXPECT_NE(camera.shakeOffset.x1, 0);

    // With 0 frames reset zeroes the slide tween immediately, and the next update carries that
    // into slide.
    camera.slideTo(IntRect{40, 20, 0, 0}, 0);
    camera.reset(0);
    EXPECT_EQ(camera.slideXTween.current, 0.0f);
    camera.update();
    EXPECT_EQ(camera.slide.x1, 0);
}

// Linear steps of 100 / 4 = 25 per update. For y, -50 / 4 = -12.5 is truncated to -12.
TEST_F(CameraTest, SlideToAndBack) {
    camera.slideTo(IntRect{100, -50, 0, 0}, 4);
    EXPECT_EQ(camera.slide.x1, 0);
    camera.update();
    EXPECT_EQ(camera.slide.x1, 25);
    EXPECT_EQ(camera.slide.y1, -12);
    for (int i = 0; i < 3; ++i) camera.update();
    EXPECT_EQ(camera.slide.x1, 100);
    EXPECT_EQ(camera.slide.y1, -50);
    camera.slideBack(0);
    EXPECT_EQ(camera.slide.x1, 0);
    EXPECT_EQ(camera.slide.y1, 0);
}

// Correction keys read as hundredths. Against the 1250 x 1000 stage's half-size (625, 500), eye x
// = 0.1 * (800 - 625) and eye y = 40 + 0.05 * (500 - 300) = 50. The look-at y is 0.05 * (300 -
// 500) = -10.
TEST_F(CameraTest, EyeFollowsTheView) {
    battleProperties["3DCamera_X_MoveCorrection"] = 10;
    battleProperties["3DCamera_Y_Correction"] = 40;
    battleProperties["3DCamera_Y_MoveCorrection"] = 5;
    battleProperties["3DCamera_Z_Position"] = -200;
    battleProperties["3DCamera_Z_Correction"] = 0;
    battleProperties["3DCamera_Z_MoveCorrection"] = 20;
    battleProperties["3DCamera_Z_Target"] = 300;
    camera.init3D();
    snapTo(800, 300);  // centre (800, 300) on a 1250 x 1000 stage
    EXPECT_FLOAT_EQ(camera.eyePosition.x, 0.1f * (800 - 625));
    EXPECT_FLOAT_EQ(camera.eyePosition.y, 40 + 0.05f * (500 - 300));
    EXPECT_FLOAT_EQ(camera.eyePosition.z, -200 + 0.2f * (100 + 200));
    EXPECT_FLOAT_EQ(camera.eyeTarget.x, camera.eyePosition.x);
    EXPECT_FLOAT_EQ(camera.eyeTarget.y, 0.05f * (300 - 500));
    EXPECT_FLOAT_EQ(camera.eyeTarget.z, 300);

    // Raised to 0 below the ground, lowered to 0 in front of the origin.
    battleProperties["3DCamera_Y_Correction"] = -500;
    battleProperties["3DCamera_Z_Correction"] = 900;
    // update rereads the keys. A y below 0 is raised to 0 and a z above 0 is lowered to 0.
    camera.update();
    EXPECT_EQ(camera.eyePosition.y, 0.0f);
    EXPECT_EQ(camera.eyePosition.z, 0.0f);
}

// Each draw takes one frame off flashFrames in every mode, including an unknown one (9). The third
// call shows the count stops at 0 rather than going negative.
TEST_F(CameraTest, ScreenFlashCountsDownInEveryMode) {
    for (int mode : {0, 1, 2, 3, 4, 9}) {
        camera.flashMode = static_cast<int8_t>(mode);
        camera.flashFrames = 2;
        camera.drawScreenFlash();
        camera.drawScreenFlash();
        camera.drawScreenFlash();
        EXPECT_EQ(camera.flashFrames, 0) << "mode " << mode;
    }
}
