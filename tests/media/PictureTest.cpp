// Screen pictures and buttons: tweens that land on their targets, the screen rectangle, drawing.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"
#include "screen/ClickObject.h"
#include "tests/media/MediaFiles.h"
#include "tests/support/TestEnv.h"

namespace {

// Holds the four corners as ints, so rectangles from getScreenRect and from screenRect compare
// with one EXPECT_EQ.
struct Rect {
    int x1, y1, x2, y2;
};

// getScreenRect writes the four corners through out-pointers; the results come from position,
// scale, centring and the image size, as the cases below show.
Rect screenRectOf(Picture& p) {
    Rect r{};
    p.getScreenRect(&r.x1, &r.y1, &r.x2, &r.y2);
    return r;
}

// Reads the rectangle a picture keeps in screenRect rather than computing it, so the button test
// sees what the button stored after its tweens.
Rect storedRect(const Picture& p) { return Rect{p.screenRect[0], p.screenRect[1], p.screenRect[2], p.screenRect[3]}; }

bool operator==(const Rect& a, const Rect& b) { return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2; }

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.x1 << ", " << r.y1 << ", " << r.x2 << ", " << r.y2 << ")";
}

// Only vacant is cleared; visible keeps its blank value 0, so such a picture updates but draws
// only where a test sets visible.
Picture placed(int handle, float x, float y, float scale, uint8_t centred) {
    Picture p;
    p.vacant = 0;
    p.handle = handle;
    p.rect.x1 = x;
    p.rect.y1 = y;
    p.scale = scale;
    p.centred = centred;
    return p;
}

}  // namespace

// Every helper here clears vacant, because a blank picture is vacant, hidden and without an image.
TEST(Picture, BlankPictureHoldsTheDefaults) {
    Picture p;
    EXPECT_EQ(p.vacant, 1);
    EXPECT_EQ(p.visible, 0);
    EXPECT_EQ(p.handle, -1);
    EXPECT_EQ(p.tint[0] + p.tint[1] + p.tint[2], 765);
    EXPECT_EQ(p.scale + p.alpha + p.rect.x1 + p.rect.y1, 0.0f);
    EXPECT_EQ(p.blendMode + p.flip + p.centred + p.tweening, 0);
}

TEST(Picture, TweenMovesByItsStepsAndLandsExactlyOnTheTargetsOnItsLastFrame) {
    struct Case {
        int frames;
        int x, y, scale, alpha;
    };
    // A frame count of 0 is run as one frame. The 7-frame case accumulates seven float steps and
    // must still land exactly on 333 and -77.
    const Case cases[] = {{1, 333, -77, 37, 255}, {3, 10, 10, 110, 0}, {7, 333, -77, 37, 255}, {0, 5, 6, 7, 8}};
    for (const Case& c : cases) {
        Picture p = placed(-1, 0.3f, 1.0f, 100.0f, 0);
        p.alpha = 17.0f;
        p.startTween(c.frames, c.x, c.y, c.scale, c.alpha);
        const int frames = c.frames < 1 ? 1 : c.frames;
        for (int f = 1; f < frames; ++f) {
            // updateAndDraw answers true for an occupied picture even with no image and visible 0.
            ASSERT_TRUE(p.updateAndDraw());
            EXPECT_EQ(p.tweening, 1) << c.frames << " frames, frame " << f;
            // Each step moves x by (target - start) / frames. For 3 frames from 0.3 to 10, x is
            // about 3.533 after frame 1 and 6.767 after frame 2. EXPECT_FLOAT_EQ allows rounding
            // here, while the last frame is checked for exact equality.
            EXPECT_FLOAT_EQ(p.rect.x1, 0.3f + f * (c.x - 0.3f) / frames);
        }
        ASSERT_TRUE(p.updateAndDraw());
        EXPECT_EQ(p.tweening, 0) << c.frames;
        EXPECT_EQ(p.rect.x1, float(c.x)) << c.frames;
        EXPECT_EQ(p.rect.y1, float(c.y)) << c.frames;
        EXPECT_EQ(p.scale, float(c.scale)) << c.frames;
        EXPECT_EQ(p.alpha, float(c.alpha)) << c.frames;
        // Once ended the picture stays put.
        p.updateAndDraw();
        EXPECT_EQ(p.rect.x1, float(c.x));
    }
}

TEST(Picture, VacantPictureIsNeitherUpdatedNorDrawn) {
    Picture p = placed(-1, 0, 0, 100, 0);
    p.startTween(5, 50, 50, 100, 255);
    p.vacant = 1;
    p.visible = 1;
    // The vacant picture answers false, its tween count stays at 5 and x stays at 0: the update is
    // skipped entirely.
    EXPECT_FALSE(p.updateAndDraw());
    EXPECT_EQ(p.tweenFrames, 5);
    EXPECT_EQ(p.rect.x1, 0.0f);
}

TEST(Picture, ScreenRectangleFollowsPositionScaleAndCentring) {
    const int image = CreateRenderTargetImage(101, 51, 1);
    const int wide = CreateRenderTargetImage(100, 50, 1);
    ASSERT_NE(image, -1);
    struct Case {
        int handle;
        float x, y, scale;
        uint8_t centred;
        Rect expected;
    };
    // At 50% the 101 x 51 image is 50 x 25, with the position truncated to (10, 20). At 110% the
    // wide image is 110 x 55 with integer halves 55 and 27, so y runs 273..327. At -10.5, x1
    // truncates to -10 while x2 is -10.5 + 100 = 89.5, truncated to 89.
    const Case cases[] = {
        {image, 400, 300, 100, 1, {350, 275, 450, 325}},  // integer halves: one pixel narrower
        {image, 10.7f, 20.2f, 50, 0, {10, 20, 60, 45}},
        {wide, 400, 300, 110, 1, {345, 273, 455, 327}},
        {wide, -10.5f, 0, 100, 0, {-10, 0, 89, 50}},
        {-1, 12.9f, 7, 100, 1, {12, 7, 12, 7}},  // no image: an empty rectangle at the position
    };
    for (const Case& c : cases) {
        Picture p = placed(c.handle, c.x, c.y, c.scale, c.centred);
        EXPECT_EQ(screenRectOf(p), c.expected) << c.x << ", " << c.y << " at " << c.scale << "%";
    }
}

TEST(ClickObject, TouchRectangleFollowsTheButtonsScale) {
    const int image = CreateRenderTargetImage(100, 50, 1);
    // The button stands at (400, 300), centred, at 100% with alpha 128, so its stored rectangle is
    // that of a 100 x 50 image centred there.
    ClickObject_Menu button(3, 1, image, 400, 300, 100, 1, 128, 0);
    EXPECT_EQ(storedRect(button), (Rect{350, 275, 450, 325}));
    EXPECT_EQ(button.homeX, 400);
    EXPECT_EQ(button.vacant, 0);
    EXPECT_EQ(button.visible, 1);

    // A touch answers -1 and starts growing to 110% and alpha 255. After ten frames the count
    // stands at 10 and the second touch leaves it there; ten more frames finish the growth.
    EXPECT_EQ(button.onTouch(), -1);
    for (int f = 0; f < 10; ++f) button.updateAndDraw();
    // Touched again while growing: the running tween goes on.
    button.onTouch();
    EXPECT_EQ(button.tweenFrames, 10);
    for (int f = 0; f < 10; ++f) button.updateAndDraw();
    EXPECT_EQ(button.scale, 110.0f);
    EXPECT_EQ(button.alpha, 255.0f);
    // At 110% the stored rectangle matches the wide image's case above, (345, 273, 455, 327).
    EXPECT_EQ(storedRect(button), (Rect{345, 273, 455, 327}));

    // A release always restarts the shrink, even in the middle of it.
    button.onRelease();
    for (int f = 0; f < 5; ++f) button.updateAndDraw();
    EXPECT_EQ(button.onRelease(), -1);
    // The second release, five frames into the shrink, puts the count back to 20, and twenty
    // frames bring the scale back to 100.
    EXPECT_EQ(button.tweenFrames, 20);
    for (int f = 0; f < 20; ++f) button.updateAndDraw();
    EXPECT_EQ(button.scale, 100.0f);
    EXPECT_EQ(storedRect(button), (Rect{350, 275, 450, 325}));
}

TEST(ClickObject, ButtonKindsAnswerTheirCodes) {
    ClickObject plain(200, 0, -1, 0, 0, 100, 0, 255, 0);
    ClickObject_Menu menu(200, 0, -1, 0, 0, 100, 0, 255, 0);
    ClickObject_Continue cont(5, 0, -1, 0, 0, 100, 0, 255, 0);
    ClickObject* buttons[] = {&plain, &menu, &cont};
    struct Codes {
        int touch, release, push;
    };
    // ClickObject_Continue with id 5 answers 105 to touch and release and its id to push.
    const Codes expected[] = {{-1, -1, -1}, {-1, -1, -56}, {105, 105, 5}};  // id 200 as a signed byte is -56
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->onTouch(), expected[i].touch) << i;
        EXPECT_EQ(buttons[i]->onRelease(), expected[i].release) << i;
        EXPECT_EQ(buttons[i]->onPush(), expected[i].push) << i;
    }
}

namespace {

// Draws onto an 8 x 4 target a picture of a 4 x 2 image whose left half is red and right half blue.
class PictureDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // At 200% the 4 x 2 picture placed at (0, 0) fills the 8 x 4 target exactly: red over
        // columns 0..3 and blue over 4..7.
        ASSERT_TRUE(WritePng("halves.png", 4, 2, [](int x, int) { return x < 2 ? 0xFFFF0000u : 0xFF0000FFu; }));
        image = LoadImageFile("halves.png", 0);
        ASSERT_NE(image, -1);
        target = CreateRenderTargetImage(8, 4, 0);
        ASSERT_EQ(SelectDrawTarget(target), 0);
        picture = placed(image, 0, 0, 200, 0);
        picture.visible = 1;
    }
    void TearDown() override { SelectDrawTarget(-2); }
    // Alpha is masked off, so only the colour is compared.
    uint32_t at(int x, int y) { return TestReadImagePixel(target, x, y) & 0xFFFFFF; }

    TempGameDir dir{false};
    int image = -1, target = -1;
    Picture picture;
};

}  // namespace

TEST_F(PictureDrawing, FlipMirrorsTheSameRectangle) {
    picture.flip = 1;
    ASSERT_TRUE(picture.updateAndDraw());
    // Flipped, blue lands at the top left and red at the bottom right, inside the same 8 x 4
    // rectangle.
    EXPECT_EQ(at(0, 0), 0x0000FFu);
    EXPECT_EQ(at(7, 3), 0xFF0000u);
}

TEST_F(PictureDrawing, BlendModeDecidesWhetherAlphaCounts) {
    struct Case {
        int blendMode;
        float alpha;
        uint32_t left;
    };
    // Modes 0 and 7 ignore alpha and draw red even at 0. Mode 1 at alpha 0 leaves the cleared
    // black, and at 255 it draws full red.
    const Case cases[] = {{0, 0, 0xFF0000u}, {7, 0, 0xFF0000u}, {1, 0, 0x000000u}, {1, 255, 0xFF0000u}};
    for (const Case& c : cases) {
        // The target is selected again and cleared for each case, so the previous case's draw
        // cannot show through.
        SelectDrawTarget(target);
        ClearRenderTarget(nullptr);
        picture.blendMode = c.blendMode;
        picture.alpha = c.alpha;
        picture.updateAndDraw();
        EXPECT_EQ(at(1, 1), c.left) << "mode " << c.blendMode << " alpha " << c.alpha;
    }
}

TEST_F(PictureDrawing, HiddenPictureKeepsTweeningWithoutDrawing) {
    picture.visible = 0;
    picture.startTween(2, 4, 0, 100, 0);
    picture.updateAndDraw();
    // A two-frame tween from 0 to 4 is at x = 2 after one step, while the invisible picture leaves
    // the target black.
    EXPECT_EQ(picture.rect.x1, 2.0f);
    EXPECT_EQ(at(1, 1), 0x000000u);
}
