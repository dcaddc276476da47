#include <cmath>
#include <vector>

#include "tests/support/ScreenFixture.h"

namespace {

const float kTan30 = float(std::tan(M_PI / 6));
// At this depth one unit across the view is one screen pixel (half the height over tan 30 degrees).
const float kUnitPixelDepth = 300 / kTan30;

class Draw3DTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        SetCameraDepthRange(1, 1500);
        PlaceCamera({0, 0, 0}, {0, 0, 1});
        EnableFog(0);
    }
    void TearDown() override {
        EnableFog(0);
        ScreenFixture::TearDown();
    }
    // A triangle facing the camera at depth z that covers the whole screen.
    static void ScreenTriangle(float z, ColorValue c) {
        DrawSpaceTriangle({-4 * z, -4 * z, z}, {4 * z, -4 * z, z}, {0, 4 * z, z}, c, 1);
    }
};

TEST_F(Draw3DTest, ProjectionPlacesTheAxisAtTheCentreAndTheFieldOfViewAtTheEdge) {
    int white = SolidPicture(4, 4, 255, 255, 255);
    const float z = 200;
    const float size = 4 * z / kUnitPixelDepth;  // four pixels wide
    // The picture's top-left corner on the camera's axis: it starts at pixel (400, 300).
    ASSERT_EQ(DrawCameraFacingImage({0, 0, z}, 0, 0, size, 0, white, 1, 0), 0);
    EXPECT_EQ(Rgb(TestReadPixel(400, 300)), 0xFFFFFFu);
    EXPECT_EQ(Rgb(TestReadPixel(403, 303)), 0xFFFFFFu);
    EXPECT_EQ(Rgb(TestReadPixel(399, 300)), 0u);
    EXPECT_EQ(Rgb(TestReadPixel(400, 299)), 0u);
    EXPECT_EQ(Rgb(TestReadPixel(404, 300)), 0u);

    // A point at height z tan 30 is on the top edge: hanging below it the picture starts on row 0,
    // standing on it the picture is entirely above the screen.
    ClearRenderTarget(nullptr);
    DrawCameraFacingImage({-100, z * kTan30, z}, 0, 0, size, 0, white, 1, 0);
    DrawCameraFacingImage({100, z * kTan30, z}, 0, 1, size, 0, white, 1, 0);
    float left = 400 - 100 * kUnitPixelDepth / z, right = 400 + 100 * kUnitPixelDepth / z;
    EXPECT_EQ(Rgb(TestReadPixel(int(left) + 1, 0)), 0xFFFFFFu);
    EXPECT_EQ(Rgb(TestReadPixel(int(right) + 1, 0)), 0u);
}

TEST_F(Draw3DTest, BillboardAnchorAndSize) {
    int picture = SolidPicture(10, 20, 0, 200, 0);
    // 100 pixels wide, so 200 high; the point a quarter down the middle sits on the screen's centre.
    ASSERT_EQ(DrawCameraFacingImage({0, 0, kUnitPixelDepth}, 0.5f, 0.25f, 100, 0, picture, 1, 0), 0);
    struct Probe {
        int x, y;
        bool inside;
    } probes[] = {{350, 250, true},  {449, 449, true},  {349, 300, false},
                  {450, 300, false}, {400, 249, false}, {400, 450, false}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(Rgb(TestReadPixel(p.x, p.y)), p.inside ? 0x00C800u : 0u);
    }
    // Flipped, the anchor is a point of the mirrored picture: the left part of a two-colour
    // picture lands on the right, and an anchor at the left edge still sits on the position.
    int halves = CreateRenderTargetImage(20, 10, 1);
    SelectDrawTarget(halves);
    DrawRectangle(0, 0, 10, 10, MakeColorValue(255, 0, 0), 1);
    DrawRectangle(10, 0, 20, 10, MakeColorValue(0, 0, 255), 1);
    SelectDrawTarget(-2);
    ClearRenderTarget(nullptr);
    DrawCameraFacingImage({0, 0, kUnitPixelDepth}, 0, 0, 20, 0, halves, 1, 1);
    EXPECT_EQ(Rgb(TestReadPixel(402, 302)), 0x0000FFu);
    EXPECT_EQ(Rgb(TestReadPixel(417, 302)), 0xFF0000u);
    EXPECT_EQ(Rgb(TestReadPixel(399, 302)), 0u);

    EXPECT_EQ(DrawCameraFacingImage({0, 0, 100}, 0.5f, 0.5f, 100, 0, -1, 1, 0), -1);
    EXPECT_EQ(DrawCameraFacingImage({0, 0, 100}, 0.5f, 0.5f, 100, 0, 0, 1, 0), -1);
}

TEST_F(Draw3DTest, FogGivesPlainColourBeforeItsStartFogColourPastItsEndAndTheMixBetween) {
    int red = SolidPicture(8, 8, 255, 0, 0);
    enum Kind { Triangle, Line, Billboard };
    struct Case {
        Kind kind;
        float depth;
        int r, b;
    } cases[] = {
        {Triangle, 50, 255, 0},  {Triangle, 200, 128, 127},  {Triangle, 400, 0, 255},
        {Line, 50, 255, 0},      {Line, 200, 128, 127},      {Line, 400, 0, 255},
        {Billboard, 50, 255, 0}, {Billboard, 200, 128, 127}, {Billboard, 400, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " depth " << c.depth);
        ClearRenderTarget(nullptr);
        EnableFog(1);
        SetFogRgb(0, 0, 255);
        SetFogDistanceRange(100, 300);
        ColorValue redValue = MakeColorValue(255, 0, 0);
        if (c.kind == Triangle) ScreenTriangle(c.depth, redValue);
        if (c.kind == Line)
            DrawSpaceLine({-c.depth, 0.5f * c.depth / kUnitPixelDepth, c.depth},
                          {c.depth, 0.5f * c.depth / kUnitPixelDepth, c.depth}, redValue);
        if (c.kind == Billboard) DrawCameraFacingImage({0, 0, c.depth}, 0.5f, 0.5f, c.depth / 10, 0, red, 1, 0);
        // The line runs along row 299, just above the axis.
        ExpectRgbNear(TestReadPixel(400, c.kind == Line ? 299 : 300), c.r, 0, c.b);
    }
    // Fog never touches 2D draws.
    ClearRenderTarget(nullptr);
    DrawRectangle(0, 0, 10, 10, MakeColorValue(255, 0, 0), 1);
    ExpectRgbNear(TestReadPixel(5, 5), 255, 0, 0, 0);
}

// Fog changes only the colours of a camera-facing picture, after the tint: drawn fogged toward
// black over a black screen, every pixel is the unfogged draw's pixel times what the fog keeps,
// the picture's edges (opaque to its border here), its translucent rows and the turned, mirrored
// and tinted draws included.
TEST_F(Draw3DTest, FogChangesOnlyTheColoursOfACameraFacingPicture) {
    // 40 x 30: a colour ramp, opaque but for a translucent band, a white block at the top left.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const uint32_t a = y >= 18 && y < 24 ? 120 : 255;
            const uint32_t r = x < 8 && y < 8 ? 255 : uint32_t(40 + 5 * x), g = x < 8 && y < 8 ? 255 : uint32_t(8 * y);
            const uint32_t b = x < 8 && y < 8 ? 255 : uint32_t((x * y) % 256);
            pixels.push_back(a << 24 | r << 16 | g << 8 | b);
        }
    ASSERT_EQ(TestWritePng("ramp.png", pixels.data(), 40, 30), 0);
    const int ramp = LoadImageFile("ramp.png", 0);
    ASSERT_GT(ramp, 0);
    SetTextureFilter(1);
    struct Case {
        float angle;
        int flip, tint;
    } cases[] = {{0, 0, 255}, {0, 1, 255}, {0, 0, 150}, {0.4f, 0, 255}, {0.4f, 1, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " flip " << c.flip << " tint " << c.tint);
        auto draw = [&](bool fogged) {
            ClearRenderTarget(nullptr);
            EnableFog(fogged ? 1 : 0);
            SetFogRgb(0, 0, 0);
            SetFogDistanceRange(100, 400);
            SetDrawTint(c.tint, 255, c.tint);
            SetBlendState(1, 255);
            DrawCameraFacingImage({3.3f, -1.7f, 250}, 0.5f, 0.5f, 31, c.angle, ramp, 1, c.flip);
            SetBlendState(0, 0);
            SetDrawTint(255, 255, 255);
            EnableFog(0);
            std::vector<uint32_t> screen;
            for (int y = 200; y < 400; ++y)
                for (int x = 250; x < 550; ++x) screen.push_back(TestReadPixel(x, y));
            return screen;
        };
        const std::vector<uint32_t> plain = draw(false), fogged = draw(true);
        // What the fog keeps, read where the unfogged draw shows full green (the tint leaves green).
        int keep = -1, drawn = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (Rgb(plain[i]) != 0) ++drawn;
            if (Channel(plain[i], 8) == 255 && keep < 0) keep = Channel(fogged[i], 8);
        }
        ASSERT_GT(drawn, 3000);
        ASSERT_GT(keep, 60);
        ASSERT_LT(keep, 200);
        int wrong = 0;
        for (size_t i = 0; i < plain.size() && wrong < 5; ++i)
            for (int shift = 0; shift < 24; shift += 8) {
                const int expected = int(std::lround(Channel(plain[i], shift) * keep / 255.0));
                if (Channel(fogged[i], shift) == expected) continue;
                ADD_FAILURE() << "pixel " << i % 300 + 250 << "," << i / 300 + 200 << " channel " << shift << ": "
                              << Channel(fogged[i], shift) << " instead of " << expected;
                ++wrong;
                break;
            }
    }
}

TEST_F(Draw3DTest, TrianglesAreClippedAtTheNearAndFarPlanesNotWrapped) {
    // A floor one unit below the eye, reaching from in front of the camera to behind it. Its far
    // edge (z = 5) lies on row 404; projected without clipping, the vertex behind the eye would
    // swing up to row 274 and paint the rows between.
    ASSERT_EQ(DrawSpaceTriangle({-10, -1, 5}, {10, -1, 5}, {0, -1, -20}, MakeColorValue(0, 0, 255), 1), 0);
    EXPECT_EQ(Rgb(TestReadPixel(400, 350)), 0u);
    EXPECT_EQ(Rgb(TestReadPixel(400, 403)), 0u);
    EXPECT_EQ(Rgb(TestReadPixel(400, 405)), 0x0000FFu);
    EXPECT_EQ(Rgb(TestReadPixel(400, 599)), 0x0000FFu);
    // Entirely behind the eye, or beyond the far plane: nothing.
    ClearRenderTarget(nullptr);
    int picture = SolidPicture(4, 4, 0, 0, 255);
    DrawSpaceTriangle({-10, -1, -5}, {10, -1, -5}, {0, 5, -20}, MakeColorValue(0, 0, 255), 1);
    DrawSpaceLine({0, 0, -5}, {0, 0, -50}, MakeColorValue(0, 0, 255));
    ScreenTriangle(1600, MakeColorValue(0, 0, 255));
    DrawCameraFacingImage({0, 0, -5}, 0.5f, 0.5f, 1, 0, picture, 1, 0);
    DrawCameraFacingImage({0, 0, 1600}, 0.5f, 0.5f, 100, 0, picture, 1, 0);
    EXPECT_EQ(Rgb(TestReadPixel(400, 300)), 0u);
    // A nearer far plane cuts a triangle that reaches past it.
    SetCameraDepthRange(1, 10);
    DrawSpaceTriangle({-10, -1, 5}, {10, -1, 5}, {0, -1, 50}, MakeColorValue(0, 0, 255), 1);
    EXPECT_EQ(Rgb(TestReadPixel(400, 380)), 0x0000FFu);  // depth 6.5: drawn
    EXPECT_EQ(Rgb(TestReadPixel(400, 340)), 0u);         // depth 12.8: cut
}

TEST_F(Draw3DTest, BlendStateAndTintApply) {
    int picture = SolidPicture(8, 8, 50, 60, 0);
    struct Case {
        int mode, param;
        int r, g;
    } cases[] = {{2, 255, 150, 60}, {2, 128, 125, 30}, {1, 128, 75, 30}, {0, 0, 50, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " param " << c.param);
        DrawRectangle(0, 0, 800, 600, MakeColorValue(100, 0, 0), 1);
        SetBlendState(c.mode, c.param);
        DrawCameraFacingImage({0, 0, 100}, 0.5f, 0.5f, 10, 0, picture, 1, 0);
        SetBlendState(0, 0);
        ExpectRgbNear(TestReadPixel(400, 300), c.r, c.g, 0);
    }
    // Tint first, then fog toward the untinted fog colour, on a triangle under additive blending:
    // (200, 100, 0) tinted to (100, 100, 0), halfway to (200, 0, 0).
    DrawRectangle(0, 0, 800, 600, MakeColorValue(0, 0, 0), 1);
    EnableFog(1);
    SetFogRgb(200, 0, 0);
    SetFogDistanceRange(0, 100);
    SetDrawTint(128, 255, 255);
    SetBlendState(2, 255);
    ScreenTriangle(50, MakeColorValue(200, 100, 0));
    SetBlendState(0, 0);
    SetDrawTint(255, 255, 255);
    ExpectRgbNear(TestReadPixel(10, 10), 150, 50, 0);
}

TEST_F(Draw3DTest, AnUnfilledTriangleDrawsItsEdgesOnly) {
    const float z = kUnitPixelDepth;  // one unit, one pixel
    DrawSpaceTriangle({-50, -50.5f, z}, {50, -50.5f, z}, {0, 49.5f, z}, MakeColorValue(255, 255, 0), 0);
    EXPECT_EQ(Rgb(TestReadPixel(400, 350)), 0xFFFF00u);  // the bottom edge
    EXPECT_EQ(Rgb(TestReadPixel(400, 300)), 0u);         // the inside
    EXPECT_EQ(Rgb(TestReadPixel(400, 351)), 0u);
}

TEST_F(Draw3DTest, NonFiniteInputIsRefused) {
    const float nan = std::nanf(""), inf = INFINITY;
    int picture = SolidPicture(4, 4, 255, 255, 255);
    ColorValue white = MakeColorValue(255, 255, 255);
    EXPECT_EQ(DrawSpaceTriangle({nan, 0, 10}, {1, 0, 10}, {0, 1, 10}, white, 1), -1);
    EXPECT_EQ(DrawSpaceTriangle({-1, 0, 10}, {1, inf, 10}, {0, 1, 10}, white, 0), -1);
    EXPECT_EQ(DrawSpaceLine({0, 0, 10}, {0, 0, nan}, white), -1);
    EXPECT_EQ(DrawCameraFacingImage({0, inf, 10}, 0.5f, 0.5f, 1, 0, picture, 1, 0), -1);
    EXPECT_EQ(DrawCameraFacingImage({0, 0, 100}, nan, 0.5f, 10, 0, picture, 1, 0), -1);
    EXPECT_EQ(PlaceCamera({0, 0, nan}, {0, 0, 1}), -1);
    EXPECT_EQ(PlaceCamera({0, 0, 0}, {0, 0, 0}), -1);  // no direction to look in
    EXPECT_EQ(SetCameraDepthRange(0, 100), -1);
    EXPECT_EQ(SetCameraDepthRange(10, 5), -1);
    // The camera and depth range in force before the refused calls still apply.
    EXPECT_EQ(DrawCameraFacingImage({0, 0, 1400}, 0.5f, 0.5f, 100, 0, picture, 1, 0), 0);
    EXPECT_EQ(Rgb(TestReadPixel(400, 300)), 0xFFFFFFu);
    EXPECT_EQ(Rgb(TestReadPixel(10, 10)), 0u);
}

TEST_F(Draw3DTest, CameraLooksAlongItsTargetWithYUp) {
    // Eye behind and above the origin, looking at it: the origin is the screen centre, and a
    // point further up the world's y axis is higher on the screen.
    PlaceCamera({0, 100, -100}, {0, 0, 0});
    DrawSpaceLine({0, 0, 0}, {0, 10, 0}, MakeColorValue(0, 255, 0));
    EXPECT_EQ(Rgb(TestReadPixel(400, 300)), 0x00FF00u);
    EXPECT_EQ(Rgb(TestReadPixel(400, 290)), 0x00FF00u);
    EXPECT_EQ(Rgb(TestReadPixel(400, 310)), 0u);
    // Left-handed: +x is to the right when looking along +z.
    ClearRenderTarget(nullptr);
    PlaceCamera({0, 0, -100}, {0, 0, 0});
    DrawSpaceLine({0, 0, 0}, {10, 0, 0}, MakeColorValue(255, 0, 0));
    EXPECT_EQ(Rgb(TestReadPixel(420, 300)), 0xFF0000u);
    EXPECT_EQ(Rgb(TestReadPixel(380, 300)), 0u);
}

}  // namespace
