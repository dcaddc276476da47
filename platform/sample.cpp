// Reading a picture at the pixel centres of a row of target pixels, nearest or bilinear, the way
// pixman reads it: 16.16 fixed-point positions, neighbours chosen at half a pixel below the position
// and 7-bit weights, so that a row read here matches pixman's. The bilinear loop has an SSE2 version
// on x86 beside the plain one, and turned rows an AVX2 one; all give the same pixels.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/internal.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PLAT_X86_VECTORS 1
#define PLAT_SSE2 __attribute__((target("sse2")))
#define PLAT_AVX2 __attribute__((target("avx2")))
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

// The vertical mix of one picture column (see uprightRow).
using Mix = uint64_t;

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
PLAT_SSE2 inline uint32_t blendQuadSse2(__m128i top, __m128i bottom, __m128i wTop, __m128i wBottom, __m128i wPair) {
    const __m128i zero = _mm_setzero_si128();
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), wTop),
                              _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), wBottom));
    __m128i paired = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
    __m128i sum = _mm_srli_epi32(_mm_madd_epi16(paired, wPair), 14);
    __m128i packed = _mm_packs_epi32(sum, sum);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
}

PLAT_SSE2 inline __m128i pairWeights(int w0) { return _mm_set1_epi32(int(uint32_t(128 - w0) << 16 | uint32_t(w0))); }

PLAT_SSE2 void bilinearInteriorSse2(const Picture& p, uint32_t x, uint32_t y, uint32_t dx, uint32_t dy, uint32_t* out,
                                    int n) {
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

// Two pixels of a turned row, one in each 128-bit lane, from their stored top pairs `tops` and
// bottom pairs `bottoms` (8 bytes a pixel). blendQuad's sum ((a0 wt + b0 wb) w0 + (a1 wt + b1 wb) w1)
// is taken as a0 (wt w0) + a1 (wt w1) + b0 (wb w0) + b1 (wb w1): the products of the weights are at
// most 128 * 128, so each pair of channels is one 16-bit multiply-add, with the lanes' 32-bit words
// (wt w1 << 16 | wt w0) in wTop and (wb w1 << 16 | wb w0) in wBottom. Four 32-bit channels a lane.
PLAT_AVX2 inline __m256i mixTwoAvx2(__m128i tops, __m128i bottoms, __m256i wTop, __m256i wBottom) {
    const __m128i interleave = _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i t = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(tops, interleave));
    const __m256i b = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(bottoms, interleave));
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_madd_epi16(t, wTop), _mm256_madd_epi16(b, wBottom)), 14);
}

// The stored pairs at base + a and base + b, side by side, every pixel's alpha bits or'ed in.
PLAT_AVX2 inline __m128i twoPairsAvx2(const uint32_t* base, int32_t a, int32_t b, __m128i alpha) {
    return _mm_or_si128(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + a)),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + b))),
                        alpha);
}

// Four pixels of a turned row at a time, as bilinearInteriorSse2 does one: the positions, pairs
// and weights of four pixels are worked out at once. Only pictures read the usual way round (a
// turned draw never reads a picture mirrored). Returns how many pixels it did.
PLAT_AVX2 int bilinearInteriorAvx2(const Picture& p, uint32_t x, uint32_t y, uint32_t dx, uint32_t dy, uint32_t* out,
                                   int n) {
    const uint32_t* const base = p.base;
    const uint32_t* const below = p.base + p.stride;
    const __m128i alpha = _mm_set1_epi32(int(p.alpha));
    const __m128i c127 = _mm_set1_epi32(127), c128 = _mm_set1_epi32(128);
    const __m128i stepX = _mm_set1_epi32(int(4 * dx)), stepY = _mm_set1_epi32(int(4 * dy));
    const __m128i stride = _mm_set1_epi32(p.stride);
    __m128i xs = _mm_add_epi32(_mm_set1_epi32(int(x)), _mm_setr_epi32(0, int(dx), int(2 * dx), int(3 * dx)));
    __m128i ys = _mm_add_epi32(_mm_set1_epi32(int(y)), _mm_setr_epi32(0, int(dy), int(2 * dy), int(3 * dy)));
    // A pixel's weights spread over a lane: pixels 0 and 1, then 2 and 3.
    const __m256i lanesOf01 = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    const __m256i lanesOf23 = _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3);
    // After packing, pixels 0 and 2 are words 0 and 1, pixels 1 and 3 words 4 and 5.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 0, 4, 1, 5);
    alignas(16) int32_t at[4];
    int i = 0;
    for (; i + 4 <= n; i += 4, xs = _mm_add_epi32(xs, stepX), ys = _mm_add_epi32(ys, stepY)) {
        _mm_store_si128(reinterpret_cast<__m128i*>(at),
                        _mm_add_epi32(_mm_mullo_epi32(_mm_srli_epi32(ys, 16), stride), _mm_srli_epi32(xs, 16)));
        const __m128i wx = _mm_and_si128(_mm_srli_epi32(xs, 9), c127), wy = _mm_and_si128(_mm_srli_epi32(ys, 9), c127);
        const __m128i wPair = _mm_or_si128(_mm_sub_epi32(c128, wx), _mm_slli_epi32(wx, 16));  // w1 << 16 | w0
        const __m128i wt = _mm_sub_epi32(c128, wy);
        const __m256i wTop = _mm256_castsi128_si256(_mm_mullo_epi16(wPair, _mm_or_si128(wt, _mm_slli_epi32(wt, 16))));
        const __m256i wBottom =
            _mm256_castsi128_si256(_mm_mullo_epi16(wPair, _mm_or_si128(wy, _mm_slli_epi32(wy, 16))));
        const __m256i a = mixTwoAvx2(twoPairsAvx2(base, at[0], at[1], alpha), twoPairsAvx2(below, at[0], at[1], alpha),
                                     _mm256_permutevar8x32_epi32(wTop, lanesOf01),
                                     _mm256_permutevar8x32_epi32(wBottom, lanesOf01));
        const __m256i b = mixTwoAvx2(twoPairsAvx2(base, at[2], at[3], alpha), twoPairsAvx2(below, at[2], at[3], alpha),
                                     _mm256_permutevar8x32_epi32(wTop, lanesOf23),
                                     _mm256_permutevar8x32_epi32(wBottom, lanesOf23));
        const __m256i packed = _mm256_packus_epi16(_mm256_packs_epi32(a, b), _mm256_setzero_si256());
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(packed, order)));
    }
    return i;
}

// The vertical mixes of stored columns [s, inside] (both rows inside the picture), two at a time;
// returns how many it did.
PLAT_SSE2 int mixColumnsSse2(const Picture& p, const uint32_t* top, const uint32_t* bottom, int wy, int s, int inside,
                             Mix* mix) {
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(p.alpha));
    const __m128i wTop = _mm_set1_epi16(short(128 - wy)), wBottom = _mm_set1_epi16(short(wy));
    int done = 0;
    for (; s + 1 <= inside; s += 2, done += 2) {
        __m128i t = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + s)), alpha);
        __m128i b = _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + s)), alpha);
        __m128i m = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), wTop),
                                  _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), wBottom));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(mix + done), m);
    }
    return done;
}

// One pixel from the pair of mixes at `pair` with the pair's weights (w1 << 16 | w0, as 32-bit
// lanes): four 32-bit channels.
PLAT_SSE2 inline __m128i spreadPairSse2(const Mix* pair, __m128i weights) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair));
    __m128i paired = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
    return _mm_srli_epi32(_mm_madd_epi16(paired, weights), 14);
}

// Pixel i mixes the pair of mixes for logical column x0 = (x + i dx) >> 16: at mixes[x0 - s1], or,
// mirrored, at mixes[(w - 2 - x0) - s1] in the other order. Positions fit 32 bits here. Four pixels'
// columns and weights are worked out at once; returns how many pixels it did.
template <bool kMirror>
PLAT_SSE2 int spreadRowSse2(const Mix* mixes, int pairBase, int32_t x, int32_t dx, uint32_t* out, int n) {
    const __m128i c127 = _mm_set1_epi32(127), c128 = _mm_set1_epi32(128), step = _mm_set1_epi32(4 * dx);
    __m128i xs = _mm_add_epi32(_mm_set1_epi32(x), _mm_set_epi32(3 * dx, 2 * dx, dx, 0));
    alignas(16) int32_t x0[4];
    auto pairAt = [&](int k) { return mixes + (kMirror ? pairBase - x0[k] : x0[k] - pairBase); };
    int i = 0;
    for (; i + 4 <= n; i += 4, xs = _mm_add_epi32(xs, step)) {
        const __m128i wx = _mm_and_si128(_mm_srai_epi32(xs, 9), c127);
        const __m128i w0 = kMirror ? wx : _mm_sub_epi32(c128, wx);
        const __m128i weights = _mm_or_si128(w0, _mm_slli_epi32(_mm_sub_epi32(c128, w0), 16));
        _mm_store_si128(reinterpret_cast<__m128i*>(x0), _mm_srai_epi32(xs, 16));
        __m128i a = spreadPairSse2(pairAt(0), _mm_shuffle_epi32(weights, 0x00));
        __m128i b = spreadPairSse2(pairAt(1), _mm_shuffle_epi32(weights, 0x55));
        __m128i c = spreadPairSse2(pairAt(2), _mm_shuffle_epi32(weights, 0xAA));
        __m128i d = spreadPairSse2(pairAt(3), _mm_shuffle_epi32(weights, 0xFF));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
    }
    return i;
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
    if (pixelPath() == PixelPath::Avx2 && dy != 0 && !p.mirror) {
        const int done = bilinearInteriorAvx2(p, x, y, dx, dy, out + first, end - first);
        return bilinearInteriorSse2(p, x + uint32_t(done) * dx, y + uint32_t(done) * dy, dx, dy, out + first + done,
                                    end - first - done);
    }
    if (pixelPath() >= PixelPath::Sse2) return bilinearInteriorSse2(p, x, y, dx, dy, out + first, end - first);
#endif
    bilinearInteriorPlain(p, x, y, dx, dy, out + first, end - first);
}

// An upright row (the position moves along x only) is read in two steps, the way the weights
// split: first the two picture rows are mixed once for every column the row reads (vertical), then
// each pixel mixes two neighbouring columns of that (horizontal). The sums are those of blendQuad.
// A column's vertical mix holds four 16-bit channels: top (128 - wy) + bottom wy.

inline Mix mixColumn(uint32_t top, uint32_t bottom, int wy) {
    Mix out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint64_t c = (top >> shift & 255) * uint32_t(128 - wy) + (bottom >> shift & 255) * uint32_t(wy);
        out |= c << (2 * shift);
    }
    return out;
}

inline uint32_t spreadPair(Mix a, Mix b, int wa) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t ca = uint32_t(a >> (2 * shift) & 0xFFFF), cb = uint32_t(b >> (2 * shift) & 0xFFFF);
        out |= ((ca * uint32_t(wa) + cb * uint32_t(128 - wa)) >> 14) << shift;
    }
    return out;
}

// The mixes of stored columns [s1, s2] of rows `top` and `bottom` (nullptr: a transparent row);
// columns outside the picture repeat its edge (pad) or are transparent.
void mixColumns(const Picture& p, const uint32_t* top, const uint32_t* bottom, int wy, int s1, int s2, Mix* mix) {
    auto at = [&](const uint32_t* row, int x) -> uint32_t {
        if (!row) return 0;
        if (x < 0 || x >= p.w) {
            if (!p.pad) return 0;
            x = std::clamp(x, 0, p.w - 1);
        }
        return row[x] | p.alpha;
    };
    int s = s1;
    const int inside = std::min(s2, p.w - 1);
    for (; s <= s2 && s < 0; ++s) mix[s - s1] = mixColumn(at(top, s), at(bottom, s), wy);
#ifdef PLAT_X86_VECTORS
    if (pixelPath() >= PixelPath::Sse2 && top && bottom)
        s += mixColumnsSse2(p, top, bottom, wy, s, inside, mix + (s - s1));
#endif
    for (; s <= s2; ++s) mix[s - s1] = mixColumn(at(top, s), at(bottom, s), wy);
}

void uprightRow(const Picture& p, int64_t u, int64_t v, int64_t du, uint32_t* out, int n) {
    const int64_t x = u - kHalf, y = v - kHalf, last = x + int64_t(n - 1) * du;
    const int y0 = wholePart(y), wy = weightOf(y);
    auto row = [&](int yy) -> const uint32_t* {
        if (yy < 0 || yy >= p.h) {
            if (!p.pad) return nullptr;
            yy = std::clamp(yy, 0, p.h - 1);
        }
        return p.row(yy);
    };
    // The logical columns read, and where they are stored.
    const int c1 = wholePart(std::min(x, last)), c2 = wholePart(std::max(x, last)) + 1;
    const int s1 = p.mirror ? p.w - 1 - c2 : c1, s2 = p.mirror ? p.w - 1 - c1 : c2;
    static std::vector<Mix> mixes;
    mixes.resize(size_t(s2 - s1 + 2));  // one to spare: the vector loop reads pairs
    mixColumns(p, row(y0), row(y0 + 1), wy, s1, s2, mixes.data());
    mixes[size_t(s2 - s1 + 1)] = 0;
    // Pixel i mixes logical columns x0 and x0 + 1: stored at x0 - s1 and one to the right, or,
    // mirrored, at (w - 2 - x0) - s1 and one to the right, in the other order.
    int i = 0;
#ifdef PLAT_X86_VECTORS
    if (pixelPath() >= PixelPath::Sse2)
        i = p.mirror ? spreadRowSse2<true>(mixes.data(), p.w - 2 - s1, int32_t(x), int32_t(du), out, n)
                     : spreadRowSse2<false>(mixes.data(), s1, int32_t(x), int32_t(du), out, n);
#endif
    int64_t xi = x + i * du;
    for (; i < n; ++i, xi += du) {
        const int x0 = wholePart(xi), wx = weightOf(xi);
        const Mix* pair = mixes.data() + (p.mirror ? p.w - 2 - x0 : x0) - s1;
        out[i] = spreadPair(pair[0], pair[1], p.mirror ? wx : 128 - wx);
    }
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
    if (x1 >= x2) return;
    auto in = [&](int64_t x) {
        const int64_t q = p + x * dp;
        return q >= lo && q < hi;
    };
    int64_t first = x1, end = x2;
    if (dp == 0) {
        if (!in(first)) x2 = x1;
        return;
    }
    // The x that qualify form one run. Its ends estimated in floating point are taken when they
    // check out (the usual case); otherwise they are worked out in whole numbers.
    const double a = (double(lo) - double(p)) / double(dp), b = (double(hi) - double(p)) / double(dp);
    first = std::clamp<int64_t>(int64_t(std::ceil(std::clamp(std::min(a, b), -1e9, 1e9))), x1, x2);
    end = std::clamp<int64_t>(int64_t(std::ceil(std::clamp(std::max(a, b), -1e9, 1e9))), first, x2);
    for (int step = 0; step < 2; ++step) {
        if (first > x1 && in(first - 1)) --first;
        if (first < end && !in(first)) ++first;
        if (end < x2 && in(end)) ++end;
        if (end > first && !in(end - 1)) --end;
    }
    const bool settled =
        first < end && in(first) && in(end - 1) && (first == x1 || !in(first - 1)) && (end == x2 || !in(end));
    if (!settled) {
        first = x1, end = x2;
        if (dp > 0) {
            first = std::max(first, -floorDiv(p - lo, dp));  // ceil((lo - p) / dp)
            end = std::min(end, -floorDiv(p - hi, dp));      // ceil((hi - p) / dp)
        } else {
            first = std::max(first, floorDiv(p - hi, -dp) + 1);
            end = std::min(end, floorDiv(p - lo, -dp) + 1);
        }
    }
    x1 = int(first);
    x2 = int(std::max(end, first));
}

void sampleRow(const SampleSource& s, int64_t u, int64_t v, int64_t du, int64_t dv, uint32_t* out, int n) {
    const Image& img = *s.image;
    const Picture p{img.row(0), img.stride(), img.width, img.height, s.pad, s.mirror, s.opaque ? 0xFF000000u : 0u};
    // Upright rows that read at most two columns a pixel are read by columns.
    const int64_t far = int64_t(1) << 30;
    if (s.bilinear && dv == 0 && du != 0 && std::abs(du) <= 2 * 65536 && n >= 8 && std::abs(u) < far &&
        std::abs(u + n * du) < far)
        uprightRow(p, u, v, du, out, n);
    else if (s.bilinear) bilinearRow(p, u, v, du, dv, out, n);
    else nearestRow(p, u, v, du, dv, out, n);
}

}  // namespace plat
