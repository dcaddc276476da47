// The image cache: one load per path, cut pictures cut once, failures remembered nowhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "core/GraphCache.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/media/MediaFiles.h"
#include "tests/support/TestEnv.h"

namespace {

class ImageCache : public ::testing::Test {
protected:
    void SetUp() override {
        releaseGraphCache();
        ASSERT_TRUE(WritePng("pic.png", 6, 4, [](int, int) { return 0xFF336699u; }));
        // A sheet of 4 x 2 cells of 10 x 10.
        ASSERT_TRUE(
            WritePng("sheet.png", 40, 20, [](int x, int y) { return 0xFF000000u | uint32_t(x / 10 + 4 * (y / 10)); }));
    }
    void TearDown() override { releaseGraphCache(); }
    TempGameDir dir{false};
};

}  // namespace

TEST_F(ImageCache, SamePathLoadsTheFileOnceAndFailuresAreNotRemembered) {
    const int first = loadImageCached("pic.png");
    ASSERT_NE(first, -1);
    std::filesystem::remove("pic.png");
    // The file is gone: only the cache can answer.
    EXPECT_EQ(loadImageCached("pic.png"), first);
    EXPECT_EQ(graphCache.single.size(), 1u);

    // Another spelling of the path is another entry: it loads (and here fails) on its own.
    EXPECT_EQ(loadImageCached("./pic.png"), -1);
    EXPECT_EQ(graphCache.single.size(), 1u);
    ASSERT_TRUE(WritePng("pic.png", 6, 4, [](int, int) { return 0xFF000000u; }));
    const int second = loadImageCached("./pic.png");
    EXPECT_NE(second, -1);
    EXPECT_NE(second, first);
    EXPECT_EQ(graphCache.single.size(), 2u);
}

TEST_F(ImageCache, CachedSheetHandsOutItsFirstCellsAndMinusOneBeyondThem) {
    int cells[8];
    ASSERT_EQ(loadImageGridCached(8, 4, 2, 10, 10, cells, "sheet.png"), 0);
    std::filesystem::remove("sheet.png");

    struct Case {
        int total;
        int expectFromCache;
    };
    const Case cases[] = {{8, 8}, {3, 3}, {1, 1}, {11, 8}};
    for (const Case& c : cases) {
        std::vector<int> out(size_t(c.total), 77);
        EXPECT_EQ(loadImageGridCached(c.total, 4, 2, 10, 10, out.data(), "sheet.png"), 0) << c.total;
        for (int i = 0; i < c.total; ++i)
            EXPECT_EQ(out[size_t(i)], i < c.expectFromCache ? cells[i] : -1) << "total " << c.total << " cell " << i;
    }
    EXPECT_EQ(graphCache.divided.size(), 1u);
}

TEST_F(ImageCache, FailedSheetLoadLeavesMinusOneInEveryCellAndCachesNothing) {
    struct Case {
        const char* path;
        int total;
        int countX;
        int countY;
    };
    const Case cases[] = {
        {"missing.png", 4, 2, 2},  // no file
        {"sheet.png", 9, 3, 3},    // a grid larger than the picture
    };
    for (const Case& c : cases) {
        std::vector<int> out(size_t(c.total), 77);
        EXPECT_EQ(loadImageGridCached(c.total, c.countX, c.countY, 10, 10, out.data(), c.path), -1) << c.path;
        for (int h : out) EXPECT_EQ(h, -1) << c.path;
    }
    EXPECT_TRUE(graphCache.divided.empty());
}

TEST_F(ImageCache, ReleaseEmptiesBothMaps) {
    int cells[2];
    loadImageCached("pic.png");
    loadImageGridCached(2, 4, 2, 10, 10, cells, "sheet.png");
    releaseGraphCache();
    EXPECT_TRUE(graphCache.single.empty());
    EXPECT_TRUE(graphCache.divided.empty());
}

// Section builds: a picture first loaded while a section is built gives up its pixels when a later
// build does not ask for it, and is read again, with the same handles, when one does; pictures
// loaded outside the builds (the battle's common pictures) keep theirs.
TEST_F(ImageCache, SectionPicturesTheNextSectionDoesNotUseGiveUpTheirPixels) {
    ASSERT_TRUE(WritePng("story.png", 8, 8, [](int x, int y) { return 0xFF000000u | uint32_t(x * 9 + y); }));
    ASSERT_TRUE(WritePng("boss.png", 8, 8, [](int x, int) { return 0x80FF0000u | uint32_t(x); }));
    const int common = loadImageCached("pic.png");
    int cells[8];
    beginSectionPictures();
    ASSERT_EQ(loadImageGridCached(8, 4, 2, 10, 10, cells, "sheet.png"), 0);
    const int story = loadImageCached("story.png");
    EXPECT_EQ(loadImageCached("pic.png"), common);
    endSectionPictures();
    const uint32_t storyPixel = TestReadImagePixel(story, 3, 5), cellPixel = TestReadImagePixel(cells[6], 2, 2);
    for (int h : {common, story, cells[0], cells[7]}) EXPECT_EQ(TestPicturePixelsHeld(h), 1) << h;
    // What was read above is two frames old at the next build.
    PresentFrame();
    PresentFrame();

    // The next section uses the story picture and a boss, not the sheet.
    beginSectionPictures();
    EXPECT_EQ(loadImageCached("story.png"), story);
    const int boss = loadImageCached("boss.png");
    endSectionPictures();
    EXPECT_EQ(TestPicturePixelsHeld(cells[0]), 0);
    EXPECT_EQ(TestPicturePixelsHeld(cells[7]), 0);
    for (int h : {common, story, boss}) EXPECT_EQ(TestPicturePixelsHeld(h), 1) << h;

    // A third asks for the sheet again (a shorter cut): the same handles, read again with its batch.
    beginSectionPictures();
    {
        const ImageBatch batch;
        int again[4];
        ASSERT_EQ(loadImageGridCached(4, 4, 2, 10, 10, again, "sheet.png"), 0);
        EXPECT_EQ(std::vector<int>(again, again + 4), std::vector<int>(cells, cells + 4));
        EXPECT_EQ(TestPicturePixelsHeld(cells[7]), 1);
        endSectionPictures();
    }
    EXPECT_EQ(TestReadImagePixel(cells[6], 2, 2), cellPixel);
    EXPECT_EQ(TestPicturePixelsHeld(story), 0);
    EXPECT_EQ(TestPicturePixelsHeld(boss), 0);
    EXPECT_EQ(TestPicturePixelsHeld(common), 1) << "a picture loaded outside the builds is kept";
    // Drawn or read after its release, a picture is read again as it was.
    EXPECT_EQ(TestReadImagePixel(story, 3, 5), storyPixel);
    EXPECT_EQ(graphCache.single.size(), 3u);
}

TEST_F(ImageCache, APictureDrawnThisFrameOrTheLastKeepsItsPixelsThroughABuildAndIsNotReadAgain) {
    ASSERT_TRUE(WritePng("story.png", 8, 8, [](int x, int y) { return 0xFF000000u | uint32_t(x * 9 + y); }));
    const int screen = CreateRenderTargetImage(16, 16, 0);
    SelectDrawTarget(screen);
    auto loadsOfStory = [] {
        int n = 0;
        for (const TestCost& c : TestTakeCosts()) n += c.load && c.path == "story.png" ? 1 : 0;
        return n;
    };
    beginSectionPictures();
    const int story = loadImageCached("story.png");
    endSectionPictures();
    TestRecordCosts(1);
    // A story picture on the screen while the sections change: built over in the frame after the one
    // that drew it last, and drawn again after, it is neither released nor read again.
    for (const bool drawnInThisFrame : {false, true}) {
        DrawImageAt(0, 0, story, 1);
        PresentFrame();
        if (drawnInThisFrame) DrawImageAt(0, 0, story, 1);
        beginSectionPictures();
        loadImageCached("pic.png");
        endSectionPictures();
        EXPECT_EQ(TestPicturePixelsHeld(story), 1) << drawnInThisFrame;
        DrawImageAt(0, 0, story, 1);
        PresentFrame();
        EXPECT_EQ(loadsOfStory(), 0) << drawnInThisFrame;
    }
    // Gone from the screen for two frames, the next build releases it; drawn again, it is read again.
    PresentFrame();
    PresentFrame();
    beginSectionPictures();
    endSectionPictures();
    EXPECT_EQ(TestPicturePixelsHeld(story), 0);
    DrawImageAt(0, 0, story, 1);
    EXPECT_EQ(loadsOfStory(), 1);
    TestRecordCosts(0);
    SelectDrawTarget(-2);
}

// Pictures asked for while requests are noted are not loaded: the requests come back in the order
// asked, with their cut and whether a section build asked for them, and loading them later gives
// what asking then would have given (a section's picture becomes a section picture).
// A batch that does not end decoded leaves its pictures to the workers; one that does leaves
// nothing to decode (what was handed over before included) once the outermost batch around it ends.
TEST_F(ImageCache, ABatchEndingDecodedLeavesNothingToDecodeOnceTheOutermostEnds) {
    TestHoldImageDecoding(1);  // the workers take only what is waited for
    int beside = -1, inner = -1, outer = -1;
    {
        const ImageBatch plain;
        beside = loadImageCached("pic.png");
    }
    EXPECT_EQ(TestPictureDecoding(beside), 1) << "left to the workers";
    {
        const ImageBatch around;
        {
            const ImageBatch decoded(ImageBatch::Decoded);
            int cells[8];
            ASSERT_EQ(loadImageGridCached(8, 4, 2, 10, 10, cells, "sheet.png"), 0);
            inner = cells[7];
        }
        EXPECT_EQ(TestPictureDecoding(inner), 1) << "the outer batch is still open";
        ASSERT_TRUE(WritePng("late.png", 3, 3, [](int, int) { return 0xFF102030u; }));
        outer = loadImageCached("late.png");
    }
    TestHoldImageDecoding(0);
    for (int h : {beside, inner, outer}) EXPECT_EQ(TestPictureDecoding(h), 0) << "image " << h;
    EXPECT_EQ(TestReadImagePixel(inner, 5, 5), 0xFF000007u);
    EXPECT_EQ(TestReadImagePixel(outer, 1, 1), 0xFF102030u);
}

TEST_F(ImageCache, NotedRequestsLoadLaterAsTheyWereAskedFor) {
    const int cached = loadImageCached("pic.png");
    beginNotingRequests();
    EXPECT_EQ(loadImageCached("pic.png"), cached) << "a cached picture is handed out as ever";
    int cells[8];
    std::fill(std::begin(cells), std::end(cells), 77);
    EXPECT_EQ(loadImageGridCached(8, 4, 2, 10, 10, cells, "sheet.png"), 0);
    EXPECT_EQ(std::vector<int>(std::begin(cells), std::end(cells)), std::vector<int>(8, -1));
    ASSERT_TRUE(WritePng("story.png", 3, 3, [](int, int) { return 0xFF112233u; }));
    beginSectionPictures();
    EXPECT_EQ(loadImageCached("story.png"), -1);
    endSectionPictures();
    const std::vector<PictureRequest> requests = endNotingRequests();
    EXPECT_EQ(graphCache.divided.count("sheet.png"), 0u) << "nothing loaded";
    EXPECT_EQ(graphCache.single.count("story.png"), 0u);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "sheet.png");
    EXPECT_EQ(requests[0].total, 8);
    EXPECT_EQ(requests[0].cellW, 10);
    EXPECT_FALSE(requests[0].section);
    EXPECT_EQ(requests[1].path, "story.png");
    EXPECT_EQ(requests[1].total, 0);
    EXPECT_TRUE(requests[1].section);

    for (const PictureRequest& r : requests) loadRequested(r);
    ASSERT_EQ(loadImageGridCached(8, 4, 2, 10, 10, cells, "sheet.png"), 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(TestReadImagePixel(cells[i], 4, 4), 0xFF000000u | uint32_t(i)) << i;
    const int story = loadImageCached("story.png");
    ASSERT_NE(story, -1);
    EXPECT_EQ(graphCache.sectionPictures.count(story), 1u);
    EXPECT_EQ(graphCache.sectionPictures.count(cells[0]), 0u);
    EXPECT_FALSE(graphCache.buildingSection);
}
