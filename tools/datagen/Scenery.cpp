// Backdrops (BG_ props placed in the 3D stage), screen backgrounds and full-screen story pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Angles.h"
#include "tools/datagen/Painting.h"
#include "tools/datagen/TextPainter.h"

namespace {

// Rows step 1.8 window heights apart and columns 1.7 widths apart. Only whole windows that fit
// inside the box are drawn, and two in three of them are dark.
void Windows(Canvas& c, float x0, float y0, float x1, float y1, float cw, float ch, Rng& rng, Rgba lit, Rgba dark) {
    for (float y = y0; y + ch <= y1; y += ch * 1.8f)
        for (float x = x0; x + cw <= x1; x += cw * 1.7f) c.rect(x, y, x + cw, y + ch, rng.below(3) ? dark : lit, 1);
}

// A cluster of towers hanging from the picture's top edge (the stage places it by that edge, so
// only the tops show): each tower starts at its own height, its windows begin right under its
// roof, and spires rise into the clear space above the lower ones. `far` 0 is the nearest cluster.
void Towers(Canvas& c, Rng& rng, int far) {
    // k scales every size from a 300-wide reference: a 720-wide canvas gives k = 2.4. wallBase
    // reaches the second colour fully at far = 3.
    float w = float(c.width()), h = float(c.height()), k = w / 300;
    Rgba wallBase = Mix(Hex(0x1c2434), Hex(0x2a3650), float(far) / 3);
    float x = 0;
    // The loop stops when less than 20 × k of width remains, and the last tower is trimmed at the
    // right edge.
    while (x < w - 20 * k) {
        float tw = rng.uniform(44, 96) * k, gap = rng.uniform(4, 16) * k;
        if (x + tw > w) tw = w - x;
        // Three towers in four sit 14 × k lower, so the odd one stands taller than its neighbours.
        float top = (rng.uniform(0, 60) + (rng.below(4) == 0 ? 0 : 14)) * k;
        Rgba wall = Shade(wallBase, rng.uniform(0.85f, 1.2f));
        // One tower in three gets the spire. It is drawn before the wall so that the wall covers
        // the spire's foot.
        if (rng.below(3) == 0) {  // a spire or an antenna with a warning light
            float sx = x + tw * rng.uniform(0.3f, 0.7f), sh = rng.uniform(14, 40) * k;
            c.polygon({{sx - 4 * k, top + 2 * k}, {sx + 4 * k, top + 2 * k}, {sx + k, top - sh}, {sx - k, top - sh}},
                      Shade(wall, 0.9f));
            c.glow(sx, top - sh, 8 * k, Hex(0xff3040, 0.95f));
            c.circle(sx, top - sh, 2 * k, Hex(0xffd0d0));
        }
        c.rect(x, top, x + tw, h, wall);
        c.rect(x, top, x + 3 * k, h, Shade(wall, 1.35f));                        // the lit edge
        c.rect(x - k, top - 3 * k, x + tw + k, top + 2 * k, Shade(wall, 1.6f));  // the parapet
        bool crown = rng.below(3) == 0;
        if (crown)
            c.rect(x + 2 * k, top + 3 * k, x + tw - 2 * k, top + 5.5f * k,
                   Hex(0x9ae0ff, 0.9f));  // lights under the roof
        float cw = 4.5f * k, ch = 4.5f * k, pitchX = rng.uniform(7.5f, 9.5f) * k, pitchY = rng.uniform(8, 10) * k;
        // Farther clusters have more lit windows: far 0 lights 25 to 45%, far 3 lights 61 to 81%.
        float litShare = 0.35f + 0.12f * float(far) + rng.uniform(-0.1f, 0.1f);
        // Windows start 9 × k below the roof when there are crown lights, which end at 5.5 × k, so
        // the two never overlap.
        for (float y = top + (crown ? 9 : 6) * k; y + ch < h; y += pitchY)
            for (float wx = x + 6 * k; wx + cw < x + tw - 3 * k; wx += pitchX) {
                float r = rng.uniform(0, 1);
                // Among the lit windows, one in five takes the first colour and the rest the
                // second.
                Rgba glass = r < litShare ? (rng.below(5) == 0 ? Hex(0xd8f0ff) : Hex(0xffe08a)) : Shade(wall, 0.6f);
                c.rect(wx, y, wx + cw, y + ch, glass, 0.6f * k);
            }
        x += tw + gap;
    }
}

// The roof overhangs to 1.2 × the house width and rises half that width. The door is 0.24 × the
// width by 0.45 × the height. The two windows sit at ±0.3 × the width and each is lit or dark at
// random.
void House(Canvas& c, float cx, float ground, float w, float h, Rgba wall, Rgba roof, Rng& rng, bool stone) {
    c.rect(cx - w / 2, ground - h, cx + w / 2, ground, wall);
    if (stone)
        for (float y = ground - h + 10; y < ground; y += 18)
            c.line({cx - w / 2, y}, {cx + w / 2, y}, 1.5f, Shade(wall, 0.8f));
    c.polygon({{cx - w * 0.6f, ground - h}, {cx, ground - h - w * 0.5f}, {cx + w * 0.6f, ground - h}}, roof);
    c.rect(cx - w * 0.12f, ground - h * 0.45f, cx + w * 0.12f, ground, Shade(wall, 0.5f), 3);
    for (int i = -1; i <= 1; i += 2)
        c.rect(cx + i * w * 0.3f - w * 0.08f, ground - h * 0.8f, cx + i * w * 0.3f + w * 0.08f, ground - h * 0.6f,
               rng.below(2) ? Hex(0xffe0a0) : Hex(0x304050), 2);
}

void Tree(Canvas& c, float cx, float ground, float h, Rgba leaf) {
    c.capsule({cx, ground}, {cx, ground - h * 0.55f}, h * 0.05f, h * 0.03f, Hex(0x5a3a20));
    // sin(i × 2.1) scatters the five leaf blobs sideways, i % 3 cycles them through three heights,
    // and their shade steps from 0.8 to 1.2.
    for (int i = 0; i < 5; ++i)
        c.circle(cx + std::sin(i * 2.1f) * h * 0.16f, ground - h * (0.55f + 0.08f * (i % 3)), h * 0.2f,
                 Shade(leaf, 0.8f + 0.1f * i));
}

// A landscape: sky gradient, a sun or moon, two hill ranges and a skyline; `period` makes it tile.
void Landscape(Canvas& c, Rgba skyTop, Rgba skyBottom, Rgba hills, Rgba skyline, Rng& rng, float period, bool moon) {
    // The ridges use whole numbers of waves per `period` (2 and 5), so with period equal to the
    // width the left edge matches the right.
    float w = float(c.width()), h = float(c.height());
    c.verticalGradient(0, 0, int(w), int(h), skyTop, skyBottom);
    float sx = w * rng.uniform(0.2f, 0.8f), sy = h * rng.uniform(0.15f, 0.35f);
    c.glow(sx, sy, h * 0.25f, moon ? Hex(0xe0e8ff, 0.5f) : Hex(0xfff0c0, 0.6f));
    c.circle(sx, sy, h * 0.05f, moon ? Hex(0xf0f4ff) : Hex(0xfff8e0));
    for (int layer = 0; layer < 2; ++layer) {
        // There is one ridge height per pixel column. The far layer sits at 0.55 × h with
        // amplitude 0.08 × h; the near layer sits at 0.67 × h with amplitude 0.06 × h.
        std::vector<float> ridge(static_cast<size_t>(w));
        float base = h * (0.55f + 0.12f * layer), amp = h * (0.08f - 0.02f * layer), ph = rng.uniform(0, 6);
        for (size_t x = 0; x < ridge.size(); ++x) {
            float k = 2 * kPi * float(x) / period;
            ridge[x] = base - amp * (std::sin(k * 2 + ph) + 0.5f * std::sin(k * 5 + ph * 2));
        }
        Rgba col = Shade(hills, 0.8f + 0.25f * layer);
        c.fillBelow(ridge, col, Shade(col, 0.7f));
    }
    float x = 0;
    while (x < w) {
        float bw = rng.uniform(30, 80), bh = h * rng.uniform(0.08f, 0.25f);
        // Each building spans from its top down to the bottom of the picture, 4 pixels narrower
        // than its step, which leaves a gap between neighbours.
        c.rect(x, h * 0.82f - bh, x + bw - 4, h, skyline);
        x += bw;
    }
    // The gradient paints over the buildings below 0.82 × h, so only their tops remain as the
    // skyline.
    c.verticalGradient(0, int(h * 0.82f), int(w), int(h), Shade(skyline, 1.2f), Shade(skyline, 0.6f));
}

}  // namespace

void PaintBackdropCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    // The sheet name plus the cell index seeds each cell's own fixed sequence, so cells differ
    // from one another and repeat the same way every run. u scales pixel sizes from a 300-wide
    // cell.
    Rng rng(sheet + std::to_string(cell.index));
    float cx = cell.x + cell.w / 2, ground = cell.y + cell.h, u = cell.w / 300;
    auto has = [&](const char* s) { return sheet.find(s) != std::string::npos; };
    if (has("Grass")) {  // a strip of meadow: dense blades over solid turf, so the ground under it is green
        Rgba deep = Hex(0x2f6a28), fresh = Hex(0x7ac050);
        float turf = cell.y + cell.h * 0.35f;
        c.verticalGradient(int(cell.x), int(turf), int(cell.x + cell.w), int(ground), Hex(0x3f7e30), Hex(0x24501e));
        // The blades are rooted between 0.05 and 0.3 × h below the turf line, so their feet are
        // hidden in the turf.
        for (int i = 0; i < 60; ++i) {
            float x = cell.x + cell.w * rng.uniform(0, 1), hgt = cell.h * rng.uniform(0.3f, 0.85f);
            float base = turf + cell.h * rng.uniform(0.05f, 0.3f);
            c.capsule({x, base}, {x + rng.uniform(-12, 12), base - hgt}, 3, 0.8f, Mix(deep, fresh, rng.uniform(0, 1)));
        }
        for (int i = 0; i < 6; ++i)  // a few seed heads catching the light
            c.circle(cell.x + cell.w * rng.uniform(0.05f, 0.95f), cell.y + cell.h * rng.uniform(0.05f, 0.3f), 3,
                     Hex(0xe8e0a0));
    } else if (has("Flower")) {
        const uint32_t petals[] = {0xf05080, 0xf0e040, 0xffffff, 0x8060f0, 0xff8030, 0x60c0ff};
        float top = cell.y + cell.h * 0.32f;
        c.capsule({cx, ground}, {cx, top}, 3, 2, Hex(0x3a8a30));
        c.ellipse(cx - 14, top + cell.h * 0.35f, 14, 6, Hex(0x4a9a3a));
        c.ellipse(cx + 14, top + cell.h * 0.45f, 14, 6, Hex(0x4a9a3a));
        for (int i = 0; i < 6; ++i) {
            float a = 2 * kPi * i / 6;
            // The colour is chosen by cell index, so cells 0 to 5 differ and cell 6 repeats cell
            // 0. Each petal is drawn twice, first darker and larger, which leaves a darker rim.
            c.circle(cx + std::cos(a) * 17, top + std::sin(a) * 17, 13, Shade(Hex(petals[cell.index % 6]), 0.75f));
            c.circle(cx + std::cos(a) * 16, top + std::sin(a) * 16, 11, Hex(petals[cell.index % 6]));
        }
        c.circle(cx, top, 9, Hex(0xf0b020));
    } else if (has("Countryside_Other")) {
        // Cell 0 is a mountain, cell 1 the moon and every further cell a tree.
        if (cell.index == 0) {  // a snowy mountain standing in the far field
            Rgba rock = Hex(0x4a5878), snow = Hex(0xf4f8ff);
            std::vector<Pt> peak = {{cell.x, ground},
                                    {cell.x + cell.w * 0.18f, cell.y + cell.h * 0.45f},
                                    {cell.x + cell.w * 0.3f, cell.y + cell.h * 0.52f},
                                    {cell.x + cell.w * 0.52f, cell.y + cell.h * 0.12f},
                                    {cell.x + cell.w * 0.7f, cell.y + cell.h * 0.38f},
                                    {cell.x + cell.w * 0.82f, cell.y + cell.h * 0.3f},
                                    {cell.x + cell.w, cell.y + cell.h * 0.55f},
                                    {cell.x + cell.w, ground}};
            c.polygon(peak, rock);
            c.polygon({{cell.x + cell.w * 0.52f, cell.y + cell.h * 0.12f},
                       {cell.x + cell.w * 0.7f, cell.y + cell.h * 0.38f},
                       {cell.x + cell.w * 0.6f, cell.y + cell.h * 0.36f},
                       {cell.x + cell.w * 0.52f, cell.y + cell.h * 0.9f}},
                      Shade(rock, 0.75f));
            c.polygon({{cell.x + cell.w * 0.52f, cell.y + cell.h * 0.12f},
                       {cell.x + cell.w * 0.62f, cell.y + cell.h * 0.27f},
                       {cell.x + cell.w * 0.57f, cell.y + cell.h * 0.25f},
                       {cell.x + cell.w * 0.53f, cell.y + cell.h * 0.31f},
                       {cell.x + cell.w * 0.47f, cell.y + cell.h * 0.26f},
                       {cell.x + cell.w * 0.42f, cell.y + cell.h * 0.28f}},
                      snow);
            c.polygon({{cell.x + cell.w * 0.18f, cell.y + cell.h * 0.45f},
                       {cell.x + cell.w * 0.24f, cell.y + cell.h * 0.52f},
                       {cell.x + cell.w * 0.19f, cell.y + cell.h * 0.53f},
                       {cell.x + cell.w * 0.12f, cell.y + cell.h * 0.55f}},
                      snow);
            c.polygon({{cell.x + cell.w * 0.82f, cell.y + cell.h * 0.3f},
                       {cell.x + cell.w * 0.88f, cell.y + cell.h * 0.39f},
                       {cell.x + cell.w * 0.8f, cell.y + cell.h * 0.37f},
                       {cell.x + cell.w * 0.76f, cell.y + cell.h * 0.35f}},
                      snow);
            // The pines run from 0.03 to 0.94 × the width, 0.07 apart.
            for (int i = 0; i < 14; ++i) {  // pines along its foot
                float x = cell.x + cell.w * (0.03f + 0.07f * float(i)), hgt = cell.h * rng.uniform(0.12f, 0.2f);
                c.polygon({{x - 12, ground}, {x, ground - hgt}, {x + 12, ground}}, Hex(0x1e3a2a));
            }
        } else if (cell.index == 1) {  // the moon and a few stars
            float mx = cx, my = cell.y + cell.h * 0.42f, r = cell.w * 0.16f;
            c.glow(mx, my, r * 3, Hex(0xd0e0ff, 0.45f));
            c.circle(mx, my, r, Hex(0xf4f6ff));
            c.circle(mx - r * 0.35f, my - r * 0.2f, r * 0.18f, Hex(0xd8dcee));
            c.circle(mx + r * 0.3f, my + r * 0.3f, r * 0.12f, Hex(0xd8dcee));
            for (int i = 0; i < 18; ++i) {
                float sx = cell.x + cell.w * rng.uniform(0.05f, 0.95f),
                      sy = cell.y + cell.h * rng.uniform(0.05f, 0.95f);
                // Stars within 2.2 moon radii of the moon are dropped, so up to 18 appear.
                if (std::hypot(sx - mx, sy - my) < r * 2.2f) continue;
                float sr = rng.uniform(2, 5);
                c.glow(sx, sy, sr * 3, Hex(0xffffff, 0.6f));
                c.circle(sx, sy, sr * 0.6f, Hex(0xffffff));
            }
        } else {  // a great tree close by: trunk to the bottom, a wide crown
            float trunkTop = cell.y + cell.h * 0.42f;
            c.polygon({{cx - cell.w * 0.06f, ground},
                       {cx - cell.w * 0.035f, trunkTop},
                       {cx + cell.w * 0.035f, trunkTop},
                       {cx + cell.w * 0.07f, ground}},
                      Hex(0x5a3a20));
            c.capsule({cx, trunkTop + cell.h * 0.1f}, {cx + cell.w * 0.16f, trunkTop - cell.h * 0.05f}, cell.w * 0.02f,
                      cell.w * 0.012f, Hex(0x5a3a20));
            // Sixteen blobs of random size ring an ellipse (0.24 × width by 0.14 × height) around
            // the crown's middle, which two solid circles then fill.
            for (int i = 0; i < 16; ++i) {
                float a = 2 * kPi * float(i) / 16;
                float r = cell.w * rng.uniform(0.1f, 0.16f);
                float bx = cx + std::cos(a) * cell.w * 0.24f,
                      by = cell.y + cell.h * 0.25f + std::sin(a) * cell.h * 0.14f;
                c.circle(bx, by, r, Shade(Hex(0x3a7a30), 0.75f + 0.5f * rng.uniform(0, 1)));
            }
            c.circle(cx, cell.y + cell.h * 0.24f, cell.w * 0.2f, Hex(0x4a8a38));
            c.circle(cx - cell.w * 0.06f, cell.y + cell.h * 0.18f, cell.w * 0.1f, Hex(0x6aaa48));
        }
    } else if (has("Heaven_Light")) {  // added to the sky: rays falling into a warm glow, fading out at every edge
        // The light is painted on its own canvas so that the fade below touches only the light,
        // not whatever the sheet already holds under the cell.
        Canvas light{int(cell.w), int(cell.h)};
        float w = cell.w, h = cell.h, ay = h * 0.7f;  // the stage places the picture by this point
        light.glow(w / 2, ay, w * 0.5f, Hex(0xffc890, 0.9f));
        light.glow(w / 2, ay + h * 0.08f, w * 0.3f, Hex(0xfff4e0, 0.8f));
        for (int i = 0; i < 6; ++i) {
            float top = w / 2 + rng.uniform(-0.2f, 0.2f) * w, wdt = w * rng.uniform(0.025f, 0.06f),
                  spread = rng.uniform(-0.25f, 0.25f) * w;
            // Each ray is 0.6 × wdt wide at the top and 3 × wdt at the bottom, shifted sideways by
            // `spread`.
            light.polygon({{top - wdt * 0.3f, 0},
                           {top + wdt * 0.3f, 0},
                           {top + spread + wdt * 1.5f, h},
                           {top + spread - wdt * 1.5f, h}},
                          Hex(0xfff0c8, rng.uniform(0.4f, 0.65f)));
        }
        for (int y = 0; y < light.height(); ++y)
            for (int x = 0; x < light.width(); ++x) {
                // fx falls from 1 at the middle to 0 at the left and right edges: a quarter of the
                // way across it is 1 − 0.5³ = 0.875. fy is 1 except in the bottom 12%, where it
                // falls to 0 at the last row. Colour and alpha are scaled together.
                float fx = 1 - std::pow(std::fabs(float(x) / w * 2 - 1), 3.f),
                      fy = std::clamp((h - float(y)) / (h * 0.12f), 0.f, 1.f);
                Rgba p = light.get(x, y);
                float k = fx * fy;
                light.set(x, y, {p.r * k, p.g * k, p.b * k, p.a * k});
            }
        c.paste(light, int(cell.x), int(cell.y));
    } else if (has("Heaven_Cloud")) {  // taken from the sky: billows that shade it a little, lighter at their rims
        for (int i = 0; i < 9; ++i) {
            float bx = cx + rng.uniform(-0.28f, 0.28f) * cell.w,
                  by = cell.y + cell.h * (0.5f + rng.uniform(-0.1f, 0.12f));
            float r = cell.w * rng.uniform(0.1f, 0.17f);
            // Each billow pairs a wide glow with a smaller one set lower and to the right.
            c.glow(bx, by, r * 1.2f, Hex(0x180402, 0.6f));
            c.glow(bx + r * 0.15f, by + r * 0.25f, r * 0.8f, Hex(0x200603, 0.5f));
        }
    } else if (has("Village") || has("Empire")) {
        // Both kinds share the layouts below and differ only in colours and in the stone courses
        // that the empire walls get.
        bool empire = has("Empire");
        Rgba wall = empire ? Hex(0xa8a098) : Hex(0xc8a070), roof = empire ? Hex(0x405080) : Hex(0xa04030);
        if (has("01")) {
            // Height grows with the index: cell 2 is 0.4 × h tall. The roof shade cycles every
            // three cells.
            House(c, cx, ground, cell.w * 0.8f, cell.h * (0.3f + 0.05f * cell.index),
                  Shade(wall, 0.85f + 0.06f * cell.index), Shade(roof, 0.8f + 0.1f * (cell.index % 3)), rng, empire);
        } else if (has("02")) {
            if (cell.index == 0) {  // the large building
                // A tower 0.16 × the width wide stands on the house from 0.45 to 0.85 × h, and its
                // pointed roof reaches 0.98 × h.
                House(c, cx, ground, cell.w * 0.7f, cell.h * 0.45f, wall, roof, rng, empire);
                c.rect(cx - cell.w * 0.08f, ground - cell.h * 0.85f, cx + cell.w * 0.08f, ground - cell.h * 0.45f,
                       Shade(wall, 0.9f));
                c.polygon({{cx - cell.w * 0.11f, ground - cell.h * 0.85f},
                           {cx, ground - cell.h * 0.98f},
                           {cx + cell.w * 0.11f, ground - cell.h * 0.85f}},
                          roof);
            } else {  // distant mountains whose feet vanish in the mist
                // This cell is also painted on its own canvas, so the mist fade applies only to
                // the mountains.
                Canvas range{int(cell.w), int(cell.h)};
                float w = cell.w, h = cell.h;
                Rgba far = empire ? Hex(0x8088a8) : Hex(0x90a8b8), near = empire ? Hex(0x606888) : Hex(0x6a8a98);
                range.polygon({{0, h},
                               {0, h * 0.55f},
                               {w * 0.22f, h * 0.22f},
                               {w * 0.38f, h * 0.4f},
                               {w * 0.55f, h * 0.15f},
                               {w * 0.72f, h * 0.36f},
                               {w * 0.86f, h * 0.26f},
                               {w, h * 0.5f},
                               {w, h}},
                              far);
                for (Pt peak : {Pt{w * 0.22f, h * 0.22f}, Pt{w * 0.55f, h * 0.15f}, Pt{w * 0.86f, h * 0.26f}})
                    range.polygon({peak,
                                   {peak.x + w * 0.07f, peak.y + h * 0.09f},
                                   {peak.x + w * 0.02f, peak.y + h * 0.07f},
                                   {peak.x - w * 0.02f, peak.y + h * 0.1f},
                                   {peak.x - w * 0.07f, peak.y + h * 0.08f}},
                                  Hex(0xf4f8ff));
                range.polygon({{0, h},
                               {0, h * 0.7f},
                               {w * 0.15f, h * 0.5f},
                               {w * 0.32f, h * 0.62f},
                               {w * 0.48f, h * 0.45f},
                               {w * 0.66f, h * 0.6f},
                               {w * 0.8f, h * 0.5f},
                               {w, h * 0.68f},
                               {w, h}},
                              near);
                for (int y = 0; y < range.height(); ++y) {  // the mist: opaque above the middle, clear at the bottom
                    // Smoothstep on t: rows above half height keep k = 1; at 0.71 × h, t = 0.5 and
                    // k = 0.5; from 0.92 × h down, k = 0.
                    float t = std::clamp((float(y) / h - 0.5f) / 0.42f, 0.f, 1.f);
                    for (int x = 0; x < range.width(); ++x) {
                        Rgba p = range.get(x, y);
                        float k = 1 - t * t * (3 - 2 * t);
                        range.set(x, y, {p.r * k, p.g * k, p.b * k, p.a * k});
                    }
                }
                c.paste(range, int(cell.x), int(cell.y));
            }
        } else if (has("03")) {
            // Cell 0 is a tree, 1 a post with a glow at its top, 2 a framed panel, and any later
            // cell a post with a roof-coloured board.
            if (cell.index == 0) Tree(c, cx, ground, cell.h * 0.5f, Hex(0x3a7a30));
            else if (cell.index == 1) {
                c.capsule({cx, ground}, {cx, ground - cell.h * 0.5f}, 6 * u, 5 * u, Hex(0x303038));
                c.glow(cx, ground - cell.h * 0.5f, 40 * u, Hex(0xffe0a0, 0.9f));
            } else if (cell.index == 2) {
                c.rect(cx - 60 * u, ground - 90 * u, cx + 60 * u, ground, Hex(0x8a6a40), 4);
                c.rectFrame(cx - 60 * u, ground - 90 * u, cx + 60 * u, ground, 6 * u, Hex(0x5a4020), 4);
            } else {
                c.capsule({cx - 40 * u, ground}, {cx - 40 * u, ground - cell.h * 0.6f}, 5 * u, 4 * u, Hex(0x404048));
                c.rect(cx - 38 * u, ground - cell.h * 0.6f, cx + 40 * u, ground - cell.h * 0.45f, roof);
            }
        }
    }
}

void PaintBackdrop(Canvas& c, const std::string& name) {
    Rng rng(name);
    float w = float(c.width()), h = float(c.height());
    auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
    if (has("Building")) {
        // The last character of the name is read as a digit for the cluster's distance:
        // "BG_Building2" gives far = 2.
        Towers(c, rng, name.back() - '0');
    } else if (has("Apartment")) {
        c.rect(w * 0.05f, h * 0.15f, w * 0.95f, h, Hex(0xb89878));
        c.rect(w * 0.02f, h * 0.1f, w * 0.98f, h * 0.16f, Hex(0x6a4a3a));
        Windows(c, w * 0.12f, h * 0.22f, w * 0.9f, h * 0.95f, w * 0.1f, h * 0.07f, rng, Hex(0xffe8a0), Hex(0x405060));
    } else if (has("Cube")) {
        float cx = w / 2, cy = h / 2, r = w * 0.42f;
        c.polygon({{cx, cy - r}, {cx + r, cy - r / 2}, {cx, cy}, {cx - r, cy - r / 2}}, Hex(0xa0c0ff));
        c.polygon({{cx - r, cy - r / 2}, {cx, cy}, {cx, cy + r}, {cx - r, cy + r / 2}}, Hex(0x5070c0));
        c.polygon({{cx + r, cy - r / 2}, {cx, cy}, {cx, cy + r}, {cx + r, cy + r / 2}}, Hex(0x3850a0));
    } else if (has("Wheat")) {  // a strip of field: ears waving over a dense base; the top third stays clear
        c.verticalGradient(0, int(h * 0.72f), int(w), int(h), Hex(0x8a6a20), Hex(0x7a5c1c));
        // The stalks rise from the bottom edge, and their tops land between 0.34 and 0.65 × h,
        // leaving the top third clear.
        for (int i = 0; i < 150; ++i) {
            float x = w * rng.uniform(0, 1), hgt = h * rng.uniform(0.35f, 0.66f);
            Pt top{x + rng.uniform(-10, 10), h - hgt};
            c.capsule({x, h}, top, 2, 1, Mix(Hex(0x9a7828), Hex(0xc8a040), rng.uniform(0, 1)));
            // lean is the stalk's sideways slope per pixel of height, so the four grains, 6 pixels
            // apart, follow the stalk's line.
            float lean = (top.x - x) / hgt;
            for (int k = 0; k < 4; ++k)  // the ear: grains along the stalk's tip
                c.ellipse(top.x + lean * 6 * float(k), top.y + 6 * float(k), 3.5f, 6,
                          Mix(Hex(0xf0cc58), Hex(0xd09a30), rng.uniform(0, 1)));
        }
    } else if (has("Barn")) {
        c.rect(w * 0.1f, h * 0.4f, w * 0.9f, h, Hex(0xa03028));
        c.polygon({{w * 0.04f, h * 0.42f}, {w * 0.3f, h * 0.12f}, {w * 0.7f, h * 0.12f}, {w * 0.96f, h * 0.42f}},
                  Hex(0x503028));
        c.rect(w * 0.35f, h * 0.55f, w * 0.65f, h, Hex(0x602018));
        // The two crossed lines span the door from corner to corner.
        c.line({w * 0.35f, h * 0.55f}, {w * 0.65f, h}, 6, Hex(0xf0e8d8));
        c.line({w * 0.65f, h * 0.55f}, {w * 0.35f, h}, 6, Hex(0xf0e8d8));
    } else if (has("Empire04")) {
        c.rect(w * 0.3f, h * 0.25f, w * 0.7f, h, Hex(0x9890a0));
        c.polygon({{w * 0.25f, h * 0.26f}, {w * 0.5f, h * 0.02f}, {w * 0.75f, h * 0.26f}}, Hex(0x405080));
        c.rect(w * 0.05f, h * 0.55f, w * 0.95f, h, Hex(0x888090));
        // Teeth every 0.1 × the width stand above the wall, forming a battlement.
        for (float x = w * 0.05f; x < w * 0.95f; x += w * 0.1f)
            c.rect(x, h * 0.5f, x + w * 0.05f, h * 0.56f, Hex(0x888090));
        Windows(c, w * 0.38f, h * 0.32f, w * 0.64f, h * 0.5f, w * 0.05f, h * 0.06f, rng, Hex(0xffe0a0), Hex(0x303048));
        c.rect(w * 0.44f, h * 0.78f, w * 0.56f, h, Hex(0x302830), 20);
    }
}

// The tests are substring matches tried in order, and the first match wins. Any name that matches
// none gets a plain dark gradient.
void PaintScreen(Canvas& c, const std::string& name) {
    Rng rng(name);
    float w = float(c.width()), h = float(c.height());
    auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
    TextPainter& text = Text();
    if (has("B_Title01")) {
        // The period is the canvas width, so the ridges meet seamlessly across the title's
        // scrolling copies.
        Landscape(c, Hex(0x101838), Hex(0xc05848), Hex(0x382848), Hex(0x141020), rng, w, false);
    } else if (has("B_CommanderBack")) {
        c.verticalGradient(0, 0, int(w), int(h), Hex(0x0a1830), Hex(0x02060c));
        for (float x = 0; x < w; x += 40) c.line({x, 0}, {x, h}, 1, Hex(0x3060a0, 0.35f));
        for (float y = 0; y < h; y += 40) c.line({0, y}, {w, y}, 1, Hex(0x3060a0, 0.35f));
    } else if (has("B_Commander")) {  // a frame; the middle stays clear for the grid and the palette
        c.rectFrame(6, 6, w - 6, h - 6, 10, Hex(0x80a8e0), 12);
        c.rectFrame(16, 16, w - 16, h - 16, 2, Hex(0xd0e0ff, 0.8f), 8);
        c.rect(20, 20, w - 20, 64, Hex(0x102040, 0.8f), 6);
        text.draw(c, 40, 42, "SKILL COMMANDER", 26, Hex(0xe0ecff), Align::Left, Hex(0x000000), 2);
        c.rect(20, h - 150, w - 20, h - 20, Hex(0x0a1428, 0.75f), 6);
        c.rectFrame(20, h - 150, w - 20, h - 20, 2, Hex(0x80a8e0), 6);
    } else if (has("B_Settings")) {
        c.verticalGradient(0, 0, int(w), int(h), Hex(0x203048), Hex(0x0a0f18));
        for (int i = 0; i < 12; ++i)
            c.glow(w * rng.uniform(0, 1), h * rng.uniform(0, 1), rng.uniform(60, 160), Hex(0x4080c0, 0.18f));
        c.rect(60, 60, w - 60, h - 60, Hex(0x000000, 0.35f), 16);
        text.draw(c, w / 2, 40, "SETTINGS", 34, Hex(0xe8f0ff), Align::Center, Hex(0x000000), 2);
    } else if (has("B_Introduction")) {
        c.verticalGradient(0, 0, int(w), int(h), Hex(0x201018), Hex(0x080408));
        for (int i = -4; i < 12; ++i) {
            float x = i * 90.f;
            c.polygon({{x, 0}, {x + 40, 0}, {x + 340, h}, {x + 300, h}}, Hex(0xc03040, 0.18f));
        }
        c.rect(0, h * 0.7f, w, h * 0.86f, Hex(0x000000, 0.6f));
    } else if (has("Credit")) {
        c.verticalGradient(0, 0, int(w), int(h), Hex(0x0c1020), Hex(0x202840));
        const char* lines[] = {"TALVRIN MURVEX",
                               "",
                               "Design and code",
                               "The Talvrin team",
                               "",
                               "Pictures and sound",
                               "Generated by the game's own tools",
                               "",
                               "Thank you for playing!"};
        for (int i = 0; i < 9; ++i)
            text.draw(c, w / 2, 110 + i * 45.f, lines[i], i == 0 ? 44 : 26, i == 0 ? Hex(0xffd870) : Hex(0xe0e8ff),
                      Align::Center, Hex(0x000000), 2);
    } else if (has("TrueED")) {
        Landscape(c, Hex(0x5080c0), Hex(0xffc080), Hex(0x406050), Hex(0x203028), rng, w, false);
        // The hero's standing cell is painted into a 0.4 × 0.55 box in the middle of the screen,
        // as cell 0 of 9.
        Cell cell{w * 0.3f, h * 0.32f, w * 0.4f, h * 0.55f, 0, 9};
        PaintCharacterCell(c, "Talvrin_Stand", cell);
        text.draw(c, w / 2, h * 0.1f, "THE END", 56, Hex(0xfff4d0), Align::Center, Hex(0x402010), 3);
    } else if (has("Opening")) {
        // The last character of the name is read as the scene's number.
        PaintOpeningScene(c, name.back() - '0');
    } else {
        c.verticalGradient(0, 0, int(w), int(h), Hex(0x202030), Hex(0x101018));
    }
}
