// PNG decoding and encoding with libpng's simplified interface, and the alpha conversions.
#include <png.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/internal.h"
#include "platform/testing.h"

namespace plat {

uint32_t premultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return 0;
    auto mul = [a](uint32_t v) {
        uint32_t t = v * a + 128;
        return (t + (t >> 8)) >> 8;
    };
    return a << 24 | mul(c >> 16 & 255) << 16 | mul(c >> 8 & 255) << 8 | mul(c & 255);
}

uint32_t unpremultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return 0;
    auto div = [a](uint32_t v) {
        uint32_t t = (v * 255 + a / 2) / a;
        return t > 255 ? 255u : t;
    };
    return a << 24 | div(c >> 16 & 255) << 16 | div(c >> 8 & 255) << 8 | div(c & 255);
}

namespace {

const char* const kNotPng = "not a PNG file";
const char* const kBroken = "damaged or truncated PNG data";
const char* const kTooLarge = "picture too large";
const char* const kTooLittleData = "its data cannot hold the size its header declares";

uint32_t readBig32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Whether the image data of a PNG file (whose header libpng has read) is enough for the picture its
// header declares. Deflate gives at most 1032 bytes for each byte it reads (a match of 258 bytes in
// two bits), so data shorter than the declared pixels' bytes over 1032 cannot hold them, whatever
// it holds: such a file is refused from its chunks alone, before anything is decoded.
bool dataCanHold(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 33 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return true;  // libpng judges
    const uint64_t width = readBig32(&bytes[16]), height = readBig32(&bytes[20]);
    const int depth = bytes[24], colorType = bytes[25];
    const int channels = colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1;
    const uint64_t pixelBytes = width * height * uint64_t(channels * depth) / 8;
    uint64_t data = 0;
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const uint64_t length = readBig32(&bytes[at]);
        const uint8_t* type = &bytes[at + 4];
        if (std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "IDAT", 4) == 0) data += std::min<uint64_t>(length, bytes.size() - (at + 8));
        at += 12 + length;
    }
    return (data + 1) * 1032 >= pixelBytes;
}

// Reads the header into image and checks the size; on failure nothing is left to free.
bool beginPng(const std::vector<uint8_t>& bytes, png_image& image, const char** reason) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        *reason = kNotPng;
        return false;
    }
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        *reason = kBroken;
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384 ||
        uint64_t(image.width) * image.height > (uint64_t(1) << 26)) {
        png_image_free(&image);
        *reason = kTooLarge;
        return false;
    }
    if (!dataCanHold(bytes)) {
        png_image_free(&image);
        *reason = kTooLittleData;
        return false;
    }
    // BGRA in memory is 0xAARRGGBB on a little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    return true;
}

}  // namespace

bool readPngSize(const std::vector<uint8_t>& bytes, int& width, int& height, const char** reason) {
    png_image image;
    if (!beginPng(bytes, image, reason)) return false;
    width = int(image.width);
    height = int(image.height);
    png_image_free(&image);
    return true;
}

bool decodePng(const std::vector<uint8_t>& bytes, int& width, int& height, PixelVector& straight, const char** reason) {
    png_image image;
    if (!beginPng(bytes, image, reason)) return false;
    // The rows are decoded straight into memory that is not filled first, so a short file that
    // claims a large picture fails as soon as its data ends, without touching the whole claimed size;
    // only a decoded picture is handed on.
    const size_t count = size_t(image.width) * image.height;
    PixelVector decoded;
    try {
        decoded.resize(count);
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        *reason = kTooLarge;
        return false;
    }
    if (!png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr)) {
        png_image_free(&image);
        *reason = kBroken;
        return false;
    }
    straight.swap(decoded);
    width = int(image.width);
    height = int(image.height);
    return true;
}

bool writePng(const char* path, const uint32_t* pixels, int width, int height, int stride) {
    if (!path || width <= 0 || height <= 0) return false;
    std::vector<uint32_t> rows(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rows[size_t(y) * width + x] = unpremultiply(pixels[size_t(y) * stride + x]);
    return TestWritePng(path, rows.data(), width, height) == 0;
}

}  // namespace plat

int TestWritePng(const char* path, const uint32_t* straight, int width, int height) {
    if (!path || !straight || width <= 0 || height <= 0) return -1;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(width);
    image.height = unsigned(height);
    image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in memory on a little-endian machine
    bool ok = png_image_write_to_file(&image, path, 0, straight, 0, nullptr) != 0;
    png_image_free(&image);
    return ok ? 0 : -1;
}
