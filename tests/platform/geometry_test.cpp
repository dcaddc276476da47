// Where pictures, grid cells, rectangles and lines land: rotation, mirroring, pivots, parts and areas.
#include <cmath>

#include "tests/platform/PlatformTest.h"

namespace {

constexpr uint32_t kRed = Argb(255, 255, 0, 0);
constexpr uint32_t kGreen = Argb(255, 0, 255, 0);

bool IsGreen(uint32_t c) { return ChannelOf(c, 8) > 200 && ChannelOf(c, 16) < 50; }
bool IsRed(uint32_t c) { return ChannelOf(c, 16) > 200 && ChannelOf(c, 8) < 50; }
bool IsBlack(uint32_t c) { return (c & 0xFFFFFF) == 0; }

// A 20 x 4 arrow pointing right: red, with a green tip in its last column.
int LoadArrow() {
    std::vector<uint32_t> px(80, kRed);
    for (int y = 0; y < 4; ++y) px[size_t(y) * 20 + 19] = kGreen;
    return LoadPicture("arrow.png", 20, 4, px);
}

}  // namespace

TEST_F(PlatformTest, RotationTurnsClockwiseAndMirrorFlipsBeforeThePivotIsPlaced) {
    int arrow = LoadArrow();
    ASSERT_GT(arrow, 0);
    struct Case {
        const char* what;
        double angle;
        int mirror;
        int pivotX, tipX, tipY, bodyX, bodyY;
    } cases[] = {
        // Unturned: the pivot (2, 2) sits on (100, 100); the tip is 17 pixels to the right of it.
        {"plain", 0.0, 0, 2, 117, 100, 105, 100},
        // A quarter turn clockwise points the arrow down the screen.
        {"quarter turn", 1.5707963, 0, 2, 100, 117, 100, 105},
        // Mirrored, the pivot counts in the mirrored picture: the tip is now 2 pixels left of it.
        {"mirrored", 0.0, 1, 2, 98, 100, 110, 100},
        // Mirrored and turned: the tip ends above the pivot.
        {"mirrored quarter turn", 1.5707963, 1, 2, 100, 98, 100, 110},
        // A picture drawn at atan2(dy, dx) points at (dx, dy): here up and to the left.
        {"aimed", std::atan2(-1.0, -1.0), 0, 0, 86, 86, 95, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRenderTarget(nullptr);
        ASSERT_EQ(DrawImageRotatedAboutPoint(100, 100, c.pivotX, 2, 1.0, c.angle, arrow, 1, c.mirror), 0);
        EXPECT_TRUE(IsGreen(TestReadPixel(c.tipX, c.tipY))) << std::hex << TestReadPixel(c.tipX, c.tipY);
        EXPECT_TRUE(IsRed(TestReadPixel(c.bodyX, c.bodyY))) << std::hex << TestReadPixel(c.bodyX, c.bodyY);
    }
}

TEST_F(PlatformTest, ScaledXYStretchesEachAxisAboutThePivot) {
    int arrow = LoadArrow();
    ASSERT_EQ(DrawImageRotatedScaledXY(100, 100, 0, 2, 2.0, 3.0, 0.0, arrow, 1, 0), 0);
    EXPECT_TRUE(IsRed(TestReadPixel(100, 95)));  // 2 rows above the pivot, times 3
    EXPECT_TRUE(IsBlack(TestReadPixel(100, 93)));
    EXPECT_TRUE(IsGreen(TestReadPixel(139, 100)));  // the last column ends at 2 x 20
    EXPECT_TRUE(IsBlack(TestReadPixel(140, 100)));
    ClearRenderTarget(nullptr);
    // Centred on its point: a 20 x 4 picture at scale 1 covers 90..109 x 98..101.
    ASSERT_EQ(DrawImageRotated(100, 100, 1.0, 0.0, arrow, 1, 0), 0);
    EXPECT_TRUE(IsRed(TestReadPixel(90, 98)));
    EXPECT_TRUE(IsGreen(TestReadPixel(109, 101)));
    EXPECT_TRUE(IsBlack(TestReadPixel(89, 100)));
    EXPECT_TRUE(IsBlack(TestReadPixel(110, 100)));
}

TEST_F(PlatformTest, UnscaledPicturesOfOddSizeCentredOnAPointStaySharp) {
    std::vector<uint32_t> px;
    for (int i = 0; i < 5; ++i) px.push_back(Argb(255, 50 * i, 0, 0));
    int pic = LoadPicture("odd.png", 5, 1, px);
    SetTextureFilter(1);
    for (int mirror : {0, 1}) {
        SCOPED_TRACE(mirror);
        ClearRenderTarget(nullptr);
        ASSERT_EQ(DrawImageRotated(100, 100, 1.0, 0.0, pic, 1, mirror), 0);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ChannelOf(TestReadPixel(98 + i, 100), 16), 50 * (mirror ? 4 - i : i)) << i;
        EXPECT_TRUE(IsBlack(TestReadPixel(100, 99)));
        EXPECT_TRUE(IsBlack(TestReadPixel(100, 101)));
    }
}

TEST_F(PlatformTest, StretchedDrawFillsItsRectangleAndSwappedCornersMirror) {
    int arrow = LoadArrow();
    DrawImageStretched(10, 10, 50, 18, arrow, 1);
    DrawImageStretched(50, 20, 10, 28, arrow, 1);
    EXPECT_TRUE(IsRed(TestReadPixel(10, 10)));
    EXPECT_TRUE(IsGreen(TestReadPixel(49, 17)));
    EXPECT_TRUE(IsBlack(TestReadPixel(50, 10)));
    EXPECT_TRUE(IsBlack(TestReadPixel(10, 18)));
    EXPECT_TRUE(IsGreen(TestReadPixel(10, 20)));
    EXPECT_TRUE(IsRed(TestReadPixel(49, 27)));
}

TEST_F(PlatformTest, PartDrawsOnlyWhatLiesInsideThePicture) {
    int arrow = LoadArrow();
    // Rows 2.. of a 4-row picture, asked for 10 rows: only rows 2 and 3 are there to draw.
    ASSERT_EQ(DrawImagePart(100, 100, 15, 2, 5, 10, arrow, 1, 0), 0);
    EXPECT_TRUE(IsRed(TestReadPixel(100, 100)));
    EXPECT_TRUE(IsGreen(TestReadPixel(104, 101)));
    EXPECT_TRUE(IsBlack(TestReadPixel(104, 102)));
    EXPECT_TRUE(IsBlack(TestReadPixel(105, 100)));
    ASSERT_EQ(DrawImagePart(200, 100, 15, 0, 5, 4, arrow, 1, 1), 0);
    EXPECT_TRUE(IsGreen(TestReadPixel(200, 100)));
    EXPECT_TRUE(IsRed(TestReadPixel(204, 100)));
}

TEST_F(PlatformTest, GridCellsAreImagesOfTheirOwnOverTheSharedPicture) {
    // 3 x 2 cells of 4 x 3 pixels, each a colour of its own: red = 40 x the cell's number.
    std::vector<uint32_t> px(12 * 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) px[size_t(y) * 12 + x] = Argb(255, 40 * ((y / 3) * 3 + x / 4 + 1), 7, 9);
    WritePng("grid.png", 12, 6, px);
    int cells[5] = {};
    ASSERT_EQ(LoadImageGrid("grid.png", 5, 3, 2, 4, 3, cells, 0), 0);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        int w = 0, h = 0;
        ASSERT_EQ(QueryImageSize(cells[i], &w, &h), 0);
        EXPECT_EQ(w, 4);
        EXPECT_EQ(h, 3);
        EXPECT_GT(cells[i], 0);
        ClearRenderTarget(nullptr);
        ASSERT_EQ(DrawImageAt(10, 10, cells[i], 1), 0);
        ExpectRgbNear(TestReadPixel(10, 10), 40 * (i + 1), 7, 9, 0);
        ExpectRgbNear(TestReadPixel(13, 12), 40 * (i + 1), 7, 9, 0);
        EXPECT_TRUE(IsBlack(TestReadPixel(14, 10)));
        EXPECT_TRUE(IsBlack(TestReadPixel(10, 13)));
    }
    // A part reaching past its cell stops at the cell's edge, not at the picture's.
    ClearRenderTarget(nullptr);
    DrawImagePart(0, 0, 0, 0, 12, 6, cells[0], 1, 0);
    EXPECT_TRUE(IsBlack(TestReadPixel(4, 0)));
    EXPECT_TRUE(IsBlack(TestReadPixel(0, 3)));
}

TEST_F(PlatformTest, RectanglesCoverTheHalfOpenAreaAndOutlinesItsBorder) {
    struct Case {
        int x1, y1, x2, y2, filled;
        const char* rows[5];  // the area 9..14 x 9..13, '#' drawn
    } cases[] = {
        {10, 10, 13, 13, 1, {"......", ".###..", ".###..", ".###..", "......"}},
        {10, 10, 14, 13, 0, {"......", ".####.", ".#..#.", ".####.", "......"}},
        {13, 13, 10, 10, 1, {"......", ".###..", ".###..", ".###..", "......"}},  // corners given swapped
        {10, 10, 11, 13, 0, {"......", ".#....", ".#....", ".#....", "......"}},
        {10, 10, 10, 13, 1, {"......", "......", "......", "......", "......"}},  // zero width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " f" << c.filled);
        ClearRenderTarget(nullptr);
        // Additive, so a pixel drawn twice would show brighter.
        SetBlendState(2, 255);
        ASSERT_EQ(DrawRectangle(c.x1, c.y1, c.x2, c.y2, MakeColorValue(100, 0, 0), c.filled), 0);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                int red = ChannelOf(TestReadPixel(9 + x, 9 + y), 16);
                EXPECT_EQ(red, c.rows[y][x] == '#' ? 100 : 0) << "at " << 9 + x << "," << 9 + y;
            }
    }
}

TEST_F(PlatformTest, LinesDrawBothEndsAndTheirThickness) {
    DrawScreenLine(10, 10, 20, 14, MakeColorValue(255, 0, 0));
    EXPECT_TRUE(IsRed(TestReadPixel(10, 10)));
    EXPECT_TRUE(IsRed(TestReadPixel(20, 14)));
    EXPECT_TRUE(IsBlack(TestReadPixel(21, 14)));
    DrawScreenLine(100, 50, 100, 40, MakeColorValue(255, 0, 0), 1);
    for (int y = 40; y <= 50; ++y) EXPECT_TRUE(IsRed(TestReadPixel(100, y))) << y;
    DrawScreenLine(200, 100, 300, 100, MakeColorValue(255, 0, 0), 5);
    EXPECT_TRUE(IsRed(TestReadPixel(250, 98)));
    EXPECT_TRUE(IsRed(TestReadPixel(250, 102)));
    EXPECT_TRUE(IsBlack(TestReadPixel(250, 104)));
    // Far outside the screen costs nothing and draws nothing.
    EXPECT_EQ(DrawScreenLine(-2000000000, -5, 2000000000, -5, MakeColorValue(255, 0, 0), 3), 0);
}
