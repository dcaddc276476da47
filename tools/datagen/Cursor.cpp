/*
 * Writes the mouse cursor as a Windows .cur file and the window icon as a PNG. The cursor is a
 * 32-pixel arrow painted on a Canvas and turned into straight 8-bit RGBA. It is then written byte
 * by byte in little-endian order: a directory with one entry, a 40-byte bitmap header, bottom-up
 * BGRA colour rows and a 1-bit AND mask.
 */
#include "tools/datagen/Cursor.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/datagen/Canvas.h"
#include "tools/datagen/Painting.h"

namespace {

Canvas Arrow(int size) {
    Canvas c(size, size);
    // Shapes are laid out on a 32-unit grid and scaled by s, so the tip stays at (1, 1) times s at
    // any size.
    float s = size / 32.f;
    std::vector<Pt> arrow = {{1 * s, 1 * s},      {1 * s, 24 * s},     {7 * s, 18.5f * s}, {11 * s, 28 * s},
                             {15 * s, 26.5f * s}, {11 * s, 17.5f * s}, {19 * s, 17.5f * s}};
    std::vector<Pt> inner = {{3 * s, 5 * s},      {3 * s, 19.5f * s},    {7.6f * s, 15.5f * s}, {11.8f * s, 25.4f * s},
                             {12.6f * s, 25 * s}, {8.6f * s, 15.6f * s}, {14.6f * s, 15.6f * s}};
    c.polygon(arrow, Hex(0x101020));
    c.polygon(inner, Hex(0xf0f4ff));
    c.circle(3 * s, 3 * s, 2 * s, Hex(0x60c0ff));
    return c;
}

}  // namespace

bool WriteCursorFile(const std::string& file) {
    const int n = 32;
    std::vector<uint8_t> rgba = Arrow(n).toRgba8();
    std::vector<uint8_t> out;
    auto u8 = [&](unsigned v) { out.push_back(uint8_t(v)); };
    auto u16 = [&](unsigned v) { u8(v & 255), u8(v >> 8); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    // Each mask row is n / 8 = 4 bytes, already a multiple of four for n = 32, so no row padding
    // is written: 4096 colour bytes plus 128 mask bytes.
    const uint32_t pixelBytes = n * n * 4, maskBytes = n * (n / 8);
    // Directory: one 32 x 32 image with its hot spot at the arrow's tip.
    u16(0), u16(2), u16(1);
    // Entry: 32 x 32, no palette, hot spot (1, 1) where the arrow's tip is, the image's byte size,
    // and offset 22, just past the 6-byte header and the single 16-byte entry.
    u8(n), u8(n), u8(0), u8(0), u16(1), u16(1), u32(40 + pixelBytes + maskBytes), u32(6 + 16);
    // Bitmap header: height counts the colour rows and the mask rows.
    u32(40), u32(n), u32(2 * n), u16(1), u16(32), u32(0), u32(pixelBytes + maskBytes), u32(0), u32(0), u32(0), u32(0);
    for (int y = n - 1; y >= 0; --y)  // bottom-up BGRA
        for (int x = 0; x < n; ++x) {
            const uint8_t* p = &rgba[(y * n + x) * 4];
            u8(p[2]), u8(p[1]), u8(p[0]), u8(p[3]);
        }
    for (int y = n - 1; y >= 0; --y)  // AND mask: 1 where the cursor is clear
        for (int byte = 0; byte < n / 8; ++byte) {
            unsigned bits = 0;
            for (int b = 0; b < 8; ++b)
                if (rgba[(y * n + byte * 8 + b) * 4 + 3] < 128) bits |= 0x80u >> b;
            u8(bits);
        }
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    std::fwrite(out.data(), 1, out.size(), f);
    // The result depends on the file closing cleanly.
    return std::fclose(f) == 0;
}

bool WriteWindowIcon(const std::string& file) {
    Canvas c(64, 64);
    c.rect(2, 2, 62, 62, Hex(0x1d2f5c), 14);
    c.slash(32, 34, 20, 12, -2.4f, 0.9f, Hex(0x9ee8ff));
    c.capsule({18, 48}, {48, 14}, 3, 2, Hex(0xf0f4ff));
    c.rectFrame(2, 2, 62, 62, 3, Hex(0xf0d080), 14);
    return c.savePng(file);
}
