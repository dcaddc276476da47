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
#define PLAT_X86_VECTORS 1
#define PLAT_SSE2 __attribute__((target("sse2")))
#define PLAT_AVX2 __attribute__((target("avx2")))
#endif

namespace plat {

DrawState& drawState() {
    static DrawState* state = new DrawState;
    return *state;
}

namespace {

PixelPath bestPixelPath() {
#ifdef PLAT_X86_VECTORS
    if (__builtin_cpu_supports("avx2")) return PixelPath::Avx2;
    if (__builtin_cpu_supports("sse2")) return PixelPath::Sse2;
#endif
    return PixelPath::Plain;
}

PixelPath& currentPixelPath() {
    static PixelPath path = bestPixelPath();
    return path;
}

}  // namespace

PixelPath pixelPath() { return currentPixelPath(); }

PixelPath setPixelPath(PixelPath wanted) {
    currentPixelPath() = std::min(wanted, bestPixelPath());
    return currentPixelPath();
}

namespace {

// x * a / 255, rounded to nearest, for x and a in 0..255.
inline uint32_t mul255(uint32_t x, uint32_t a) {
    uint32_t t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t mulPixel(uint32_t p, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return mul255(p >> 24, a) << 24 | mul255(p >> 16 & 255, r) << 16 | mul255(p >> 8 & 255, g) << 8 |
           mul255(p & 255, b);
}

// max(0, d - s) per colour channel; d's alpha is kept.
inline uint32_t subtractPixel(uint32_t d, uint32_t s) {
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
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(v, m), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels' channels multiplied by the lanes of `mult` (B, G, R, A order, 16 bits each, twice).
PLAT_SSE2 inline __m128i mulPixels(__m128i px, __m128i mult) {
    __m128i zero = _mm_setzero_si128();
    __m128i lo = mulLanes(_mm_unpacklo_epi8(px, zero), mult);
    __m128i hi = mulLanes(_mm_unpackhi_epi8(px, zero), mult);
    return _mm_packus_epi16(lo, hi);
}

PLAT_SSE2 int tintPixelsSse2(uint32_t* dst, const uint32_t* src, int n, const DrawState& st) {
    __m128i mult = _mm_set_epi16(255, short(st.tintR), short(st.tintG), short(st.tintB), 255, short(st.tintR),
                                 short(st.tintG), short(st.tintB));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), mulPixels(px, mult));
    }
    return i;
}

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

// Multiplies the colour channels of premultiplied pixels by the tint, alpha unchanged.
void tintPixels(uint32_t* dst, const uint32_t* src, int n, const DrawState& st) {
    int i = 0;
#ifdef PLAT_X86_VECTORS
    if (pixelPath() >= PixelPath::Sse2) i = tintPixelsSse2(dst, src, n, st);
#endif
    for (; i < n; ++i) dst[i] = mulPixel(src[i], st.tintR, st.tintG, st.tintB, 255);
}

// d = max(0, d - s * a) per colour channel; the target's alpha is left alone.
void subtractPixels(uint32_t* dst, const uint32_t* src, int n, int a) {
    int i = 0;
#ifdef PLAT_X86_VECTORS
    if (pixelPath() == PixelPath::Avx2 && n >= 8) i = subtractPixelsAvx2(dst, src, n, a);
    if (pixelPath() >= PixelPath::Sse2) i += subtractPixelsSse2(dst + i, src + i, n - i, a);
#endif
    for (; i < n; ++i) dst[i] = subtractPixel(dst[i], mulPixel(src[i], a, a, a, 0));
}

void subtractColor(uint32_t* dst, int n, uint32_t premultipliedRgb) {
    int i = 0;
#ifdef PLAT_X86_VECTORS
    if (pixelPath() >= PixelPath::Sse2) i = subtractColorSse2(dst, n, premultipliedRgb);
#endif
    for (; i < n; ++i) dst[i] = subtractPixel(dst[i], premultipliedRgb);
}

pixman_op_t pixmanOp(int mode) {
    switch (mode) {
        case 2: return PIXMAN_OP_ADD;
        case 11: return PIXMAN_OP_MULTIPLY;
        default: return PIXMAN_OP_OVER;
    }
}

// A solid mask of opacity a, or nullptr for full opacity. Kept for the whole run.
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

// The colour (0xRRGGBB) tinted and premultiplied by opacity a, as pixman wants it.
pixman_color_t solidColor(uint32_t rgb, const DrawState& st, int a) {
    auto ch = [&](int shift, int t) { return uint16_t(mul255(mul255(rgb >> shift & 255, uint32_t(t)), a) * 257); };
    return pixman_color_t{ch(16, st.tintR), ch(8, st.tintG), ch(0, st.tintB), uint16_t(a * 257)};
}

std::vector<uint32_t>& scratch(size_t n) {
    static std::vector<uint32_t>* buffer = new std::vector<uint32_t>;
    if (buffer->size() < n) buffer->resize(n);
    return *buffer;
}

struct Rect {
    int x, y, w, h;
};

// Clips (x, y, w, h) to the target; false when nothing is left.
bool clipToTarget(const Image& t, int x, int y, int w, int h, Rect& out) {
    int64_t x1 = std::max<int64_t>(x, 0), y1 = std::max<int64_t>(y, 0);
    int64_t x2 = std::min<int64_t>(int64_t(x) + w, t.width), y2 = std::min<int64_t>(int64_t(y) + h, t.height);
    if (x1 >= x2 || y1 >= y2) return false;
    out = Rect{int(x1), int(y1), int(x2 - x1), int(y2 - y1)};
    return true;
}

// Blends premultiplied, already tinted and clipped pixels onto the target.
void blendOnto(Image& t, const uint32_t* pixels, int stride, const Rect& r) {
    const DrawState& st = drawState();
    int a = st.opacity();
    if (st.blendMode == 3) {
        for (int y = 0; y < r.h; ++y) subtractPixels(t.row(r.y + y) + r.x, pixels + size_t(y) * stride, r.w, a);
        return;
    }
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, r.w, r.h, const_cast<uint32_t*>(pixels),
                                                   stride * 4);
    if (!src) return;
    pixman_image_composite32(pixmanOp(st.blendMode), src, opacityMask(a), t.view, 0, 0, 0, 0, r.x, r.y, r.w, r.h);
    pixman_image_unref(src);
}

double clampCoord(double v) { return std::clamp(v, -1.0e6, 1.0e6); }

}  // namespace

int compositePixels(const uint32_t* pixels, int stride, int w, int h, int x, int y) {
    Image* t = drawTarget();
    if (!t || !pixels) return -1;
    Rect r;
    if (!clipToTarget(*t, x, y, w, h, r)) return 0;
    const DrawState& st = drawState();
    if (st.opacity() == 0) return 0;
    const uint32_t* first = pixels + size_t(r.y - y) * stride + (r.x - x);
    if (!st.tinted()) {
        blendOnto(*t, first, stride, r);
        return 0;
    }
    std::vector<uint32_t>& buf = scratch(size_t(r.w) * r.h);
    for (int row = 0; row < r.h; ++row) tintPixels(buf.data() + size_t(row) * r.w, first + size_t(row) * stride, r.w, st);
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
    if (a == 0) return 0;
    pixman_color_t c = solidColor(rgb, st, 255);
    const uint8_t* first = coverage + size_t(r.y - y) * stride + (r.x - x);
    if (st.blendMode == 3) {
        for (int row = 0; row < r.h; ++row) {
            uint32_t* d = t->row(r.y + row) + r.x;
            const uint8_t* cov = first + size_t(row) * stride;
            for (int i = 0; i < r.w; ++i) {
                if (!cov[i]) continue;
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
    if (stride % 4 != 0 || reinterpret_cast<uintptr_t>(first) % 4 != 0) {
        maskStride = (r.w + 3) & ~3;
        copy.assign(size_t(maskStride / 4) * r.h, 0);
        auto* bytes = reinterpret_cast<uint8_t*>(copy.data());
        for (int row = 0; row < r.h; ++row)
            std::copy_n(first + size_t(row) * stride, r.w, bytes + size_t(row) * maskStride);
        maskBits = bytes;
    }
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, r.w, r.h,
                                                    reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(maskBits)),
                                                    maskStride);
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
    if (a == 0) return 0;
    pixman_color_t c = solidColor(rgb, st, a);
    if (st.blendMode == 3) {
        uint32_t s = uint32_t(c.red >> 8) << 16 | uint32_t(c.green >> 8) << 8 | uint32_t(c.blue >> 8);
        for (int row = 0; row < r.h; ++row) subtractColor(t->row(r.y + row) + r.x, r.w, s);
        return 0;
    }
    pixman_op_t op = (st.blendMode == 0 || st.blendMode == 1) && a == 255 ? PIXMAN_OP_SRC : pixmanOp(st.blendMode);
    pixman_box32_t box = {r.x, r.y, r.x + r.w, r.y + r.h};
    pixman_image_fill_boxes(op, t->view, &c, 1, &box);
    return 0;
}

namespace {

// A map that only moves the picture by whole pixels.
bool wholePixelMove(const double m[6]) {
    return m[0] == 1 && m[1] == 0 && m[3] == 0 && m[4] == 1 && std::fabs(m[2]) < 1e9 && std::fabs(m[5]) < 1e9 &&
           m[2] == std::floor(m[2]) && m[5] == std::floor(m[5]);
}

}  // namespace

int compositeImage(Image& image, const double mIn[6], bool opaque) {
    Image* t = drawTarget();
    if (!t) return -1;
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(mIn[i])) return -1;
    const DrawState& st = drawState();
    int a = st.opacity();
    if (a == 0) return 0;
    double m[6] = {mIn[0], mIn[1], mIn[2], mIn[3], mIn[4], mIn[5]};
    // pixman has no fast path for an upright picture turned around: draw a flipped copy instead.
    const Image* source = &image;
    if (m[0] < 0 && m[1] == 0 && m[3] == 0) {
        if (const Image* flipped = mirroredImage(image)) {
            source = flipped;
            m[2] += m[0] * image.width;
            m[0] = -m[0];
        }
    }
    // An unscaled upright picture centred on a point lands on whole pixels, so it stays sharp.
    if (m[1] == 0 && m[3] == 0 && std::fabs(m[0]) == 1 && std::fabs(m[4]) == 1) {
        m[2] = std::floor(m[2] + 0.5);
        m[5] = std::floor(m[5] + 0.5);
    }
    double det = m[0] * m[4] - m[1] * m[3];
    if (std::fabs(det) < 1e-9) return 0;

    Rect r;
    pixman_image_t* src = opaque ? source->opaqueView : source->view;
    int srcX = 0, srcY = 0;
    bool translation = wholePixelMove(m);
    if (translation) {
        if (!clipToTarget(*t, int(m[2]), int(m[5]), image.width, image.height, r)) return 0;
        srcX = r.x - int(m[2]);
        srcY = r.y - int(m[5]);
    } else {
        // The drawn area: the bounding box of the picture's corners, clipped to the target. An upright
        // picture covers the pixels whose centres it covers, and its edges sample their own edge
        // pixels; a turned one covers every pixel it touches and fades out at its edges.
        double w = image.width, h = image.height;
        double xs[4] = {m[2], m[0] * w + m[2], m[1] * h + m[2], m[0] * w + m[1] * h + m[2]};
        double ys[4] = {m[5], m[3] * w + m[5], m[4] * h + m[5], m[3] * w + m[4] * h + m[5]};
        bool upright = m[1] == 0 && m[3] == 0;
        double shift = upright ? -0.5 : 0.0;
        auto lower = [&](const double* v) {
            double least = clampCoord(*std::min_element(v, v + 4));
            return int(upright ? std::ceil(least + shift) : std::floor(least));
        };
        auto upper = [&](const double* v) { return int(std::ceil(clampCoord(*std::max_element(v, v + 4)) + shift)); };
        int bx1 = lower(xs), by1 = lower(ys), bx2 = upper(xs), by2 = upper(ys);
        if (!clipToTarget(*t, bx1, by1, bx2 - bx1, by2 - by1, r)) return 0;

        // pixman maps target pixels back to picture pixels: the inverse of m. The whole pixels of
        // the placement go into the source offset, which keeps pixman on its fast paths.
        double ox = std::round(clampCoord(m[2])), oy = std::round(clampCoord(m[5]));
        double tx = m[2] - ox, ty = m[5] - oy;
        srcX = r.x - int(ox);
        srcY = r.y - int(oy);
        pixman_f_transform f;
        f.m[0][0] = m[4] / det;
        f.m[0][1] = -m[1] / det;
        f.m[0][2] = (m[1] * ty - m[4] * tx) / det;
        f.m[1][0] = -m[3] / det;
        f.m[1][1] = m[0] / det;
        f.m[1][2] = (m[3] * tx - m[0] * ty) / det;
        f.m[2][0] = 0;
        f.m[2][1] = 0;
        f.m[2][2] = 1;
        pixman_transform_t fixed;
        if (!pixman_transform_from_pixman_f_transform(&fixed, &f)) return -1;
        pixman_image_set_transform(src, &fixed);
        pixman_image_set_filter(src, st.bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(src, upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    }

    if (!st.tinted() && st.blendMode != 3) {
        pixman_image_composite32(pixmanOp(st.blendMode), src, opacityMask(a), t->view, srcX, srcY, 0, 0, r.x, r.y,
                                 r.w, r.h);
    } else {
        // Tint and blend the picture's own pixels; a scaled, turned or opaque-drawn picture is
        // sampled into a scratch block first.
        std::vector<uint32_t>& buf = scratch(size_t(r.w) * r.h);
        const uint32_t* pixels = buf.data();
        int stride = r.w;
        if (translation && !opaque) {
            pixels = source->row(srcY) + srcX;
            stride = source->stride();
        } else if (pixman_image_t* tmp = pixman_image_create_bits(PIXMAN_a8r8g8b8, r.w, r.h, buf.data(), r.w * 4)) {
            pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, tmp, srcX, srcY, 0, 0, 0, 0, r.w, r.h);
            pixman_image_unref(tmp);
        }
        if (st.tinted()) {
            for (int row = 0; row < r.h; ++row)
                tintPixels(buf.data() + size_t(row) * r.w, pixels + size_t(row) * stride, r.w, st);
            pixels = buf.data();
            stride = r.w;
        }
        blendOnto(*t, pixels, stride, r);
    }
    if (!translation) {
        pixman_image_set_transform(src, nullptr);
        pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    }
    return 0;
}

}  // namespace plat

int TestSetPixelPath(int level) {
    return int(plat::setPixelPath(plat::PixelPath(std::clamp(level, 0, int(plat::PixelPath::Avx2)))));
}
