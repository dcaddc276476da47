// The map of where a picture's pixels that are not 0 lie, made once when the picture is read, and
// the narrowing of turned rows to what they may reach of those pixels.
#include <algorithm>

#include "platform/internal.h"

namespace plat {

std::shared_ptr<const Occupancy> mapOccupancy(const uint32_t* pixels, int stride, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    auto map = std::make_shared<Occupancy>();
    const int side = 1 << Occupancy::kShift;
    map->cols = (w + side - 1) >> Occupancy::kShift;
    map->rows = (h + side - 1) >> Occupancy::kShift;
    map->words = (map->cols + 63) / 64;
    map->bits.assign(size_t(map->words) * size_t(map->rows), 0);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = pixels + size_t(y) * size_t(stride);
        uint64_t* bits = map->bits.data() + size_t(y >> Occupancy::kShift) * size_t(map->words);
        for (int c = 0; c < map->cols; ++c) {
            const int x1 = c << Occupancy::kShift, x2 = std::min(x1 + side, w);
            uint32_t any = 0;
            for (int x = x1; x < x2; ++x) any |= row[x];
            if (any) bits[c >> 6] |= uint64_t(1) << (c & 63);
        }
    }
    return map;
}

bool Occupancy::any(int x1, int y1, int x2, int y2) const {
    const int c1 = x1 >> kShift, c2 = x2 >> kShift;
    for (int r = y1 >> kShift; r <= y2 >> kShift; ++r) {
        const uint64_t* row = bits.data() + size_t(r) * size_t(words);
        for (int w = c1 >> 6; w <= c2 >> 6; ++w) {
            uint64_t mask = ~uint64_t(0);
            if (w == c1 >> 6) mask &= ~uint64_t(0) << (c1 & 63);
            if (w == c2 >> 6) mask &= ~uint64_t(0) >> (63 - (c2 & 63));
            if (row[w] & mask) return true;
        }
    }
    return false;
}

void narrowToVisible(const Image& image, const Occupancy& map, int64_t u, int64_t v, int64_t du, int64_t dv, int& x1,
                     int& x2) {
    constexpr int kPiece = 16;
    // The picture pixels [a1, a2] along an axis of size n that positions p1 to p2 read, the right or
    // lower neighbour included; false when none lies within the picture.
    auto reach = [](int64_t p1, int64_t p2, int n, int& a1, int& a2) {
        a1 = int(std::clamp<int64_t>((std::min(p1, p2) - 0x8000) >> 16, 0, n));
        a2 = int(std::clamp<int64_t>(((std::max(p1, p2) - 0x8000) >> 16) + 1, -1, n - 1));
        return a1 <= a2;
    };
    const int from = x1;
    auto seen = [&](int a, int b) {  // target pixels [a, b) of the row
        const int64_t i = a - from, j = b - 1 - from;
        int sx1, sx2, sy1, sy2;
        return reach(u + i * du, u + j * du, image.width, sx1, sx2) &&
               reach(v + i * dv, v + j * dv, image.height, sy1, sy2) && map.any(sx1, sy1, sx2, sy2);
    };
    int first = x1;
    while (first < x2 && !seen(first, std::min(first + kPiece, x2))) first += kPiece;
    if (first >= x2) {
        x2 = x1;
        return;
    }
    int end = x2;
    while (end - kPiece > first && !seen(end - kPiece, end)) end -= kPiece;
    x1 = first;
    x2 = end;
}

}  // namespace plat
