// Small pictures that the media tests write into their working folder (sounds: tests/support/WavFile.h).
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

// Writes an RGBA PNG of width x height; pixel(x, y) gives 0xAARRGGBB.
template <class Pixel> bool WritePng(const std::string& path, int width, int height, Pixel pixel) {
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t c = pixel(x, y);
            rgba.insert(rgba.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)});
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = uint32_t(width);
    image.height = uint32_t(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}
