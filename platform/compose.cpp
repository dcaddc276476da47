// Compositing onto the current draw target under the blend state and tint.
// pixman does the work; subtractive blending and tint, which pixman lacks, are done here, with
// SSE2 and AVX2 loops on x86 processors that have them and a plain loop everywhere else.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/internal.h"
#include "platform/testing.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Defined only on x86 builds and gates every vector loop and its dispatch. The target attributes
// let single functions use SSE2 or AVX2 instructions, so those functions may run only after
// bestPixelPath has confirmed the processor supports them.
#define PLAT_X86_VECTORS 1
#define PLAT_SSE2 __attribute__((target("sse2")))
#define PLAT_AVX2 __attribute__((target("avx2")))
#endif

namespace plat {

// Created on first call and never deleted, so the reference stays valid even for callers that run
// during static destruction.
DrawState& drawState() {
    static DrawState* state = new DrawState;
    return *state;
}

namespace {

// Checks AVX2 before SSE2. setPixelPath takes std::min with this, and callers test with >=, so the
// levels must order Plain < Sse2 < Avx2.
PixelPath bestPixelPath() {
#ifdef PLAT_X86_VECTORS
    if (__builtin_cpu_supports("avx2")) return PixelPath::Avx2;
    if (__builtin_cpu_supports("sse2")) return PixelPath::Sse2;
#endif
    return PixelPath::Plain;
}

// Decided once, on first use. setPixelPath writes through this reference, so every later dispatch
// sees the chosen level.
PixelPath& currentPixelPath() {
    static PixelPath path = bestPixelPath();
    return path;
}

}  // namespace

PixelPath pixelPath() { return currentPixelPath(); }

// A request above what the processor has is lowered to it. Asking for Avx2 on an SSE2-only machine
// gives Sse2, which is also what is returned.
PixelPath setPixelPath(PixelPath wanted) {
    currentPixelPath() = std::min(wanted, bestPixelPath());
    return currentPixelPath();
}

namespace {

// x * a / 255, rounded to nearest, for x and a in 0..255.
inline uint32_t mul255(uint32_t x, uint32_t a) {
    // Adding t >> 8 before the final shift turns the division by 256 into a rounded division by
    // 255. For x = a = 255: t = 65153, t >> 8 = 254, (65153 + 254) >> 8 = 255. For x = a = 128: t
    // = 16512 and the result is 64, the nearest integer to 64.25.
    uint32_t t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

// Each channel of the ARGB word gets its own factor. Passing 255 as a keeps alpha (tint, fog);
// passing 0 clears it (subtractPixels).
inline uint32_t mulPixel(uint32_t p, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return mul255(p >> 24, a) << 24 | mul255(p >> 16 & 255, r) << 16 | mul255(p >> 8 & 255, g) << 8 |
           mul255(p & 255, b);
}

// max(0, d - s) per colour channel; d's alpha is kept.
inline uint32_t subtractPixel(uint32_t d, uint32_t s) {
    // Alpha is copied first and the loop covers bits 0 to 23 only. A channel of 0x40 minus 0x90
    // gives -80, which clamps to 0.
    uint32_t out = d & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        int v = int(d >> shift & 255) - int(s >> shift & 255);
        out |= uint32_t(std::max(v, 0)) << shift;
    }
    return out;
}

#ifdef PLAT_X86_VECTORS
// The vector loops below give exactly what the plain loops give: the same products, rounded
// the same way. Each returns how many pixels it did; the plain loop does the rest.

// Per 16-bit lane: v * m / 255 rounded (v, m in 0..255).
PLAT_SSE2 inline __m128i mulLanes(__m128i v, __m128i m) {
    // The largest value is 255 * 255 + 128 = 65153, and 65153 + 254 still fits in 16 bits. So
    // mullo's low half is exact and the logical shifts treat the lanes as unsigned, giving the
    // same result as mul255.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(v, m), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels' channels multiplied by the lanes of `mult` (B, G, R, A order, 16 bits each, twice).
PLAT_SSE2 inline __m128i mulPixels(__m128i px, __m128i mult) {
    // In memory each pixel is B, G, R, A. Widening the low and high eight bytes puts pixels 0 to 1
    // and 2 to 3 in lanes of that order. packus cannot clamp here because every product is at most
    // 255.
    __m128i zero = _mm_setzero_si128();
    __m128i lo = mulLanes(_mm_unpacklo_epi8(px, zero), mult);
    __m128i hi = mulLanes(_mm_unpackhi_epi8(px, zero), mult);
    return _mm_packus_epi16(lo, hi);
}

PLAT_SSE2 int tintPixelsSse2(uint32_t* dst, const uint32_t* src, int n, const DrawState& st) {
    // _mm_set_epi16 lists lanes from the highest down. The lowest lane of each pixel (blue) gets
    // tintB and the highest (alpha) gets 255, so alpha is left as it is, like the plain loop's
    // 255.
    __m128i mult = _mm_set_epi16(255, short(st.tintR), short(st.tintG), short(st.tintB), 255, short(st.tintR),
                                 short(st.tintG), short(st.tintB));
    int i = 0;
    // Only whole groups of four are done, and n < 4 returns 0. The caller's plain loop starts at
    // the returned index.
    for (; i + 4 <= n; i += 4) {
        __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), mulPixels(px, mult));
    }
    return i;
}

// Per 16-bit lane of 256 bits: v * m / 255 rounded (v, m in 0..255).
PLAT_AVX2 inline __m256i mulLanesAvx2(__m256i v, __m256i m) {
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(v, m), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Eight pixels of blendPixels at a time: ADD or OVER, at opacity a or (Full) 255. Under OVER, eight
// opaque pixels at full opacity give themselves and eight transparent ones leave the target as it is.
template <bool Add, bool Full>
PLAT_AVX2 int blendPixelsAvx2(uint32_t* dst, const uint32_t* src, int n, int a, uint32_t targetAlpha) {
    // alpha is ORed into every destination word, so an opaque target's alpha byte reads as 255, as
    // it does in the plain loop.
    const __m256i zero = _mm256_setzero_si256(), mult = _mm256_set1_epi16(short(a));
    const __m256i full = _mm256_set1_epi16(255), alpha = _mm256_set1_epi32(int(targetAlpha));
    const __m256i alphaBits = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        // testc is true when every alpha bit is set in all eight source pixels. With keep = 255 -
        // 255 = 0, OVER then gives the source exactly. ADD would still add the destination, so
        // this shortcut is for OVER only.
        if (!Add && Full && _mm256_testc_si256(sv, alphaBits)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), sv);
            continue;
        }
        __m256i d = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i)), alpha);
        // When all eight source words are zero, OVER leaves d unchanged. The store is needed only
        // when targetAlpha sets alpha bits that the stored target may lack, which keeps the result
        // identical to the plain loop.
        if (!Add && _mm256_testz_si256(sv, sv)) {
            if (targetAlpha) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), d);
            continue;
        }
        // AVX2 unpacks within each 128-bit half, so slo holds pixels 0, 1, 4, 5 and shi holds 2,
        // 3, 6, 7. packus_epi16 also works per half, which puts the eight pixels back in order.
        __m256i slo = _mm256_unpacklo_epi8(sv, zero), shi = _mm256_unpackhi_epi8(sv, zero);
        // All four source channels are scaled by a, as mulPixel(src, a, a, a, a) does, so keep
        // below uses the scaled alpha.
        if (!Full) {
            slo = mulLanesAvx2(slo, mult);
            shi = mulLanesAvx2(shi, mult);
        }
        __m256i out;
        if (Add) {
            // The saturating byte add plays the part of std::min(c, 255) in the plain loop.
            out = _mm256_adds_epu8(_mm256_packus_epi16(slo, shi), d);
        } else {
            // Shuffle mask 0xFF copies word 3 of each four-word group, the pixel's alpha, into all
            // four lanes. 255 minus it is the per-pixel keep, applied to every destination channel
            // including alpha.
            __m256i ilo = _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(slo, 0xFF), 0xFF));
            __m256i ihi = _mm256_sub_epi16(full, _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(shi, 0xFF), 0xFF));
            __m256i dlo = mulLanesAvx2(_mm256_unpacklo_epi8(d, zero), ilo);
            __m256i dhi = mulLanesAvx2(_mm256_unpackhi_epi8(d, zero), ihi);
            out = _mm256_adds_epu8(_mm256_packus_epi16(slo, shi), _mm256_packus_epi16(dlo, dhi));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
    }
    return i;
}

// Four pixels at a time, as blendPixelsAvx2 does eight.
template <bool Add, bool Full>
PLAT_SSE2 int blendPixelsSse2(uint32_t* dst, const uint32_t* src, int n, int a, uint32_t targetAlpha) {
    // Same steps as the AVX2 loop, on 128-bit registers, without the per-half ordering issue.
    const __m128i zero = _mm_setzero_si128(), mult = _mm_set1_epi16(short(a));
    const __m128i full = _mm_set1_epi16(255), alpha = _mm_set1_epi32(int(targetAlpha));
    const __m128i alphaBits = _mm_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // SSE2 has no testc. Each 32-bit compare of alpha bits sets four mask bits, so 0xFFFF
        // means all four pixels are opaque.
        if (!Add && Full && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphaBits), alphaBits)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), sv);
            continue;
        }
        __m128i d = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i)), alpha);
        // 0xFFFF here means all four source words are zero.
        if (!Add && _mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xFFFF) {
            if (targetAlpha) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), d);
            continue;
        }
        __m128i slo = _mm_unpacklo_epi8(sv, zero), shi = _mm_unpackhi_epi8(sv, zero);
        if (!Full) {
            slo = mulLanes(slo, mult);
            shi = mulLanes(shi, mult);
        }
        __m128i out;
        if (Add) {
            out = _mm_adds_epu8(_mm_packus_epi16(slo, shi), d);
        } else {
            __m128i ilo = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xFF), 0xFF));
            __m128i ihi = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xFF), 0xFF));
            __m128i dlo = mulLanes(_mm_unpacklo_epi8(d, zero), ilo);
            __m128i dhi = mulLanes(_mm_unpackhi_epi8(d, zero), ihi);
            out = _mm_adds_epu8(_mm_packus_epi16(slo, shi), _mm_packus_epi16(dlo, dhi));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
    return i;
}

// The vector loop of each level for a blend's choices.
using BlendLoop = int (*)(uint32_t*, const uint32_t*, int, int, uint32_t);
// Choosing among the four instantiations resolves the Add and Full branches at compile time. The
// Full loop at a == 255 skips the opacity multiply.
BlendLoop avx2BlendLoop(bool add, int a) {
    if (add) return a == 255 ? blendPixelsAvx2<true, true> : blendPixelsAvx2<true, false>;
    return a == 255 ? blendPixelsAvx2<false, true> : blendPixelsAvx2<false, false>;
}
BlendLoop sse2BlendLoop(bool add, int a) {
    if (add) return a == 255 ? blendPixelsSse2<true, true> : blendPixelsSse2<true, false>;
    return a == 255 ? blendPixelsSse2<false, true> : blendPixelsSse2<false, false>;
}

// Masking with rgb zeroes the source alpha, so saturating subtraction leaves the destination alpha
// byte as it is. subs_epu8 floors at 0, which is subtractPixel's max(0, d - s). The general loop
// inlines mulLanesAvx2's arithmetic.
PLAT_AVX2 int subtractPixelsAvx2(uint32_t* dst, const uint32_t* src, int n, int a) {
    const __m256i rgb = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i mult = _mm256_set1_epi16(short(a));
    const __m256i zero = _mm256_setzero_si256(), half = _mm256_set1_epi16(128);
    int i = 0;
    if (a == 255) {
        for (; i + 8 <= n; i += 8) {
            __m256i s = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), rgb);
            __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_subs_epu8(d, s));
        }
        return i;
    }
    for (; i + 8 <= n; i += 8) {
        __m256i s = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), rgb);
        __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), mult), half);
        __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), mult), half);
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_subs_epu8(d, _mm256_packus_epi16(lo, hi)));
    }
    return i;
}

// After the mask the source alpha lanes are zero, and mulPixels keeps them zero, so destination
// alpha survives.
PLAT_SSE2 int subtractPixelsSse2(uint32_t* dst, const uint32_t* src, int n, int a) {
    __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    __m128i mult = _mm_set1_epi16(short(a));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), rgb);
        if (a != 255) s = mulPixels(s, mult);
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_subs_epu8(d, s));
    }
    return i;
}

// The colour lanes get keep and the alpha lanes get 255, so alpha is unchanged. The gather uses
// each pixel's alpha (p >> 24, 0..255) as an index into the 256-word table with a 4-byte scale,
// fetching that pixel's fog to add.
PLAT_AVX2 int fogPixelsAvx2(uint32_t* px, int n, int keep, const uint32_t* added) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mult =
        _mm256_set_epi16(255, short(keep), short(keep), short(keep), 255, short(keep), short(keep), short(keep), 255,
                         short(keep), short(keep), short(keep), 255, short(keep), short(keep), short(keep));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px + i));
        __m256i fog = _mm256_i32gather_epi32(reinterpret_cast<const int*>(added), _mm256_srli_epi32(p, 24), 4);
        __m256i lo = mulLanesAvx2(_mm256_unpacklo_epi8(p, zero), mult);
        __m256i hi = mulLanesAvx2(_mm256_unpackhi_epi8(p, zero), mult);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + i), _mm256_add_epi8(_mm256_packus_epi16(lo, hi), fog));
    }
    return i;
}

// SSE2 has no gather, so the four table words are read one by one. _mm_set_epi32 lists its highest
// lane first, so px[i] lands in the lowest lane.
PLAT_SSE2 int fogPixelsSse2(uint32_t* px, int n, int keep, const uint32_t* added) {
    __m128i mult =
        _mm_set_epi16(255, short(keep), short(keep), short(keep), 255, short(keep), short(keep), short(keep));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
        __m128i fog = _mm_set_epi32(int(added[px[i + 3] >> 24]), int(added[px[i + 2] >> 24]),
                                    int(added[px[i + 1] >> 24]), int(added[px[i] >> 24]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_add_epi8(mulPixels(p, mult), fog));
    }
    return i;
}

// One colour with alpha cleared is subtracted from four pixels at a time, using the same
// saturation as subtractPixel.
PLAT_SSE2 int subtractColorSse2(uint32_t* dst, int n, uint32_t premultipliedRgb) {
    __m128i s = _mm_set1_epi32(int(premultipliedRgb & 0x00FFFFFF));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_subs_epu8(d, s));
    }
    return i;
}
#endif

}  // namespace

// The Avx2 level also passes the >= test and uses the SSE2 loop, since there is no AVX2 tint loop.
// Alpha is multiplied by 255 and so kept.
void tintPixels(uint32_t* dst, const uint32_t* src, int n, const DrawState& st) {
    int i = 0;
#ifdef PLAT_X86_VECTORS
    if (pixelPath() >= PixelPath::Sse2) i = tintPixelsSse2(dst, src, n, st);
#endif
    for (; i < n; ++i) dst[i] = mulPixel(src[i], st.tintR, st.tintG, st.tintB, 255);
}

// dst may equal src: tinting reads and writes the same index, and the copy is skipped. Fog then
// works in place on dst.
void shadePixels(uint32_t* dst, const uint32_t* src, int n, const DrawState& st) {
    if (st.tinted()) tintPixels(dst, src, n, st);
    else if (dst != src) std::copy_n(src, n, dst);
    if (st.fog > 0) fogPixels(dst, n, st.fogRgb, st.fog);
}

void blendPixels(uint32_t* dst, const uint32_t* src, int n, bool add, int a, bool opaqueTarget) {
    // An opaque target's alpha bits are not kept: it reads as 255.
    const uint32_t targetAlpha = opaqueTarget ? 0xFF000000u : 0u;
    int i = 0;
#ifdef PLAT_X86_VECTORS
    // n = 13 at the Avx2 level: AVX2 does 8, SSE2 does 4 of the remaining 5, and the plain loop
    // does 1. At the Sse2 level i starts at 0 and SSE2 does 12.
    if (pixelPath() == PixelPath::Avx2 && n >= 8) i = avx2BlendLoop(add, a)(dst, src, n, a, targetAlpha);
    if (pixelPath() >= PixelPath::Sse2) i += sse2BlendLoop(add, a)(dst + i, src + i, n - i, a, targetAlpha);
#endif
    for (; i < n; ++i) {
        // The premultiplied source is scaled by a in all four channels, so keep below comes from
        // the scaled alpha.
        uint32_t s = a == 255 ? src[i] : mulPixel(src[i], uint32_t(a), uint32_t(a), uint32_t(a), uint32_t(a));
        // OVER gives s + d * keep / 255 and ADD gives s + d, each clamped to 255. Source channel
        // 100 at alpha 128 over destination 200: keep = 127, mul255(200, 127) = 100, out = 200.
        uint32_t d = dst[i] | targetAlpha, keep = 255 - (s >> 24), out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t dc = d >> shift & 255;
            uint32_t c = (s >> shift & 255) + (add ? dc : mul255(dc, keep));
            out |= std::min(c, 255u) << shift;
        }
        dst[i] = out;
    }
}

// One static table serves every call and is rebuilt only when the colour or amount changes.
// Channel 200 at alpha 255 with f = 128 adds 200 * 255 * 128 / 65025 = 100.
void fogPixels(uint32_t* px, int n, uint32_t fogRgb, int f) {
    // What the fog adds to a pixel of each alpha: fog a f / 255^2 per channel, rounded down. A
    // picture is fogged row by row with one colour and amount: the table is made once for them.
    static struct {
        uint32_t rgb = 0;
        int f = 0;
        uint32_t added[256] = {};
    } table;
    if (table.f != f || table.rgb != fogRgb) {
        for (uint32_t a = 0; a < 256; ++a) {
            uint32_t out = 0;
            for (int shift = 0; shift < 24; shift += 8)
                out |= ((fogRgb >> shift & 255) * a * uint32_t(f) / 65025) << shift;
            table.added[a] = out;
        }
        table.rgb = fogRgb, table.f = f;
    }
    const uint32_t* added = table.added;
    // Colour channels are scaled by keep and alpha by 255. With f = 255 the old colour is cleared
    // and only the table's fog remains.
    const int keep = 255 - f;
    int i = 0;
#ifdef PLAT_X86_VECTORS
    // There is no n >= 8 test here; the AVX2 loop simply returns 0 when n < 8.
    if (pixelPath() == PixelPath::Avx2) i = fogPixelsAvx2(px, n, keep, added);
    if (pixelPath() >= PixelPath::Sse2) i += fogPixelsSse2(px + i, n - i, keep, added);
#endif
    for (; i < n; ++i)
        px[i] = mulPixel(px[i], uint32_t(keep), uint32_t(keep), uint32_t(keep), 255) + added[px[i] >> 24];
}

void subtractPixels(uint32_t* dst, const uint32_t* src, int n, int a) {
    int i = 0;
#ifdef PLAT_X86_VECTORS
    if (pixelPath() == PixelPath::Avx2 && n >= 8) i = subtractPixelsAvx2(dst, src, n, a);
    if (pixelPath() >= PixelPath::Sse2) i += subtractPixelsSse2(dst + i, src + i, n - i, a);
#endif
    // Colour channels are scaled by a and the source alpha is cleared. subtractPixel keeps the
    // destination's alpha.
    for (; i < n; ++i) dst[i] = subtractPixel(dst[i], mulPixel(src[i], a, a, a, 0));
}

namespace {

// The fill form of subtraction: one colour already scaled by tint and opacity, subtracted from
// each of n pixels.
void subtractColor(uint32_t* dst, int n, uint32_t premultipliedRgb) {
    int i = 0;
#ifdef PLAT_X86_VECTORS
    if (pixelPath() >= PixelPath::Sse2) i = subtractColorSse2(dst, n, premultipliedRgb);
#endif
    for (; i < n; ++i) dst[i] = subtractPixel(dst[i], premultipliedRgb);
}

}  // namespace

// Mode 2 is ADD, 11 is MULTIPLY, and any other mode is OVER. The callers in this file handle mode
// 3 themselves before asking for an operator.
pixman_op_t pixmanOp(int mode) {
    switch (mode) {
        case 2: return PIXMAN_OP_ADD;
        case 11: return PIXMAN_OP_MULTIPLY;
        default: return PIXMAN_OP_OVER;
    }
}

pixman_image_t* opacityMask(int a) {
    static std::array<pixman_image_t*, 256>* masks = new std::array<pixman_image_t*, 256>{};
    if (a >= 255) return nullptr;
    pixman_image_t*& m = (*masks)[size_t(a)];
    if (!m) {
        pixman_color_t c = {0, 0, 0, uint16_t(a * 257)};
        m = pixman_image_create_solid_fill(&c);
    }
    return m;
}

namespace {

// The colour (0xRRGGBB) tinted and premultiplied by opacity a, as pixman wants it.
pixman_color_t solidColor(uint32_t rgb, const DrawState& st, int a) {
    // Tinted, then scaled by opacity, each rounded as mul255, then widened by 257. Channel 200,
    // tint 255, a 128: 200, then 100, then 25700.
    auto ch = [&](int shift, int t) { return uint16_t(mul255(mul255(rgb >> shift & 255, uint32_t(t)), a) * 257); };
    return pixman_color_t{ch(16, st.tintR), ch(8, st.tintG), ch(0, st.tintB), uint16_t(a * 257)};
}

}  // namespace

// Written and read only through SetPixelsSkipped and PixelsSkipped below.
bool pixelsSkipped = false;

// One buffer, shared by every caller, that grows and never shrinks. It may be longer than n and
// holds old pixels, and a second call can reallocate it under a caller still using the first.
std::vector<uint32_t>& scratch(size_t n) {
    static std::vector<uint32_t>* buffer = new std::vector<uint32_t>;
    if (buffer->size() < n) buffer->resize(n);
    return *buffer;
}

bool clipToTarget(const Image& t, int x, int y, int w, int h, Rect& out) {
    // 64-bit arithmetic keeps x + w from overflowing int. x = -5, w = 20 on a 10-wide target gives
    // x1 = 0, x2 = 10, a width of 10.
    int64_t x1 = std::max<int64_t>(x, 0), y1 = std::max<int64_t>(y, 0);
    int64_t x2 = std::min<int64_t>(int64_t(x) + w, t.width), y2 = std::min<int64_t>(int64_t(y) + h, t.height);
    if (x1 >= x2 || y1 >= y2) return false;
    out = Rect{int(x1), int(y1), int(x2 - x1), int(y2 - y1)};
    return true;
}

// Mode 3 subtracts, mode 2 adds, and every other mode blends OVER. blendOnto sends mode 11 to
// pixman, not here.
RowBlend::RowBlend(const Image& target, const DrawState& st)
    : subtract(st.blendMode == 3), add(st.blendMode == 2), opaqueTarget(!target.hasAlpha), a(st.opacity()) {}

void RowBlend::operator()(uint32_t* dst, const uint32_t* src, int n) const {
    if (subtract) subtractPixels(dst, src, n, a);
    else blendPixels(dst, src, n, add, a, opaqueTarget);
}

// Subtraction always goes row by row here and multiply always goes through pixman. Other modes go
// row by row unless byPixman is set.
void blendOnto(Image& t, const uint32_t* pixels, int stride, const Rect& r, bool byPixman) {
    const DrawState& st = drawState();
    int a = st.opacity();
    if (st.blendMode == 3 || (st.blendMode != 11 && !byPixman)) {
        const RowBlend blend(t, st);
        for (int y = 0; y < r.h; ++y) blend(t.row(r.y + y) + r.x, pixels + size_t(y) * stride, r.w);
        return;
    }
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, r.w, r.h, const_cast<uint32_t*>(pixels), stride * 4);
    if (!src) return;
    // The opacity mask scales the source by a; at 255 there is no mask.
    pixman_image_composite32(pixmanOp(st.blendMode), src, opacityMask(a), t.view, 0, 0, 0, 0, r.x, r.y, r.w, r.h);
    pixman_image_unref(src);
}

int compositePixels(const uint32_t* pixels, int stride, int w, int h, int x, int y) {
    Image* t = drawTarget();
    // -1 only when there is no target or no pixels. Every other return is 0, including when
    // nothing is drawn.
    if (!t || !pixels) return -1;
    Rect r;
    if (!clipToTarget(*t, x, y, w, h, r)) return 0;
    const DrawState& st = drawState();
    if (st.opacity() == 0 || !writePixels(*t)) return 0;
    // Skips the source rows and columns the clip removed: x = -3 clips to r.x = 0, so reading
    // starts 3 pixels into each row.
    const uint32_t* first = pixels + size_t(r.y - y) * stride + (r.x - x);
    if (!st.tinted()) {
        blendOnto(*t, first, stride, r);
        return 0;
    }
    // The tinted copy is packed with stride r.w, which is the stride passed to blendOnto.
    std::vector<uint32_t>& buf = scratch(size_t(r.w) * r.h);
    for (int row = 0; row < r.h; ++row)
        tintPixels(buf.data() + size_t(row) * r.w, first + size_t(row) * stride, r.w, st);
    blendOnto(*t, buf.data(), r.w, r);
    return 0;
}

int compositeCoverage(const uint8_t* coverage, int stride, int w, int h, int x, int y, uint32_t rgb) {
    Image* t = drawTarget();
    if (!t || !coverage) return -1;
    Rect r;
    if (!clipToTarget(*t, x, y, w, h, r)) return 0;
    const DrawState& st = drawState();
    int a = st.opacity();
    if (a == 0 || !writePixels(*t)) return 0;
    // Tinted at full opacity: the subtract path below applies coverage and opacity per pixel
    // itself.
    pixman_color_t c = solidColor(rgb, st, 255);
    const uint8_t* first = coverage + size_t(r.y - y) * stride + (r.x - x);
    if (st.blendMode == 3) {
        for (int row = 0; row < r.h; ++row) {
            uint32_t* d = t->row(r.y + row) + r.x;
            const uint8_t* cov = first + size_t(row) * stride;
            for (int i = 0; i < r.w; ++i) {
                if (!cov[i]) continue;
                // Coverage 128 at opacity 255 gives k = 128, which then scales each colour
                // channel.
                uint32_t k = mul255(cov[i], uint32_t(a));
                uint32_t s = mul255(c.red >> 8, k) << 16 | mul255(c.green >> 8, k) << 8 | mul255(c.blue >> 8, k);
                d[i] = subtractPixel(d[i], s);
            }
        }
        return 0;
    }
    // pixman wants rows of whole 32-bit words: copy the mask unless it already has them.
    std::vector<uint32_t> copy;
    const uint8_t* maskBits = first;
    int maskStride = stride;
    // Rows must be whole 32-bit words. r.w = 5 gives a copy stride of 8 bytes.
    if (stride % 4 != 0 || reinterpret_cast<uintptr_t>(first) % 4 != 0) {
        maskStride = (r.w + 3) & ~3;
        copy.assign(size_t(maskStride / 4) * r.h, 0);
        auto* bytes = reinterpret_cast<uint8_t*>(copy.data());
        for (int row = 0; row < r.h; ++row)
            std::copy_n(first + size_t(row) * stride, r.w, bytes + size_t(row) * maskStride);
        maskBits = bytes;
    }
    pixman_image_t* mask = pixman_image_create_bits(
        PIXMAN_a8, r.w, r.h, reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(maskBits)), maskStride);
    // Here opacity goes into the colour, and pixman applies coverage through the a8 mask.
    pixman_color_t premul = solidColor(rgb, st, a);
    pixman_image_t* src = pixman_image_create_solid_fill(&premul);
    if (mask && src)
        pixman_image_composite32(pixmanOp(st.blendMode), src, mask, t->view, 0, 0, 0, 0, r.x, r.y, r.w, r.h);
    if (src) pixman_image_unref(src);
    if (mask) pixman_image_unref(mask);
    return 0;
}

int compositeFill(int x, int y, int w, int h, uint32_t rgb) {
    Image* t = drawTarget();
    if (!t) return -1;
    Rect r;
    if (!clipToTarget(*t, x, y, w, h, r)) return 0;
    const DrawState& st = drawState();
    int a = st.opacity();
    // writePixels is told whether the fill covers the whole target and drawStateReplaces(st)
    // holds.
    const bool wholeTarget = r.x == 0 && r.y == 0 && r.w == t->width && r.h == t->height;
    if (a == 0 || !writePixels(*t, wholeTarget && drawStateReplaces(st))) return 0;
    pixman_color_t c = solidColor(rgb, st, a);
    if (st.blendMode == 3) {
        // Each 16-bit channel divided by 256 returns the 8-bit value: 100 * 257 = 25700, and 25700
        // >> 8 = 100.
        uint32_t s = uint32_t(c.red >> 8) << 16 | uint32_t(c.green >> 8) << 8 | uint32_t(c.blue >> 8);
        for (int row = 0; row < r.h; ++row) subtractColor(t->row(r.y + row) + r.x, r.w, s);
        return 0;
    }
    // For modes 0 and 1 at full opacity the colour's alpha is 65535, so OVER would give the colour
    // itself; SRC writes it directly.
    pixman_op_t op = (st.blendMode == 0 || st.blendMode == 1) && a == 255 ? PIXMAN_OP_SRC : pixmanOp(st.blendMode);
    pixman_box32_t box = {r.x, r.y, r.x + r.w, r.y + r.h};
    pixman_image_fill_boxes(op, t->view, &c, 1, &box);
    return 0;
}

}  // namespace plat

// Plain-function access to plat::pixelsSkipped for code outside the namespace.
void SetPixelsSkipped(bool skip) { plat::pixelsSkipped = skip; }
bool PixelsSkipped() { return plat::pixelsSkipped; }

// Negative or too-large levels are clamped to Plain..Avx2, then lowered to what the processor has;
// the result is the level now in effect.
int TestSetPixelPath(int level) {
    return int(plat::setPixelPath(plat::PixelPath(std::clamp(level, 0, int(plat::PixelPath::Avx2)))));
}
