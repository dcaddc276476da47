/*
 * Places and draws the jointed figures. Solve turns a Pose's degrees and a Build's lengths into
 * joint points in a cell; a Pen then draws at those points through the figure's tilt and mirror,
 * and PasteWithOutline lays the finished figure canvas into the sheet with a dark rim. Build
 * lengths are body units multiplied by unit times the build's scale, so one pose fits cells of any
 * size. SpeedLines draws through a Pen, so its lines turn and mirror with the figure.
 */
#include "tools/datagen/Rig.h"

#include <algorithm>

namespace {

// Direction of a limb angle (0 down, +90 forward) as a screen vector.
Pt LimbDir(float radians) { return {std::sin(radians), std::cos(radians)}; }

}  // namespace

// Leg angles are absolute, while arm angles are added to the trunk's lean. With the default Build,
// unit 1 and the default pose, the front foot reaches 40 cos 12° + 40 cos 4° ≈ 79.0 and the back
// foot 40 cos 12° + 40 cos 22° ≈ 76.2. A planted hip therefore sits 79.0 above the ground, so the
// front foot touches it.
Joints Solve(const Pose& p, const Build& b, float cx, float ground, float unit) {
    Joints j;
    float s = unit * b.scale;
    j.s = s;
    float thigh = b.thigh * s, shin = b.shin * s;
    auto reach = [&](float leg, float knee) {  // how far below the hip a foot reaches
        return thigh * std::cos(Rad(leg)) + shin * std::cos(Rad(leg - knee));
    };
    // When the feet are not planted, crouch 1 shortens the legs' height by 45% and lift raises the
    // hip by lift times unit.
    float hipY = ground - (thigh + shin) * (1 - 0.45f * p.crouch) - p.lift * unit;
    // A planted figure sets the hip from the lower foot instead, which overrides crouch and lift.
    if (p.plant) hipY = ground - std::max(reach(p.legF, p.kneeF), reach(p.legB, p.kneeB));
    j.hip = {cx, hipY};
    j.lean = Rad(p.lean);
    j.neck = Add(j.hip, j.up(), b.torso * s);
    float headLean = j.lean + Rad(p.head);
    j.head = Add(j.neck, Pt{std::sin(headLean), -std::cos(headLean)}, (b.headR + b.neck) * s);
    // The negative length moves the shoulder 5 units down the trunk from the neck.
    j.shoulder = Add(j.neck, j.up(), -5 * s);
    auto leg = [&](float a, float knee, Pt& k, Pt& f) {
        k = Add(j.hip, LimbDir(Rad(a)), thigh);
        f = Add(k, LimbDir(Rad(a - knee)), shin);
        // y grows downward, so min keeps a planted foot from dropping below the ground line.
        if (p.plant) f.y = std::min(f.y, ground);
    };
    leg(p.legF, p.kneeF, j.kneeF, j.footF);
    leg(p.legB, p.kneeB, j.kneeB, j.footB);
    auto arm = [&](float a, float elbow, Pt& e, Pt& h) {
        e = Add(j.shoulder, LimbDir(Rad(a) + j.lean), b.upper * s);
        h = Add(e, LimbDir(Rad(a + elbow) + j.lean), b.fore * s);
    };
    arm(p.armF, p.elbowF, j.elbowF, j.handF);
    arm(p.armB, p.elbowB, j.elbowB, j.handB);
    return j;
}

// Rotates the point about the pivot by the tilt, then reflects it across x = mx_. The order
// matters because the mirror line is fixed on screen, not turned with the figure.
Pt Pen::at(Pt p) const {
    float dx = p.x - pivot_.x, dy = p.y - pivot_.y;
    Pt q{pivot_.x + dx * cos_ - dy * sin_, pivot_.y + dx * sin_ + dy * cos_};
    if (mirror_) q.x = 2 * mx_ - q.x;
    return q;
}

float Pen::angle(float a) const {
    float t = a + tilt_;
    // Reflecting across a vertical line maps a direction's angle t to pi − t.
    return mirror_ ? kPi - t : t;
}

void Pen::oval(Pt p, float rx, float ry, float angle, Rgba col) {
    std::vector<Pt> pts;
    float ca = std::cos(angle), sa = std::sin(angle);
    // 28 points around the ellipse are turned by `angle` in figure space, then each goes through
    // at().
    for (int i = 0; i < 28; ++i) {
        float t = 2 * kPi * float(i) / 28, x = std::cos(t) * rx, y = std::sin(t) * ry;
        pts.push_back(at({p.x + x * ca - y * sa, p.y + x * sa + y * ca}));
    }
    c_.polygon(pts, col);
}

void Pen::poly(const std::vector<Pt>& pts, Rgba col) {
    std::vector<Pt> q;
    q.reserve(pts.size());
    for (const Pt& p : pts) q.push_back(at(p));
    c_.polygon(q, col);
}

void Pen::polyEdged(const std::vector<Pt>& pts, Rgba fill, Rgba rim, float edge) {
    if (edge > 0)
        for (size_t i = 0, k = pts.size() - 1; i < pts.size(); k = i++) line(pts[k], pts[i], edge * 2, rim);
    poly(pts, fill);
}

void Pen::arc(Pt centre, float r, float width, float a0, float a1, Rgba col) {
    Pt q = at(centre);
    float b0 = angle(a0), b1 = angle(a1);
    // The radius passes through unchanged because turning and mirroring keep lengths.
    c_.slash(q.x, q.y, r, width, b0, b1, col);
}

void PasteWithOutline(Canvas& sheet, const Canvas& figure, int dx, int dy, float rim, Rgba rimColour, float alpha) {
    int w = figure.width(), h = figure.height(), r = int(std::ceil(rim));
    std::vector<float> a(size_t(w) * h), rows(size_t(w) * h), near(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = figure.get(x, y).a;
    // Where nothing of the figure lies within the rim's square, there is no rim: a square dilation first.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int k = std::max(0, x - r); k <= std::min(w - 1, x + r); ++k) m = std::max(m, a[size_t(y) * w + k]);
            rows[size_t(y) * w + x] = m;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k) m = std::max(m, rows[size_t(k) * w + x]);
            near[size_t(y) * w + x] = m;
        }
    std::vector<float> weight(size_t(2 * r + 1) * (2 * r + 1));
    for (int oy = -r; oy <= r; ++oy)
        for (int ox = -r; ox <= r; ++ox)
            weight[size_t(oy + r) * (2 * r + 1) + (ox + r)] =
                std::clamp(rim + 0.5f - std::sqrt(float(ox * ox + oy * oy)), 0.f, 1.f);
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba f = figure.get(x, y);
            float m = 0;
            // A fully opaque figure pixel hides the rim under it, so the kernel is skipped there
            // too.
            if (near[size_t(y) * w + x] > 0 && f.a < 1)
                for (int oy = -r; oy <= r; ++oy) {
                    int sy = y + oy;
                    if (sy < 0 || sy >= h) continue;
                    for (int ox = -r; ox <= r; ++ox) {
                        int sx = x + ox;
                        if (sx < 0 || sx >= w) continue;
                        m = std::max(m, weight[size_t(oy + r) * (2 * r + 1) + (ox + r)] * a[size_t(sy) * w + sx]);
                    }
                }
            // Pixels with neither rim nor figure are left unset in out.
            if (m <= 0 && f.a <= 0) continue;
            // The rim is laid under the figure in the amount the figure leaves uncovered. The sums
            // add the rim's colour to the figure's in the way of premultiplied compositing, and
            // `alpha` then scales all four channels alike.
            float under = m * rimColour.a * (1 - f.a);
            out.set(x, y,
                    {(f.r + rimColour.r * under) * alpha, (f.g + rimColour.g * under) * alpha,
                     (f.b + rimColour.b * under) * alpha, (f.a + under) * alpha});
        }
    sheet.paste(out, dx, dy);
}

// The six lines are spread evenly from −height/2 to +height/2 about the centre and run backward
// (toward −x). The modulo terms stagger starts and lengths: i = 0 starts 0.35 × length behind with
// length 0.4 × length × amount, while i = 5 starts 0.71 × length behind.
void SpeedLines(Pen& pen, Pt centre, float height, float length, float amount, Rgba col) {
    if (amount <= 0) return;
    for (int i = 0; i < 6; ++i) {
        float y = centre.y + height * (float(i) / 5 - 0.5f);
        float x0 = centre.x - length * (0.35f + 0.12f * float((i * 7) % 4));
        float len = length * (0.4f + 0.25f * float((i * 3) % 3)) * amount;
        pen.line({x0, y}, {x0 - len, y}, 3, WithAlpha(col, col.a * (0.5f + 0.1f * float(i % 3))));
    }
}
