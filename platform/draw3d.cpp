// The 3D backdrop: a perspective camera (60-degree vertical field of view, 4:3, up +Y), linear
// fog on the view depth, and triangles, lines and camera-facing pictures drawn in call order
// into the draw target, clipped at the near and far planes and to the screen. There is no depth
// buffer. The tint applies to the colour first, fog then pulls it toward the fog colour, and
// the blend state composes the result.
#include "platform/internal.h"
#include "platform/platform.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kScreenW = 800, kScreenH = 600;
// Pixels per unit of x / z (and y / z) on the screen: half the height over tan(30 degrees).
const double kFocal = (kScreenH / 2) / std::tan(std::numbers::pi / 6);

struct V3 {
    double x, y, z;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 Normalized(V3 a) {
    double n = std::sqrt(Dot(a, a));
    return n > 1e-12 ? a * (1 / n) : V3{0, 0, 0};
}

struct Space {
    double nearZ = 1, farZ = 1500;
    V3 eye{0, 0, 0};
    V3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};  // the camera's axes in world space
    bool fog = false;
    uint32_t fogRgb = 0;
    double fogStart = 0, fogEnd = 1;
} space;

bool Finite(Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

V3 ToView(Vec3 p) {
    V3 d = V3{p.x, p.y, p.z} - space.eye;
    return {Dot(d, space.right), Dot(d, space.up), Dot(d, space.forward)};
}

// A point on the screen with the reciprocal of its view depth (linear across the screen).
struct ScreenPoint {
    double x, y, invZ;
};
// Far off-screen positions are pulled in to keep the arithmetic finite.
ScreenPoint Project(V3 v) {
    auto bound = [](double c) { return std::clamp(c, -1.0e7, 1.0e7); };
    return {bound(kScreenW / 2 + v.x / v.z * kFocal), bound(kScreenH / 2 - v.y / v.z * kFocal), 1 / v.z};
}

// The fog amount 0..255 at view depth z.
int FogAmount(double z) {
    if (!space.fog) return 0;
    double span = space.fogEnd - space.fogStart;
    double f = span > 0 ? (z - space.fogStart) / span : (z >= space.fogEnd ? 1 : 0);
    if (!(f > 0)) return 0;
    return f >= 1 ? 255 : int(f * 255 + 0.5);
}

// The fog amounts along a row of a filled polygon. An amount holds over a range of 1 / z, checked at
// both ends (the amount never rises as 1 / z grows), so most lookups need no division: each answer
// is the amount FogAmount(1 / invZ) gives.
class FogAlongRow {
public:
    int at(double invZ) {
        if (invZ >= lo_ && invZ <= hi_) return f_;
        f_ = FogAmount(1 / invZ);
        lo_ = hi_ = invZ;
        const double span = space.fogEnd - space.fogStart;
        if (!space.fog || !(span > 0) || !(invZ > 0)) return f_;
        // The depths of this amount: zNear <= z < zFar.
        const double zNear = f_ == 0 ? -HUGE_VAL : space.fogStart + (f_ - 0.5) / 255 * span;
        const double zFar = f_ == 255 ? HUGE_VAL : space.fogStart + (f_ + 0.5) / 255 * span;
        const double lo = std::isfinite(zFar) ? (1 / zFar) * (1 + 1e-9) : DBL_MIN;
        const double hi = zNear > 0 ? (1 / zNear) * (1 - 1e-9) : HUGE_VAL;
        if (lo > 0 && lo < invZ && FogAmount(1 / lo) == f_) lo_ = lo;
        if (hi > invZ && (hi == HUGE_VAL || FogAmount(1 / hi) == f_)) hi_ = hi;
        return f_;
    }

private:
    double lo_ = 1, hi_ = 0;
    int f_ = 0;
};

uint32_t Lerp8(uint32_t a, uint32_t b, int f) { return uint32_t((int(a) * (255 - f) + int(b) * f + 127) / 255); }

// An opaque straight colour pulled toward the fog colour by f (0..255).
uint32_t Fogged(uint32_t rgb, int f) {
    if (f == 0) return rgb;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= Lerp8(rgb >> shift & 255, space.fogRgb >> shift & 255, f) << shift;
    return out;
}

// The colour pulled toward the fog colour for every fog amount, opaque.
struct FogRamp {
    uint32_t colour[256];
    explicit FogRamp(uint32_t rgb) {
        for (int f = 0; f < 256; ++f) colour[f] = 0xFF000000u | Fogged(rgb, f);
    }
};

uint32_t Tinted(uint32_t rgb, const plat::DrawState& st) {
    auto ch = [](uint32_t v, int t) { return (v * uint32_t(t) + 127) / 255; };
    return ch(rgb >> 16 & 255, st.tintR) << 16 | ch(rgb >> 8 & 255, st.tintG) << 8 | ch(rgb & 255, st.tintB);
}

// While alive the draw state's tint is neutral: the 3D code has applied it already.
class TintApplied {
public:
    TintApplied() : st_(plat::drawState()), r_(st_.tintR), g_(st_.tintG), b_(st_.tintB) {
        st_.tintR = st_.tintG = st_.tintB = 255;
    }
    ~TintApplied() { st_.tintR = r_, st_.tintG = g_, st_.tintB = b_; }
    TintApplied(const TintApplied&) = delete;
    TintApplied& operator=(const TintApplied&) = delete;

private:
    plat::DrawState& st_;
    int r_, g_, b_;
};

// Keeps the part of a convex polygon in front of the plane z = limit (keepAbove) or behind it.
std::vector<V3> ClipZ(const std::vector<V3>& in, double limit, bool keepAbove) {
    std::vector<V3> out;
    auto inside = [&](const V3& v) { return keepAbove ? v.z >= limit : v.z <= limit; };
    for (size_t i = 0; i < in.size(); ++i) {
        const V3& a = in[i];
        const V3& b = in[(i + 1) % in.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) out.push_back(a + (b - a) * ((limit - a.z) / (b.z - a.z)));
    }
    return out;
}

std::vector<V3> ClipToDepthRange(std::vector<V3> poly) {
    poly = ClipZ(poly, space.nearZ, true);
    if (!poly.empty()) poly = ClipZ(poly, space.farZ, false);
    return poly;
}

// Composes a run of n pixels of one colour, or of per-pixel colours, starting at (x, y) and
// stepping down (vertical) or right.
void ComposeRun(int x, int y, const uint32_t* pixels, int n, bool vertical) {
    if (vertical) plat::compositePixels(pixels, 1, 1, n, x, y);
    else plat::compositePixels(pixels, n, n, 1, x, y);
}

// Whether the blend state lets an opaque colour simply replace the target's pixels (the tint is
// applied already): then the 3D code writes its pixels straight into the target, as composing
// would have left them.
bool ColourReplacesTarget() {
    const plat::DrawState& st = plat::drawState();
    return (st.blendMode == 0 || (st.blendMode == 1 && st.blendParam == 255)) && !st.tinted();
}

// Fills n pixels of row y from x in an opaque colour (0xAARRGGBB, alpha 255) under the blend state.
void FillRow(int x, int y, int n, uint32_t colour) {
    plat::Image* t = plat::drawTarget();
    if (!t || !ColourReplacesTarget()) {
        plat::compositeFill(x, y, n, 1, colour & 0xFFFFFF);
        return;
    }
    if (y < 0 || y >= t->height) return;
    int from = std::max(x, 0), to = std::min(x + n, t->width);
    if (from < to && plat::writePixels(*t)) std::fill(t->row(y) + from, t->row(y) + to, colour);
}

// Fills a convex screen polygon, one row of pixel centres at a time, with per-pixel fog.
void FillConvex(const std::vector<ScreenPoint>& pts, uint32_t rgb) {
    const FogRamp ramp(rgb);
    // 1 / z is an affine function of the screen position on a plane: invZ = A x + B y + C.
    const ScreenPoint& p0 = pts[0];
    double bestArea = 0, A = 0, B = 0;
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        double ux = pts[i].x - p0.x, uy = pts[i].y - p0.y, uz = pts[i].invZ - p0.invZ;
        double vx = pts[i + 1].x - p0.x, vy = pts[i + 1].y - p0.y, vz = pts[i + 1].invZ - p0.invZ;
        double area = ux * vy - uy * vx;
        if (std::fabs(area) > std::fabs(bestArea)) {
            bestArea = area;
            A = (uz * vy - uy * vz) / area;
            B = (ux * vz - uz * vx) / area;
        }
    }
    if (std::fabs(bestArea) < 1e-9) return;
    double C = p0.invZ - A * p0.x - B * p0.y;

    double ymin = pts[0].y, ymax = pts[0].y;
    for (const ScreenPoint& p : pts) ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    int rowFirst = std::max(0, int(std::ceil(ymin - 0.5)));
    int rowEnd = std::min(int(kScreenH), int(std::ceil(ymax - 0.5)));
    for (int py = rowFirst; py < rowEnd; ++py) {
        double yc = py + 0.5, xl = 1e300, xr = -1e300;
        for (size_t i = 0; i < pts.size(); ++i) {
            const ScreenPoint& a = pts[i];
            const ScreenPoint& b = pts[(i + 1) % pts.size()];
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y)) {
                double x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                xl = std::min(xl, x), xr = std::max(xr, x);
            }
        }
        if (xl > xr) continue;
        int x0 = std::max(0, int(std::ceil(std::max(xl, -1.0) - 0.5)));
        int x1 = std::min(int(kScreenW), int(std::ceil(std::min(xr, kScreenW + 1) - 0.5)));
        if (x0 >= x1) continue;
        auto fogAt = [&](int px) { return FogAmount(1 / (A * (px + 0.5) + B * yc + C)); };
        int f0 = fogAt(x0), f1 = fogAt(x1 - 1);
        if (f0 == f1 && (f0 == 0 || f0 == 255)) {  // depth is monotonic along a row: one colour
            FillRow(x0, py, x1 - x0, ramp.colour[f0]);
            continue;
        }
        // Runs of pixels with the same fog amount, each filled in its colour. The amount only
        // changes one way along a row, so each run's end is found by halving.
        FogAlongRow fog;
        auto fogAtPixel = [&](int px) { return fog.at(A * (px + 0.5) + B * yc + C); };
        for (int runStart = x0; runStart < x1;) {
            const int f = fogAtPixel(runStart);
            int lo = runStart + 1, hi = x1;
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (fogAtPixel(mid) == f) lo = mid + 1;
                else hi = mid;
            }
            FillRow(runStart, py, lo - runStart, ramp.colour[f]);
            runStart = lo;
        }
    }
}

// Keeps the part t0..t1 of the segment a + t (b - a) inside the screen (Liang-Barsky).
bool ClipSegmentToScreen(const ScreenPoint& a, const ScreenPoint& b, double& t0, double& t1) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x, kScreenW - 1e-6 - a.x, a.y, kScreenH - 1e-6 - a.y};
    t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

// A one-pixel line between two view-space points, both ends drawn, with per-pixel fog.
void DrawViewLine(V3 a, V3 b, uint32_t rgb) {
    std::vector<V3> seg = ClipToDepthRange({a, b});
    const FogRamp ramp(rgb);
    if (seg.size() < 2) return;
    ScreenPoint pa = Project(seg[0]), pb = Project(seg[1]);
    double t0, t1;
    if (!ClipSegmentToScreen(pa, pb, t0, t1)) return;
    auto at = [&](double t) {
        return ScreenPoint{pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t, pa.invZ + (pb.invZ - pa.invZ) * t};
    };
    ScreenPoint s = at(t0), e = at(t1);
    int x0 = int(std::floor(s.x)), y0 = int(std::floor(s.y)), x1 = int(std::floor(e.x)), y1 = int(std::floor(e.y));
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    bool vertical = std::abs(y1 - y0) > std::abs(x1 - x0);
    plat::Image* target = plat::drawTarget();
    const bool replace = target && ColourReplacesTarget();
    std::vector<uint32_t> run;
    int runX = 0, runY = 0;
    auto flush = [&] {
        if (!run.empty()) ComposeRun(runX, runY, run.data(), int(run.size()), vertical);
        run.clear();
    };
    for (int i = 0; i <= steps; ++i) {
        double t = steps ? double(i) / steps : 0;
        int x = int(std::lround(x0 + (x1 - x0) * t)), y = int(std::lround(y0 + (y1 - y0) * t));
        uint32_t px = ramp.colour[FogAmount(1 / (s.invZ + (e.invZ - s.invZ) * t))];
        if (replace) {
            if (x >= 0 && x < target->width && y >= 0 && y < target->height && plat::writePixels(*target))
                target->row(y)[x] = px;
            continue;
        }
        bool continues = !run.empty() && (vertical ? x == runX && y == runY + int(run.size())
                                                   : y == runY && x == runX + int(run.size()));
        if (!continues) {
            flush();
            runX = x, runY = y;
        }
        run.push_back(px);
    }
    flush();
}

}  // namespace

int SetCameraDepthRange(float nearZ, float farZ) {
    if (!(nearZ > 0) || !(farZ > nearZ) || !std::isfinite(farZ)) return -1;
    space.nearZ = nearZ;
    space.farZ = farZ;
    return 0;
}

int PlaceCamera(Vec3 eye, Vec3 target) {
    if (!Finite(eye) || !Finite(target)) return -1;
    V3 e{eye.x, eye.y, eye.z};
    V3 forward = Normalized(V3{target.x, target.y, target.z} - e);
    if (Dot(forward, forward) == 0) return -1;
    V3 right = Normalized(Cross(V3{0, 1, 0}, forward));
    if (Dot(right, right) == 0) right = V3{1, 0, 0};  // looking straight up or down
    space.eye = e;
    space.forward = forward;
    space.right = right;
    space.up = Cross(forward, right);
    return 0;
}

int EnableFog(int enabled) {
    space.fog = enabled != 0;
    return 0;
}

int SetFogRgb(int r, int g, int b) {
    space.fogRgb =
        uint32_t(std::clamp(r, 0, 255)) << 16 | uint32_t(std::clamp(g, 0, 255)) << 8 | uint32_t(std::clamp(b, 0, 255));
    return 0;
}

int SetFogDistanceRange(float start, float end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return -1;
    space.fogStart = start;
    space.fogEnd = end;
    return 0;
}

int DrawSpaceTriangle(Vec3 a, Vec3 b, Vec3 c, ColorValue color, int filled) {
    if (!plat::drawTarget() || !Finite(a) || !Finite(b) || !Finite(c)) return -1;
    uint32_t rgb = Tinted(color & 0xFFFFFF, plat::drawState());
    TintApplied tint;
    if (!filled) {
        V3 va = ToView(a), vb = ToView(b), vc = ToView(c);
        DrawViewLine(va, vb, rgb), DrawViewLine(vb, vc, rgb), DrawViewLine(vc, va, rgb);
        return 0;
    }
    std::vector<V3> poly = ClipToDepthRange({ToView(a), ToView(b), ToView(c)});
    if (poly.size() < 3) return 0;
    std::vector<ScreenPoint> pts;
    for (const V3& v : poly) pts.push_back(Project(v));
    FillConvex(pts, rgb);
    return 0;
}

int DrawSpaceLine(Vec3 a, Vec3 b, ColorValue color) {
    if (!plat::drawTarget() || !Finite(a) || !Finite(b)) return -1;
    uint32_t rgb = Tinted(color & 0xFFFFFF, plat::drawState());
    TintApplied tint;
    DrawViewLine(ToView(a), ToView(b), rgb);
    return 0;
}

int DrawCameraFacingImage(Vec3 position, float anchorX, float anchorY, float size, float angle, int image,
                          int transparent, int flip) {
    plat::CostProbe probe(image);
    plat::Image* img = plat::findImage(image);
    if (!img || !plat::drawTarget() || !Finite(position)) return -1;
    V3 v = ToView(position);
    if (v.z < space.nearZ || v.z > space.farZ || !(size > 0) || img->width <= 0 || img->height <= 0) return 0;
    ScreenPoint at = Project(v);
    // Picture pixels to target pixels: mirror, move the anchor to the origin, scale, turn, place.
    double k = size * kFocal / v.z / img->width;
    double cs = std::cos(angle) * k, sn = std::sin(angle) * k;
    double mx = flip ? -1 : 1, ox = flip ? img->width : 0;
    double ax = anchorX * img->width, ay = anchorY * img->height;
    // picture x -> drawn x: mx * px + ox; relative to the anchor: that - ax.
    double m[6] = {cs * mx, -sn, at.x + cs * (ox - ax) + sn * ay, sn * mx, cs, at.y + sn * (ox - ax) - cs * ay};
    // Drawn as a 2D picture is, its pixels pulled toward the fog colour after the tint.
    plat::DrawState& st = plat::drawState();
    st.fog = FogAmount(v.z);
    st.fogRgb = space.fogRgb;
    const int result = plat::compositeImage(*img, m, transparent == 0);
    st.fog = 0;
    return result;
}
