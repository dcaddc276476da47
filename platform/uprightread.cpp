// Upright pictures read with the bilinear filter, a draw at a time. The bilinear sum of a pixel,
// ((a0 wt + b0 wb) w0 + (a1 wt + b1 wb) w1) / 2^14 rounded down, with a0, a1 the top row's two
// neighbours, b0, b1 the bottom row's, is taken as (wt (a0 w0 + a1 w1) + wb (b0 w0 + b1 w1)) / 2^14:
// the same whole numbers, so the same pixels. In an upright draw every row reads the same columns
// with the same weights, so a picture row's mix across (a0 w0 + a1 w1, at most 255 * 128 in 16 bits)
// serves every target row that reads it: once for up to two rows when shrinking, once for several
// when growing. Then each target row is one vertical step. The AVX2 loops do both four and eight
// pixels at a time; the plain ones are the reference.
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/internal.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PLAT_UPRIGHT_AVX2 1
#endif

namespace plat {
namespace {

constexpr int64_t kHalfPixel = 0x8000;

inline int wholeOf(int64_t fixed) { return int(std::clamp<int64_t>(fixed >> 16, INT32_MIN / 2, INT32_MAX / 2)); }
inline int sevenBits(int64_t fixed) { return int(fixed >> 9) & 127; }

#ifdef PLAT_UPRIGHT_AVX2
// What the mix across of a draw reads for each column and group of four (see UprightReader::Columns).
struct AcrossTables {
    const int32_t *load, *window, *picks;
    const uint64_t* bytes;
};

// The stored pairs of columns j to j + 3, loaded one by one (8 bytes at row + load[j]), side by side.
__attribute__((target("avx2"))) inline __m256i pairsOfFour(const uint32_t* row, const int32_t* load, int j) {
    const __m128i p01 = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + load[j])),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + load[j + 1])));
    const __m128i p23 = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + load[j + 2])),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + load[j + 3])));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(p01), p23, 1);
}

// The stored pairs of the group of columns j to j + 3 (j a multiple of 4), picked out of the 8
// pixels at row + window[j / 4].
__attribute__((target("avx2"))) inline __m256i pairsFromWindow(const uint32_t* row, const int32_t* window,
                                                               const int32_t* picks, int j) {
    const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + window[j >> 2]));
    const __m256i pick = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(picks + 2 * size_t(j)));
    return _mm256_permutevar8x32_epi32(from, pick);
}

// How the bytes of four columns' stored pairs are mixed: the order putting them as (left, right)
// neighbour pairs per channel, the alpha or-ed in, and the low byte of each pair.
struct PairBytes {
    __m256i order, opaque, low;
};

// Four columns' stored pairs multiplied-added with their weights, the left neighbour added once
// more, to the four columns' sums.
__attribute__((target("avx2"))) inline void mixFour(const PairBytes& k, __m256i pairs, const uint64_t* bytes,
                                                    uint16_t* sums) {
    const __m256i px = _mm256_shuffle_epi8(_mm256_or_si256(pairs, k.opaque), k.order);
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    const __m256i sum = _mm256_add_epi16(_mm256_maddubs_epi16(px, w), _mm256_and_si256(px, k.low));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums), sum);
}

// Columns [a, b) of a picture row mixed across, four at a time: the four columns' stored pairs are
// put side by side, their bytes ordered as (left, right) neighbour pairs per channel, and
// multiplied-added with (127 - w, w); adding the left neighbour once more makes its weight 128 - w
// (a byte weight stops at 127). A group of four (columns 4g to 4g + 3) whose pairs lie in 8 pixels
// of the row loads those 8 once and picks the pairs out of them, also where it reaches past a or b
// (a column's sums depend only on the row and the column, and such a group lies inside the picture:
// the columns done beyond [a, b) come out as they would anyway). Any other four load their pairs
// one by one; where the columns from a or to b do not fill a group, as the four starting at a or
// the four ending at b (the columns done twice come out the same). Without kWindows no group is
// looked up (none has its 8 pixels). Returns the first column it did not do (the rest are left to
// the plain loop).
template <bool kMirror, bool kWindows>
__attribute__((target("avx2"))) int mixAcrossAvx2(const uint32_t* row, uint32_t alpha, const AcrossTables& t, int a,
                                                  int b, uint16_t* sums) {
    // Stored pairs are (left, right), or mirrored (right, left): bytes to (left, right) per channel.
    const PairBytes k{kMirror ? _mm256_setr_epi8(4, 0, 5, 1, 6, 2, 7, 3, 12, 8, 13, 9, 14, 10, 15, 11, 4, 0, 5, 1, 6, 2,
                                                 7, 3, 12, 8, 13, 9, 14, 10, 15, 11)
                              : _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6,
                                                 3, 7, 8, 12, 9, 13, 10, 14, 11, 15),
                      _mm256_set1_epi32(int(alpha)), _mm256_set1_epi16(0xFF)};
    const int32_t* const load = t.load;
    const int32_t* const window = t.window;
    const int32_t* const picks = t.picks;
    const uint64_t* const bytes = t.bytes;
    if (a >= b) return a;
    int j = a;
    if (j & 3) {
        const int group = j & ~3;
        if (kWindows && window[group >> 2] >= 0)
            mixFour(k, pairsFromWindow(row, window, picks, group), bytes + group, sums + 4 * size_t(group));
        else if (b - a >= 4)
            mixFour(k, pairsOfFour(row, load, a), bytes + a, sums + 4 * size_t(a));
        else
            return a;
        j = group + 4;
    }
    for (; j + 4 <= b; j += 4) {
        const __m256i pairs =
            kWindows && window[j >> 2] >= 0 ? pairsFromWindow(row, window, picks, j) : pairsOfFour(row, load, j);
        mixFour(k, pairs, bytes + j, sums + 4 * size_t(j));
    }
    if (j < b) {
        if (kWindows && window[j >> 2] >= 0)
            mixFour(k, pairsFromWindow(row, window, picks, j), bytes + j, sums + 4 * size_t(j));
        else if (b - 4 >= a)
            mixFour(k, pairsOfFour(row, load, b - 4), bytes + b - 4, sums + 4 * size_t(b - 4));
        else
            return j;
    }
    return b;
}

// Columns j to j + 3 of one target row: (top wt + bottom wb) / 2^14 per channel, 16 bits a channel,
// columns 0 1 | 2 3 (the even ones and the odd ones are mixed apart, as 32-bit channels).
__attribute__((target("avx2"))) inline __m256i mixDownFour(const uint16_t* top, const uint16_t* bottom, __m256i weights,
                                                           int j) {
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + 4 * size_t(j)));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + 4 * size_t(j)));
    const __m256i even = _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(t, b), weights), 14);
    const __m256i odd = _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(t, b), weights), 14);
    return _mm256_packs_epi32(even, odd);
}

// Target columns [0, n) of one row from the rows mixed across, eight columns at a time, then four,
// then the four ending at n (the columns done twice come out the same). Returns how many it did.
__attribute__((target("avx2"))) int mixDownAvx2(const uint16_t* top, const uint16_t* bottom, int wy, uint32_t* out,
                                                int n) {
    const __m256i weights = _mm256_set1_epi32(int(uint32_t(wy) << 16 | uint32_t(128 - wy)));
    int j = 0;
    for (; j + 8 <= n; j += 8) {
        const __m256i bytes = _mm256_packus_epi16(mixDownFour(top, bottom, weights, j),
                                                  mixDownFour(top, bottom, weights, j + 4));  // 0 1 4 5 | 2 3 6 7
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_permute4x64_epi64(bytes, 0xD8));
    }
    for (; j < n && n >= 4; j += 4) {
        j = std::min(j, n - 4);
        const __m256i bytes =
            _mm256_packus_epi16(mixDownFour(top, bottom, weights, j), _mm256_setzero_si256());  // 0 1 - - | 2 3 - -
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j),
                         _mm256_castsi256_si128(_mm256_permute4x64_epi64(bytes, 0xD8)));
    }
    return j;
}
#endif

}  // namespace

bool UprightReader::used() {
    // At the SSE2 level pixman reads these faster than the plain loops would; the plain level is
    // there to check the vector loops against.
#ifdef PLAT_UPRIGHT_AVX2
    return pixelPath() != PixelPath::Sse2;
#else
    return false;
#endif
}

UprightReader::Columns& UprightReader::columns() {
    static Columns kept;
    return kept;
}

UprightReader::UprightReader(const SampleSource& source, int64_t u, int64_t du, int n)
    : source_(source), n_(std::max(n, 0)), c_(columns()) {
    const Image& img = *source.image;
    const size_t count = size_t(n_);
    if (c_.left.size() < count) {
        c_.left.resize(count), c_.load.resize(count), c_.weight.resize(count), c_.bytes.resize(count);
        c_.window.resize(count / 4 + 1), c_.picks.resize(2 * count + 8);
        for (std::vector<uint16_t>& sums : c_.sums) sums.resize(4 * count);
    }
    const int64_t x = u - kHalfPixel;
    for (int j = 0; j < n_; ++j) {
        const int64_t at = x + j * du;
        const int x0 = wholeOf(at), w = sevenBits(at);
        c_.left[size_t(j)] = x0;
        c_.weight[size_t(j)] = uint8_t(w);
        c_.load[size_t(j)] = source.mirror ? img.width - 2 - x0 : x0;
        c_.bytes[size_t(j)] = uint64_t(uint16_t(w << 8 | (127 - w))) * 0x0001000100010001ull;
    }
    first_ = 0, end_ = n_;
    narrowToRange(x, du, 0, int64_t(img.width - 1) * 65536, first_, end_);
#ifdef PLAT_UPRIGHT_AVX2
    // The groups of four columns inside the picture whose pairs lie in 8 pixels of a row; those 8
    // are kept inside the row (the row ends at the picture's width, the pixels after it may not be
    // there to read).
    for (int j = 0; j < n_; j += 4) {
        int32_t at = -1;
        if (j >= first_ && j + 4 <= end_ && img.width >= 8) {
            const int32_t* load = c_.load.data() + j;
            const auto [lo, hi] = std::minmax({load[0], load[1], load[2], load[3]});
            at = std::min(lo, img.width - 8);
            if (hi + 1 - at >= 8) at = -1;
            for (int k = 0; k < 4 && at >= 0; ++k) {
                c_.picks[2 * size_t(j + k)] = load[k] - at;
                c_.picks[2 * size_t(j + k) + 1] = load[k] + 1 - at;
            }
        }
        c_.window[size_t(j / 4)] = at;
        windows_ = windows_ || at >= 0;
    }
#endif
    for (int i = 0; i < 3; ++i) rows_[i].sums = c_.sums[i].data();
}

void UprightReader::forget() {
    for (Mixed& m : rows_) m.row = -2, m.a = m.b = 0;
}

// The picture row `row` (-1: transparent) mixed across over at least columns [a, b), made or widened
// in a slot other than `keep`'s.
UprightReader::Mixed& UprightReader::mixed(int row, int a, int b, const Mixed* keep) {
    Mixed* slot = nullptr;
    for (Mixed& m : rows_)
        if (m.row == row) slot = &m;
    if (!slot) {
        for (Mixed& m : rows_)
            if (&m != keep && (!slot || m.age < slot->age)) slot = &m;
        slot->row = row, slot->a = slot->b = a;
    }
    slot->age = ++clock_;
    if (slot->a > a || slot->b < b) {
        if (slot->a >= slot->b) slot->a = slot->b = a;
        const int from = std::min(a, slot->a), to = std::max(b, slot->b);
        // Only the columns not mixed yet: [from, oldA) and [oldB, to).
        const int oldA = slot->a, oldB = slot->b;
        if (from < oldA) mixAcross(*slot, from, oldA);
        if (oldB < to) mixAcross(*slot, std::max(oldB, from), to);
        slot->a = from, slot->b = to;
    }
    return *slot;
}

void UprightReader::mixAcross(Mixed& m, int a, int b) {
    uint16_t* sums = m.sums;
    if (m.row < 0) {
        std::memset(sums + 4 * size_t(a), 0, 8 * size_t(b - a));
        return;
    }
    const Image& img = *source_.image;
    const uint32_t* row = img.row(m.row);
    const uint32_t alpha = source_.opaque ? 0xFF000000u : 0u;
    const int w = img.width;
    auto pixel = [&](int x) -> uint32_t {
        if (x < 0 || x >= w) {
            if (!source_.pad) return 0;
            x = std::clamp(x, 0, w - 1);
        }
        return row[source_.mirror ? w - 1 - x : x] | alpha;
    };
    auto plain = [&](int from, int to) {
        for (int j = from; j < to; ++j) {
            const int x0 = c_.left[size_t(j)];
            const uint32_t wr = c_.weight[size_t(j)], wl = 128 - wr;
            const uint32_t p0 = pixel(x0), p1 = pixel(x0 + 1);
            for (int c = 0; c < 4; ++c)
                sums[4 * size_t(j) + size_t(c)] = uint16_t((p0 >> (8 * c) & 255) * wl + (p1 >> (8 * c) & 255) * wr);
        }
    };
    int j = a;
#ifdef PLAT_UPRIGHT_AVX2
    if (pixelPath() == PixelPath::Avx2) {
        const int in1 = std::clamp(first_, a, b), in2 = std::clamp(end_, in1, b);
        plain(a, in1);
        const AcrossTables t{c_.load.data(), c_.window.data(), c_.picks.data(), c_.bytes.data()};
        // Draws shrunk too far for any group's pairs to lie in 8 pixels skip the look-ups.
        if (windows_)
            j = source_.mirror ? mixAcrossAvx2<true, true>(row, alpha, t, in1, in2, sums)
                               : mixAcrossAvx2<false, true>(row, alpha, t, in1, in2, sums);
        else
            j = source_.mirror ? mixAcrossAvx2<true, false>(row, alpha, t, in1, in2, sums)
                               : mixAcrossAvx2<false, false>(row, alpha, t, in1, in2, sums);
    }
#endif
    plain(j, b);
}

void UprightReader::read(int64_t v, int a, int b, uint32_t* out) {
    a = std::max(a, 0), b = std::min(b, n_);
    if (a >= b) return;
    const Image& img = *source_.image;
    const int64_t y = v - kHalfPixel;
    const int y0 = wholeOf(y), wy = sevenBits(y);
    auto rowOf = [&](int yy) {
        if (yy >= 0 && yy < img.height) return yy;
        return source_.pad ? std::clamp(yy, 0, img.height - 1) : -1;
    };
    const Mixed& top = mixed(rowOf(y0), a, b, nullptr);
    // The bottom row weighs nothing when the position falls on a row.
    const Mixed& bottom = wy == 0 ? top : mixed(rowOf(y0 + 1), a, b, &top);
    const uint16_t* t = top.sums + 4 * size_t(a);
    const uint16_t* d = bottom.sums + 4 * size_t(a);
    const int n = b - a;
    int j = 0;
#ifdef PLAT_UPRIGHT_AVX2
    if (pixelPath() == PixelPath::Avx2) j = mixDownAvx2(t, d, wy, out, n);
#endif
    for (; j < n; ++j) {
        uint32_t px = 0;
        for (int c = 0; c < 4; ++c)
            px |= ((uint32_t(t[4 * j + c]) * uint32_t(128 - wy) + uint32_t(d[4 * j + c]) * uint32_t(wy)) >> 14)
                  << (8 * c);
        out[j] = px;
    }
}

}  // namespace plat
