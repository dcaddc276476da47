// Pictures drawn through an affine map onto the current draw target. A draw that honours the alpha
// touches only the target pixels where the picture's visible pixels land. pixman reads upright
// pictures (its fast paths cover them); the platform's own sampler, which reads as pixman reads,
// reads turned pictures with the bilinear filter and pictures turned around left-right. The
// platform's own loops blend, as pixman blends; pixman blends under the multiplicative blend and
// draws opaque pictures and those read with the nearest filter straight onto the target.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/composecache.h"
#include "platform/internal.h"
#include "platform/testing.h"

namespace plat {
namespace {

bool pixmanOnly = false;  // the reference for tests: pixman reads and blends what it can

double clampCoord(double v) { return std::clamp(v, -1.0e6, 1.0e6); }

// A map that only moves the picture by whole pixels.
bool wholePixelMove(const double m[6]) {
    return m[0] == 1 && m[1] == 0 && m[3] == 0 && m[4] == 1 && std::fabs(m[2]) < 1e9 && std::fabs(m[5]) < 1e9 &&
           m[2] == std::floor(m[2]) && m[5] == std::floor(m[5]);
}

// The inverse of a map as pixman uses it: the whole pixels of the placement (ox, oy) go into the
// source offset, and target pixel (x, y) reads picture position F (x - ox + 1/2, y - oy + 1/2, 1),
// F in 16.16 fixed point.
struct InverseMap {
    pixman_transform_t f;
    int ox = 0, oy = 0;

    bool make(const double m[6], double det) {
        double x = std::round(clampCoord(m[2])), y = std::round(clampCoord(m[5]));
        double tx = m[2] - x, ty = m[5] - y;
        ox = int(x);
        oy = int(y);
        pixman_f_transform d;
        d.m[0][0] = m[4] / det;
        d.m[0][1] = -m[1] / det;
        d.m[0][2] = (m[1] * ty - m[4] * tx) / det;
        d.m[1][0] = -m[3] / det;
        d.m[1][1] = m[0] / det;
        d.m[1][2] = (m[3] * tx - m[0] * ty) / det;
        d.m[2][0] = 0;
        d.m[2][1] = 0;
        d.m[2][2] = 1;
        return pixman_transform_from_pixman_f_transform(&f, &d) != 0;
    }
    // The 16.16 position read for the centre of target pixel (x, y), rounded as pixman rounds it.
    void at(int x, int y, int64_t& u, int64_t& v) const {
        const int64_t px = (int64_t(x) - ox) * 65536 + 0x8000, py = (int64_t(y) - oy) * 65536 + 0x8000;
        auto row = [&](int i) {
            const pixman_fixed_t* k = f.matrix[i];
            int64_t whole = int64_t(k[0]) * (px >> 16) + int64_t(k[1]) * (py >> 16) + int64_t(k[2]);
            int64_t part = int64_t(k[0]) * (px & 0xFFFF) + int64_t(k[1]) * (py & 0xFFFF);
            return whole + ((part + 0x8000) >> 16);
        };
        u = row(0);
        v = row(1);
    }
    int64_t du() const { return f.matrix[0][0]; }
    int64_t dv() const { return f.matrix[1][0]; }
};

// Target pixels of one row that a draw changes: [x1, x2).
struct Span {
    int x1, x2;
};

constexpr int kBand = 16;  // rows read and blended at a time, so the scratch block stays in cache

// Blends the rows of a band (the pixels of row i at block + i * stride, from target column
// `left`) onto the target, only inside each row's span.
void blendSpans(Image& t, const uint32_t* block, int stride, int left, int top, const Span* spans, int rows) {
    for (int i = 0; i < rows; ++i)
        if (spans[i].x1 < spans[i].x2)
            blendOnto(t, block + size_t(i) * stride + (spans[i].x1 - left), stride,
                      Rect{spans[i].x1, top + i, spans[i].x2 - spans[i].x1, 1});
}

// Reads the picture for the target pixels of r that `spanOf` gives row by row, tints them and
// blends them, a band of rows at a time. A turned picture with a map of its pixels, drawn honouring
// its alpha, is read only between the first and the last pixels the map shows it may reach.
template <class SpanOf>
void drawSampled(Image& t, const SampleSource& source, const InverseMap& inv, const Rect& r, SpanOf spanOf) {
    const DrawState& st = drawState();
    std::vector<uint32_t>& buf = scratch(size_t(r.w) * kBand);
    // Pictures drawn upright come here only turned around: their rows' visible pixels narrow them.
    // The map says nothing of what lies outside a picture whose edge pixels repeat there.
    const Occupancy* map = !source.mirror && !source.opaque && !source.pad ? source.image->occupancy.get() : nullptr;
    Span spans[kBand];
    for (int top = r.y; top < r.y + r.h; top += kBand) {
        const int rows = std::min(kBand, r.y + r.h - top);
        for (int i = 0; i < rows; ++i) {
            Span s = spanOf(top + i);
            s.x1 = std::max(s.x1, r.x);
            s.x2 = std::min(s.x2, r.x + r.w);
            spans[i] = s;
            if (s.x1 >= s.x2) continue;
            int64_t u, v;
            inv.at(s.x1, top + i, u, v);
            if (map) {
                const int from = s.x1;
                narrowToVisible(*source.image, *map, u, v, inv.du(), inv.dv(), s.x1, s.x2);
                u += (s.x1 - from) * inv.du(), v += (s.x1 - from) * inv.dv();
                spans[i] = s;
                if (s.x1 >= s.x2) continue;
            }
            uint32_t* out = buf.data() + size_t(i) * r.w + (s.x1 - r.x);
            sampleRow(source, u, v, inv.du(), inv.dv(), out, s.x2 - s.x1);
            if (st.shaded()) shadePixels(out, out, s.x2 - s.x1, st);
        }
        blendSpans(t, buf.data(), r.w, r.x, top, spans, rows);
    }
}

// The target pixels whose centres the bilinear filter reads from the box (bx, by, bw, bh) of a
// turned picture, or from its edge: those around the turned rectangle. Exact, row by row.
Span turnedSpan(const InverseMap& inv, int y, int bx, int by, int bw, int bh, const Rect& r) {
    int64_t u, v;
    inv.at(0, y, u, v);
    // The left neighbour (at half a pixel below the position) must lie in [box - 1, box end - 1].
    int x1 = r.x, x2 = r.x + r.w;
    narrowToRange(u, inv.du(), int64_t(bx - 1) * 65536 + 0x8000, int64_t(bx + bw) * 65536 + 0x8000, x1, x2);
    narrowToRange(v, inv.dv(), int64_t(by - 1) * 65536 + 0x8000, int64_t(by + bh) * 65536 + 0x8000, x1, x2);
    return Span{x1, x2};
}

// The picture rows [y1, y2] that target rows [top, top + rows) of an upright draw read (held at
// the picture's edges), and u, where target column 0 reads.
struct BandRows {
    int y1, y2;
    int64_t u;
};
BandRows bandRows(const Image& image, const InverseMap& inv, int top, int rows) {
    int64_t u, vTop, vBottom;
    inv.at(0, top, u, vTop);
    inv.at(0, top + rows - 1, u, vBottom);
    if (vTop > vBottom) std::swap(vTop, vBottom);
    const int h = image.height;
    return BandRows{int(std::clamp<int64_t>((vTop - 0x8000) >> 16, 0, h - 1)),
                    int(std::clamp<int64_t>(((vBottom - 1) >> 16) + 1, 0, h - 1)), u};
}

// The target columns of rows [top, top + rows) of an upright draw that may change: those whose
// reading (the two neighbouring columns, or the nearest one, held at the picture's edges) meets a
// visible pixel of the picture rows the band reads. Everything read outside them is transparent.
Span uprightColumns(const Image& image, bool mirrored, const InverseMap& inv, int top, int rows, const Rect& r) {
    Span s{r.x, r.x + r.w};
    if (!image.rowSpans) return s;
    const auto [y1, y2, u] = bandRows(image, inv, top, rows);
    const int w = image.width;
    int first = w, end = 0;
    for (int y = y1; y <= y2; ++y) {
        const RowSpan& row = (*image.rowSpans)[size_t(y)];
        if (row.first < row.end) first = std::min<int>(first, row.first), end = std::max<int>(end, row.end);
    }
    if (first >= end) return Span{s.x1, s.x1};
    if (mirrored) std::tie(first, end) = std::make_pair(w - end, w - first);
    const int64_t far = int64_t(1) << 60;
    const int64_t lo = first == 0 ? -far : int64_t(first - 1) * 65536 + 0x8000;
    const int64_t hi = end == w ? far : int64_t(end) * 65536 + 0x8000;
    narrowToRange(u, inv.du(), lo, hi, s.x1, s.x2);
    return s;
}

// The target columns of span `s` (from uprightColumns, the same band) whose reading takes
// transparent pixels only, from the holes every picture row of the band has: Span{0, 0} when they
// are too few to skip.
Span uprightHole(const Image& image, bool mirrored, const InverseMap& inv, int top, int rows, const Span& s) {
    if (!image.rowSpans || s.x1 >= s.x2) return Span{0, 0};
    const auto [y1, y2, u] = bandRows(image, inv, top, rows);
    const int w = image.width;
    int first = 0, end = w;
    for (int y = y1; y <= y2 && first < end; ++y) {
        const RowSpan& row = (*image.rowSpans)[size_t(y)];
        first = std::max<int>(first, row.holeFirst), end = std::min<int>(end, row.holeEnd);
    }
    if (end - first < kShortestRowHole / 2) return Span{0, 0};
    if (mirrored) std::tie(first, end) = std::make_pair(w - end, w - first);
    // Both neighbours a target column reads, x0 and x0 + 1 with x0 the whole part of u - 1/2, lie
    // in [first, end).
    Span hole = s;
    narrowToRange(u, inv.du(), int64_t(first) * 65536 + 0x8000, int64_t(end - 1) * 65536 + 0x8000, hole.x1, hole.x2);
    if (hole.x2 - hole.x1 < kShortestRowHole / 2 || hole.x1 <= s.x1 || hole.x2 >= s.x2) return Span{0, 0};
    return hole;
}

}  // namespace

namespace {

// The target pixels boxReach gives, before they are clipped to the target.
Rect reachOf(const double m[6], int bx, int by, int bw, int bh) {
    double x0 = bx - 1, y0 = by - 1, x1 = bx + bw + 1, y1 = by + bh + 1;
    double xs[4] = {m[0] * x0 + m[1] * y0 + m[2], m[0] * x1 + m[1] * y0 + m[2], m[0] * x0 + m[1] * y1 + m[2],
                    m[0] * x1 + m[1] * y1 + m[2]};
    double ys[4] = {m[3] * x0 + m[4] * y0 + m[5], m[3] * x1 + m[4] * y0 + m[5], m[3] * x0 + m[4] * y1 + m[5],
                    m[3] * x1 + m[4] * y1 + m[5]};
    int left = int(std::floor(clampCoord(*std::min_element(xs, xs + 4)))) - 1;
    int top = int(std::floor(clampCoord(*std::min_element(ys, ys + 4)))) - 1;
    int right = int(std::ceil(clampCoord(*std::max_element(xs, xs + 4)))) + 1;
    int bottom = int(std::ceil(clampCoord(*std::max_element(ys, ys + 4)))) + 1;
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace

bool boxReach(const Image& t, const double m[6], int bx, int by, int bw, int bh, Rect& out) {
    const Rect reach = reachOf(m, bx, by, bw, bh);
    return clipToTarget(t, reach.x, reach.y, reach.w, reach.h, out);
}

bool intersect(Rect& r, const Rect& with) {
    int x1 = std::max(r.x, with.x), y1 = std::max(r.y, with.y);
    int x2 = std::min(r.x + r.w, with.x + with.w), y2 = std::min(r.y + r.h, with.y + with.h);
    if (x1 >= x2 || y1 >= y2) return false;
    r = Rect{x1, y1, x2 - x1, y2 - y1};
    return true;
}

namespace {

// pixman reads the picture (its view `src`, already transformed when it is not only moved) for r,
// an upright picture a band of rows at a time over the columns its visible pixels reach. A band is
// read into a scratch block (pixman reads fastest that way), tinted and blended by the platform's
// own loops; pixman composes directly only pictures read with the nearest filter under the blends
// it has fast paths for, and everything when it is the reference.
void drawWithPixman(Image& t, const Image& image, pixman_image_t* src, const InverseMap& inv, const Rect& r, bool moved,
                    bool upright, bool opaque) {
    const DrawState& st = drawState();
    const bool direct =
        !st.shaded() && (pixmanOnly ? st.blendMode != 3
                                    : (!st.bilinear || moved) &&
                                          (st.blendMode == 0 || st.blendMode == 1 || (moved && st.blendMode != 3)));
    const bool byRows = upright && !opaque && image.rowSpans;
    const int srcX = r.x - inv.ox, srcY = r.y - inv.oy;
    if (direct && !byRows) {
        pixman_image_composite32(pixmanOp(st.blendMode), src, opacityMask(st.opacity()), t.view, srcX, srcY, 0, 0, r.x,
                                 r.y, r.w, r.h);
        return;
    }
    std::vector<uint32_t>& buf = scratch(direct ? 0 : size_t(r.w) * kBand);
    pixman_image_t* band =
        direct ? nullptr : pixman_image_create_bits(PIXMAN_a8r8g8b8, r.w, kBand, buf.data(), r.w * 4);
    if (!direct && !band) return;
    for (int top = r.y; top < r.y + r.h; top += kBand) {
        const int rows = std::min(kBand, r.y + r.h - top);
        const Span s = byRows ? uprightColumns(image, false, inv, top, rows, r) : Span{r.x, r.x + r.w};
        if (s.x1 >= s.x2) continue;
        const int w = s.x2 - s.x1, sx = srcX + (s.x1 - r.x), sy = srcY + (top - r.y);
        if (direct) {
            pixman_image_composite32(pixmanOp(st.blendMode), src, opacityMask(st.opacity()), t.view, sx, sy, 0, 0, s.x1,
                                     top, w, rows);
            continue;
        }
        const uint32_t* pixels = buf.data();
        int stride = r.w;
        if (moved && !opaque) {
            pixels = image.row(sy) + sx;
            stride = image.stride();
        } else {
            pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, band, sx, sy, 0, 0, 0, 0, w, rows);
        }
        if (st.shaded()) {
            for (int row = 0; row < rows; ++row)
                shadePixels(buf.data() + size_t(row) * r.w, pixels + size_t(row) * stride, w, st);
            pixels = buf.data();
            stride = r.w;
        }
        if (pixmanOnly) {
            blendOnto(t, pixels, stride, Rect{s.x1, top, w, rows}, true);
            continue;
        }
        blendOnto(t, pixels, stride, Rect{s.x1, top, w, rows});
    }
    if (band) pixman_image_unref(band);
}

// A picture scaled upright (or turned around) and read with the bilinear filter by the platform's
// own reader, a band of rows at a time over the columns its visible pixels reach, as drawWithPixman
// reads it through pixman; tinted and blended by the same loops.
void drawUpright(Image& t, const Image& image, const InverseMap& inv, const Rect& r, bool mirrored, bool opaque) {
    const DrawState& st = drawState();
    int64_t u, v;
    inv.at(r.x, r.y, u, v);
    UprightReader reader(SampleSource{&image, true, true, mirrored, opaque}, u, inv.du(), r.w);
    std::vector<uint32_t>& buf = scratch(size_t(r.w) * kBand);
    const bool byRows = !opaque && image.rowSpans;
    // Columns [x1, x2) of the band's rows, read and blended.
    auto piece = [&](int top, int rows, int x1, int x2) {
        uint32_t* pixels = buf.data() + (x1 - r.x);
        for (int row = 0; row < rows; ++row) {
            uint32_t* out = pixels + size_t(row) * r.w;
            inv.at(r.x, top + row, u, v);
            reader.read(v, x1 - r.x, x2 - r.x, out);
            if (st.shaded()) shadePixels(out, out, x2 - x1, st);
        }
        blendOnto(t, pixels, r.w, Rect{x1, top, x2 - x1, rows});
    };
    bool split = false;  // the last band was read in two pieces
    for (int top = r.y; top < r.y + r.h; top += kBand) {
        const int rows = std::min(kBand, r.y + r.h - top);
        const Span s = byRows ? uprightColumns(image, mirrored, inv, top, rows, r) : Span{r.x, r.x + r.w};
        if (s.x1 >= s.x2) continue;
        const Span hole = byRows ? uprightHole(image, mirrored, inv, top, rows, s) : Span{0, 0};
        // The reader keeps each picture row mixed across one run of columns: it starts afresh for
        // each piece of a band with a hole, so that no row is mixed across the hole.
        if (split || hole.x1 < hole.x2) reader.forget();
        split = hole.x1 < hole.x2;
        if (!split) {
            piece(top, rows, s.x1, s.x2);
            continue;
        }
        piece(top, rows, s.x1, hole.x1);
        reader.forget();
        piece(top, rows, hole.x2, s.x2);
    }
}

// A picture scaled upright and read with the bilinear filter, drawn from the reading kept for its
// map (made now, over the whole of `whole`, when the map was drawn twice before and this draw shows
// at least half of `whole`): the rows and columns drawWithPixman blends, read from the kept pixels
// instead of by pixman. False when there is no reading to draw from. Kept out of compositeImage:
// inlined there, it made the turned draws' loops a quarter slower.
[[gnu::noinline]] bool drawThroughReading(Image& t, const Image& image, pixman_image_t* src, const InverseMap& inv,
                                          const Rect& r, const Rect& whole) {
    const Rect wanted{r.x - inv.ox, r.y - inv.oy, r.w, r.h};
    const ScaledReading* reading = findScaledReading(image, inv.f, wanted);
    if (!reading) {
        if (size_t(whole.w) * size_t(whole.h) > 2 * size_t(r.w) * size_t(r.h)) return false;
        if (!drawnTwiceBefore(image, inv.f)) return false;
        const Rect area{whole.x - inv.ox, whole.y - inv.oy, whole.w, whole.h};
        Rect inside = wanted;
        if (!intersect(inside, area) || inside.w != wanted.w || inside.h != wanted.h) return false;
        ScaledReading* fresh = keepScaledReading(image, inv.f, area);
        if (!fresh) return false;
        if (UprightReader::used()) {
            int64_t u, v;
            inv.at(whole.x, whole.y, u, v);
            UprightReader reader(SampleSource{&image, true, true, false, false}, u, inv.du(), area.w);
            for (int row = 0; row < area.h; ++row) {
                inv.at(whole.x, whole.y + row, u, v);
                reader.read(v, 0, area.w, fresh->data() + size_t(row) * size_t(area.w));
            }
        } else {
            pixman_image_t* into = pixman_image_create_bits(PIXMAN_a8r8g8b8, area.w, area.h, fresh->data(), area.w * 4);
            if (!into) {
                forgetScaledReadings();
                return false;
            }
            pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, into, area.x, area.y, 0, 0, 0, 0, area.w, area.h);
            pixman_image_unref(into);
        }
        reading = fresh;
    }
    const DrawState& st = drawState();
    const Rect& area = reading->area;
    std::vector<uint32_t>& buf = scratch(st.shaded() ? size_t(r.w) * kBand : 0);
    for (int top = r.y; top < r.y + r.h; top += kBand) {
        const int rows = std::min(kBand, r.y + r.h - top);
        const Span s = image.rowSpans ? uprightColumns(image, false, inv, top, rows, r) : Span{r.x, r.x + r.w};
        if (s.x1 >= s.x2) continue;
        const int w = s.x2 - s.x1;
        const uint32_t* pixels =
            reading->data() + size_t(top - inv.oy - area.y) * size_t(area.w) + size_t(s.x1 - inv.ox - area.x);
        int stride = area.w;
        if (st.shaded()) {
            for (int row = 0; row < rows; ++row)
                shadePixels(buf.data() + size_t(row) * w, pixels + size_t(row) * stride, w, st);
            pixels = buf.data();
            stride = w;
        }
        blendOnto(t, pixels, stride, Rect{s.x1, top, w, rows});
    }
    return true;
}

// A picture moved by whole pixels by (ox, oy), blended row by row over each row's visible pixels.
// An opaque picture drawn in full over what is there is copied.
void drawMoved(Image& t, const Image& image, int ox, int oy, const Rect& r) {
    const DrawState& st = drawState();
    if (image.boxOpaque && !st.shaded() && st.opacity() == 255 && (st.blendMode == 0 || st.blendMode == 1)) {
        for (int y = r.y; y < r.y + r.h; ++y) std::copy_n(image.row(y - oy) + (r.x - ox), r.w, t.row(y) + r.x);
        return;
    }
    const RowBlend blend(t, st);
    std::vector<uint32_t>& buf = scratch(st.shaded() ? size_t(r.w) : 0);
    for (int y = r.y; y < r.y + r.h; ++y) {
        int x1 = r.x, x2 = r.x + r.w;
        const RowSpan* row = image.rowSpans ? &(*image.rowSpans)[size_t(y - oy)] : nullptr;
        if (row) x1 = std::max(x1, row->first + ox), x2 = std::min(x2, row->end + ox);
        if (x1 >= x2) continue;
        // The row's transparent middle is skipped (empty when it has none).
        int holeX1 = x2, holeX2 = x2;
        if (row && row->hasHole()) holeX1 = std::max(row->holeFirst + ox, x1), holeX2 = std::min(row->holeEnd + ox, x2);
        if (holeX1 >= holeX2) holeX1 = holeX2 = x2;
        auto run = [&](int a, int b) {
            if (a >= b) return;
            const uint32_t* src = image.row(y - oy) + (a - ox);
            if (st.shaded()) {
                shadePixels(buf.data(), src, b - a, st);
                src = buf.data();
            }
            blend(t.row(y) + a, src, b - a);
        };
        run(x1, holeX1);
        run(holeX2, x2);
    }
}

}  // namespace

int compositeImage(Image& image, const double mIn[6], bool opaque) {
    Image* t = drawTarget();
    if (!t) return -1;
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(mIn[i])) return -1;
    const DrawState& st = drawState();
    if (st.opacity() == 0 || image.store->standIn) return 0;  // a stand-in draws nothing
    // A draw that honours the alpha changes nothing outside the picture's visible box.
    int bx = 0, by = 0, bw = image.width, bh = image.height;
    if (!opaque) {
        if (image.boxW == 0) return 0;
        bx = image.boxX, by = image.boxY, bw = image.boxW, bh = image.boxH;
    }
    double m[6] = {mIn[0], mIn[1], mIn[2], mIn[3], mIn[4], mIn[5]};
    if (const double k = reducedLayerScale(*t); k != 1.0)
        for (double& v : m) v *= k;
    // An upright picture turned around is read mirrored through the map of its flipped picture,
    // as a flipped copy would be drawn (pixman has no fast path for it; no copy is made).
    const bool mirrored = m[0] < 0 && m[1] == 0 && m[3] == 0;
    if (mirrored) {
        m[2] += m[0] * image.width;
        m[0] = -m[0];
        bx = image.width - bx - bw;
    }
    const bool upright = m[1] == 0 && m[3] == 0;
    // An unscaled upright picture centred on a point lands on whole pixels, so it stays sharp.
    if (upright && std::fabs(m[0]) == 1 && std::fabs(m[4]) == 1) {
        m[2] = std::floor(m[2] + 0.5);
        m[5] = std::floor(m[5] + 0.5);
    }
    double det = m[0] * m[4] - m[1] * m[3];
    if (std::fabs(det) < 1e-9) return 0;

    Rect r{}, whole{};  // whole: the drawn area before it is clipped to the target
    const bool moved = wholePixelMove(m);
    if (moved) {
        if (!clipToTarget(*t, int(m[2]) + bx, int(m[5]) + by, bw, bh, r)) return 0;
    } else {
        // The drawn area: the bounding box of the picture's corners, clipped to the target. An upright
        // picture covers the pixels whose centres it covers, and its edges sample their own edge
        // pixels; a turned one covers every pixel it touches and fades out at its edges.
        double w = image.width, h = image.height;
        double xs[4] = {m[2], m[0] * w + m[2], m[1] * h + m[2], m[0] * w + m[1] * h + m[2]};
        double ys[4] = {m[5], m[3] * w + m[5], m[4] * h + m[5], m[3] * w + m[4] * h + m[5]};
        double shift = upright ? -0.5 : 0.0;
        auto lower = [&](const double* v) {
            double least = clampCoord(*std::min_element(v, v + 4));
            return int(upright ? std::ceil(least + shift) : std::floor(least));
        };
        auto upper = [&](const double* v) { return int(std::ceil(clampCoord(*std::max_element(v, v + 4)) + shift)); };
        int bx1 = lower(xs), by1 = lower(ys), bx2 = upper(xs), by2 = upper(ys);
        if (!clipToTarget(*t, bx1, by1, bx2 - bx1, by2 - by1, r)) return 0;
        Rect visible;
        if (!opaque && (!boxReach(*t, m, bx, by, bw, bh, visible) || !intersect(r, visible))) return 0;
        whole = Rect{bx1, by1, bx2 - bx1, by2 - by1};
        if (!opaque && !intersect(whole, reachOf(m, bx, by, bw, bh))) whole = r;
    }

    noteReducedLayerDraw(*t, r);
    // An upright picture of opaque pixels over the whole target, laid as they are (its edges read
    // their own edge pixels), leaves nothing of what was below.
    const bool opaquePixels =
        opaque || (image.boxOpaque && bx == 0 && by == 0 && bw == image.width && bh == image.height);
    const bool coversTarget = upright && opaquePixels && st.opacity() == 255 && drawStateReplaces(st) && r.x == 0 &&
                              r.y == 0 && r.w == t->width && r.h == t->height;
    // The commonest draw: the platform's own loops, without the inverse map.
    if (moved && !mirrored && !opaque && st.blendMode != 11 && !pixmanOnly) {
        if (writePixels(*t, coversTarget)) drawMoved(*t, image, int(m[2]), int(m[5]), r);
        return 0;
    }
    InverseMap inv;
    if (!inv.make(m, det)) return -1;
    if (!writePixels(*t, coversTarget)) return 0;
    const bool turned = !upright;
    // Upright pictures scaled and read with the bilinear filter have a reader of their own.
    const bool ownUpright = upright && st.bilinear && !moved && !pixmanOnly && UprightReader::used();
    if (mirrored && ownUpright) {
        drawUpright(*t, image, inv, r, true, opaque);
        return 0;
    }
    // Bilinear reading of turned pictures is the platform's own, as is every picture turned around.
    if (mirrored || (turned && st.bilinear && !pixmanOnly)) {
        // Whole-pixel moves read whole pixels, which the nearest filter does fastest.
        SampleSource source{&image, st.bilinear && !moved, upright, mirrored, opaque};
        if (turned) drawSampled(*t, source, inv, r, [&](int y) { return turnedSpan(inv, y, bx, by, bw, bh, r); });
        else
            drawSampled(*t, source, inv, r, [&](int y) {
                return opaque ? Span{r.x, r.x + r.w} : uprightColumns(image, mirrored, inv, y, 1, r);
            });
        return 0;
    }

    pixman_image_t* src = opaque ? image.opaqueView : image.view;
    if (moved) {
        drawWithPixman(*t, image, src, inv, r, true, true, opaque);
        return 0;
    }
    pixman_image_set_transform(src, &inv.f);
    pixman_image_set_filter(src, st.bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(src, upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    const bool keepsReading = upright && !opaque && st.bilinear && !pixmanOnly && !image.store->path.empty();
    if (!keepsReading || !drawThroughReading(*t, image, src, inv, r, whole)) {
        if (ownUpright) drawUpright(*t, image, inv, r, false, opaque);
        else drawWithPixman(*t, image, src, inv, r, false, upright, opaque);
    }
    pixman_image_set_transform(src, nullptr);
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    return 0;
}

}  // namespace plat

int TestDrawPicturesWithPixman(int on) {
    plat::pixmanOnly = on != 0;
    return 0;
}
