// Handles, bad input, draw targets and the PNG round trip.
#include <fstream>

#include "tests/platform/PlatformTest.h"

namespace {

// Binary mode keeps the bytes exactly as given, so a cut PNG stays cut; an empty string leaves an
// empty file.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Returns every byte of the file, so a well-formed PNG can be read back and then cut short.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// -1, 0, unknown and stale handles do nothing and return -1; a size query then reports 0 x 0.
TEST_F(PlatformTest, UnknownHandlesAreRefused) {
    // The handle is deleted before the next load, so stale names a picture that once existed and
    // now refers to nothing.
    int stale = LoadPicture("a.png", 2, 2, std::vector<uint32_t>(4, Argb(255, 255, 255, 255)));
    ASSERT_GT(stale, 0);
    DeleteAllImages(0);
    int live = LoadPicture("b.png", 2, 2, std::vector<uint32_t>(4, Argb(255, 255, 255, 255)));
    EXPECT_NE(live, stale) << "a handle is never given out twice";
    // Covers two negative values, zero, a number never handed out and the deleted handle; every
    // call must refuse each of them.
    for (int h : {-1, 0, 12345, stale, -7}) {
        SCOPED_TRACE(h);
        // The sizes start at 5 so the test can see a failed query overwrite them with 0.
        int w = 5, ht = 5;
        EXPECT_EQ(QueryImageSize(h, &w, &ht), -1);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(ht, 0);
        EXPECT_EQ(DrawImageAt(0, 0, h, 1), -1);
        EXPECT_EQ(DrawImageStretched(0, 0, 10, 10, h, 1), -1);
        EXPECT_EQ(DrawImagePart(0, 0, 0, 0, 1, 1, h, 1, 0), -1);
        EXPECT_EQ(DrawImageRotated(5, 5, 1.0, 0.0, h, 1, 0), -1);
        EXPECT_EQ(DrawImageRotatedAboutPoint(5, 5, 0, 0, 1.0, 0.0, h, 1, 0), -1);
        EXPECT_EQ(DrawImageRotatedScaledXY(5, 5, 0, 0, 1.0, 1.0, 0.0, h, 1, 0), -1);
        EXPECT_EQ(SelectDrawTarget(h), -1);
    }
    // Every call above was refused, so the first pixel is still the cleared black.
    EXPECT_EQ(TestReadPixel(0, 0), Argb(255, 0, 0, 0));
}

TEST_F(PlatformTest, BadPicturesGiveMinusOneAndALogLine) {
    // The comma expression writes good.png first and then reads its bytes; half of them become
    // truncated.png.
    std::string png = FileText((WritePng("good.png", 4, 4, std::vector<uint32_t>(16, Argb(255, 1, 2, 3))), "good.png"));
    WriteBytes("truncated.png", png.substr(0, png.size() / 2));
    WriteBytes("text.png", "this is not a picture at all");
    WriteBytes("empty.png", "");
    // The grid loads below all expect -1, so the contents of these cells are never checked.
    int cells[64];
    struct Case {
        const char* what;
        int result;
        const char* logged;
    } cases[] = {
        {"missing", LoadImageFile("./Graphics/none.png", 0), "./Graphics/none.png"},
        {"truncated", LoadImageFile("truncated.png", 0), "truncated.png"},
        {"not a PNG", LoadImageFile("text.png", 0), "text.png"},
        {"empty", LoadImageFile("empty.png", 0), "empty.png"},
        {"no path", LoadImageFile(nullptr, 0), "LoadImageFile"},
        {"grid larger than its picture", LoadImageGrid("good.png", 4, 2, 2, 3, 2, cells, 0), "good.png"},
        {"more cells than the grid", LoadImageGrid("good.png", 5, 2, 2, 2, 2, cells, 0), "LoadImageGrid"},
        {"zero cell size", LoadImageGrid("good.png", 1, 1, 1, 0, 2, cells, 0), "LoadImageGrid"},
        {"negative count", LoadImageGrid("good.png", 1, -1, 1, 2, 2, cells, 0), "LoadImageGrid"},
        {"grid of a missing file", LoadImageGrid("gone.png", 1, 1, 1, 2, 2, cells, 0), "gone.png"},
        {"zero-wide target", CreateRenderTargetImage(0, 80, 1), "CreateRenderTargetImage"},
        {"negative target", CreateRenderTargetImage(10, -3, 1), "CreateRenderTargetImage"},
    };
    // The table's loads all run before the log is read once; each case only checks that its path
    // or function name appears somewhere in it.
    std::string log = ReadLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, -1);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
    // good.png failed as a grid above, yet a plain load of it still gives a handle.
    EXPECT_GT(LoadImageFile("good.png", 0), 0) << "a failed load is not remembered";
}

TEST_F(PlatformTest, AlphaTargetsKeepTheirAlphaAndDrawBackOntoTheScreen) {
    // The third argument chooses a target with alpha or an opaque one; the opaque one clears to
    // black at full alpha.
    int target = CreateRenderTargetImage(20, 10, 1);
    int opaque = CreateRenderTargetImage(20, 10, 0);
    ASSERT_GT(target, 0);
    ASSERT_GT(opaque, 0);
    ASSERT_EQ(SelectDrawTarget(target), 0);
    ClearRenderTarget(nullptr);
    EXPECT_EQ(TestReadImagePixel(target, 3, 3), 0u);
    // Mode 1 at 128 leaves the target's pixels half transparent: alpha near 128, red near 200.
    SetBlendState(1, 128);
    DrawRectangle(0, 0, 10, 10, MakeColorValue(200, 100, 0), 1);
    // Mode 0 writes the blue rectangle straight over columns 10..19, fully opaque.
    SetBlendState(0, 0);
    DrawRectangle(10, 0, 20, 10, MakeColorValue(0, 0, 250), 1);
    uint32_t half = TestReadImagePixel(target, 5, 5);
    EXPECT_NEAR(int(half >> 24), 128, 1);
    EXPECT_NEAR(ChannelOf(half, 16), 200, 2);
    ASSERT_EQ(SelectDrawTarget(opaque), 0);
    ClearRenderTarget(nullptr);
    EXPECT_EQ(TestReadImagePixel(opaque, 3, 3), Argb(255, 0, 0, 0));

    // -2 selects the back buffer again.
    ASSERT_EQ(SelectDrawTarget(-2), 0);
    FillScreen(0, 100, 200);
    // At (105,105) the target's half of (200,100,0) mixes with half of the fill (0,100,200),
    // giving (100,100,100) within 2.
    ASSERT_EQ(DrawImageAt(100, 100, target, 1), 0);
    // The half-transparent part mixes with the screen as if drawn there directly.
    ExpectRgbNear(TestReadPixel(105, 105), 100, 100, 100, 2);
    ExpectRgbNear(TestReadPixel(115, 105), 0, 0, 250, 0);
    // Column 121 lies past the 20-wide target, so the fill shows through unchanged.
    ExpectRgbNear(TestReadPixel(121, 105), 0, 100, 200, 0);
    // A target drawn mirrored shows what it holds now, not what it held at an earlier mirrored draw.
    DrawImageStretched(220, 100, 200, 110, target, 1);
    ExpectRgbNear(TestReadPixel(200, 105), 0, 0, 250, 0);
    SelectDrawTarget(target);
    SetBlendState(0, 0);
    DrawRectangle(10, 0, 20, 10, MakeColorValue(250, 0, 0), 1);
    SelectDrawTarget(-2);
    DrawImageStretched(220, 100, 200, 110, target, 1);
    // The column redrawn red in the target now shows red in the mirrored copy.
    ExpectRgbNear(TestReadPixel(200, 105), 250, 0, 0, 0);
    int w = 0, h = 0;
    EXPECT_EQ(QueryImageSize(target, &w, &h), 0);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 10);
    // Deleting every image leaves the back buffer selected.
    SelectDrawTarget(target);
    // The target is still selected when every image is deleted; the rectangle after it lands on
    // the screen.
    DeleteAllImages(0);
    EXPECT_EQ(DrawRectangle(0, 0, 1, 1, MakeColorValue(9, 9, 9), 1), 0);
    ExpectRgbNear(TestReadPixel(0, 0), 9, 9, 9, 0);
}

TEST_F(PlatformTest, WideTargetsAreDrawnPastSixteenBitCoordinates) {
    // The width 40000 is larger than 32767, the largest signed 16-bit value.
    int wide = CreateRenderTargetImage(40000, 2, 1);
    ASSERT_GT(wide, 0);
    SelectDrawTarget(wide);
    DrawRectangle(39990, 0, 40000, 2, MakeColorValue(1, 2, 3), 1);
    EXPECT_EQ(TestReadImagePixel(wide, 39995, 1), Argb(255, 1, 2, 3));
    // The column 32768 to the left stays transparent, so the rectangle was not placed at a
    // coordinate wrapped to 16 bits.
    EXPECT_EQ(TestReadImagePixel(wide, 39995 - 32768, 1), 0u);
}

TEST_F(PlatformTest, SavedBackBufferLoadsBackWithTheSamePixels) {
    FillScreen(10, 20, 30);
    SetBlendState(0, 0);
    DrawRectangle(5, 6, 50, 60, MakeColorValue(250, 128, 3), 1);
    ASSERT_EQ(TestSaveBackBufferPng("shot.png"), 0);
    int shot = LoadImageFile("shot.png", 0);
    ASSERT_GT(shot, 0);
    // Checks include (50,60), just outside the rectangle, and (799,599), the far corner.
    for (auto [x, y] : {std::pair{0, 0}, {5, 6}, {49, 59}, {50, 60}, {799, 599}})
        EXPECT_EQ(TestReadImagePixel(shot, x, y), TestReadPixel(x, y)) << x << "," << y;
}

TEST(PlatformLifetime, ImagesMayBeDeletedAfterShutdownAndDrawsWithoutAWindowFail) {
    TempGameDir dir(false);
    // No library is initialised yet, so the draw fails with -1.
    EXPECT_EQ(DrawRectangle(0, 0, 5, 5, MakeColorValue(1, 1, 1), 1), -1);
    ASSERT_EQ(InitializeLibrary(), 0);
    int target = CreateRenderTargetImage(8, 8, 1);
    EXPECT_GT(target, 0);
    EXPECT_EQ(ShutdownLibrary(), 0);
    // After shutdown, deleting every image still returns 0 even when done twice, while clearing
    // and presenting fail.
    EXPECT_EQ(DeleteAllImages(0), 0);
    EXPECT_EQ(DeleteAllImages(0), 0);
    EXPECT_EQ(ClearRenderTarget(nullptr), -1);
    EXPECT_EQ(PresentFrame(), -1);
}
