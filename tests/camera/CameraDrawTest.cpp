/*
 * Checks the camera's draw wrappers against real pixels: a 10 × 10 picture, red on the left and
 * blue on the right, is drawn into an 800 × 600 grey target and read back. The fixture builds the
 * picture first, while it is the selected target, then selects and clears the screen and snaps the
 * camera so that world coordinates equal screen pixels. The checks cover how a caller's tint and
 * blend state reach a wrapper and are reset afterwards, flash silhouettes and boxes, zoom,
 * mirroring and scale rules, and debug outlines. Concepts check at compile time which argument
 * types the draws accept.
 */
#include <functional>

#include "platform/testing.h"
#include "tests/camera/CameraFixture.h"

namespace {

// These are 0xRRGGBB values, compared against at(), which drops the top byte; kGrey equals the
// 0x40 grey that clear() paints.
constexpr uint32_t kRed = 0xFF0000u, kBlue = 0x0000FFu, kGrey = 0x404040u;

// Draws onto an 800 x 600 target through a camera whose view is the world rectangle (0, 0)-(800, 600).
// The picture is 10 x 10: its left half red, its right half blue.
class CameraDrawing : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        picture = CreateRenderTargetImage(10, 10, 1);
        ASSERT_GT(picture, 0);
        // DrawRectangle paints the selected target, so the picture must be selected before its
        // halves are painted and before the screen is selected.
        SelectDrawTarget(picture);
        DrawRectangle(0, 0, 5, 10, MakeColorValue(255, 0, 0), 1);
        DrawRectangle(5, 0, 10, 10, MakeColorValue(0, 0, 255), 1);
        screen = CreateRenderTargetImage(800, 600, 0);
        ASSERT_GT(screen, 0);
        SelectDrawTarget(screen);
        clear();
        // At 100 percent, centring on (400, 300) gives the view (0, 0)-(800, 600), as the asserts
        // confirm, so a world point is the same screen pixel.
        snapTo(400, 300);
        ASSERT_EQ(camera.viewRect.x1, 0);
        ASSERT_EQ(camera.viewRect.y1, 0);
    }
    // Resets the blend and tint to plain values, so a test that fails midway leaves no state for
    // the next one.
    void TearDown() override {
        SetBlendState(0, 255);
        SetDrawTint(255, 255, 255);
        SelectDrawTarget(-2);
        CameraTest::TearDown();
    }
    void clear() { DrawRectangle(0, 0, 800, 600, MakeColorValue(0x40, 0x40, 0x40), 1); }
    uint32_t at(int x, int y) const { return TestReadImagePixel(screen, x, y) & 0xFFFFFFu; }

    int picture = -1, screen = -1;
};

// The draws' angles and facing are types of their own: a call that passes a bare number or flag,
// swaps a handle with an angle, or gives radians where degrees go does not compile.
template <class... A>
concept DrawsAsGraph2 = requires(A... a) {
    // Holds exactly when the call compiles with these argument types, which lets a static_assert
    // prove that a call is rejected without writing it.
    drawMyGraph2(a...);
};
template <class... A>
concept DrawsAsGraph2_2 = requires(A... a) {
    drawMyGraph2_2(a...);
};
static_assert(DrawsAsGraph2<FloatRect, Degrees, int, Facing, float>);
static_assert(DrawsAsGraph2<int, Facing, FloatRect, Radians, float>);
static_assert(!DrawsAsGraph2<FloatRect, int, int, bool, float>);
static_assert(!DrawsAsGraph2<int, bool, FloatRect, float, float>);
// The right types in the wrong order are rejected too.
static_assert(!DrawsAsGraph2<FloatRect, int, Degrees, Facing, float>);
static_assert(!DrawsAsGraph2<FloatRect, Radians, int, Facing, float>);
// The overload that takes the handle first accepts Radians only, not Degrees.
static_assert(!DrawsAsGraph2<int, Facing, FloatRect, Degrees, float>);
static_assert(DrawsAsGraph2_2<FloatRect, int, Facing, Radians, float>);
static_assert(!DrawsAsGraph2_2<FloatRect, int, bool, float, float>);
static_assert(!DrawsAsGraph2_2<FloatRect, Facing, int, Radians, float>);
static_assert(!DrawsAsGraph2_2<FloatRect, int, Facing, Degrees, float>);

struct Wrapper {
    const char* name;
    // Draws the picture unmirrored with its middle at world (x, y), about 10 pixels wide at 100 percent.
    std::function<void(int picture, float x, float y)> draw;
};

// drawMyGraph takes the full 10 × 10 rectangle around (x, y); the others take a zero-size
// rectangle at the point and a scale of 1.
const Wrapper kWrappers[] = {
    {"drawMyGraph",
     [](int p, float x, float y) {
         drawMyGraph(FloatRect{x - 5, y - 5, x + 5, y + 5}, p, kAsDrawn);
     }},
    {"drawMyGraph2 radians",
     [](int p, float x, float y) {
         drawMyGraph2(p, kAsDrawn, FloatRect{x, y, x, y}, Radians(0.0f), 1.0f);
     }},
    {"drawMyGraph2 degrees",
     [](int p, float x, float y) {
         drawMyGraph2(FloatRect{x, y, x, y}, Degrees(0), p, kAsDrawn, 1.0f);
     }},
    {"drawMyGraph2_2",
     [](int p, float x, float y) {
         drawMyGraph2_2(FloatRect{x, y, x, y}, p, kAsDrawn, Radians(0.0f), 1.0f);
     }},
    {"drawMyGraph3",
     [](int p, float x, float y) {
         drawMyGraph3(p, kAsDrawn, FloatRect{x, y, x, y}, FloatRect{5, 5, 5, 5}, 1, 1, Radians(0.0f));
     }},
};

}  // namespace

TEST_F(CameraDrawing, EveryWrapperDrawsUnderTheCallersStateThenRestoresIt) {
    for (const Wrapper& w : kWrappers) {
        SCOPED_TRACE(w.name);
        clear();
        // A caller's tint reaches the draw ...
        SetDrawTint(0, 255, 0);
        w.draw(picture, 100, 100);
        // The left half is pure red, and red multiplied by a green tint gives 0 in every channel.
        EXPECT_EQ(at(98, 100), 0x000000u) << "red tinted green is black";
        // ... and is gone afterwards, as is a blend state.
        SetBlendState(1, 0);
        w.draw(picture, 200, 100);
        EXPECT_EQ(at(198, 100), kGrey) << "fully transparent draw";
        // The opaque red here shows that the wrapper reset the caller's blend state after the
        // transparent draw above.
        w.draw(picture, 300, 100);
        EXPECT_EQ(at(298, 100), kRed);
        EXPECT_EQ(at(302, 100), kBlue);
        DrawImageStretched(400, 100, 410, 110, picture, 1);
        // A raw platform draw also comes out opaque, so the state was really reset, not just
        // overridden inside the wrapper.
        EXPECT_EQ(at(402, 105), kRed) << "plain platform draw after the wrapper";
    }
}

TEST_F(CameraDrawing, FlashModeOneDrawsBlackSilhouettesWhileItRuns) {
    struct Case {
        int mode, frames;
        uint32_t left;
    };
    // Only mode 1 with frames left draws a black silhouette; with frames at 0, or in modes 2 and
    // 4, the picture is drawn normally.
    const Case cases[] = {{1, 3, 0x000000u}, {1, 0, kRed}, {2, 3, kRed}, {4, 3, kRed}};
    for (const Case& c : cases) {
        for (const Wrapper& w : kWrappers) {
            SCOPED_TRACE(::testing::Message() << w.name << " mode " << c.mode << " frames " << c.frames);
            clear();
            camera.flashMode = static_cast<int8_t>(c.mode);
            camera.flashFrames = c.frames;
            w.draw(picture, 100, 100);
            EXPECT_EQ(at(98, 100), c.left);
            camera.flashFrames = 0;
            w.draw(picture, 200, 100);
            EXPECT_EQ(at(198, 100), kRed) << "the tint does not outlive the flash";
        }
    }
}

TEST_F(CameraDrawing, ScreenFlashBoxColours) {
    struct Case {
        int mode;
        uint32_t colour;
    };
    // Modes 1 and 2 fill the screen dark red, 3 black and 4 white; modes 0 and 5 leave the grey.
    // Both corners are checked so the box covers the whole target.
    const Case cases[] = {{1, 0x500000u}, {2, 0x500000u}, {3, 0x000000u}, {4, 0xFFFFFFu}, {0, kGrey}, {5, kGrey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        clear();
        camera.flashMode = static_cast<int8_t>(c.mode);
        camera.flashFrames = 1;
        camera.drawScreenFlash();
        EXPECT_EQ(at(0, 0), c.colour);
        EXPECT_EQ(at(799, 599), c.colour);
        clear();
        camera.drawScreenFlash();  // frames used up: nothing
        EXPECT_EQ(at(400, 300), kGrey);
    }
}

TEST_F(CameraDrawing, ZoomMirrorAndScaleRules) {
    // At 200 percent a 50-pixel world rectangle is 100 screen pixels wide; facing false mirrors it.
    camera.setMagnification(200);
    snapTo(400, 300);  // view (200, 150)-(600, 450)
    // The world rectangle 250..300 maps to screen (250 - 200) × 2 = 100 up to 200; mirroring puts
    // blue at 101 and red at 198, and 201 lies outside it.
    drawMyGraph(FloatRect{250, 200, 300, 250}, picture, kMirrored);
    EXPECT_EQ(at(101, 101), kBlue);
    EXPECT_EQ(at(198, 198), kRed);
    EXPECT_EQ(at(201, 150), kGrey);

    // Effect zoom 200 at camera zoom 100: the degrees rule multiplies (20 pixels wide),
    // drawMyGraph3 averages (15 pixels wide).
    camera.setMagnification(100);
    snapTo(400, 300);
    battleProperties["Camera_EffectMagnification"] = 200;
    clear();
    drawMyGraph2(FloatRect{100, 100, 100, 100}, Degrees(0), picture, kAsDrawn, 1.0f);
    drawMyGraph3(picture, kAsDrawn, FloatRect{300, 100, 300, 100}, FloatRect{5, 5, 5, 5}, 1, 1, Radians(0.0f));
    // The degrees draw spans 90..110, red at 91 and blue at 108; drawMyGraph3 spans 292.5..307.5,
    // so 291 and 309 stay grey.
    EXPECT_EQ(at(91, 100), kRed);
    EXPECT_EQ(at(108, 100), kBlue);
    EXPECT_EQ(at(291, 100), kGrey);
    EXPECT_EQ(at(293, 100), kRed);
    EXPECT_EQ(at(306, 100), kBlue);
    EXPECT_EQ(at(309, 100), kGrey);
}

TEST_F(CameraDrawing, ScaleAtOrBelowZeroDrawsNothingAndStillRestores) {
    battleProperties["debug_LogPrint"] = 1;
    // The transparent blend left here would hide the red check below, unless the draws that are
    // rejected for their scale still reset the state.
    SetBlendState(1, 0);
    drawMyGraph2(picture, kAsDrawn, FloatRect{100, 100, 100, 100}, Radians(0.0f), 0.0f);
    drawMyGraph3(picture, kAsDrawn, FloatRect{200, 100, 200, 100}, FloatRect{5, 5, 5, 5}, -1, 1, Radians(0.0f));
    drawMyGraph2(FloatRect{300, 100, 300, 100}, Degrees(0), picture, kAsDrawn, -2.0f);
    EXPECT_EQ(at(100, 100), kGrey);
    EXPECT_EQ(at(200, 100), kGrey);
    EXPECT_EQ(at(300, 100), kGrey);
    drawMyGraph(FloatRect{395, 95, 405, 105}, picture, kAsDrawn);
    EXPECT_EQ(at(398, 100), kRed);
    // A failed picture is attempted, fails in the platform, and leaves the state plain as well.
    SetBlendState(1, 0);
    // Handle -1 is not a picture made by the fixture; the draw that follows shows opaque red, so
    // the state was reset.
    drawMyGraph(FloatRect{495, 95, 505, 105}, -1, kAsDrawn);
    drawMyGraph(FloatRect{595, 95, 605, 105}, picture, kAsDrawn);
    EXPECT_EQ(at(598, 100), kRed);
}

TEST_F(CameraDrawing, DebugRectanglesOutlineInTheirColours) {
    struct Case {
        void (*draw)(FloatRect);
        uint32_t colour;
    };
    const Case cases[] = {{drawDebugRectGreen, 0x00FF00u},
                          {drawDebugRectGray, 0x969696u},
                          {drawDebugRectBlue, 0x0000FFu},
                          {drawDebugRectRed, 0xFF1E46u}};
    for (const Case& c : cases) {
        clear();
        c.draw(FloatRect{100, 100, 150, 130});
        EXPECT_EQ(at(100, 100), c.colour);
        EXPECT_EQ(at(125, 100), c.colour);
        // The sample at (125, 115) is inside the rectangle 100..150 × 100..130, away from every
        // edge.
        EXPECT_EQ(at(125, 115), kGrey) << "an outline, not a box";
    }
}
