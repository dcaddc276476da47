/*
 * Writes the RIFF header field by field, then the samples.
 */
#include "tests/support/WavFile.h"

#include <cstdint>
#include <fstream>

void WriteWav(const std::string& path, int ms, int amplitude) {
    // 100 ms gives 2205 samples and 4410 data bytes.
    const uint32_t rate = 22050, samples = rate * uint32_t(ms) / 1000, dataBytes = samples * 2;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4), u32(36 + dataBytes), f.write("WAVEfmt ", 8);
    // PCM, one channel, byte rate rate * 2, block align 2, 16 bits.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    f.write("data", 4), u32(dataBytes);
    // Negative values wrap to their two's-complement bits.
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t((i / 25) % 2 ? amplitude : -amplitude));
}
