// Released picture pixels: the handles stay valid and the picture is read again, the same, when it
// is drawn, read or restored (in an image batch, with the batch).
#include "tests/platform/PlatformTest.h"

namespace {

// Every picture drawn plainly and scaled over a grey screen.
std::vector<uint32_t> DrawAll(const std::vector<int>& handles) {
    SetBlendState(0, 0);
    DrawRectangle(0, 0, 800, 600, MakeColorValue(120, 120, 120), 1);
    SetBlendState(1, 255);
    int x = 0;
    for (int h : handles) {
        DrawImageAt(x, 10, h, 1);
        DrawImageRotated(x + 30, 200, 1.5, 0.2, h, 1, 0);
        x += 70;
    }
    return ReadScreen();
}

}  // namespace

TEST_F(PlatformTest, ReleasedPicturesAreReadAgainWithTheirHandlesAndPixels) {
    SetColorKey(255, 103, 139);
    std::vector<uint32_t> sheet(60 * 40);
    for (size_t i = 0; i < sheet.size(); ++i)
        sheet[i] = i % 7 == 0 ? Argb(255, 255, 103, 139) : Argb(int(i * 37 % 256), int(i % 251), 40, int(i % 13 * 19));
    WritePng("sheet.png", 60, 40, sheet);
    int cells[6];
    ASSERT_EQ(LoadImageGrid("sheet.png", 6, 3, 2, 20, 20, cells, 0), 0);
    const int noisy = NoisyPicture(50, 30, 4);
    const int target = CreateRenderTargetImage(20, 20, 1);
    std::vector<int> all(std::begin(cells), std::end(cells));
    all.push_back(noisy);
    const std::vector<uint32_t> before = DrawAll(all);

    // Released through one cell: the whole load gives up its pixels; the other picture keeps them.
    EXPECT_EQ(ReleasePicturePixels(cells[3]), 0);
    for (int c : cells) EXPECT_EQ(TestPicturePixelsHeld(c), 0);
    EXPECT_EQ(TestPicturePixelsHeld(noisy), 1);
    EXPECT_EQ(ReleasePicturePixels(cells[0]), 0) << "releasing twice is harmless";
    int w = 0, h = 0;
    EXPECT_EQ(QueryImageSize(cells[5], &w, &h), 0);
    EXPECT_EQ(w * 100 + h, 2020);
    EXPECT_TRUE(DrawAll(all) == before) << "a draw reads the picture again";
    for (int c : cells) EXPECT_EQ(TestPicturePixelsHeld(c), 1);

    // Restored in a batch: read with the batch, the same pixels after it.
    ReleasePicturePixels(noisy);
    ReleasePicturePixels(cells[1]);
    BeginImageBatch();
    EXPECT_EQ(RestorePicturePixels(noisy), 0);
    EXPECT_EQ(RestorePicturePixels(cells[2]), 0);
    EXPECT_EQ(TestPicturePixelsHeld(noisy), 1);
    EndImageBatch();
    EXPECT_TRUE(DrawAll(all) == before);

    // Only pictures read from files can be released.
    for (int bad : {target, -1, 0, 99999}) EXPECT_EQ(ReleasePicturePixels(bad), -1) << bad;
    EXPECT_EQ(RestorePicturePixels(target), -1);
}
