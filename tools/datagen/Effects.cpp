// Effects: glows, slashes, sparks and bursts that grow and fade across the cells of a sheet.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Angles.h"
#include "tools/datagen/Painting.h"
#include "tools/datagen/TextPainter.h"

namespace {

// Ten corners alternate between radius r and r * inner, 36 degrees apart, starting straight up
// (angle -pi/2) and turned by turn radians.
std::vector<Pt> Star(float cx, float cy, float r, float inner, float turn) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        float a = turn + kPi * i / 5 - kPi / 2, rr = i % 2 ? r * inner : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    return pts;
}

// Samples the parametric heart curve 40 times; x reaches ±16 in curve units, so r is half the
// heart's width, and y is negated because canvas y grows downwards.
std::vector<Pt> Heart(float cx, float cy, float r) {
    std::vector<Pt> pts;
    for (int i = 0; i < 40; ++i) {
        float t = 2 * kPi * i / 40;
        float x = 16 * std::pow(std::sin(t), 3.f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({cx + x * r / 16, cy - y * r / 16});
    }
    return pts;
}

// Each spark takes three draws from rng (angle, then inner radius, then outer radius), so adding
// or reordering draws changes every later shape that uses the same rng. A spark runs outward from
// 0.3–0.6 r to 0.8–1.1 r and tapers to 0.3 of its width.
void Sparks(Canvas& c, float cx, float cy, float r, int n, Rgba col, float width, Rng& rng) {
    for (int i = 0; i < n; ++i) {
        float a = rng.uniform(0, 2 * kPi), inner = r * rng.uniform(0.3f, 0.6f), outer = r * rng.uniform(0.8f, 1.1f);
        c.capsule({cx + std::cos(a) * inner, cy + std::sin(a) * inner},
                  {cx + std::cos(a) * outer, cy + std::sin(a) * outer}, width, width * 0.3f, col);
    }
}

// A billowing puff: a soft base and lumps around the middle, lit from above.
void Puff(Canvas& c, float cx, float cy, float r, Rgba light, Rgba dark, Rng& rng) {
    // The base glow is slightly larger than r and uses the half-way colour at alpha 0.6, so the
    // lumps sit on a soft bed.
    c.glow(cx, cy, r * 1.15f, WithAlpha(Mix(light, dark, 0.5f), 0.6f));
    for (int i = 0; i < 8; ++i) {
        float a = rng.uniform(0, 2 * kPi), d = rng.uniform(0.1f, 0.5f) * r, lump = rng.uniform(0.3f, 0.45f) * r;
        float x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        // With y growing downwards, lumps below the centre (sin a > 0) get a mix factor towards
        // dark of up to 1 and lumps above get one down to 0, which lights the puff from above. A
        // small light glow up and to the left of each lump is its highlight.
        c.circle(x, y, lump, WithAlpha(Mix(light, dark, 0.5f + 0.5f * std::sin(a)), 0.85f));
        c.glow(x - lump * 0.3f, y - lump * 0.35f, lump * 0.8f, WithAlpha(light, 0.6f));
    }
}

// A flare of `arms` thin blades from the middle, widest at the centre.
void Flare(Canvas& c, float cx, float cy, float r, int arms, float turn, float width, Rgba col) {
    for (int i = 0; i < arms; ++i) {
        float a = turn + 2 * kPi * i / arms;
        // Each blade is a capsule from the centre out to r, with an end radius one tenth of its
        // start radius.
        c.capsule({cx, cy}, {cx + std::cos(a) * r, cy + std::sin(a) * r}, width, width * 0.1f, col);
    }
}

// Cells that one effect or a few draw in a way of their own; true when the cell was painted here.
// E_MoveWave 1 puff (nose-bleed wave, bomb puffs, beam sparks, heat), 2 force wave, 3 plasma bolt,
// 4 soot, 8 ghost; E_Talvrin_Slash02 8 clip cross; E_Talvrin_Warp 3 landing wave, 4 burst puff,
// 5 explosion flash; E_Stardust 2 door glow, 3 turning rays, 5 heavy flare, 6 laser piece, 7 laser
// spark; E_Soul 0 pickup pillar, 1 orb, 2 soul spark, 3 healing spark, 4 guard flash, 5 saucer core, 6 missile;
// E_Bomb 7 abduction beam, 8 smoke puff.
bool PaintOwnEffectCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    // u is one unit of a cell whose short side is 300 pixels: a 200 x 150 cell has R = 75 and u =
    // 0.5, so 70 * u is 35 pixels.
    const float cx = cell.x + cell.w / 2, cy = cell.y + cell.h / 2, R = std::min(cell.w, cell.h) / 2, u = R / 150;
    const int i = cell.index;
    // This rng is separate from the caller's and has its own seed string, so what Puff draws here
    // does not move the caller's draws.
    Rng rng(sheet + "/own/" + std::to_string(i));
    // Matches the sheet name exactly, unlike the substring tests in PaintEffectCell, and checks
    // the cell index against the list.
    auto is = [&](const char* name, std::initializer_list<int> cells) {
        return sheet == name && std::find(cells.begin(), cells.end(), i) != cells.end();
    };
    if (is("E_MoveWave", {1})) {
        Puff(c, cx, cy, 70 * u, Hex(0xfff0e4), Hex(0xc89878), rng);
        c.glow(cx, cy - 8 * u, 34 * u, Hex(0xffffff, 0.7f));
    } else if (is("E_MoveWave", {2})) {  // a wave of force running right
        c.glow(cx + 10 * u, cy, 120 * u, Hex(0x40c0ff, 0.35f));
        c.slash(cx - 40 * u, cy, 150 * u, 60 * u, -1.05f, 1.05f, Hex(0x70e0ff, 0.9f));
        c.slash(cx - 40 * u, cy, 150 * u, 20 * u, -1.0f, 1.0f, Hex(0xffffff));
    } else if (is("E_MoveWave", {3})) {  // a plasma bolt flying right; drawn multiplied, so deep colours
        c.ellipse(cx - 10 * u, cy, 105 * u, 42 * u, Hex(0xb070ff, 0.7f));
        c.ellipse(cx + 5 * u, cy, 80 * u, 28 * u, Hex(0x7a30e0, 0.95f));
        c.ellipse(cx + 25 * u, cy, 40 * u, 16 * u, Hex(0x4a0cb0));
    } else if (is("E_MoveWave", {4})) {  // soot, drawn multiplied
        for (int k = 0; k < 9; ++k)
            c.glow(cx + rng.uniform(-50, 50) * u, cy + rng.uniform(-45, 45) * u, rng.uniform(55, 85) * u,
                   Hex(0x3a3430, 0.55f));
    } else if (is("E_MoveWave", {8})) {  // the ghost of the fallen hero
        const Rgba body = Hex(0xe8f2ff, 0.85f), edge = Hex(0x9ab8ff, 0.5f);
        c.glow(cx, cy, 120 * u, Hex(0x80a8ff, 0.35f));
        std::vector<Pt> shape;
        for (int k = 0; k <= 16; ++k) {  // the head's dome, then the waving hem
            // With y growing downwards, angles from pi to 2 pi trace the upper half circle, from
            // the left side over the top to the right side.
            float a = kPi + kPi * k / 16;
            shape.push_back({cx + std::cos(a) * 50 * u, cy - 30 * u + std::sin(a) * 50 * u});
        }
        // The hem runs back from right to left in 9 points, alternating deep points (95u, shifted
        // 6u right) with shallow ones (70u), and closes the outline at the dome's left end.
        for (int k = 0; k <= 8; ++k) {
            float x = cx + 50 * u - 100 * u * k / 8;
            shape.push_back({x + (k % 2 ? 0 : 6 * u), cy + (k % 2 ? 70 : 95) * u});
        }
        c.polygon(shape, edge);
        // The body is the same outline shrunk to 86% about (cx, cy) and raised 10u, so the edge
        // colour is left as a rim around it; the rim is thin at the top and widest at the hem.
        for (Pt& p : shape) p = {cx + (p.x - cx) * 0.86f, cy - 10 * u + (p.y - cy) * 0.86f};
        c.polygon(shape, body);
        c.ellipse(cx - 18 * u, cy - 34 * u, 8 * u, 13 * u, Hex(0x203060, 0.9f));
        c.ellipse(cx + 18 * u, cy - 34 * u, 8 * u, 13 * u, Hex(0x203060, 0.9f));
        c.ring(cx, cy - 98 * u, 26 * u, 5 * u, Hex(0xfff0a0, 0.9f));  // a halo
    } else if (is("E_Talvrin_Slash02", {8})) {                        // the clip's cross cut
        c.glow(cx, cy, 110 * u, Hex(0x80e0ff, 0.45f));
        Flare(c, cx, cy, 135 * u, 4, kPi / 4, 16 * u, Hex(0x90e8ff, 0.9f));
        Flare(c, cx, cy, 120 * u, 4, kPi / 4, 6 * u, Hex(0xffffff));
        c.glow(cx, cy, 40 * u, Hex(0xffffff));
    } else if (is("E_Talvrin_Warp", {3})) {  // a landing wave of dust rolling right, low in the cell
        for (int k = 0; k < 7; ++k) {
            // f runs from 0 to 1 over the seven puffs: x goes from cx - 90u to cx + 60u, radius
            // goes from 22u to 48u, and the puffs climb 30u as they move right.
            float f = k / 6.f, x = cx - 90 * u + 150 * u * f, r = (22 + 26 * f) * u;
            c.glow(x, cy + 70 * u - 30 * u * f, r * 1.3f, Hex(0xd8cfc0, 0.55f));
            c.circle(x, cy + 72 * u - 30 * u * f, r * 0.7f, Hex(0xeae2d4, 0.7f));
        }
        c.slash(cx - 20 * u, cy + 80 * u, 95 * u, 14 * u, -1.3f, 0.2f, Hex(0xffffff, 0.9f));
    } else if (is("E_Talvrin_Warp", {4})) {  // a burst of fire and dust
        Puff(c, cx, cy, 72 * u, Hex(0xffd080), Hex(0x8a5a38), rng);
        c.glow(cx, cy, 40 * u, Hex(0xfff4c0, 0.9f));
    } else if (is("E_Talvrin_Warp", {5})) {  // the great flash: white in the middle, soft to the edge
        c.glow(cx, cy, 150 * u, Hex(0xfff0c0));
        c.glow(cx, cy, 110 * u, Hex(0xffffff));
        c.glow(cx, cy, 70 * u, Hex(0xffffff));
    } else if (is("E_Stardust", {2})) {  // the door's steady glow
        for (int k = 0; k < 5; ++k)
            c.ellipse(cx, cy, (58 - 8 * k) * u, (112 - 10 * k) * u, Hex(0xffe8a0, 0.12f + 0.05f * k));
        c.glow(cx, cy, 60 * u, Hex(0xffffff, 0.5f));
    } else if (is("E_Stardust", {3})) {  // turning rays
        Flare(c, cx, cy, 140 * u, 8, 0, 12 * u, Hex(0xffe070, 0.75f));
        Flare(c, cx, cy, 100 * u, 8, kPi / 8, 7 * u, Hex(0xfff4c0, 0.6f));
        c.glow(cx, cy, 55 * u, Hex(0xfff0b0, 0.8f));
    } else if (is("E_Stardust", {5})) {  // a sharp flare, drawn subtracted: it darkens what it covers
        c.glow(cx, cy, 70 * u, Hex(0xffd060, 0.6f));
        Flare(c, cx, cy, 110 * u, 4, 0.3f, 14 * u, Hex(0xffe090));
        Flare(c, cx, cy, 60 * u, 4, 0.3f + kPi / 4, 8 * u, Hex(0xffc040));
    } else if (is("E_Stardust", {6})) {  // a piece of the laser, drawn multiplied
        c.capsule({cx - 70 * u, cy}, {cx + 70 * u, cy}, 30 * u, 30 * u, Hex(0xff7070, 0.5f));
        c.capsule({cx - 60 * u, cy}, {cx + 60 * u, cy}, 15 * u, 15 * u, Hex(0xe01818));
    } else if (is("E_Stardust", {7})) {  // a laser spark, drawn multiplied
        Flare(c, cx, cy, 34 * u, 4, 0, 9 * u, Hex(0xe03010));
        c.circle(cx, cy, 8 * u, Hex(0xc02000));
    } else if (is("E_Soul", {0})) {  // a pillar of light, stretched over the picked-up soul
        // Both capsules span nearly the whole cell height from its top edge, and their end radius
        // is larger than their start radius, so the pillar widens downwards.
        c.capsule({cx, cell.y + 30 * u}, {cx, cell.y + cell.h - 40 * u}, 30 * u, 60 * u, Hex(0x60b0ff, 0.45f));
        c.capsule({cx, cell.y + 20 * u}, {cx, cell.y + cell.h - 40 * u}, 8 * u, 26 * u, Hex(0xe8f6ff, 0.95f));
        c.glow(cx, cell.y + cell.h - 60 * u, 70 * u, Hex(0xc0e8ff, 0.8f));
    } else if (is("E_Soul", {1})) {  // the soul orb
        c.glow(cx, cy, 70 * u, Hex(0x4a90ff, 0.7f));
        c.circle(cx, cy, 30 * u, Hex(0x2050c0));
        c.circle(cx, cy, 26 * u, Hex(0x90d0ff));
        c.glow(cx, cy, 24 * u, Hex(0xffffff));
        c.circle(cx - 9 * u, cy - 10 * u, 6 * u, Hex(0xffffff, 0.9f));
    } else if (is("E_Soul", {2})) {  // a soul spark
        c.glow(cx, cy, 40 * u, Hex(0x60a8ff, 0.8f));
        Flare(c, cx, cy, 36 * u, 4, 0, 6 * u, Hex(0xe0f4ff));
        c.circle(cx, cy, 7 * u, Hex(0xffffff));
    } else if (is("E_Soul", {3})) {  // a healing spark
        c.glow(cx, cy, 50 * u, Hex(0x60ff90, 0.7f));
        c.rect(cx - 28 * u, cy - 8 * u, cx + 28 * u, cy + 8 * u, Hex(0xe8ffe8), 6 * u);
        c.rect(cx - 8 * u, cy - 28 * u, cx + 8 * u, cy + 28 * u, Hex(0xe8ffe8), 6 * u);
    } else if (is("E_Soul", {4})) {  // a guarded blow: a shield ring and a flash
        c.glow(cx, cy, 90 * u, Hex(0x70b8ff, 0.5f));
        c.ring(cx, cy, 70 * u, 10 * u, Hex(0xb8e0ff));
        c.ring(cx, cy, 52 * u, 4 * u, Hex(0xffffff, 0.8f));
        Flare(c, cx, cy, 60 * u, 6, 0.2f, 7 * u, Hex(0xffffff, 0.9f));
    } else if (is("E_Soul", {6})) {  // the saucer's missile, nose to the right (it is turned by its heading)
        // The triangle between cx + 10u and cx + 40u and the tail fins are drawn first, so the
        // dark outline capsule and the lighter body inside it cover their inner parts; the nose
        // cone follows.
        c.polygon({{cx + 40 * u, cy - 22 * u}, {cx + 40 * u, cy + 22 * u}, {cx + 10 * u, cy}}, Hex(0xd03030));
        c.polygon({{cx - 60 * u, cy - 12 * u},
                   {cx - 90 * u, cy - 40 * u},
                   {cx - 90 * u, cy + 40 * u},
                   {cx - 60 * u, cy + 12 * u}},
                  Hex(0x505868));
        c.capsule({cx - 80 * u, cy}, {cx + 60 * u, cy}, 16 * u, 16 * u, Hex(0x1a1c24));
        c.capsule({cx - 80 * u, cy}, {cx + 60 * u, cy}, 13 * u, 13 * u, Hex(0xc8ccd8));
        c.polygon({{cx + 60 * u, cy - 13 * u}, {cx + 90 * u, cy}, {cx + 60 * u, cy + 13 * u}}, Hex(0xd03030));
        // Only this glow passes Blend::Add; every other shape in these painters uses the Over mode
        // set by the caller.
        c.glow(cx - 95 * u, cy, 22 * u, Hex(0xffb040, 0.9f), Blend::Add);
    } else if (is("E_Soul", {5})) {  // the saucer's core, drawn multiplied
        c.polygon(Star(cx, cy, 120 * u, 0.35f, 0), Hex(0x30d070, 0.8f));
        c.polygon(Star(cx, cy, 70 * u, 0.45f, kPi / 5), Hex(0x108040));
    } else if (is("E_Bomb", {7})) {  // the abduction beam: a cone of light widening downwards
        for (int k = 0; k < 4; ++k) {
            // Four trapezoids run from the cell's top edge to its bottom, each wider than the
            // last; at alpha 0.16 each, the overlap makes the centre of the cone strongest.
            float top = (24 + 6 * k) * u, bottom = (110 + 12 * k) * u;
            c.polygon({{cx - top, cell.y},
                       {cx + top, cell.y},
                       {cx + bottom, cell.y + cell.h},
                       {cx - bottom, cell.y + cell.h}},
                      Hex(0xa0ffd8, 0.16f));
        }
        for (int k = 1; k < 6; ++k) {
            // Five rungs sit at sixths of the height, with half width growing from 45u at k = 1 to
            // 105u at k = 5.
            float y = cell.y + cell.h * k / 6, half = (30 + 90 * float(k) / 6) * u;
            c.line({cx - half, y}, {cx + half, y}, 3 * u, Hex(0xe0fff0, 0.5f));
        }
    } else if (is("E_Bomb", {8})) {  // a puff of smoke
        Puff(c, cx, cy, 75 * u, Hex(0xf0e8e0), Hex(0x8c8278), rng);
    } else {
        // Returning false lets the caller try the other special cells and then the generic
        // painting.
        return false;
    }
    return true;
}

// The cells of the skill, boss and event effects that show a thing of their own (defined below).
bool PaintSkillBossEventCell(Canvas& c, const std::string& sheet, const Cell& cell);

}  // namespace

void PaintEffectCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    // t is the cell's position in its sheet, from 0 to 1; a one-cell sheet takes t = 0, and in a
    // 9-cell sheet cell 4 has t = 0.5.
    float t = cell.count > 1 ? float(cell.index) / float(cell.count - 1) : 0;
    // fade goes from 1 at the first cell to 0.15 at the last and falls slowly at first: t = 0.5
    // gives 1 - 0.33 * 0.85 ≈ 0.72.
    float fade = 1 - std::pow(t, 1.6f) * 0.85f;
    float cx = cell.x + cell.w / 2, cy = cell.y + cell.h / 2, R = std::min(cell.w, cell.h) / 2, u = R / 150;
    Rng rng(sheet + std::to_string(cell.index));
    auto has = [&](const char* s) { return sheet.find(s) != std::string::npos; };
    // The blend is set before any shape is drawn, so a mode left by an earlier cell does not carry
    // over.
    c.setBlend(Blend::Over);
    // Special cells win. Only when neither painter claims the cell does the generic painting below
    // run, chosen by substrings of the sheet name in this order, so a name that matches two tests
    // takes the first branch.
    if (PaintOwnEffectCell(c, sheet, cell) || PaintSkillBossEventCell(c, sheet, cell)) return;
    if (has("Slash") || has("Saber")) {
        bool critical = has("Critical"), saber = has("Saber"), second = has("Slash02");
        // Colour priority is saber, then critical, then the second slash, then the default.
        Rgba core = saber ? Hex(0xff4050) : critical ? Hex(0xffd040) : second ? Hex(0xd0e8ff) : Hex(0x80e8ff);
        // The second slash starts at 0.9 pi and sweeps the other way. The sweep grows from 0.3 pi
        // at t = 0 to 1.2 pi from t = 0.5 on; for example, it is 0.75 pi at t = 0.25.
        float a0 = second ? 0.9f * kPi : -0.8f * kPi,
              sweep = (second ? -1.f : 1.f) * kPi * (0.3f + 0.9f * std::min(1.f, t * 2));
        // Each saber cell is turned 0.7 radians more than the one before it.
        float rot = saber ? cell.index * 0.7f : 0;
        c.glow(cx, cy, R * (0.6f + 0.3f * t), WithAlpha(core, 0.25f * fade));
        // Draws a wide coloured band and a narrow white core on the same arc; both narrow with
        // fade but keep at least 6u and 2u.
        c.slash(cx, cy, R * 0.72f, 46 * u * fade + 6 * u, a0 + rot, a0 + rot + sweep, WithAlpha(core, 0.85f * fade));
        c.slash(cx, cy, R * 0.72f, 16 * u * fade + 2 * u, a0 + rot, a0 + rot + sweep, WithAlpha(Hex(0xffffff), fade));
        if (critical) Sparks(c, cx, cy, R * (0.5f + 0.5f * t), 14, WithAlpha(Hex(0xfff0a0), fade), 5 * u, rng);
    } else if (has("Warp")) {
        Rgba col = Hex(0xa070ff);
        // Cell 6 of a warp sheet is a horizontal streak, inset 10 pixels from the cell's sides
        // rather than by a multiple of u.
        if (cell.index == 6) {
            c.line({cell.x + 10, cy}, {cell.x + cell.w - 10, cy}, 8 * u, WithAlpha(col, 0.8f));
            c.line({cell.x + 10, cy}, {cell.x + cell.w - 10, cy}, 3 * u, Hex(0xffffff, 0.9f));
            return;
        }
        c.glow(cx, cy, R * (0.4f + 0.6f * t), WithAlpha(col, 0.7f * fade));
        // The ring spreads from 0.2 R to 0.9 R while it thins, keeping a thickness of at least 2
        // pixels.
        c.ring(cx, cy, R * (0.2f + 0.7f * t), 10 * u * fade + 2, WithAlpha(Hex(0xe0d0ff), fade));
        c.rect(cx - 12 * u * fade, cell.y + 10, cx + 12 * u * fade, cell.y + cell.h - 10,
               WithAlpha(Hex(0xffffff), 0.6f * fade), 10 * u);
    } else if (has("Smoke") || has("MoveWave")) {
        bool wave = has("MoveWave");
        // Seven blobs, with two rng draws each. Wave sheets lay flat ellipses along the ground at
        // cy + 0.5 R that widen with t; smoke sheets draw glows that have risen 0.4 R by the last
        // cell.
        for (int i = 0; i < 7; ++i) {
            float ox = rng.uniform(-0.5f, 0.5f) * R * (0.5f + t),
                  oy = rng.uniform(-0.3f, 0.3f) * R * (wave ? 0.3f : 0.8f);
            if (wave)
                c.ellipse(cx + ox, cy + R * 0.5f + oy, R * (0.2f + 0.5f * t), R * (0.08f + 0.1f * t),
                          Hex(0xc8b8a0, 0.5f * fade));
            else c.glow(cx + ox, cy + oy - t * R * 0.4f, R * (0.25f + 0.45f * t), Hex(0xb0b0b8, 0.8f * fade));
        }
    } else if (has("Bomb") || has("Murvex3")) {
        bool dark = has("Murvex3");
        Rgba hot = dark ? Hex(0xc060ff) : Hex(0xffb030), core = dark ? Hex(0xffe0ff) : Hex(0xfff4c0);
        // The square root makes the burst grow fast at first: t = 0.25 already gives 0.675 R.
        c.glow(cx, cy, R * (0.35f + 0.65f * std::sqrt(t)), WithAlpha(hot, fade));
        // The inner glow's alpha is fade * (1 - t), so it is gone by the last cell; the ring thins
        // to 1 pixel in the same way.
        c.glow(cx, cy, R * (0.25f + 0.3f * t), WithAlpha(core, fade * (1 - t)));
        c.ring(cx, cy, R * (0.2f + 0.75f * t), 12 * u * (1 - t) + 1, WithAlpha(Mix(hot, core, 0.5f), fade * 0.8f));
        Sparks(c, cx, cy, R * (0.4f + 0.6f * t), 10, WithAlpha(core, fade), 4 * u, rng);
    } else if (has("Stardust")) {
        for (int i = 0; i < 6; ++i) {
            float ox = rng.uniform(-0.7f, 0.7f) * R, oy = rng.uniform(-0.7f, 0.7f) * R,
                  s = rng.uniform(12, 34) * u * (0.4f + 0.6f * fade);
            c.glow(cx + ox, cy + oy, s * 1.8f, Hex(0xfff0a0, 0.5f * fade));
            // Each star turns with t and is offset by its own index, so neighbouring stars are not
            // aligned.
            c.polygon(Star(cx + ox, cy + oy, s, 0.45f, t * 2 + i), Hex(0xffffd0, fade));
        }
    } else if (has("Soul")) {
        // Two full pulses over the sheet: sin(4 pi t) runs 0, 1, 0, -1, 0 as t goes from 0 to 0.5.
        float pulse = 0.8f + 0.2f * std::sin(t * 2 * kPi * 2);
        c.glow(cx, cy, R * 0.9f * pulse, Hex(0x60a0ff, 0.8f));
        c.glow(cx, cy, R * 0.45f * pulse, Hex(0xe0f0ff, 1.f));
        c.ring(cx, cy, R * (0.3f + 0.5f * t), 4 * u, Hex(0xa0d0ff, 0.6f * (1 - t)));
    } else if (has("UFOBlast")) {
        // Thickness follows the cell index, not t: cell 0 is 0.2 of the cell height and cell 2 is
        // 0.6. Rounding each rect by half its height gives the beam round ends.
        float thick = cell.h * (0.2f + 0.2f * cell.index);
        c.glow(cell.x + 80, cy, thick, Hex(0x80ffb0, 0.9f));
        c.rect(cell.x + 40, cy - thick / 2, cell.x + cell.w, cy + thick / 2, Hex(0x60ff90, 0.55f), thick / 2);
        c.rect(cell.x + 40, cy - thick / 5, cell.x + cell.w, cy + thick / 5, Hex(0xf0fff0, 0.95f), thick / 5);
    } else if (has("Capture")) {
        for (int i = 0; i < 3; ++i)
            c.ring(cx, cy, R * (0.9f - 0.6f * t) * (1 - 0.25f * i), 6 * u, Hex(0xd060ff, (0.9f - 0.25f * i) * fade));
        c.glow(cx, cy, R * 0.5f * (0.3f + t), Hex(0xf0b0ff, 0.8f));
        Sparks(c, cx, cy, R * (0.9f - 0.5f * t), 8, Hex(0xffffff, 0.8f), 3 * u, rng);
    } else if (has("Attack15") || has("SkyBattle")) {
        bool sky = has("SkyBattle");
        Rgba col = sky ? Hex(0x70d0ff) : Hex(0xffe060);
        // Every third cell, starting with cell 2, shows a streak instead of a star.
        if (cell.index % 3 == 2) {
            c.capsule({cx - R * 0.8f, cy}, {cx + R * 0.8f, cy}, 14 * u, 4 * u, WithAlpha(col, 0.9f));
            c.capsule({cx - R * 0.6f, cy}, {cx + R * 0.8f, cy}, 5 * u, 2 * u, Hex(0xffffff));
        } else {
            c.glow(cx, cy, R * (0.4f + 0.3f * t), WithAlpha(col, fade));
            c.polygon(Star(cx, cy, R * (0.5f + 0.2f * t), 0.3f, t), WithAlpha(Hex(0xffffff), 0.9f * fade));
        }
    } else if (has("Heart")) {
        // The heart rises 0.6 R over the sheet while it grows; the small light heart up and to the
        // left is its highlight.
        float rise = t * R * 0.6f;
        c.glow(cx, cy - rise, R * 0.7f, Hex(0xff80b0, 0.4f * fade));
        c.polygon(Heart(cx, cy - rise, R * (0.35f + 0.15f * t)), Hex(0xff5090, fade));
        c.polygon(Heart(cx - R * 0.08f, cy - rise - R * 0.08f, R * 0.1f), Hex(0xffd0e0, fade));
    } else if (has("Company")) {
        c.glow(cx, cy, R * (0.5f + 0.4f * t), Hex(0xffd060, 0.6f * fade));
        c.ring(cx, cy, R * 0.55f, 10 * u, Hex(0xe0a020, fade));
        Text().draw(c, cx, cy, "B", int(90 * u), Hex(0xfff0c0, fade), Align::Center, Hex(0x603000, fade), 2);
    } else {
        // A sheet that matches none of the names gets a plain white glow that grows with t.
        c.glow(cx, cy, R * (0.4f + 0.6f * t), Hex(0xffffff, 0.8f * fade));
    }
}

// Paints a whole picture rather than a cell, and the sheet name is not used. R is half the width,
// so on a canvas that is not square the circle fits the width.
void PaintEffectPicture(Canvas& c, const std::string&) {  // E_Murvex: a dark magic circle
    float w = float(c.width()), cx = w / 2, cy = float(c.height()) / 2, R = w / 2;
    c.glow(cx, cy, R, Hex(0x8030c0, 0.8f));
    c.ring(cx, cy, R * 0.8f, R * 0.04f, Hex(0xe0a0ff));
    c.ring(cx, cy, R * 0.6f, R * 0.02f, Hex(0xe0a0ff));
    c.polygon(Star(cx, cy, R * 0.78f, 0.38f, 0), Hex(0x40106a, 0.8f));
    c.glow(cx, cy, R * 0.3f, Hex(0xffe0ff));
}

namespace {

// A winged figure in a robe standing at (cx, cy), s = 1 for one 200 pixels tall.
void WingedFigure(Canvas& c, float cx, float cy, float s, Rgba body, Rgba wing, Rgba halo) {
    // Both wings come from one outline mirrored by side, each with three darker feather lines.
    // They are drawn before the robe and head so the body covers their roots.
    for (float side : {-1.f, 1.f}) {
        c.polygon({{cx + side * 12 * s, cy - 50 * s},
                   {cx + side * 95 * s, cy - 95 * s},
                   {cx + side * 85 * s, cy - 40 * s},
                   {cx + side * 70 * s, cy + 5 * s},
                   {cx + side * 18 * s, cy - 10 * s}},
                  wing);
        for (int f = 0; f < 3; ++f)
            c.line({cx + side * (30 + 18 * f) * s, cy - (60 + 8 * f) * s}, {cx + side * (40 + 16 * f) * s, cy - 5 * s},
                   3 * s, Shade(wing, 0.8f));
    }
    c.polygon({{cx - 16 * s, cy - 60 * s},
               {cx + 16 * s, cy - 60 * s},
               {cx + 40 * s, cy + 95 * s},
               {cx - 40 * s, cy + 95 * s}},
              body);
    // The head sits above the robe, and the halo sits 30 s higher still.
    c.circle(cx, cy - 78 * s, 18 * s, body);
    c.ring(cx, cy - 108 * s, 16 * s, 4 * s, halo);
}

bool PaintSkillBossEventCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    float cx = cell.x + cell.w / 2, cy = cell.y + cell.h / 2, R = std::min(cell.w, cell.h) / 2, u = R / 150;
    // The seed string has no slash before the index, unlike the one in PaintOwnEffectCell.
    Rng rng(sheet + "/own" + std::to_string(cell.index));
    auto is = [&](const char* name, int index) { return sheet == name && cell.index == index; };
    c.setBlend(Blend::Over);
    // Two thick lines from above-left and below-left meet at cx + 50u, forming a chevron that
    // points right, each with a white core.
    if (is("E_Talvrin_Warp", 7) || is("E_Talvrin_Warp", 8)) {  // a sign pointing along its line; 8 lit
        bool lit = cell.index == 8;
        Rgba col = lit ? Hex(0xfff4a0) : Hex(0xa070ff);
        c.glow(cx, cy, R * (lit ? 0.8f : 0.5f), WithAlpha(col, lit ? 0.7f : 0.4f));
        for (float side : {-1.f, 1.f}) {
            c.line({cx - 40 * u, cy + side * 70 * u}, {cx + 50 * u, cy}, 34 * u, WithAlpha(col, 0.95f));
            c.line({cx - 40 * u, cy + side * 70 * u}, {cx + 50 * u, cy}, 12 * u, Hex(0xffffff));
        }
    } else if (is("E_Capture", 4) || is("E_Capture", 5)) {  // the arriving figure: 5 in shadow, 4 in light
        bool lit = cell.index == 4;
        if (lit) c.glow(cx, cy, R, Hex(0xfff0c0, 0.6f));
        // Only the colours differ between the lit and shaded cells; the figure is scaled by 1.2 u.
        WingedFigure(c, cx, cy, 1.2f * u, lit ? Hex(0xfff8e8) : Hex(0x302838), lit ? Hex(0xffffff) : Hex(0x585068),
                     lit ? Hex(0xffd850) : Hex(0x807050));
    } else if (is("E_Capture", 7)) {  // the heat flash
        c.glow(cx, cy, R, Hex(0xff6020, 0.8f));
        c.glow(cx, cy, R * 0.6f, Hex(0xffb040, 0.9f));
        c.glow(cx, cy, R * 0.3f, Hex(0xfff8c0));
        c.ring(cx, cy, R * 0.75f, 6 * u, Hex(0xffe080, 0.6f));
    } else if (is("E_Capture", 8)) {  // the warning over a gas bag about to burst
        c.glow(cx, cy, R * 0.9f, Hex(0xff3020, 0.35f));
        // The warning triangle sits 95u above the centre: a dark triangle, a smaller yellow one
        // inside it, then a bar and a dot.
        float ty = cy - 95 * u;
        c.polygon({{cx, ty - 45 * u}, {cx + 50 * u, ty + 40 * u}, {cx - 50 * u, ty + 40 * u}}, Hex(0x201000));
        c.polygon({{cx, ty - 33 * u}, {cx + 40 * u, ty + 33 * u}, {cx - 40 * u, ty + 33 * u}}, Hex(0xffd020));
        c.rect(cx - 5 * u, ty - 12 * u, cx + 5 * u, ty + 14 * u, Hex(0x201000), 4 * u);
        c.circle(cx, ty + 24 * u, 5 * u, Hex(0x201000));
    } else if (is("E_Murvex3", 6)) {  // the extra life
        c.glow(cx, cy, R * 0.95f, Hex(0x60ff90, 0.5f));
        c.rect(cx - 120 * u, cy - 60 * u, cx + 120 * u, cy + 60 * u, Hex(0x106030), 40 * u);
        c.rectFrame(cx - 120 * u, cy - 60 * u, cx + 120 * u, cy + 60 * u, 8 * u, Hex(0xb0ffc0), 40 * u);
        Text().draw(c, cx, cy, "1UP", int(96 * u), Hex(0xffffff), Align::Center, Hex(0x003010), 3);
    } else if (is("E_Murvex3", 8)) {  // a small falling figure, drawn five times its size
        c.glow(cx, cy, 50 * u, Hex(0xfff0d0, 0.6f));
        WingedFigure(c, cx, cy, 0.25f * u, Hex(0xf0e8ff), Hex(0xffffff), Hex(0xffd850));
    } else if (is("E_SkyBattle", 3) || is("E_SkyBattle", 4)) {  // a cursed star: dark, it darkens what it covers
        c.glow(cx, cy, R * 0.7f, Hex(0x300840, 0.7f));
        // Cell 3 uses deeper points (0.4) than cell 4 (0.3), and both stars turn by 0.3 radians
        // per index.
        c.polygon(Star(cx, cy, R * 0.55f, cell.index == 3 ? 0.4f : 0.3f, cell.index * 0.3f), Hex(0x4a1060));
        c.polygon(Star(cx, cy, R * 0.3f, 0.4f, cell.index * 0.3f), Hex(0x10000c));
        c.ring(cx, cy, R * 0.2f, 4 * u, Hex(0xc040ff, 0.9f));
    } else if (is("E_SkyBattle", 5)) {  // a blessing light from above
        c.glow(cx, cy, R, Hex(0xffe080, 0.5f));
        c.capsule({cx, cell.y + 6}, {cx, cy}, 10 * u, 26 * u, Hex(0xfff0b0, 0.7f));
        c.line({cx - 80 * u, cy}, {cx + 80 * u, cy}, 8 * u, Hex(0xfff4c0, 0.9f));
        c.line({cx, cy - 100 * u}, {cx, cy + 100 * u}, 8 * u, Hex(0xfff4c0, 0.9f));
        c.glow(cx, cy, R * 0.35f, Hex(0xffffff));
    } else if (is("E_SkyBattle", 7)) {  // a shield bubble, see-through
        c.glow(cx, cy, R * 0.95f, Hex(0x60d0ff, 0.25f));
        c.ring(cx, cy, R * 0.88f, 8 * u, Hex(0x90e8ff, 0.8f));
        c.slash(cx, cy, R * 0.7f, 12 * u, -2.6f, -1.6f, Hex(0xffffff, 0.7f));
    } else if (is("E_SkyBattle", 8)) {  // the cracks of the shield bubble
        for (int i = 0; i < 7; ++i) {
            // Seven cracks, each starting 0.1 to 0.3 R from the centre and made of four segments
            // of 0.18 R. The heading wanders up to 0.5 radians per step, and each crack takes two
            // draws plus one per segment.
            float a = rng.uniform(0, 2 * kPi), r = R * rng.uniform(0.1f, 0.3f);
            Pt p{cx + std::cos(a) * r, cy + std::sin(a) * r};
            for (int k = 0; k < 4; ++k) {
                a += rng.uniform(-0.5f, 0.5f);
                Pt q{p.x + std::cos(a) * R * 0.18f, p.y + std::sin(a) * R * 0.18f};
                c.line(p, q, 5 * u, Hex(0xffffff, 0.95f));
                p = q;
            }
        }
        c.ring(cx, cy, R * 0.88f, 3 * u, Hex(0xffffff, 0.6f));
    } else if (is("E_Heart", 5)) {  // a spark of gathering energy
        c.glow(cx, cy, 70 * u, Hex(0x80ff60, 0.6f));
        c.glow(cx, cy, 30 * u, Hex(0xf0ffb0));
        c.polygon(Star(cx, cy, 40 * u, 0.2f, 0), Hex(0xffffff, 0.9f));
    } else if (is("E_Heart", 8)) {  // a small bottle of medicine
        c.glow(cx, cy, 80 * u, Hex(0xff90c0, 0.35f));
        // The bottle is built back to front: glass, then pink liquid in its lower part, neck and
        // cork, then a white heart on the liquid.
        c.rect(cx - 32 * u, cy - 20 * u, cx + 32 * u, cy + 55 * u, Hex(0xd8f0ff, 0.9f), 16 * u);
        c.rect(cx - 27 * u, cy + 5 * u, cx + 27 * u, cy + 50 * u, Hex(0xff4a90), 12 * u);
        c.rect(cx - 12 * u, cy - 48 * u, cx + 12 * u, cy - 16 * u, Hex(0xd8f0ff, 0.9f), 4 * u);
        c.rect(cx - 14 * u, cy - 60 * u, cx + 14 * u, cy - 44 * u, Hex(0x9a6a3a), 4 * u);
        c.polygon(Heart(cx, cy + 26 * u, 14 * u), Hex(0xffffff));
    } else if (is("C_Talvrin_Attack15", 6)) {  // the watching eye: dark, it darkens what it covers
        float ey = cy - 30 * u;
        auto almond = [&](float w, float h) {
            std::vector<Pt> pts;
            for (int i = 0; i < 40; ++i) {
                // Points 0–19 trace the upper lid from right to left and points 20–39 the lower
                // lid from left to right. t stops one step short of pi, and the 1.5 power sharpens
                // the corners.
                float t = kPi * float(i % 20) / 20, up = i < 20 ? -1.f : 1.f;
                pts.push_back({cx - up * std::cos(t) * w, ey + up * std::pow(std::sin(t), 1.5f) * h});
            }
            return pts;
        };
        c.polygon(almond(100 * u, 50 * u), Hex(0x2a1038, 0.9f));
        c.polygon(almond(80 * u, 34 * u), Hex(0xe8d8f0));
        c.circle(cx, ey, 26 * u, Hex(0x801020));
        c.circle(cx, ey, 12 * u, Hex(0x000000));
    } else {
        // Returning false leaves the cell to the generic painting in PaintEffectCell.
        return false;
    }
    return true;
}

}  // namespace
