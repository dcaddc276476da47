// Reading a picture at the pixel centres of a row of target pixels, nearest or bilinear, the way
// pixman reads it: 16.16 fixed-point positions, neighbours chosen at half a pixel below the position
// and 7-bit weights, so that a row read here matches pixman's. The bilinear loop has an SSE2 version
// on x86 beside the plain one; both give the same pixels.
#include <algorithm>

#include "platform/internal.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PLAT_X86_VECTORS 1
#define PLAT_SSE2 __attribute__((target("sse2")))
#endif

namespace plat {
namespace {

constexpr int64_t kHalf = 0x8000;

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && (a < 0)); }  // b > 0

// The position's whole pixel (rounded down) and its 7-bit fraction.
inline int wholePart(int64_t fixed) { return int(std::clamp<int64_t>(fixed >> 16, INT32_MIN / 2, INT32_MAX / 2)); }
inline int weightOf(int64_t fixed) { return int(fixed >> 9) & 127; }

// The picture as the loops read it.
struct Picture {
    const uint32_t* base;
    int stride, w, h;
    bool pad, mirror;
    uint32_t alpha;  // 0xFF000000 when every pixel reads opaque

    // One pixel, or 0 outside the picture unless it pads.
    uint32_t at(int x, int y) const {
        if (pad) {
            x = std::clamp(x, 0, w - 1);
            y = std::clamp(y, 0, h - 1);
        } else if (x < 0 || x >= w || y < 0 || y >= h) {
            return 0;
        }
        return base[size_t(y) * size_t(stride) + size_t(mirror ? w - 1 - x : x)] | alpha;
    }
    // Row y's pixels x and x + 1 as stored (both inside the picture): mirrored, x + 1 comes first.
    const uint32_t* pair(const uint32_t* row, int x) const { return row + (mirror ? w - 2 - x : x); }
    const uint32_t* row(int y) const { return base + size_t(y) * size_t(stride); }
};

// Top pair (a0, a1) over bottom pair (b0, b1): per channel ((a0 (128 - wy) + b0 wy) w0 +
// (a1 (128 - wy) + b1 wy) w1) / 2^14, rounded down, with w0 + w1 = 128.
inline uint32_t blendQuad(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1, int w0, int wy) {
    const uint32_t w1 = uint32_t(128 - w0), wt = uint32_t(128 - wy), wb = uint32_t(wy);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t t0 = (a0 >> shift & 255) * wt + (b0 >> shift & 255) * wb;
        uint32_t t1 = (a1 >> shift & 255) * wt + (b1 >> shift & 255) * wb;
        out |= ((t0 * uint32_t(w0) + t1 * w1) >> 14) << shift;
    }
    return out;
}

// One pixel at any position, the picture's edges included.
inline uint32_t bilinearAt(const Picture& p, int64_t u, int64_t v) {
    int64_t x = u - kHalf, y = v - kHalf;
    int x0 = wholePart(x), y0 = wholePart(y);
    return blendQuad(p.at(x0, y0), p.at(x0 + 1, y0), p.at(x0, y0 + 1), p.at(x0 + 1, y0 + 1), 128 - weightOf(x),
                     weightOf(y));
}

// The pixels i of [0, n) whose four neighbours all lie inside the picture: [first, end).
void interior(const Picture& p, int64_t u, int64_t v, int64_t du, int64_t dv, int n, int& first, int& end) {
    first = 0, end = n;
    narrowToRange(u - kHalf, du, 0, int64_t(p.w - 1) * 65536, first, end);
    narrowToRange(v - kHalf, dv, 0, int64_t(p.h - 1) * 65536, first, end);
}

// The weight of the first stored pixel of a pair.
inline int firstWeight(const Picture& p, uint32_t x) { return p.mirror ? weightOf(x) : 128 - weightOf(x); }

void bilinearInteriorPlain(const Picture& p, uint32_t x, uint32_t y, uint32_t dx, uint32_t dy, uint32_t* out, int n) {
    const uint32_t a = p.alpha;
    for (int i = 0; i < n; ++i, x += dx, y += dy) {
        const uint32_t* top = p.pair(p.row(y >> 16), x >> 16);
        const uint32_t* bottom = top + p.stride;
        out[i] = blendQuad(top[0] | a, top[1] | a, bottom[0] | a, bottom[1] | a, firstWeight(p, x), weightOf(y));
    }
}

#ifdef PLAT_X86_VECTORS
// blendQuad on two stored pairs, with the vertical weights in 16-bit lanes (wy, 128 - wy) and
// the horizontal ones as 32-bit lanes (w1 << 16 | w0): the vertical step in 16 bits, the
// horizontal one in 32.
PLAT_SSE2 inline uint32_t blendQuadSse2(__m128i top, __m128i bottom, __m128i wTop, __m128i wBottom,
                                        __m128i wPair) {
    const __m128i zero = _mm_setzero_si128();
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), wTop),
                              _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), wBottom));
    __m128i paired = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
    __m128i sum = _mm_srli_epi32(_mm_madd_epi16(paired, wPair), 14);
    __m128i packed = _mm_packs_epi32(sum, sum);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
}

PLAT_SSE2 inline __m128i pairWeights(int w0) { return _mm_set1_epi32(int(uint32_t(128 - w0) << 16 | uint32_t(w0))); }

PLAT_SSE2 void bilinearInteriorSse2(const Picture& p, uint32_t x, uint32_t y, uint32_t dx, uint32_t dy,
                                    uint32_t* out, int n) {
    const __m128i alpha = _mm_set1_epi32(int(p.alpha));
    const size_t stride = size_t(p.stride);
    if (dy == 0) {
        // An upright row: the two picture rows and the vertical weights stay.
        const uint32_t* row = p.row(y >> 16);
        const __m128i wTop = _mm_set1_epi16(short(128 - weightOf(y))), wBottom = _mm_set1_epi16(short(weightOf(y)));
        for (int i = 0; i < n; ++i, x += dx) {
            const uint32_t* top = p.pair(row, x >> 16);
            __m128i t = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), alpha);
            __m128i b = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)), alpha);
            out[i] = blendQuadSse2(t, b, wTop, wBottom, pairWeights(firstWeight(p, x)));
        }
        return;
    }
    for (int i = 0; i < n; ++i, x += dx, y += dy) {
        const uint32_t* top = p.pair(p.row(y >> 16), x >> 16);
        __m128i t = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), alpha);
        __m128i b = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)), alpha);
        int wy = weightOf(y);
        out[i] = blendQuadSse2(t, b, _mm_set1_epi16(short(128 - wy)), _mm_set1_epi16(short(wy)),
                               pairWeights(firstWeight(p, x)));
    }
}
#endif

void bilinearRow(const Picture& p, int64_t u, int64_t v, int64_t du, int64_t dv, uint32_t* out, int n) {
    int first, end;
    interior(p, u, v, du, dv, n, first, end);
    for (int i = 0; i < first; ++i) out[i] = bilinearAt(p, u + i * du, v + i * dv);
    for (int i = std::max(end, first); i < n; ++i) out[i] = bilinearAt(p, u + i * du, v + i * dv);
    if (first >= end) return;
    // Inside, positions are not negative and fit 32 bits; steps wrap as unsigned numbers.
    const uint32_t x = uint32_t(u - kHalf + first * du), y = uint32_t(v - kHalf + first * dv);
    const uint32_t dx = uint32_t(du), dy = uint32_t(dv);
#ifdef PLAT_X86_VECTORS
    if (pixelPath() >= PixelPath::Sse2) return bilinearInteriorSse2(p, x, y, dx, dy, out + first, end - first);
#endif
    bilinearInteriorPlain(p, x, y, dx, dy, out + first, end - first);
}

void nearestRow(const Picture& p, int64_t u, int64_t v, int64_t du, int64_t dv, uint32_t* out, int n) {
    // One picture pixel per target pixel, all inside the picture: a copy of the row.
    const int x0 = wholePart(u - 1), y = wholePart(v - 1);
    if (du == 65536 && dv == 0 && y >= 0 && y < p.h && x0 >= 0 && x0 + n <= p.w) {
        const uint32_t* row = p.row(y);
        if (p.mirror)
            for (int i = 0; i < n; ++i) out[i] = row[p.w - 1 - x0 - i] | p.alpha;
        else
            for (int i = 0; i < n; ++i) out[i] = row[x0 + i] | p.alpha;
        return;
    }
    for (int i = 0; i < n; ++i, u += du, v += dv) out[i] = p.at(wholePart(u - 1), wholePart(v - 1));
}

}  // namespace

void narrowToRange(int64_t p, int64_t dp, int64_t lo, int64_t hi, int& x1, int& x2) {
    int64_t first = x1, end = x2;
    if (dp > 0) {
        first = std::max(first, -floorDiv(p - lo, dp));  // ceil((lo - p) / dp)
        end = std::min(end, -floorDiv(p - hi, dp));      // ceil((hi - p) / dp)
    } else if (dp < 0) {
        first = std::max(first, floorDiv(p - hi, -dp) + 1);
        end = std::min(end, floorDiv(p - lo, -dp) + 1);
    } else if (p < lo || p >= hi) {
        end = first;
    }
    x1 = int(first);
    x2 = int(std::max(end, first));
}

void sampleRow(const SampleSource& s, int64_t u, int64_t v, int64_t du, int64_t dv, uint32_t* out, int n) {
    const Image& img = *s.image;
    const Picture p{img.row(0), img.stride(), img.width, img.height, s.pad, s.mirror, s.opaque ? 0xFF000000u : 0u};
    if (s.bilinear)
        bilinearRow(p, u, v, du, dv, out, n);
    else
        nearestRow(p, u, v, du, dv, out, n);
}

}  // namespace plat
