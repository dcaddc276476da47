// PNG files built byte by byte, for pictures whose data does not match their header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// The first `size` bytes of a zlib stream of stored blocks of zeros that goes on past them: data
// that reads well as far as it goes, then stops.
inline std::vector<uint8_t> zlibCutShort(size_t size) {
    std::vector<uint8_t> out = {0x78, 0x01};
    while (out.size() < size) {
        out.insert(out.end(), {0x00, 0xFF, 0xFF, 0x00, 0x00});  // a block of 65535 bytes, not the last
        out.resize(out.size() + 65535, 0);
    }
    out.resize(size);
    return out;
}

inline void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

// An 8-bit RGBA picture of width x height pixels whose image data is `data`.
inline std::vector<uint8_t> pngWithData(uint32_t width, uint32_t height, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", data);
    chunk(file, "IEND", {});
    return file;
}
