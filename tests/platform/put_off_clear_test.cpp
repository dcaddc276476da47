// The back buffer's whole clear is put off to its first write or read: every first draw leaves the
// screen as an immediate clear would, and the clear is left out only when that draw lays opaque
// pixels over the whole screen. Also the two questions the frame's drawing asks of pictures: whether
// every pixel is opaque, and whether it was drawn in this frame or the last.
#include <functional>

#include "tests/platform/PlatformTest.h"

namespace {

// A picture of opaque pixels whose colour changes from pixel to pixel.
int OpaqueWall(const std::string& name, int width, int height) {
    // Every pixel has alpha 255, so the picture counts as opaque. Its colours change from pixel to
    // pixel, so a skipped clear or a misplaced copy shows up in a compare.
    std::vector<uint32_t> px;
    for (int i = 0; i < width * height; ++i)
        px.push_back(Argb(255, i * 7 % 256, i / width * 3 % 256, i % width * 5 % 256));
    return LoadPicture(name, width, height, px);
}

// Back buffer (-2), blend 0 at 255, white tint, nearest filter. It is called around each case so
// that state set by one case does not leak into the next.
void PlainDrawState() {
    SelectDrawTarget(-2);
    SetBlendState(0, 255);
    SetDrawTint(255, 255, 255);
    SetTextureFilter(0);
}

}  // namespace

// Each case is drawn twice: once after an immediate clear of an explicit whole-screen area, and
// once after a whole clear that is put off. The two screens must match, and the clear count stays
// the same only when the case is marked as covering the screen.
TEST_F(PlatformTest, APutOffClearLeavesTheScreenAsAClearAtOnceAndIsLeftOutOnlyUnderOpaquePixels) {
    const int wall = OpaqueWall("wall.png", 800, 600);
    const int half = OpaqueWall("half.png", 400, 300);
    const int small = OpaqueWall("small.png", 60, 40);
    const int noisy = NoisyPicture(800, 600, 3);
    const int target = CreateRenderTargetImage(64, 64, 1);
    const ColorValue green = MakeColorValue(30, 200, 90);
    struct ClearCase {
        const char* name;
        std::function<void()> draw;
        bool clearLeftOut;
    };
    const std::vector<ClearCase> cases = {
        {"nothing drawn", [] {}, false},
        {"a small picture", [&] { DrawImageAt(10, 10, small, 1); }, false},
        {"an opaque rectangle over the screen", [&] { DrawRectangle(0, 0, 800, 600, green, 1); }, true},
        {"an opaque rectangle beyond the screen", [&] { DrawRectangle(-5, -5, 900, 700, green, 1); }, true},
        {"a rectangle one pixel short", [&] { DrawRectangle(0, 0, 800, 599, green, 1); }, false},
        {"a half-transparent rectangle over the screen",
         [&] {
             // Opacity 128 lets the cleared colour show through, so the clear must still run.
             SetBlendState(1, 128);
             DrawRectangle(0, 0, 800, 600, green, 1);
         },
         false},
        {"an added rectangle over the screen",
         [&] {
             // Adding depends on what lies below, so even at 255 the clear is needed.
             SetBlendState(2, 255);
             DrawRectangle(0, 0, 800, 600, green, 1);
         },
         false},
        {"an opaque picture at its own size", [&] { DrawImageAt(0, 0, wall, 1); }, true},
        {"an opaque picture stretched over the screen, filtered",
         [&] {
             // A filtered stretch of the 400x300 picture to 800x600 at full opacity still covers
             // every pixel with opaque ones.
             SetTextureFilter(1);
             SetBlendState(1, 255);
             DrawImageStretched(0, 0, 800, 600, half, 1);
         },
         true},
        {"an opaque picture stretched and mirrored", [&] { DrawImageStretched(800, 0, 0, 600, half, 1); }, true},
        {"an opaque picture tinted",
         [&] {
             // A tint changes colour but not alpha, so the picture still covers the screen
             // opaquely.
             SetDrawTint(90, 120, 200);
             DrawImageAt(0, 0, wall, 1);
         },
         true},
        {"a picture with transparent pixels over the screen", [&] { DrawImageAt(0, 0, noisy, 1); }, false},
        {"the same read as opaque", [&] { DrawImageAt(0, 0, noisy, 0); }, true},
        {"an opaque picture turned a little over the screen",
         [&] { DrawImageRotated(400, 300, 1.6, 0.05, wall, 1, 0); }, false},
        {"an opaque picture at opacity 128",
         [&] {
             SetBlendState(1, 128);
             DrawImageAt(0, 0, wall, 1);
         },
         false},
        {"an opaque picture multiplied",
         [&] {
             // Multiplying combines each drawn pixel with the one below, so the clear must run
             // first.
             SetBlendState(11, 255);
             DrawImageAt(0, 0, wall, 1);
         },
         false},
        {"a backdrop triangle",
         [&] {
             // The triangle is not treated as covering the screen, so the clear runs before it is
             // drawn.
             PlaceCamera({0, 60, -300}, {0, 0, 0});
             DrawSpaceTriangle({-900, 0, -200}, {900, 0, -200}, {0, 0, 1500}, green, 1);
         },
         false},
        {"a line", [&] { DrawScreenLine(5, 5, 300, 200, green, 3); }, false},
        {"text", [&] { DrawFormattedText(20, 20, green, "%s", "text"); }, false},
        {"a covering picture while pixels are skipped, then a small one",
         [&] {
             // A skipped draw writes no pixels, so it cannot take the place of the clear. The
             // small picture drawn afterwards must still see a cleared screen.
             SetPixelsSkipped(true);
             DrawImageAt(0, 0, wall, 1);
             SetPixelsSkipped(false);
             DrawImageAt(10, 10, small, 1);
         },
         false},
        {"a covering picture drawn into another target",
         [&] {
             // Drawing into another image target leaves the back buffer untouched, so its clear
             // stays pending until ReadScreen.
             SelectDrawTarget(target);
             DrawImageAt(0, 0, wall, 1);
             SelectDrawTarget(-2);
         },
         false},
    };
    // Passing an explicit area clears at once, which gives the reference screen. The null form at
    // 675 is the clear that is put off.
    const int whole[4] = {0, 0, 800, 600};
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlainDrawState();
        // The red fill is what a missed clear would leave visible.
        FillScreen(200, 30, 60);
        ClearRenderTarget(whole);
        PlainDrawState();
        c.draw();
        const std::vector<uint32_t> atOnce = ReadScreen();

        PlainDrawState();
        FillScreen(200, 30, 60);
        ClearRenderTarget(nullptr);
        // ReadScreen forces any clear still pending, so the count grows unless the draw already
        // made the clear unneeded.
        const int clearsBefore = TestBackBufferClearsDone();
        PlainDrawState();
        c.draw();
        const std::vector<uint32_t> putOff = ReadScreen();
        EXPECT_TRUE(putOff == atOnce);
        EXPECT_EQ(TestBackBufferClearsDone() == clearsBefore, c.clearLeftOut);
    }
    PlainDrawState();
}

// QueryImageOpaque gives 1 when no pixel lets the layer below show, 0 otherwise, and -1 for a
// handle that names no image.
TEST_F(PlatformTest, APictureIsOpaqueWhenNoPixelLetsWhatIsBelowShow) {
    SetColorKey(255, 0, 255);
    std::vector<uint32_t> keyed(30 * 20, Argb(255, 10, 20, 30));
    // Index 77 is row 2, column 17 of a 30-wide picture, set to the key colour chosen above.
    keyed[77] = Argb(255, 255, 0, 255);
    std::vector<uint32_t> almost(30 * 20, Argb(255, 10, 20, 30));
    // Index 599 is the last pixel. Alpha 254 alone is enough to make the picture not opaque.
    almost[599] = Argb(254, 10, 20, 30);
    // A sheet whose left cell is opaque and whose right cell has a transparent pixel.
    std::vector<uint32_t> sheet(40 * 20, Argb(255, 90, 90, 90));
    // Index 799 is row 19, column 39, which falls only in the right-hand 20x20 cell.
    sheet[20 * 40 - 1] = Argb(0, 0, 0, 0);
    WritePng("sheet.png", 40, 20, sheet);
    int cells[2];
    ASSERT_EQ(LoadImageGrid("sheet.png", 2, 2, 1, 20, 20, cells, 0), 0);
    const struct {
        const char* name;
        int image;
        int opaque;
    } cases[] = {
        {"every pixel opaque", OpaqueWall("opaque.png", 30, 20), 1},
        {"one pixel in the colour key", LoadPicture("keyed.png", 30, 20, keyed), 0},
        {"one pixel at alpha 254", LoadPicture("almost.png", 30, 20, almost), 0},
        {"pixels of every alpha", NoisyPicture(30, 20, 9), 0},
        {"the opaque cell of a sheet", cells[0], 1},
        {"the cell with a transparent pixel", cells[1], 0},
        {"a draw target without alpha", CreateRenderTargetImage(16, 16, 0), 1},
        {"a draw target with alpha", CreateRenderTargetImage(16, 16, 1), 0},
        {"the back buffer", -2, 1},
        {"no image", 99999, -1},
        {"no handle", -1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(QueryImageOpaque(c.image), c.opaque) << c.name;

    // Known in an image batch too (the batch is finished for it), and after the pixels were released.
    BeginImageBatch();
    // Asking about a picture loaded inside a batch finishes the batch for that picture, so the
    // answer is known at once.
    const int batched = LoadImageFile("keyed.png", 0);
    EXPECT_EQ(QueryImageOpaque(batched), 0);
    EndImageBatch();
    const int opaque = LoadImageFile("opaque.png", 0);
    // Once its pixels are released, the answer must come without reading the picture again.
    ReleasePicturePixels(opaque);
    EXPECT_EQ(QueryImageOpaque(opaque), 1);
    EXPECT_EQ(TestPicturePixelsHeld(opaque), 0) << "the question reads nothing again";
    // Sets the colour key back so later tests do not treat magenta pixels as keyed.
    SetColorKey(0, 0, 0);
}

// PictureUsedLately gives 1 if any cell of the same load was drawn in the frame being made or in
// the last one shown. Each PresentFrame moves the window on one frame.
TEST_F(PlatformTest, APictureWasUsedLatelyWhenAnyPartOfItsLoadWasDrawnThisFrameOrTheLast) {
    std::vector<uint32_t> sheet(40 * 20, Argb(255, 90, 90, 90));
    WritePng("cells.png", 40, 20, sheet);
    int cells[2];
    ASSERT_EQ(LoadImageGrid("cells.png", 2, 2, 1, 20, 20, cells, 0), 0);
    const int other = OpaqueWall("other.png", 10, 10);
    EXPECT_EQ(PictureUsedLately(cells[0]), 0) << "loaded, never drawn";

    // Drawing cells[1] marks the whole load, so cells[0] counts as used too.
    DrawImageAt(0, 0, cells[1], 1);
    EXPECT_EQ(PictureUsedLately(cells[0]), 1) << "drawn in the frame being made, through the other cell";
    EXPECT_EQ(PictureUsedLately(other), 0);
    PresentFrame();
    EXPECT_EQ(PictureUsedLately(cells[0]), 1) << "drawn in the frame shown last";
    SetBlendState(1, 0);
    DrawImageAt(0, 0, other, 1);  // drawn at no opacity: it still counts as drawn
    SetBlendState(0, 255);
    PresentFrame();
    // Cells last drawn two presents ago no longer count.
    EXPECT_EQ(PictureUsedLately(cells[0]), 0) << "two frames ago";
    EXPECT_EQ(PictureUsedLately(other), 1);
    PresentFrame();
    EXPECT_EQ(PictureUsedLately(other), 0);
    // Handles that name no picture give -1.
    for (int bad : {-1, 0, 99999}) EXPECT_EQ(PictureUsedLately(bad), -1) << bad;
}
