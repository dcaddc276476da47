// The giant's whole-body pictures are all drawn centred on its position, 1000 x 600: a pose that
// paints the giant off centre or smaller makes it jump away from where it can be hit. Its first
// charge pose, which is also its boss card, is compared with the poses it comes between.
#include <gtest/gtest.h>

#include <png.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TestEnv.h"
#include "tools/datagen/AssetTable.h"

namespace {

// What a picture's solid pixels (alpha above half) cover, and where.
struct Figure {
    long pixels = 0;
    double centreX = 0, centreY = 0;
    int x1 = 1 << 30, y1 = 1 << 30, x2 = 0, y2 = 0;  // x2, y2 one past the last solid pixel
};

// A generated picture's RGBA pixels, read with libpng.
struct PicturePixels {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
    const uint8_t* at(int x, int y) const { return &bytes[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

bool ReadPicture(const std::string& name, PicturePixels& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string file = ProjectRoot() + "/Graphics/" + name + ".png";
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out.bytes.assign(PNG_IMAGE_SIZE(image), 0);
    out.width = int(image.width), out.height = int(image.height);
    return png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr) != 0;
}

bool ReadFigure(const std::string& name, Figure& f) {
    PicturePixels picture;
    if (!ReadPicture(name, picture)) return false;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y)[3] <= 128) continue;
            ++f.pixels;
            f.centreX += x, f.centreY += y;
            f.x1 = std::min(f.x1, x), f.y1 = std::min(f.y1, y);
            f.x2 = std::max(f.x2, x + 1), f.y2 = std::max(f.y2, y + 1);
        }
    if (f.pixels > 0) f.centreX /= double(f.pixels), f.centreY /= double(f.pixels);
    return true;
}

TEST(GiantPoses, TheFirstChargePoseStandsWhereAndAsLargeAsTheOthers) {
    Figure charge;
    ASSERT_TRUE(ReadFigure("C_Enemy08_Charge", charge)) << "run the set-up (tools/setup.sh) to generate the data";
    ASSERT_GT(charge.pixels, 0);
    // Before the charge the giant stands assembled (its body; the arms and face are loose parts),
    // centred on its position: the pose keeps to that centre.
    Figure base;
    ASSERT_TRUE(ReadFigure("C_Enemy08_Base", base));
    ASSERT_GT(base.pixels, 0);
    EXPECT_LE(std::abs(charge.centreX - base.centreX), 60.0)
        << "the charge pose is centred at x " << charge.centreX << ", the assembled giant at " << base.centreX;
    EXPECT_LE(std::abs(charge.centreY - base.centreY), 60.0)
        << "the charge pose is centred at y " << charge.centreY << ", the assembled giant at " << base.centreY;
    // As large as the assembled giant and the charge back after it, on the same ground.
    for (const char* other : {"C_Enemy08_Base", "C_Enemy08_Charge2"}) {
        SCOPED_TRACE(other);
        Figure f;
        ASSERT_TRUE(ReadFigure(other, f));
        const double covered = double(charge.pixels) / double(std::max(f.pixels, 1L));
        EXPECT_GT(covered, 0.8) << "the charge pose covers " << charge.pixels << " pixels, the other " << f.pixels;
        EXPECT_LT(covered, 1.25) << "the charge pose covers " << charge.pixels << " pixels, the other " << f.pixels;
        EXPECT_NEAR(charge.y2, f.y2, 12) << "its feet are not on the other's ground";
    }
}

// The card crops the body; the box the head and eye are painted in is solid where the head is.
TEST(GiantPoses, TheChargePosesHeadFillsTheBoxTheCardKeepsWhole) {
    PicturePixels picture;
    ASSERT_TRUE(ReadPicture("C_Enemy08_Charge", picture));
    const PictureBox& b = kGiantChargeHead;
    const int cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
    // The eye: the palest pixel of the box, well inside it.
    int eyeX = -1, eyeY = -1, palest = -1;
    for (int y = b.y1; y < b.y2; ++y)
        for (int x = b.x1; x < b.x2; ++x) {
            const uint8_t* p = picture.at(x, y);
            const int pale = p[0] + p[1] + p[2];
            if (p[3] > 200 && pale > palest) palest = pale, eyeX = x, eyeY = y;
        }
    EXPECT_GT(palest, 3 * 200) << "no eye in the head's box";
    EXPECT_GT(eyeX, b.x1 + 20);
    EXPECT_LT(eyeX, b.x2 - 20);
    EXPECT_GT(eyeY, b.y1 + 20);
    EXPECT_LT(eyeY, b.y2 - 20);
    // The head's outline lies inside the box: along each side of the box, from its middle outwards,
    // the dark outline is crossed before the box's edge.
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (int d = 0; d < 4; ++d) {
        bool crossed = false;
        for (int x = cx, y = cy; x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2; x += dx[d], y += dy[d]) {
            const uint8_t* p = picture.at(x, y);
            crossed = crossed || (p[3] > 200 && p[0] < 40 && p[1] < 40 && p[2] < 50);
        }
        EXPECT_TRUE(crossed) << "the head reaches past the box in direction " << d;
    }
}

}  // namespace
