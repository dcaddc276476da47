/*
 * Checks the cursor-file decoder and the window cursor loader with files built in memory.
 * CursorFile wraps one picture in a cursor directory, and Bitmap or Png makes that picture's
 * bytes. DecodeCursorFile must return the picture's size, hot spot and pixels, or refuse damaged
 * input. The window test expects LoadWindowCursor to install a readable file only where the video
 * driver makes colour cursors, and to leave SDL's current cursor otherwise.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/platform.h"
#include "platform/testing_media.h"
#include "tests/support/TestEnv.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Little-endian: Put16(b, 0x1234) appends 0x34 then 0x12, and Put32 writes the low half first.
void Put16(Bytes& b, uint32_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void Put32(Bytes& b, uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }

// A cursor file with one picture of w x h whose stored bytes are `image`.
Bytes CursorFile(int w, int h, int hotX, int hotY, const Bytes& image) {
    Bytes b;
    // The 6-byte header: reserved 0, type 2 (the damaged-file test sets byte 2 to 1 for an icon),
    // one picture.
    Put16(b, 0), Put16(b, 2), Put16(b, 1);
    b.push_back(uint8_t(w)), b.push_back(uint8_t(h)), b.push_back(0), b.push_back(0);
    // The offset 22 is 6 header bytes plus this 16-byte entry, so the picture follows directly.
    Put16(b, hotX), Put16(b, hotY), Put32(b, uint32_t(image.size())), Put32(b, 22);
    b.insert(b.end(), image.begin(), image.end());
    return b;
}

// A bitmap picture; `colour(x, y)` gives 0xAARRGGBB, `masked(x, y)` the AND-mask bit.
template <class Colour, class Masked> Bytes Bitmap(int w, int h, int bits, Colour colour, Masked masked) {
    Bytes b;
    // The height is doubled because the mask rows follow the colour rows; the six zeros fill the
    // header's remaining fields.
    Put32(b, 40), Put32(b, w), Put32(b, 2 * h), Put16(b, 1), Put16(b, bits);
    for (int i = 0; i < 6; ++i) Put32(b, 0);
    // Rows run bottom-up, blue first, each padded to a multiple of 4 bytes: 8 pixels at 24 bits
    // give 24 bytes and no padding.
    for (int y = h - 1; y >= 0; --y) {
        size_t start = b.size();
        for (int x = 0; x < w; ++x) {
            uint32_t c = colour(x, y);
            b.push_back(uint8_t(c)), b.push_back(uint8_t(c >> 8)), b.push_back(uint8_t(c >> 16));
            if (bits == 32) b.push_back(uint8_t(c >> 24));
        }
        while ((b.size() - start) % 4) b.push_back(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        // One bit per pixel, most significant first, padded to 32 bits, so widths of 8 and 16 both
        // take 4 bytes.
        Bytes row((w + 31) / 32 * 4, 0);
        for (int x = 0; x < w; ++x)
            if (masked(x, y)) row[x / 8] |= uint8_t(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

Bytes Png(int w, int h, uint32_t argb) {
    std::vector<uint32_t> pixels(size_t(w) * h, argb);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = w, image.height = h, image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // Libpng's first call, given no buffer, only reports the size needed; the second writes, and
    // the resize keeps what was written.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

uint32_t Checker(int x, int y) { return (x + y) % 2 ? 0xFF102030u : 0xFFC0B0A0u; }

TEST(CursorFile, DecodesBitmapAndPngPictures) {
    struct Case {
        const char* name;
        Bytes file;
        uint32_t at00, at31;  // the pixels at (0, 0) and (3, 1)
    } cases[] = {
        {"24-bit with mask", CursorFile(8, 4, 3, 2, Bitmap(8, 4, 24, Checker, [](int x, int) { return x == 0; })), 0,
         Checker(3, 1)},
        {"32-bit with alpha",
         CursorFile(8, 4, 3, 2,
                    Bitmap(
                        8, 4, 32, [](int x, int) { return x ? 0x80FF0000u : 0u; }, [](int, int) { return false; })),
         0, 0x80FF0000u},
        {"PNG", CursorFile(8, 4, 3, 2, Png(8, 4, 0xFF00FF00u)), 0xFF00FF00u, 0xFF00FF00u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CursorPicture picture;
        ASSERT_TRUE(DecodeCursorFile(c.file, picture));
        EXPECT_EQ(picture.width, 8);
        EXPECT_EQ(picture.height, 4);
        EXPECT_EQ(picture.hotX, 3);
        EXPECT_EQ(picture.hotY, 2);
        // In the masked case the set bit at column 0 makes this pixel 0.
        EXPECT_EQ(picture.pixels[0], c.at00);
        EXPECT_EQ(picture.pixels[1 * 8 + 3], c.at31);
    }
}

TEST(CursorFile, RefusesDamagedFiles) {
    Bytes good = CursorFile(8, 4, 0, 0, Bitmap(8, 4, 24, Checker, [](int, int) { return false; }));
    Bytes icon = good;
    icon[2] = 1;  // an icon, not a cursor
    // Cut inside the 40-byte info header, which starts at byte 22.
    Bytes truncated(good.begin(), good.begin() + 60);
    Bytes farOffset = good;
    // The offset's low byte: 255 lies past the 174-byte file.
    farOffset[18] = 0xFF;
    Bytes hugeWidth = good;
    // Width 8 becomes 0x4008, that is 16392.
    hugeWidth[22 + 5] = 0x40;  // the bitmap's width becomes far too large
    for (const Bytes& b : {Bytes{}, icon, truncated, farOffset, hugeWidth}) {
        CursorPicture picture;
        EXPECT_FALSE(DecodeCursorFile(b, picture));
    }
}

TEST(WindowCursor, InstallsAReadableFileAndKeepsTheSystemCursorOtherwise) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    TempGameDir dir(false);
    Bytes file = CursorFile(16, 16, 1, 1, Bitmap(16, 16, 32, Checker, [](int, int) { return false; }));
    std::ofstream(dir.file("good.cur"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), file.size());
    std::ofstream(dir.file("bad.cur"), std::ios::binary) << "not a cursor";

    // Compared after each refused load to show the cursor is unchanged.
    SDL_Cursor* system = SDL_GetCursor();
    EXPECT_EQ(LoadWindowCursor("./missing.cur"), -1);
    EXPECT_EQ(LoadWindowCursor("./bad.cur"), -1);
    EXPECT_EQ(SDL_GetCursor(), system);

    // Video drivers without cursors (the dummy one) refuse every cursor: the system's stays.
    SDL_Surface* probe = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    // This colour cursor only decides which result to expect below.
    SDL_Cursor* probeCursor = SDL_CreateColorCursor(probe, 0, 0);
    SDL_FreeSurface(probe);
    if (probeCursor) {
        SDL_FreeCursor(probeCursor);
        EXPECT_EQ(LoadWindowCursor("./good.cur"), 0);
        EXPECT_NE(SDL_GetCursor(), system);
    } else {
        EXPECT_EQ(LoadWindowCursor("./good.cur"), -1);
        EXPECT_EQ(SDL_GetCursor(), system);
    }
    EXPECT_EQ(DestroyWindowCursor(), 0);
    EXPECT_EQ(DestroyWindowCursor(), 0);  // nothing left to destroy
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
