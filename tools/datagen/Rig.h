// The jointed body the character pictures are drawn on: a pose in degrees, the joints it puts in
// a cell, and a pen that draws through the figure's turn (a whole-body tilt) and its mirror.
// Every figure faces right unless mirrored; y grows downward.
#pragma once

#include <cmath>
#include <vector>

#include "core/Angles.h"
#include "tools/datagen/Painting.h"

constexpr float Rad(float degrees) { return degrees * kPi / 180.f; }

// Feet lines, as fractions of a cell's height. The game draws a 300 x 300 cell centred on the
// object's position, so the feet go at the lower edge of its hit box: 150 + the box's down extent.
// The hero and most kinds reach 114 below (Player_Size_Y2); Enemy01 and the stage door, which reads
// Enemy01's keys, reach 66 (Enemy01_Size_Y2).
constexpr float kFeetLine = (150.f + 114.f) / 300.f;
constexpr float kEnemy01FeetLine = (150.f + 66.f) / 300.f;
// The dark rim around every figure.
constexpr Rgba kInk{0.05f, 0.04f, 0.08f, 1};

// One picture's pose. Angles are degrees. Limbs: 0 hangs straight down, 90 points forward, 180 up,
// negative angles point back; an elbow bend turns the forearm further the same way, a knee bend
// folds the shin back. Lean tips the trunk forward. Weapon and arc angles are screen angles:
// 0 forward, 90 straight down, -90 straight up.
struct Pose {
    static constexpr float kFollow = 999;  // the weapon follows the forearm / no arc

    float lean = 4, crouch = 0, lift = 0;  // crouch 0..1 lowers the hip; lift raises the body (pixels of a 300 cell)
    float armF = 25, elbowF = 40, armB = -15, elbowB = 25;
    float legF = 12, kneeF = 8, legB = -12, kneeB = 10;
    float blade = kFollow;                     // the weapon's screen angle
    float sweep0 = kFollow, sweep1 = kFollow;  // the weapon tip's arc of motion, from sweep0 to sweep1
    float head = 0;                            // the head bows forward (+) or looks up (-)
    float tilt = 0;                            // the whole body turns about the hip (+ forward)
    float flutter = 0;                         // cloth blown back: 0 hangs, 1 streams behind
    float speed = 0;                           // speed lines behind the body, 0..1
    float glow = 0;                            // energy held in the hands, 0..1
    float wing = 0;                            // wing beat -1 (down) .. 1 (up)
    float alpha = 1;                           // the figure fades out (warps)
    float eyes = 1;                            // 1 open, 0 shut
    int hand = 0;                              // front hand: 0 holds the weapon, 1 open palm, 2 empty fist
    float bow = -1;                            // an energy bow in the front hand drawn back by 0..1 (-1: none)
    bool plant = true;                         // the lowest foot stands on the ground line
    bool lying = false;                        // flat on the ground (a defeat)
    bool shieldUp = false;                     // the shield is raised in front
    bool armless = false;                      // the front arm is drawn apart (an aimed arm)

    Pose Blade(float a) const {
        Pose p = *this;
        p.blade = a;
        return p;
    }
    Pose Sweep(float a0, float a1) const {
        Pose p = *this;
        p.sweep0 = a0;
        p.sweep1 = a1;
        return p;
    }
    // Off the ground: the feet leave the feet line while the body stays about where the game holds it.
    Pose Air(float liftBy) const {
        Pose p = *this;
        p.plant = false;
        p.lift = liftBy * 0.3f;
        return p;
    }
    Pose Head(float a) const {
        Pose p = *this;
        p.head = a;
        return p;
    }
    Pose Tilt(float a) const {
        Pose p = *this;
        p.tilt = a;
        return p;
    }
    Pose Flutter(float f) const {
        Pose p = *this;
        p.flutter = f;
        return p;
    }
    Pose Speed(float s) const {
        Pose p = *this;
        p.speed = s;
        return p;
    }
    Pose Glow(float g) const {
        Pose p = *this;
        p.glow = g;
        return p;
    }
    Pose Wing(float w) const {
        Pose p = *this;
        p.wing = w;
        return p;
    }
    Pose Fade(float a) const {
        Pose p = *this;
        p.alpha = a;
        return p;
    }
    Pose Eyes(float e) const {
        Pose p = *this;
        p.eyes = e;
        return p;
    }
    Pose Hand(int h) const {
        Pose p = *this;
        p.hand = h;
        return p;
    }
    Pose Lying() const {
        Pose p = *this;
        p.lying = true;
        return p;
    }
    Pose Bow(float b) const {
        Pose p = *this;
        p.bow = b;
        return p;
    }
    Pose ShieldUp() const {
        Pose p = *this;
        p.shieldUp = true;
        return p;
    }
    Pose Armless() const {
        Pose p = *this;
        p.armless = true;
        return p;
    }
};

// lean crouch lift | front arm, elbow | back arm, elbow | front leg, knee | back leg, knee
inline Pose P(float lean, float crouch, float lift, float armF, float elbowF, float armB, float elbowB, float legF,
              float kneeF, float legB, float kneeB) {
    Pose p;
    p.lean = lean, p.crouch = crouch, p.lift = lift;
    p.armF = armF, p.elbowF = elbowF, p.armB = armB, p.elbowB = elbowB;
    p.legF = legF, p.kneeF = kneeF, p.legB = legB, p.kneeB = kneeB;
    return p;
}

// Lengths of a body in pixels of a 300-pixel cell (scaled with the cell).
struct Build {
    float thigh = 40, shin = 40, torso = 56, upper = 30, fore = 28, headR = 17, neck = 4;
    float scale = 1;
};

struct Joints {
    Pt hip, neck, head, shoulder, kneeF, footF, kneeB, footB, elbowF, handF, elbowB, handB;
    float lean = 0, s = 1;                                       // trunk angle (radians) and pixels per body unit
    Pt up() const { return {std::sin(lean), -std::cos(lean)}; }  // along the trunk, toward the head
};

// Places the joints of a pose for a figure whose feet line is `ground` and middle is `cx`.
Joints Solve(const Pose& p, const Build& b, float cx, float ground, float unit);

// The screen angle (radians) of a direction.
inline float AngleOf(Pt d) { return std::atan2(d.y, d.x); }
inline Pt Dir(float screenAngle) { return {std::cos(screenAngle), std::sin(screenAngle)}; }
inline Pt Add(Pt a, Pt b, float k = 1) { return {a.x + b.x * k, a.y + b.y * k}; }
inline Pt Lerp(Pt a, Pt b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline Pt Unit(Pt a, Pt b) {
    float dx = b.x - a.x, dy = b.y - a.y, l = std::sqrt(dx * dx + dy * dy) + 1e-6f;
    return {dx / l, dy / l};
}
inline Pt Perp(Pt d) { return {-d.y, d.x}; }  // a quarter turn clockwise on screen

// Draws shapes in figure space: turned by `tilt` about `pivot`, then mirrored about x = mirrorX.
class Pen {
public:
    Pen(Canvas& c, Pt pivot, float tiltRadians, bool mirror, float mirrorX)
        : c_(c),
          pivot_(pivot),
          cos_(std::cos(tiltRadians)),
          sin_(std::sin(tiltRadians)),
          tilt_(tiltRadians),
          mirror_(mirror),
          mx_(mirrorX) {}
    Canvas& canvas() { return c_; }
    Pt at(Pt p) const;
    float angle(float screenAngle) const;  // a direction's screen angle after the turn and the mirror

    void capsule(Pt a, Pt b, float ra, float rb, Rgba col) { c_.capsule(at(a), at(b), ra, rb, col); }
    void line(Pt a, Pt b, float width, Rgba col) { c_.capsule(at(a), at(b), width / 2, width / 2, col); }
    void circle(Pt p, float r, Rgba col) {
        Pt q = at(p);
        c_.circle(q.x, q.y, r, col);
    }
    void ring(Pt p, float r, float width, Rgba col) {
        Pt q = at(p);
        c_.ring(q.x, q.y, r, width, col);
    }
    void glow(Pt p, float r, Rgba col, Blend b = Blend::Over) {
        Pt q = at(p);
        c_.glow(q.x, q.y, r, col, b);
    }
    // An ellipse whose x axis points along the screen angle `angle` (before the turn and mirror).
    void oval(Pt p, float rx, float ry, float angle, Rgba col);
    void poly(const std::vector<Pt>& pts, Rgba col);
    // A polygon with a dark rim of width `edge` around it.
    void polyEdged(const std::vector<Pt>& pts, Rgba fill, Rgba rim, float edge);
    // The arc a weapon's tip sweeps: from screen angle a0 to a1 (radians) at radius r about centre.
    void arc(Pt centre, float r, float width, float a0, float a1, Rgba col);

private:
    Canvas& c_;
    Pt pivot_;
    float cos_, sin_, tilt_;
    bool mirror_;
    float mx_;
};

// A figure is drawn on a clear canvas the size of its cell and then laid into the sheet at (dx, dy)
// with a dark rim around its whole silhouette; `alpha` fades it.
void PasteWithOutline(Canvas& sheet, const Canvas& figure, int dx, int dy, float rim, Rgba rimColour, float alpha);

// Speed lines streaming back from a body (figure space, before mirroring).
void SpeedLines(Pen& pen, Pt centre, float height, float length, float amount, Rgba col);
