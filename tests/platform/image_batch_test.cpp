// Image batches: pictures loaded in a batch get the handles, sizes, pixels and draws that loading
// them one by one gives; a draw of a picture not decoded yet waits for that picture.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/platform/PlatformTest.h"

namespace {

constexpr uint32_t kKey = Argb(255, 255, 103, 139);  // the game's colour key

// Noisy pixels (every fifth transparent) with a run of the colour key and an opaque block.
std::vector<uint32_t> Pixels(int width, int height, int seed) {
    std::vector<uint32_t> px;
    for (int i = 0; i < width * height; ++i) {
        uint32_t v = uint32_t(i + 1) * 2654435761u + uint32_t(seed) * 40503u;
        int a = (i % 5 == 0) ? 0 : int(v >> 24 | 0x20);
        px.push_back(Argb(a, int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)));
    }
    for (int i = 0; i < width * height / 4; i += 3) px[size_t(i)] = kKey;
    for (int y = height / 2; y < height; ++y)
        for (int x = 0; x < width / 3; ++x) px[size_t(y * width + x)] = Argb(255, 10, 200, seed & 255);
    return px;
}

void WriteFixture() {
    WritePng("single.png", 37, 23, Pixels(37, 23, 1));
    WritePng("sheet.png", 60, 40, Pixels(60, 40, 2));
    WritePng("opaque.png", 16, 16, std::vector<uint32_t>(256, Argb(255, 90, 80, 70)));
    WritePng("clear.png", 8, 8, std::vector<uint32_t>(64, 0));
    std::ofstream("text.png", std::ios::binary) << "this is not a picture at all";
}

// The fixture's loads, in the order a scene might make them: whole pictures, grids (one cut
// larger than its picture), a file loaded twice, a missing file and one that is not a PNG.
std::vector<int> LoadAll() {
    std::vector<int> handles;
    handles.push_back(LoadImageFile("single.png", 0));
    int cells[6] = {};
    handles.push_back(LoadImageGrid("sheet.png", 6, 3, 2, 20, 20, cells, 0));
    handles.insert(handles.end(), std::begin(cells), std::end(cells));
    handles.push_back(LoadImageFile("missing.png", 0));
    handles.push_back(LoadImageFile("text.png", 0));
    int tooLarge[4] = {};
    handles.push_back(LoadImageGrid("opaque.png", 4, 2, 2, 9, 9, tooLarge, 0));
    handles.push_back(LoadImageFile("opaque.png", 0));
    handles.push_back(LoadImageFile("clear.png", 0));
    int cells2[2] = {};
    handles.push_back(LoadImageGrid("sheet.png", 2, 2, 1, 30, 40, cells2, 0));
    handles.insert(handles.end(), std::begin(cells2), std::end(cells2));
    handles.push_back(LoadImageFile("single.png", 0));
    return handles;
}

struct Seen {
    std::vector<std::vector<uint32_t>> pixels;  // each handle's pixels, straight
    std::vector<uint32_t> screen;               // every picture drawn over a grey screen
};

// Each picture is drawn twice: plainly (its box and opaque rows) and scaled (the filter's edges).
Seen Look(const std::vector<int>& handles) {
    Seen seen;
    for (int h : handles) {
        std::vector<uint32_t> px;
        int w = 0, ht = 0;
        if (h > 0 && QueryImageSize(h, &w, &ht) == 0)
            for (int y = 0; y < ht; ++y)
                for (int x = 0; x < w; ++x) px.push_back(TestReadImagePixel(h, x, y));
        seen.pixels.push_back(px);
    }
    SetBlendState(0, 0);
    DrawRectangle(0, 0, 800, 600, MakeColorValue(120, 120, 120), 1);
    SetBlendState(1, 200);
    int x = 0;
    for (int h : handles) {
        DrawImageAt(x, 10, h, 1);
        DrawImageRotated(x + 30, 150, 1.7, 0.3, h, 1, 0);
        x += 45;
    }
    seen.screen = ReadScreen();
    return seen;
}

}  // namespace

TEST_F(PlatformTest, ABatchGivesTheHandlesAndPixelsOfLoadingOneByOne) {
    SetColorKey(255, 103, 139);
    WriteFixture();
    const std::vector<int> single = LoadAll();
    const Seen one = Look(single);
    int first = 0, last = 0;
    for (int h : single)
        if (h > 0) first = first ? std::min(first, h) : h, last = std::max(last, h);
    ASSERT_GT(first, 0);
    DeleteAllImages(0);

    ASSERT_EQ(BeginImageBatch(), 0);
    const std::vector<int> batched = LoadAll();
    // Sizes are known at once, from the headers.
    for (size_t i = 0; i < batched.size(); ++i) {
        int w = 0, h = 0;
        if (batched[i] > 0) QueryImageSize(batched[i], &w, &h);
        EXPECT_EQ(int(one.pixels[i].size()), w * h) << "load " << i;
    }
    ASSERT_EQ(EndImageBatch(), 0);

    // Handles continue where the deleted ones stopped: the same numbering, no slot lost or added.
    ASSERT_EQ(batched.size(), single.size());
    const int shift = last - first + 1;
    for (size_t i = 0; i < single.size(); ++i) {
        SCOPED_TRACE("load " + std::to_string(i));
        if (single[i] <= 0) {
            EXPECT_EQ(batched[i], single[i]);
        } else {
            EXPECT_EQ(batched[i], single[i] + shift);
        }
    }
    const Seen many = Look(batched);
    EXPECT_EQ(many.pixels, one.pixels);
    EXPECT_TRUE(many.screen == one.screen) << "the batch's pictures draw differently";
    EXPECT_EQ(EndImageBatch(), -1) << "no batch is open";
}

// A draw or a pixel read in the middle of a batch gets its picture decoded first; batches nest;
// deleting every image drops what was queued.
TEST_F(PlatformTest, ABatchIsFinishedByTheFirstDrawAndNests) {
    SetColorKey(255, 103, 139);
    WriteFixture();
    const int plain = LoadImageFile("single.png", 0);
    SetBlendState(1, 255);
    DrawImageAt(5, 5, plain, 1);
    const std::vector<uint32_t> expected = ReadScreen();
    FillScreen(0, 0, 0);

    BeginImageBatch();
    BeginImageBatch();
    const int inner = LoadImageFile("single.png", 0);
    EndImageBatch();
    const int outer = LoadImageFile("sheet.png", 0);
    DrawImageAt(5, 5, inner, 1);
    EXPECT_TRUE(ReadScreen() == expected);
    EXPECT_EQ(TestReadImagePixel(outer, 50, 30), TestReadImagePixel(LoadImageFile("sheet.png", 0), 50, 30));
    EXPECT_EQ(EndImageBatch(), 0);

    BeginImageBatch();
    LoadImageFile("sheet.png", 0);
    DeleteAllImages(0);
    EXPECT_EQ(EndImageBatch(), 0);
    EXPECT_GT(LoadImageFile("single.png", 0), outer);
}

// A file whose header reads well but whose data is cut short keeps its handle in a batch, as a
// fully transparent picture of its size that draws nothing, and the failure is logged.
TEST_F(PlatformTest, ABatchPictureWithDamagedDataIsTransparentAndLogged) {
    WritePng("whole.png", 64, 64, Pixels(64, 64, 3));
    std::ifstream in("whole.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream("cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    BeginImageBatch();
    const int cut = LoadImageFile("cut.png", 0);
    EndImageBatch();
    ASSERT_GT(cut, 0);
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 64; x += 5) EXPECT_EQ(TestReadImagePixel(cut, x, y), 0u) << x << "," << y;
    int width = 0, height = 0;
    EXPECT_EQ(QueryImageSize(cut, &width, &height), 0);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 64);
    EXPECT_EQ(QueryImageOpaque(cut), 0);
    FillScreen(9, 9, 9);
    SetBlendState(1, 255);
    EXPECT_EQ(DrawImageAt(0, 0, cut, 1), 0);
    EXPECT_EQ(DrawImageRotated(40, 40, 2.0, 0.5, cut, 0, 1), 0);  // laid as opaque, too: nothing
    EXPECT_EQ(DrawImagePart(0, 0, 8, 8, 30, 30, cut, 0, 0), 0);
    for (int y = 0; y < 100; y += 9)
        for (int x = 0; x < 100; x += 9) ASSERT_EQ(TestReadPixel(x, y), Argb(255, 9, 9, 9)) << x << "," << y;
    EXPECT_EQ(SelectDrawTarget(cut), -1);  // no pixels to draw on
    EXPECT_EQ(ReleasePicturePixels(cut), 0);
    EXPECT_EQ(TestReadImagePixel(cut, 3, 3), 0u);
    EXPECT_NE(ReadLog().find("cut.png"), std::string::npos);
}

// A file whose image data is far too short for the size its header declares (under 1/1032 of its
// pixels' bytes, less than any data could unpack to) gets no handle in a batch, as outside one, and
// is named in the log.
TEST_F(PlatformTest, ABatchRefusesAPictureWhoseDataCannotHoldItsSize) {
    WritePng("whole.png", 64, 64, Pixels(64, 64, 4));
    std::ifstream in("whole.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The header and the first 5 bytes of the image data: 5,160 bytes at most unpacked, 16,384 declared.
    std::ofstream("short.png", std::ios::binary) << bytes.substr(0, bytes.find("IDAT") + 4 + 5);
    EXPECT_EQ(LoadImageFile("short.png", 0), -1);
    BeginImageBatch();
    EXPECT_EQ(LoadImageFile("short.png", 0), -1);
    int cells[4] = {};
    EXPECT_EQ(LoadImageGrid("short.png", 4, 2, 2, 32, 32, cells, 0), -1);
    EndImageBatch();
    const std::string log = ReadLog();
    EXPECT_NE(log.find("\"short.png\": its data cannot hold the size its header declares"), std::string::npos) << log;
}

namespace {

// Holds the batches' workers to the pictures that a draw or read waits for, while it lives.
struct HeldDecoding {
    HeldDecoding() { TestHoldImageDecoding(1); }
    ~HeldDecoding() { TestHoldImageDecoding(0); }
};

}  // namespace

// The end of a batch does not wait for its pictures: the game goes on while they are decoded. A
// draw of a picture not decoded yet waits for that picture alone (the rest of the batch stays
// queued), the wait is noted in the cost record with the picture's file, and nothing is drawn
// or read differently.
TEST_F(PlatformTest, ADrawWaitsForItsOwnPictureAloneAndTheWaitIsNoted) {
    SetColorKey(255, 103, 139);
    WriteFixture();
    const int plain = LoadImageFile("single.png", 0);
    int plainCells[6] = {};
    ASSERT_EQ(LoadImageGrid("sheet.png", 6, 3, 2, 20, 20, plainCells, 0), 0);
    SetBlendState(1, 255);
    FillScreen(0, 0, 0);
    DrawImageAt(5, 5, plain, 1);
    const std::vector<uint32_t> expected = ReadScreen();

    const HeldDecoding held;
    BeginImageBatch();
    const int single = LoadImageFile("single.png", 0);
    int cells[6] = {};
    ASSERT_EQ(LoadImageGrid("sheet.png", 6, 3, 2, 20, 20, cells, 0), 0);
    const int opaque = LoadImageFile("opaque.png", 0);
    ASSERT_EQ(EndImageBatch(), 0);
    for (int h : {single, cells[0], cells[5], opaque}) EXPECT_EQ(TestPictureDecoding(h), 1) << "image " << h;

    TestRecordCosts(1);
    FillScreen(0, 0, 0);
    DrawImageAt(5, 5, single, 1);
    const std::vector<TestCost> record = TestTakeCosts();
    TestRecordCosts(0);
    EXPECT_TRUE(ReadScreen() == expected);
    EXPECT_EQ(TestPictureDecoding(single), 0);
    EXPECT_EQ(TestPictureDecoding(cells[2]), 1) << "the rest of the batch is not waited for";
    EXPECT_EQ(TestPictureDecoding(opaque), 1);
    std::vector<std::string> waits, loads;
    for (const TestCost& c : record) (c.wait ? waits : loads).push_back(c.wait || c.load ? c.path : "draw");
    EXPECT_EQ(waits, std::vector<std::string>{"single.png"});
    EXPECT_EQ(loads, std::vector<std::string>{"draw"}) << "one draw, no load";

    // A pixel read and the opaque query wait likewise; the cells are those of loading one by one.
    for (int i = 0; i < 6; ++i)
        for (int y = 0; y < 20; y += 3)
            for (int x = 0; x < 20; x += 3)
                ASSERT_EQ(TestReadImagePixel(cells[i], x, y), TestReadImagePixel(plainCells[i], x, y))
                    << "cell " << i << " at " << x << "," << y;
    EXPECT_EQ(QueryImageOpaque(opaque), 1);
}

// Deleting every image while pictures wait for the workers drops them without a wait for ever;
// the workers go on with later batches.
TEST_F(PlatformTest, DeletingEveryImageDropsPicturesStillQueuedForDecoding) {
    SetColorKey(255, 103, 139);
    WriteFixture();
    {
        const HeldDecoding held;
        BeginImageBatch();
        const int queued = LoadImageFile("sheet.png", 0);
        EndImageBatch();
        ASSERT_EQ(TestPictureDecoding(queued), 1);
        EXPECT_EQ(DeleteAllImages(0), 0);
        EXPECT_EQ(TestPictureDecoding(queued), -1);
    }
    BeginImageBatch();
    const int later = LoadImageFile("opaque.png", 0);
    EndImageBatch();
    EXPECT_EQ(TestReadImagePixel(later, 3, 3), Argb(255, 90, 80, 70));
}

// Finishing the decoding waits for every picture handed to the workers, those no draw asked for
// (and held workers') too, and leaves the pictures of a batch still open to its end.
TEST_F(PlatformTest, FinishingTheDecodingWaitsForEveryPictureHandedOverButNotAnOpenBatch) {
    SetColorKey(255, 103, 139);
    WriteFixture();
    int plainCells[6] = {};
    ASSERT_EQ(LoadImageGrid("sheet.png", 6, 3, 2, 20, 20, plainCells, 0), 0);

    const HeldDecoding held;
    BeginImageBatch();
    const int single = LoadImageFile("single.png", 0);
    int cells[6] = {};
    ASSERT_EQ(LoadImageGrid("sheet.png", 6, 3, 2, 20, 20, cells, 0), 0);
    EndImageBatch();
    BeginImageBatch();
    const int open = LoadImageFile("opaque.png", 0);
    TestRecordCosts(1);
    EXPECT_EQ(FinishImageDecoding(), 0);
    int waits = 0;
    for (const TestCost& c : TestTakeCosts()) waits += c.wait ? 1 : 0;
    TestRecordCosts(0);
    for (int h : {single, cells[0], cells[5]}) EXPECT_EQ(TestPictureDecoding(h), 0) << "image " << h;
    EXPECT_EQ(waits, 2) << "each picture waited for is noted";
    EXPECT_EQ(TestPictureDecoding(open), 1) << "an open batch keeps its pictures";
    EndImageBatch();
    EXPECT_EQ(FinishImageDecoding(), 0);
    EXPECT_EQ(TestPictureDecoding(open), 0);
    EXPECT_EQ(FinishImageDecoding(), 0) << "nothing left to wait for";

    for (int i = 0; i < 6; ++i)
        for (int y = 0; y < 20; y += 3)
            for (int x = 0; x < 20; x += 3)
                ASSERT_EQ(TestReadImagePixel(cells[i], x, y), TestReadImagePixel(plainCells[i], x, y))
                    << "cell " << i << " at " << x << "," << y;
    EXPECT_EQ(TestReadImagePixel(open, 3, 3), Argb(255, 90, 80, 70));
}
