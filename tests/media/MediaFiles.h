// Small picture and sound files that the media tests write into their working folder.
#pragma once

#include <png.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Writes an RGBA PNG of width x height; pixel(x, y) gives 0xAARRGGBB.
template <class Pixel>
bool WritePng(const std::string& path, int width, int height, Pixel pixel) {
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

// Writes a mono 16-bit PCM WAV of a quiet tone lasting `ms` milliseconds.
inline void WriteWav(const std::string& path, int ms) {
    const uint32_t rate = 22050, samples = rate * uint32_t(ms) / 1000, dataBytes = samples * 2;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4), u32(36 + dataBytes), f.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    f.write("data", 4), u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t((i / 25) % 2 ? 300 : -300));
}
