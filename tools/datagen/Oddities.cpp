// Foes that are not built like people or animals: the burrower with its crown of petals (Enemy04),
// the walking gas tank (Enemy05), the practice target and the pots (Enemy11), the giant's loose
// parts (Enemy08) and the stage door.
#include <string>

#include "tools/datagen/People.h"
#include "tools/datagen/Rig.h"

namespace {

// The burrower: a round brown body with a crown of yellow petals, eyes and small digging paws.
struct WormPose {
    // sink and lift move the body down and up in units of u, lean shifts it sideways, and tilt is
    // in degrees; bite opens the jaws, with teeth showing above 0.25; petals 0..1 narrows the
    // crown; eyes above 0.5 are open, below -0.5 crossed out, otherwise shut.
    float sink = 0, tilt = 0, bite = 0.1f, lean = 0, petals = 0, lift = 0, eyes = 1;
    bool curled = false, dust = false, praying = false;
};

// Paints back to front: crown, outlined body, belly and highlight, then either the folded petals
// or the mouth, teeth, eyes and paws; the dust goes last, on fig directly at the ground line.
void DrawWorm(Canvas& fig, const WormPose& w, float cx, float ground, float u) {
    Rgba body = Hex(0x8a6a3a), belly = Hex(0xd8b888), crown = Hex(0xf4d840);
    float r = 54 * u;
    Pt B{cx + w.lean * u, ground - r * 0.95f + w.sink * u - w.lift * u};
    Pen pen(fig, B, Rad(w.tilt), false, cx);
    // Curled folds the crown to 0.35; otherwise petals = 1 gives 0.75.
    float spread = w.curled ? 0.35f : 1 - 0.25f * w.petals;
    for (int i = 0; i < 11; ++i) {  // the crown, behind the body
        // At spread 1 the eleven petals fan from -170 to -10 degrees over the top, and a lower
        // spread pulls each toward -90: petal 0 at 0.75 sits at -127.5 - 22.5 = -150 degrees.
        float a = Rad(-170 + 160 * float(i) / 10) * spread + Rad(-90) * (1 - spread);
        Pt base = Add(B, Dir(a), r * 0.85f), tip = Add(B, Dir(a), r * (1.55f + 0.1f * float(i % 2)));
        // Each petal is drawn twice, a dark, slightly wider copy first, which shows as its
        // outline.
        pen.capsule(base, tip, 9 * u + 1.3f, 3 * u + 1.3f, Shade(crown, 0.45f));
        pen.capsule(base, tip, 9 * u, 3 * u, i % 2 ? crown : Shade(crown, 0.9f));
    }
    pen.circle(B, r + 1.5f, kInk);
    pen.circle(B, r, body);
    pen.oval(Add(B, {10 * u, 18 * u}), r * 0.65f, r * 0.5f, 0, belly);
    pen.oval(Add(B, {-14 * u, -22 * u}), r * 0.4f, r * 0.22f, Rad(-20), Shade(body, 1.3f));
    if (w.curled) {  // guarding: the petals folded over the face
        for (int i = 0; i < 5; ++i) {
            float a = Rad(-120 + 30 * float(i));
            pen.capsule(Add(B, Dir(a), r * 0.2f), Add(B, Dir(a + Rad(60)), r * 0.95f), 10 * u, 4 * u, crown);
        }
        // Returning here also skips the dust, so a curled pose never shows it.
        return;
    }
    float open = w.bite * 0.8f;  // the mouth, jaws apart by `bite`
    Pt m = Add(B, {r * 0.75f, r * 0.15f});
    // The upper and lower lip points move apart by 30u * open each, with the lower one 4u further
    // down.
    pen.polyEdged({Add(m, {-8 * u, 0}), Add(m, {34 * u, -30 * u * open}), Add(m, {36 * u, 4 * u}),
                   Add(m, {34 * u, 30 * u * open + 4 * u})},
                  Hex(0x5a1010), kInk, 1.3f);
    for (int i = 0; i < 3 && open > 0.2f; ++i) {
        // Three white teeth point down to 8u above the mouth line, and each base sits higher the
        // further along the jaw it is.
        pen.poly({Add(m, {(6 + 9 * float(i)) * u, -24 * u * open * (0.3f + 0.25f * float(i))}),
                  Add(m, {(10 + 9 * float(i)) * u, -8 * u}),
                  Add(m, {(14 + 9 * float(i)) * u, -24 * u * open * (0.3f + 0.25f * float(i))})},
                 Hex(0xffffff));
    }
    for (int e = 0; e < 2; ++e) {
        Pt eye = Add(B, {r * (0.3f + 0.28f * float(e)), -r * 0.35f});
        if (w.eyes > 0.5f) {
            pen.circle(eye, 8 * u, Hex(0xffffff));
            pen.circle(Add(eye, {2.5f * u, 0}), 4 * u, kInk);
        } else if (w.eyes < -0.5f) {  // crossed out: hurt
            pen.line(Add(eye, {-5 * u, -5 * u}), Add(eye, {5 * u, 5 * u}), 2.5f * u, kInk);
            pen.line(Add(eye, {-5 * u, 5 * u}), Add(eye, {5 * u, -5 * u}), 2.5f * u, kInk);
        } else {
            pen.line(Add(eye, {-6 * u, 0}), Add(eye, {6 * u, 1 * u}), 2.5f * u, kInk);
        }
    }
    for (int i = 0; i < 2; ++i) {  // digging paws
        // Praying puts both paws on one point in front of the belly.
        Pt paw = w.praying ? Add(B, {r * 0.95f, r * 0.35f}) : Add(B, {r * (0.2f + 0.45f * float(i)), r * 0.92f});
        pen.oval(paw, 13 * u, 8 * u, 0, Shade(body, 0.7f));
        for (int k = -1; k <= 1; ++k)
            pen.line(paw, Add(paw, {(10 + 4 * float(k)) * u, 9 * u}), 2.5f * u, Hex(0xf0f0e0));
    }
    if (w.dust) {
        for (int i = 0; i < 7; ++i) {
            float x = float(i - 3) * 24 * u;
            // Seven clods 24u apart are centred on cx, with heights and sizes cycling by i.
            fig.circle(cx + x, ground - (6 + 8 * float(i % 3)) * u, (12 + 5 * float(i % 2)) * u, Hex(0x7a5a30, 0.9f));
        }
        fig.ellipse(cx, ground + 2 * u, r * 1.7f, 12 * u, Hex(0x5a4020));
    }
}

// sheet picks the animation and cell.index picks the frame; the Attack01 and bite tables have nine
// entries, so those sheets need an index of 0..8.
void PaintWorm(Canvas& c, const std::string& sheet, const Cell& cell) {
    WormPose w;
    int i = cell.index;
    if (sheet == "Enemy04_Stand") {  // 0-4 stand (1 appearing, 4 dead), 5 prayer, 6 hurt, 7 thrown up, 8 guard
        // Idle frames bob and flex the crown by index, then the cases below override single
        // frames.
        w.lift = 4 * std::sin(float(i) * 1.3f), w.petals = float(i % 3) * 0.4f, w.bite = 0.1f + 0.05f * float(i % 2);
        if (i == 1) w.dust = true, w.sink = 20;
        if (i == 4) w.tilt = -25, w.eyes = -1, w.petals = 1, w.bite = 0.4f;
        if (i == 5) w.praying = true, w.eyes = 0, w.lift = 30, w.bite = 0;
        if (i == 6) w.tilt = -20, w.eyes = -1, w.bite = 0.6f;
        if (i == 7) w.tilt = -45, w.eyes = -1, w.lift = 40, w.bite = 0.7f;
        if (i == 8) w.curled = true;
    } else if (sheet == "Enemy04_Attack01") {  // the burrow: digging in, under ground, coming up, striking
        const float sink[9] = {20, 55, 90, 115, 130, 90, 45, -10, 0};
        // Dust shows while digging in and while coming up, but not at the deepest frame 4 nor in
        // the strike.
        w.sink = sink[i], w.dust = i <= 3 || i == 5 || i == 6;
        w.tilt = i <= 3 ? 20 : i == 7 ? -15 : 0;
        w.bite = i == 7 ? 0.9f : 0.2f;
        w.lift = i == 7 ? 30 : 0;
    } else {  // the bite: 0 wind-up (also its scripted stop), 1 lunge, 2 jaws open, 3 bite
        const float lean[9] = {-18, 30, 34, 30, 0, 0, 0, 0, 0},
                    bite[9] = {0.2f, 0.5f, 1, 0.05f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
        w.lean = lean[i], w.bite = bite[i], w.tilt = i == 0 ? -12 : i <= 3 ? 12 : 0;
    }
    Canvas fig{int(cell.w), int(cell.h)};
    // u scales the figure with the cell: a 300-pixel cell gives u = 1.2.
    float u = cell.h / 300.f * 1.2f;
    DrawWorm(fig, w, cell.w / 2, cell.h * kFeetLine, u);
    // Rows from 6u below the feet line downward are cleared to transparent, which hides the sunk
    // body; a sink at or below 0, as in Attack01 frame 7, skips this.
    if (w.sink > 0)  // what is under the ground does not show
        for (int y = int(cell.h * kFeetLine + 6 * u); y < fig.height(); ++y)
            for (int x = 0; x < fig.width(); ++x) fig.set(x, y, Rgba{0, 0, 0, 0});
    PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.2f * u, kInk, 1);
}

// The gas tank on legs: an orange cylinder with a white band, a valve nozzle for a mouth, one eye.
struct TankPose {
    // step from -1 to 1 swings the legs opposite ways, bob moves the body down, and lift raises it
    // with the feet hanging; spray and jet scale the gas puffs and the back flame.
    float step = 0, lean = 0, tilt = 0, bob = 0, lift = 0;
    float spray = 0, jet = 0, eyes = 1;
    bool dizzy = false, praying = false;
};

// Legs are drawn first so the hull covers the hips, then the flame, hull, band, valve, nozzle and
// eye, and then the optional arms and spray.
void DrawTank(Canvas& fig, const TankPose& t, float cx, float ground, float u) {
    Rgba body = Hex(0xe07a20), band = Hex(0xf8f0d0), metal = Hex(0x505058);
    Pt B{cx + t.lean * u, ground - 95 * u + t.bob * u - t.lift * u};
    Pen pen(fig, B, Rad(t.tilt), false, cx);
    Pen flat(fig, B, 0, false, cx);
    for (int leg = -1; leg <= 1; leg += 2) {
        float swing = t.step * 18 * float(leg);
        // The hip is mapped through the tilted pen's at(), while the legs use the untilted flat
        // pen, so they follow the leaning body yet reach straight down to the ground.
        Pt hip = pen.at(Add(B, {float(leg) * 24 * u, 52 * u}));
        // When lifted, the feet hang 38u under the hips instead of standing on the ground line.
        Pt foot{hip.x + swing * u, t.lift > 0 ? hip.y + 38 * u : ground};
        Pt knee = Lerp(hip, foot, 0.5f);
        knee.x += 8 * u;
        // The wider ink capsule under the thigh acts as its outline.
        flat.capsule(hip, knee, 10 * u + 1.3f, 9 * u + 1.3f, kInk);
        flat.capsule(hip, knee, 10 * u, 9 * u, Hex(0x3a2a20));
        flat.capsule(knee, foot, 9 * u, 8 * u, Hex(0x3a2a20));
        flat.capsule({foot.x - 6 * u, foot.y - 6 * u}, {foot.x + 16 * u, foot.y - 6 * u}, 7 * u, 6 * u, metal);
    }
    if (t.jet > 0)  // the dash: flame out of the back
        for (int i = 0; i < 5; ++i) {
            // Five flames trail from 58u behind the centre, shrinking with distance and scaled by
            // jet.
            Pt f = Add(B, {(-58 - 20 * float(i)) * u, (10 + 3 * float(i % 2)) * u});
            pen.glow(f, (40 - 5 * float(i)) * u * t.jet, Hex(0xff8020, 0.95f), Blend::Add);
            pen.circle(f, (14 - 2 * float(i)) * u * t.jet, Hex(0xfff0a0, 0.9f));
        }
    std::vector<Pt> hull;
    for (int i = 0; i < 32; ++i) {  // a capsule standing upright
        // A 50u by 60u ellipse whose top and bottom halves are pushed 10u apart gives a hull 100u
        // wide and 140u tall.
        float a = 2 * kPi * float(i) / 32, x = std::cos(a) * 50 * u, y = std::sin(a) * 60 * u;
        y += y > 0 ? 10 * u : -10 * u;
        hull.push_back(Add(B, {x, y}));
    }
    pen.polyEdged(hull, body, kInk, 1.8f);
    pen.oval(Add(B, {-18 * u, -34 * u}), 14 * u, 24 * u, 0, Shade(body, 1.25f));
    pen.poly({Add(B, {-50 * u, 2 * u}), Add(B, {50 * u, 2 * u}), Add(B, {50 * u, 16 * u}), Add(B, {-50 * u, 16 * u})},
             band);
    pen.capsule(Add(B, {0, -70 * u}), Add(B, {0, -84 * u}), 8 * u, 8 * u, metal);  // the valve on top
    pen.line(Add(B, {-12 * u, -86 * u}), Add(B, {12 * u, -86 * u}), 5 * u, Hex(0xc02020));
    Pt nozzle = Add(B, {44 * u, -22 * u});
    pen.capsule(nozzle, Add(nozzle, {34 * u, -6 * u}), 9 * u, 7 * u, metal);
    Pt eye = Add(B, {16 * u, -40 * u});
    // The dizzy spiral replaces the eye whatever eyes holds.
    if (t.dizzy) {
        pen.ring(eye, 7 * u, 2.5f * u, kInk);
        pen.ring(eye, 3 * u, 2 * u, kInk);
    } else if (t.eyes > 0.5f) {
        pen.circle(eye, 10 * u, Hex(0xffffff));
        pen.circle(Add(eye, {3 * u, 0}), 4.5f * u, kInk);
        pen.line(Add(eye, {-10 * u, -14 * u}), Add(eye, {10 * u, -10 * u}), 3 * u, kInk);
    } else {
        pen.line(Add(eye, {-8 * u, 0}), Add(eye, {8 * u, 2 * u}), 3 * u, kInk);
    }
    if (t.praying) {  // two hose arms joined
        for (int s = -1; s <= 1; s += 2)
            pen.capsule(Add(B, {float(s) * 30 * u, 0}), Add(B, {56 * u, -10 * u}), 5 * u, 5 * u, metal);
        pen.circle(Add(B, {58 * u, -10 * u}), 8 * u, Hex(0x707078));
    }
    if (t.spray > 0) {
        Pt mouth = Add(nozzle, {38 * u, -7 * u});
        for (int i = 0; i < 7; ++i) {
            // Puffs drift further out as spray grows and rise 3u per puff, wobbling by a sine.
            Pt puff =
                Add(mouth, {(8 + 10 * float(i)) * u * t.spray, (std::sin(float(i) * 1.7f) * 8 - 3 * float(i)) * u});
            pen.glow(puff, (16 + 6 * float(i)) * u, Hex(0xb0e070, 0.85f));
            pen.circle(puff, (6 + 2.5f * float(i)) * u, Hex(0xd8f0a0, 0.8f));
        }
    }
}

// Stand frames 4-6 give step -1, 0 and 1, with the body raised 3u at full stride; an attack index
// above 4 keeps the default pose.
void PaintTank(Canvas& c, const std::string& sheet, const Cell& cell) {
    TankPose t;
    int i = cell.index;
    if (sheet == "Enemy05_Stand") {  // 0-3 stand (0 appearing), 4-6 walk (4 also dead), 7 thrown up, 8 stunned
        if (i <= 3) t.bob = 3 * std::sin(float(i) * 1.6f);
        else if (i <= 6) t.step = float(i - 5), t.bob = -3 * std::fabs(t.step), t.lean = 4;
        else if (i == 7) t.tilt = -35, t.lift = 35, t.dizzy = true;
        else t.tilt = -15, t.dizzy = true;
    } else {  // 0 swelling before the spray, 1 spraying, 2 backing off (its scripted stop), 3 dashing, 4 prayer
        if (i == 0) t.tilt = -8, t.bob = 4;
        else if (i == 1) t.tilt = 6, t.spray = 1, t.lean = 6;
        else if (i == 2) t.tilt = -14, t.lean = -10, t.step = -0.6f;
        else if (i == 3) t.tilt = 22, t.lean = 10, t.jet = 1, t.step = 0.8f;
        else if (i == 4) t.praying = true, t.eyes = 0;
    }
    Canvas fig{int(cell.w), int(cell.h)};
    float u = cell.h / 300.f * 1.2f;
    DrawTank(fig, t, cell.w / 2, cell.h * kFeetLine, u);
    PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.2f * u, kInk, 1);
}

// Enemy11: 0-2 the target swaying, 3 knocked askew; 4 a pot, 5 the pot broken.
void PaintTarget(Canvas& c, const Cell& cell) {
    Canvas fig{int(cell.w), int(cell.h)};
    float u = cell.h / 300.f * 1.2f, cx = cell.w / 2, ground = cell.h * kFeetLine;
    Pen pen(fig, {cx, ground}, 0, false, cx);
    // Indexes above 5 paste an empty figure.
    if (cell.index == 4 || cell.index == 5) {
        Rgba clay = Hex(0xb8643a), glaze = Hex(0xe8c890);
        if (cell.index == 4) {
            pen.oval({cx, ground - 46 * u}, 46 * u, 46 * u, 0, clay);
            pen.poly({{cx - 22 * u, ground - 104 * u},
                      {cx + 22 * u, ground - 104 * u},
                      {cx + 18 * u, ground - 84 * u},
                      {cx - 18 * u, ground - 84 * u}},
                     Shade(clay, 0.85f));
            pen.line({cx - 26 * u, ground - 104 * u}, {cx + 26 * u, ground - 104 * u}, 7 * u, Shade(clay, 1.15f));
            pen.line({cx - 44 * u, ground - 52 * u}, {cx + 44 * u, ground - 52 * u}, 8 * u, glaze);
            for (int i = -2; i <= 2; ++i) pen.circle({cx + float(i) * 16 * u, ground - 34 * u}, 3 * u, glaze);
            pen.oval({cx - 18 * u, ground - 64 * u}, 8 * u, 14 * u, Rad(-20), Shade(clay, 1.3f));
        } else {
            for (int i = 0; i < 6; ++i) {
                // Six shards 24u apart run from 56u left to 64u right of centre.
                float x = cx + float(i - 2) * 24 * u - 8 * u;
                // The tips lean alternately left and right and rise 18, 27 or 36u by i % 3.
                pen.polyEdged({{x - 14 * u, ground},
                               {x + 13 * u, ground},
                               {x + 4 * u * (i % 2 ? 1.f : -1.f), ground - (18 + 9 * float(i % 3)) * u}},
                              Shade(clay, 0.75f + 0.08f * float(i)), kInk, 1);
            }
            pen.line({cx - 40 * u, ground - 4 * u}, {cx + 40 * u, ground - 4 * u}, 5 * u, glaze);
        }
    } else if (cell.index <= 3) {
        // Frame 3 is knocked to -22 degrees, while frames 0-2 sway within 5 degrees.
        float sway = cell.index == 3 ? -22 : 5 * std::sin(float(cell.index) * 1.9f);
        // This pen takes the post's foot and the sway angle, so every shape of the target goes
        // through the same tilt.
        Pen post(fig, {cx, ground}, Rad(sway), false, cx);
        post.capsule({cx, ground}, {cx, ground - 150 * u}, 6 * u, 6 * u, Hex(0x6a4a2a));
        post.capsule({cx - 45 * u, ground - 120 * u}, {cx + 45 * u, ground - 120 * u}, 7 * u, 7 * u, Hex(0x6a4a2a));
        post.oval({cx, ground - 105 * u}, 30 * u, 50 * u, 0, Hex(0xd8b860));
        for (int i = 0; i < 3; ++i)
            post.line({cx - 26 * u, ground - (90 + 18 * float(i)) * u},
                      {cx + 26 * u, ground - (96 + 18 * float(i)) * u}, 2 * u, Hex(0xa88840));
        post.circle({cx, ground - 160 * u}, 22 * u, Hex(0xe8d080));
        post.ring({cx, ground - 105 * u}, 16 * u, 5 * u, Hex(0xc02020));
        post.circle({cx, ground - 105 * u}, 5 * u, Hex(0xc02020));
        if (cell.index == 3) post.line({cx - 10 * u, ground - 164 * u}, {cx + 10 * u, ground - 156 * u}, 3 * u, kInk);
    }
    PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.2f * u, kInk, 1);
}

// Draws straight onto c at the cell's position, with no separate figure and no outline, using the
// Enemy01 feet line and a 0.94 scale.
void PaintDoor(Canvas& c, const Cell& cell) {
    float u = cell.h / 300.f * 0.94f, cx = cell.x + cell.w / 2, ground = cell.y + cell.h * kEnemy01FeetLine;
    // Frames cycle through closed, half open and open: index 4 gives 4 % 3 / 2 = 0.5.
    float open = float(cell.index % 3) / 2;
    c.rect(cx - 62 * u, ground - 220 * u, cx + 62 * u, ground, Hex(0x2a2430), 10 * u);
    c.rect(cx - 50 * u, ground - 205 * u, cx + 50 * u, ground, Hex(0x5a3a20), 6 * u);
    c.glow(cx, ground - 100 * u, 90 * u * (0.4f + open), Hex(0xfff0a0, 0.8f), Blend::Add);
    // At full open the leaf narrows to 30% of its width and the knob moves 70u left, while the
    // glow behind grows from 0.4 to 1.4 times 90u.
    c.rect(cx - 50 * u, ground - 205 * u, cx - 50 * u + 100 * u * (1 - open * 0.7f), ground, Hex(0x7a5430), 6 * u);
    for (int i = 0; i < 3; ++i)
        c.rect(cx - 42 * u, ground - (190 - 62 * float(i)) * u, cx - 42 * u + 84 * u * (1 - open * 0.7f),
               ground - (140 - 62 * float(i)) * u, Hex(0x6a4828), 4 * u);
    c.circle(cx + 30 * u - 70 * u * open, ground - 100 * u, 6 * u, Hex(0xe0c040));
}

// Enemy08's loose parts: 0 right arm (the far one, darker), 1 left arm, 2 the face plate, 3 the smaller plates.
void PaintGiantPart(Canvas& c, const Cell& cell) {
    float u = cell.h / 300.f * 1.2f, cx = cell.x + cell.w / 2, cy = cell.y + cell.h / 2;
    Rgba metal = Hex(0x5a6070), dark = Hex(0x1a1c24);
    if (cell.index <= 1) {
        // With d = -1 the shoulder sits at cx + 110u and the fist at cx - 90u.
        float d = -1;  // both fists reach to the left, where the giant looks; the right arm is the far one
        if (cell.index == 0) metal = Shade(metal, 0.8f);
        c.capsule({cx - d * 110 * u, cy - 40 * u}, {cx + d * 60 * u, cy + 30 * u}, 42 * u, 32 * u, dark);
        c.capsule({cx - d * 110 * u, cy - 40 * u}, {cx + d * 60 * u, cy + 30 * u}, 38 * u, 28 * u, metal);
        c.capsule({cx - d * 100 * u, cy - 50 * u}, {cx + d * 50 * u, cy + 12 * u}, 10 * u, 8 * u, Shade(metal, 1.3f));
        for (int i = 0; i < 3; ++i)
            c.circle(cx - d * (70 - 40 * float(i)) * u, cy - (25 - 18 * float(i)) * u, 5 * u, Hex(0xe0b030));
        c.circle(cx + d * 90 * u, cy + 45 * u, 48 * u, dark);
        c.circle(cx + d * 90 * u, cy + 45 * u, 44 * u, Shade(metal, 1.15f));
        for (int i = -1; i <= 1; ++i)
            c.line({cx + d * 70 * u, cy + (45 + 16 * float(i)) * u}, {cx + d * 118 * u, cy + (45 + 16 * float(i)) * u},
                   3 * u, dark);
    } else if (cell.index <= 3) {
        bool big = cell.index == 2;
        float w = (big ? 95 : 70) * u, h = (big ? 75 : 55) * u;
        // The dark rectangle, 4 pixels larger on each side, is the plate's outline; that margin
        // does not scale with u.
        c.rect(cx - w - 4, cy - h - 4, cx + w + 4, cy + h + 4, dark, 20 * u);
        c.rect(cx - w, cy - h, cx + w, cy + h, Hex(0x3a3e4a), 20 * u);
        c.rect(cx - w + 10 * u, cy - h + 10 * u, cx + w - 10 * u, cy - h + 26 * u, Shade(Hex(0x3a3e4a), 1.4f), 6 * u);
        // The big face plate has its eye left of centre, and the smaller plates have theirs to the
        // right.
        float ex = cx + (big ? -30 : 30) * u;
        c.glow(ex, cy - 10 * u, 50 * u, Hex(0xff3020, 0.9f), Blend::Add);
        c.circle(ex, cy - 10 * u, 14 * u, Hex(0xffd0a0));
        // Four rivets run along the bottom edge, starting 16u inside the left side and spaced 0.66
        // of (w - 16u) apart.
        for (int i = 0; i < 4; ++i)
            c.circle(cx - w + 16 * u + float(i) * (w - 16 * u) * 0.66f, cy + h - 14 * u, 4 * u, Hex(0xe0b030));
    }
}

}  // namespace

// rfind(prefix, 0) == 0 tests for a prefix; the Enemy11 painter ignores the rest of the sheet
// name, Enemy08_Parts indexes above 3 draw nothing yet still return true, and false tells the
// caller that none of these painters took the sheet.
bool PaintOddityCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    if (sheet.rfind("Enemy04_", 0) == 0) PaintWorm(c, sheet, cell);
    else if (sheet.rfind("Enemy05_", 0) == 0) PaintTank(c, sheet, cell);
    else if (sheet.rfind("Enemy11_", 0) == 0) PaintTarget(c, cell);
    else if (sheet.find("StageDoor") != std::string::npos) PaintDoor(c, cell);
    else if (sheet == "Enemy08_Parts") PaintGiantPart(c, cell);
    else return false;
    return true;
}
