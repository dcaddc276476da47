// The window's cursor, read from a Windows cursor file (.cur): a directory of pictures, each with
// its hot spot, stored as PNG or as a device-independent bitmap with an AND mask. The largest
// picture is installed. A file that cannot be read or decoded leaves the system cursor in place.
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing_media.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Longest side accepted, for bitmaps and, after decoding, for PNG pictures; a bitmap's stored
// height may reach twice this because it counts the mask rows too.
constexpr int kMaxSide = 256;

// Little-endian reads: U32 joins two U16 halves, so the caller must make sure four bytes lie at p.
uint32_t U16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t U32(const uint8_t* p) { return U16(p) | U16(p + 2) << 16; }

// A bitmap picture: header, palette, colour rows and AND-mask rows, both bottom-up.
bool DecodeBitmap(const uint8_t* p, size_t size, CursorPicture& out) {
    // Every header field read below lies in the first 40 bytes, the smallest header accepted.
    if (size < 40) return false;
    uint32_t headerSize = U32(p);
    int32_t width = int32_t(U32(p + 4)), doubledHeight = int32_t(U32(p + 8));
    uint32_t bits = U16(p + 14), compression = U32(p + 16), used = U32(p + 32);
    if (headerSize < 40 || headerSize > size || compression != 0) return false;
    if (width <= 0 || width > kMaxSide || doubledHeight <= 0 || doubledHeight > 2 * kMaxSide) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    // The stored height covers colour and mask rows together; a 32 by 32 cursor stores 64.
    int height = doubledHeight / 2;
    // Only pictures of 8 bits or fewer have a palette; a count of 0 means all 1 << bits entries,
    // so 4 bits gives 16.
    size_t paletteCount = bits <= 8 ? (used ? used : 1u << bits) : 0;
    if (paletteCount > 256) return false;
    // Rows are padded to 4 bytes: a width of 10 at 24 bits gives (240 + 31) / 32 * 4 = 32 bytes,
    // and its mask row 4 bytes.
    size_t colourStride = (size_t(width) * bits + 31) / 32 * 4, maskStride = (size_t(width) + 31) / 32 * 4;
    size_t paletteAt = headerSize, colourAt = paletteAt + paletteCount * 4;
    size_t maskAt = colourAt + colourStride * height;
    // The colour rows must fit, while the mask may be cut off; without it no pixel is cleared.
    if (maskAt > size) return false;
    bool hasMask = maskAt + maskStride * height <= size;
    const uint8_t* palette = p + paletteAt;

    out.width = width;
    out.height = height;
    out.pixels.assign(size_t(width) * height, 0);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so picture row y comes from stored row height - 1 - y.
        const uint8_t* row = p + colourAt + colourStride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            uint32_t argb;
            if (bits == 32) {
                argb = U32(row + x * 4);
                anyAlpha |= (argb >> 24) != 0;
            } else if (bits == 24) {
                // Stored blue, green, red: U16 takes blue and green into the low bytes and the
                // third byte becomes red.
                argb = 0xFF000000u | U16(row + x * 3) | uint32_t(row[x * 3 + 2]) << 16;
            } else {
                size_t bit = size_t(x) * bits;
                // The leftmost pixel sits in the high bits: at 4 bits, x = 1 starts at bit 4 and
                // shifts by 8 - 4 - 4 = 0.
                uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index beyond the palette fails the whole picture.
                if (index >= paletteCount) return false;
                argb = 0xFF000000u | (U32(palette + index * 4) & 0xFFFFFF);
            }
            out.pixels[size_t(y) * width + x] = argb;
        }
    }
    // Pictures without an alpha channel take their transparency from the AND mask.
    if (bits == 32 && anyAlpha) return true;
    // A set mask bit clears the pixel; every other pixel is made opaque, including 32-bit pictures
    // whose alpha is all zero.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t& px = out.pixels[size_t(y) * width + x];
            bool clear = hasMask && ((p[maskAt + maskStride * (height - 1 - y) + x / 8] >> (7 - x % 8)) & 1);
            px = clear ? 0 : (px | 0xFF000000u);
        }
    return true;
}

// The cursor LoadWindowCursor created, held until DestroyWindowCursor frees it.
SDL_Cursor* installed = nullptr;

}  // namespace

bool DecodeCursorFile(const std::vector<uint8_t>& bytes, CursorPicture& out) {
    const uint8_t* p = bytes.data();
    // A 6-byte header: a zero word, type 2, then the picture count.
    if (bytes.size() < 6 || U16(p) != 0 || U16(p + 2) != 2) return false;
    size_t count = U16(p + 4);
    if (count == 0 || 6 + count * 16 > bytes.size()) return false;
    // The largest picture of the directory (a width or height byte of 0 means 256).
    size_t best = 0;
    int bestArea = -1;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = p + 6 + i * 16;
        int area = (e[0] ? e[0] : 256) * (e[1] ? e[1] : 256);
        // The strict comparison keeps the first of pictures of equal area.
        if (area > bestArea) bestArea = area, best = i;
    }
    const uint8_t* e = p + 6 + best * 16;
    size_t length = U32(e + 8), offset = U32(e + 12);
    // Length is compared with what remains after offset, so offset + length cannot overflow.
    if (offset >= bytes.size() || length > bytes.size() - offset || length == 0) return false;
    CursorPicture picture;
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (length >= 8 && std::memcmp(p + offset, kPng, 8) == 0) {
        std::vector<uint8_t> png(p + offset, p + offset + length);
        const char* reason = nullptr;
        plat::PixelVector pixels;
        if (!plat::decodePng(png, picture.width, picture.height, pixels, &reason)) return false;
        picture.pixels.assign(pixels.begin(), pixels.end());
        // PNG dimensions are known only after decoding, so the side limit is checked here.
        if (picture.width > kMaxSide || picture.height > kMaxSide) return false;
    } else if (!DecodeBitmap(p + offset, length, picture)) {
        return false;
    }
    // Hot spots are clamped to the last column and row of the picture.
    picture.hotX = std::min(int(U16(e + 4)), picture.width - 1);
    picture.hotY = std::min(int(U16(e + 6)), picture.height - 1);
    out = std::move(picture);
    return true;
}

int LoadWindowCursor(const char* path) {
    std::vector<uint8_t> bytes;
    CursorPicture picture;
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (f) {
        uint8_t chunk[4096];
        size_t n;
        // Reading stops once 1 MiB is held; a longer file is cut off and its directory may then
        // point past the bytes read.
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0 && bytes.size() < (1u << 20))
            bytes.insert(bytes.end(), chunk, chunk + n);
        std::fclose(f);
    }
    if (!f || !DecodeCursorFile(bytes, picture)) {
        plat::platformLog("Cannot read the cursor file %s; the system cursor stays", path ? path : "(null)");
        return -1;
    }
    // The surface wraps picture.pixels without copying them and is freed before picture goes out
    // of scope.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Cursor* cursor = surface ? SDL_CreateColorCursor(surface, picture.hotX, picture.hotY) : nullptr;
    SDL_FreeSurface(surface);
    if (!cursor) {
        plat::platformLog("Cannot install the cursor of %s: %s", path, SDL_GetError());
        return -1;
    }
    // The new cursor is set first, so DestroyWindowCursor only frees the old one instead of
    // switching to the default.
    SDL_SetCursor(cursor);
    DestroyWindowCursor();
    installed = cursor;
    return 0;
}

int DestroyWindowCursor() {
    if (!installed) return 0;
    SDL_Cursor* old = installed;
    installed = nullptr;
    // A cursor still in use is replaced by the default before it is freed.
    if (SDL_GetCursor() == old && SDL_GetDefaultCursor()) SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(old);
    return 0;
}
