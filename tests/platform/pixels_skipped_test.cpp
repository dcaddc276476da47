// Skipping pixels: a frame of every kind of draw leaves the screen and the draw targets exactly as
// they were, while each call returns what it returns when drawing and the cost record notes the same
// draws. Switched off again, the same frame draws as before.
#include "tests/platform/PlatformTest.h"

namespace {

struct SkipGuard {
    ~SkipGuard() { SetPixelsSkipped(false); }
};

// Every draw call of a frame, under every blend mode, tinted and not, into the back buffer, an image
// target and a reduced layer; the return value of each call, in order.
std::vector<int> DrawFrame(int picture, int target) {
    std::vector<int> results;
    auto note = [&](int result) { results.push_back(result); };
    SelectDrawTarget(-2);
    constexpr int kBlends[][2] = {{0, 255}, {1, 128}, {2, 200}, {3, 90}, {11, 180}};
    int slot = 0;
    for (const auto& b : kBlends)
        for (const bool tinted : {false, true}) {
            note(SetBlendState(b[0], b[1]));
            note(tinted ? SetDrawTint(200, 90, 30) : SetDrawTint(255, 255, 255));
            note(SetTextureFilter(slot % 2));
            const int x = 20 + (slot % 5) * 150, y = 20 + (slot / 5) * 150;
            note(DrawImageAt(x, y, picture, 1));
            note(DrawImageAt(x + 7, y + 3, picture, 0));
            note(DrawImageStretched(x + 60, y, x + 10, y + 70, picture, 1));
            note(DrawImagePart(x, y + 40, 3, 4, 30, 20, picture, 1, 1));
            note(DrawImageRotated(x + 50, y + 50, 1.7, 0.4, picture, 1, 0));
            note(DrawImageRotatedAboutPoint(x + 40, y + 90, 5, 6, 0.8, -1.1, picture, 0, 1));
            note(DrawImageRotatedScaledXY(x + 90, y + 30, 10, 10, 2.0, 0.5, 2.5, picture, 1, 0));
            note(DrawImageAt(-20, 590, picture, 1));  // across the edges
            note(DrawRectangle(x, y + 100, x + 60, y + 130, MakeColorValue(40, 200, 120), slot % 2));
            note(DrawScreenLine(x, y, x + 120, y + 110, MakeColorValue(250, 250, 0), 1 + slot % 3 * 3));
            note(DrawFormattedText(x, y + 120, MakeColorValue(255, 255, 255), "frame %d", slot));
            ++slot;
        }
    note(SetBlendState(1, 255));
    note(SetDrawTint(255, 255, 255));
    note(DrawImageAt(0, 0, 0, 1));  // no picture: refused either way
    // The 3D backdrop in fog.
    note(SetCameraDepthRange(1, 2000));
    note(PlaceCamera({0, 60, -300}, {0, 0, 0}));
    note(SetFogRgb(200, 120, 40));
    note(SetFogDistanceRange(100, 700));
    note(EnableFog(1));
    note(DrawSpaceTriangle({-900, 0, -200}, {900, 0, -200}, {0, 0, 1500}, MakeColorValue(40, 160, 90), 1));
    note(DrawSpaceTriangle({-90, 0, 20}, {90, 40, 20}, {0, 80, 150}, MakeColorValue(160, 40, 90), 0));
    note(DrawSpaceLine({-200, 10, 0}, {200, 90, 400}, MakeColorValue(255, 0, 0)));
    note(DrawCameraFacingImage({-100, 20, 200}, 0.5f, 0.5f, 60, 0.3f, picture, 1, 0));
    note(DrawCameraFacingImage({100, 20, 300}, 0.5f, 0.5f, 60, 0, picture, 0, 1));
    note(EnableFog(0));
    // A reduced layer, and an image target drawn into and onto the screen.
    note(BeginReducedLayer(4));
    for (int i = 0; i < 6; ++i) note(DrawImageRotated(200 + i * 60, 300, 2.0, 0.2 * i, picture, 1, 0));
    note(EndReducedLayer());
    note(SelectDrawTarget(target));
    note(ClearRenderTarget(nullptr));
    note(DrawImageRotated(32, 32, 1.0, 0.7, picture, 1, 0));
    note(SelectDrawTarget(-2));
    note(DrawImageAt(600, 400, target, 1));
    const int area[4] = {700, 500, 760, 560};
    note(ClearRenderTarget(area));
    return results;
}

// The pixels of an image target, straight.
std::vector<uint32_t> ReadImage(int image, int w, int h) {
    std::vector<uint32_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(TestReadImagePixel(image, x, y));
    return px;
}

}  // namespace

TEST_F(PlatformTest, SkippedPixelsLeaveEveryTargetAsItWasAndEveryCallAsItWas) {
    SkipGuard guard;
    const int picture = NoisyPicture(40, 30, 7);
    const int backdrop = NoisyPicture(800, 600, 8);
    const int target = CreateRenderTargetImage(64, 64, 1);
    ASSERT_GT(target, 0);
    // The same screen and image target before each frame, not noted in the cost record.
    auto start = [&] {
        SetBlendState(0, 255);
        SetDrawTint(255, 255, 255);
        SetTextureFilter(0);
        for (const int image : {target, -2}) {
            SelectDrawTarget(image);
            ClearRenderTarget(nullptr);
            DrawImageAt(0, 0, image == -2 ? backdrop : picture, 1);
        }
        TestTakeCosts();
    };
    start();
    const std::vector<uint32_t> screenBefore = ReadScreen(), targetBefore = ReadImage(target, 64, 64);

    TestRecordCosts(1);
    EXPECT_FALSE(PixelsSkipped());
    const std::vector<int> drawn = DrawFrame(picture, target);
    const size_t drawnCosts = TestTakeCosts().size();
    const std::vector<uint32_t> screenDrawn = ReadScreen(), targetDrawn = ReadImage(target, 64, 64);
    EXPECT_TRUE(screenDrawn != screenBefore) << "the frame draws";
    EXPECT_TRUE(targetDrawn != targetBefore);

    start();
    SetPixelsSkipped(true);
    EXPECT_TRUE(PixelsSkipped());
    EXPECT_EQ(DrawFrame(picture, target), drawn);
    EXPECT_EQ(TestTakeCosts().size(), drawnCosts) << "every draw is noted";
    EXPECT_EQ(PresentFrame(), 0);
    EXPECT_TRUE(ReadScreen() == screenBefore) << "no pixel of the screen changed";
    EXPECT_TRUE(ReadImage(target, 64, 64) == targetBefore) << "no pixel of the image target changed";
    TestRecordCosts(0);

    // Off again: the frame draws what it drew before.
    SetPixelsSkipped(false);
    EXPECT_FALSE(PixelsSkipped());
    start();
    EXPECT_EQ(DrawFrame(picture, target), drawn);
    EXPECT_TRUE(ReadScreen() == screenDrawn);
    EXPECT_TRUE(ReadImage(target, 64, 64) == targetDrawn);
}
