// The eight pictures of the opening, one scene each: the quiet town, the light that falls on it,
// the creatures in its streets, the rival on his tower, the silent ruins, the hero taking up his
// blade, the road to the cube city and the leap into the fight. Each has a caption in its band.
#include <cmath>
#include <string>
#include <vector>

#include "tools/datagen/Painting.h"
#include "tools/datagen/TextPainter.h"

namespace {

// Places n dots anywhere across the width and between the top and below, with random size and
// strength. Each dot takes four draws from rng, so the count changes every later random value in
// the scene.
void Stars(Canvas& c, Rng& rng, float below, int n) {
    for (int i = 0; i < n; ++i)
        c.circle(rng.uniform(0, float(c.width())), rng.uniform(0, below), rng.uniform(0.6f, 1.6f),
                 Hex(0xf0f0ff, rng.uniform(0.4f, 1)));
}

// Rows of houses along the ground line, windows lit or dark.
void Town(Canvas& c, Rng& rng, float ground, Rgba wall, Rgba roof, float litShare) {
    // Starting at x=-20 puts the first house partly off the left edge. Steps of 70–110 against
    // widths of 55–90 let houses overlap or leave gaps.
    for (float x = -20; x < float(c.width()); x += rng.uniform(70, 110)) {
        const float w = rng.uniform(55, 90), h = rng.uniform(60, 120);
        c.rect(x, ground - h, x + w, ground, wall);
        // The roof overhangs the wall by 6 px on each side and peaks 0.45*w above the wall top.
        c.polygon({{x - 6, ground - h}, {x + w / 2, ground - h - w * 0.45f}, {x + w + 6, ground - h}}, roof);
        // Window rows start 14 px under the wall top, every 28 px, while above ground-20. Example:
        // h=60, w=55 gives one row at ground-46 with windows at x+10 and x+32. Each window draws
        // once against litShare.
        for (float wy = ground - h + 14; wy < ground - 20; wy += 28)
            for (float wx = x + 10; wx < x + w - 16; wx += 22)
                c.rect(wx, wy, wx + 10, wy + 12, rng.uniform(0, 1) < litShare ? Hex(0xffd880) : Hex(0x202430), 1);
    }
}

// The gradient runs from top to the canvas bottom, with far at the top edge and near at the
// bottom.
void Ground(Canvas& c, float top, Rgba near, Rgba far) {
    c.verticalGradient(0, int(top), c.width(), c.height(), far, near);
}

// Paints a square cell of side size, centred on cx, with its bottom edge at feet; index picks the
// cell within the sheet.
void Figure(Canvas& c, const char* sheet, float cx, float feet, float size, int index = 0) {
    PaintCharacterCell(c, sheet, Cell{cx - size / 2, feet - size, size, size, index, 9});
}

void Flames(Canvas& c, Rng& rng, float ground, int n) {
    for (int i = 0; i < n; ++i) {
        const float x = rng.uniform(0, float(c.width())), h = rng.uniform(40, 140);
        // The glow centres 0.4*h above the ground with radius 0.8*h. The outer triangle is 0.5*h
        // wide and h tall; the inner one is 0.24*h wide and 0.6*h tall.
        c.glow(x, ground - h * 0.4f, h * 0.8f, Hex(0xff7020, 0.35f));
        c.polygon({{x - h * 0.25f, ground}, {x, ground - h}, {x + h * 0.25f, ground}}, Hex(0xffa030, 0.8f));
        c.polygon({{x - h * 0.12f, ground}, {x, ground - h * 0.6f}, {x + h * 0.12f, ground}}, Hex(0xfff0a0, 0.9f));
    }
}

}  // namespace

// Scenes 1–7 have their own branch and any other n falls to the last one. Each branch paints back
// to front, so later shapes cover earlier ones; the caption bands are painted last over every
// scene.
void PaintOpeningScene(Canvas& c, int n) {
    // The Rng is constructed from a name that includes n, e.g. "Ev_Opening3" for scene 3.
    Rng rng("Ev_Opening" + std::to_string(n));
    const float w = float(c.width()), h = float(c.height()), ground = h * 0.78f;
    // Every branch, the default included, replaces this with a caption.
    const char* caption = "";
    switch (n) {
        case 1:  // the quiet town at night, the hero on the hill above it
            c.verticalGradient(0, 0, int(w), int(h), Hex(0x060a20), Hex(0x283860));
            Stars(c, rng, h * 0.6f, 160);
            c.glow(w * 0.8f, h * 0.18f, 90, Hex(0xe0e8ff, 0.45f));
            c.circle(w * 0.8f, h * 0.18f, 30, Hex(0xf4f6ff));
            // The hill is drawn before the town so the houses stand in front of it, and the hero
            // stands on it with feet 95 px above the ground line.
            c.ellipse(w * 0.2f, ground + 10, 260, 120, Hex(0x182038));
            Town(c, rng, ground + 40, Hex(0x2a3048), Hex(0x3a2030), 0.5f);
            // Ground starts exactly at the houses' base, covering everything below it.
            Ground(c, ground + 40, Hex(0x0c1018), Hex(0x1a2030));
            Figure(c, "Talvrin_Stand", w * 0.18f, ground - 95, 150);
            caption = "Night fell quietly over the town of Murvex.";
            break;
        case 2:  // a light tears the sky open and falls on the town
            c.verticalGradient(0, 0, int(w), int(h), Hex(0x200818), Hex(0x803040));
            c.glow(w * 0.62f, h * 0.1f, 220, Hex(0xffe0ff, 0.5f));
            c.polygon({{w * 0.58f, 0}, {w * 0.66f, 0}, {w * 0.72f, ground}, {w * 0.5f, ground}}, Hex(0xfff0ff, 0.35f));
            c.capsule({w * 0.62f, h * 0.02f}, {w * 0.61f, ground - 40}, 18, 6, Hex(0xffffff, 0.8f));
            c.glow(w * 0.61f, ground - 40, 160, Hex(0xff80c0, 0.6f));
            Town(c, rng, ground + 30, Hex(0x40283a), Hex(0x281420), 0.2f);
            Ground(c, ground + 30, Hex(0x140810), Hex(0x301828));
            caption = "Then a light tore the sky open and fell among the houses.";
            break;
        case 3:  // creatures in the burning streets
            c.verticalGradient(0, 0, int(w), int(h), Hex(0x301008), Hex(0xc05020));
            Town(c, rng, ground + 20, Hex(0x3a1c14), Hex(0x200c08), 0.05f);
            // Flames come after the houses so they burn in front of them, and the ground strip
            // then hides their bases.
            Flames(c, rng, ground + 20, 9);
            Ground(c, ground + 20, Hex(0x180804), Hex(0x3a1a10));
            Figure(c, "Enemy01_Stand", w * 0.28f, ground + 60, 190);
            // The middle creature stands 60 px above the ground line so it reads as farther back;
            // the outer two stand 60 px below.
            Figure(c, "Enemy03_Stand", w * 0.55f, ground - 60, 170);
            Figure(c, "Enemy02_Stand", w * 0.78f, ground + 60, 180);
            caption = "Out of the light came creatures no one had ever seen.";
            break;
        case 4:  // the rival on his tower at dusk
            c.verticalGradient(0, 0, int(w), int(h), Hex(0x182048), Hex(0xe08850));
            c.glow(w * 0.5f, ground, 260, Hex(0xffc070, 0.5f));
            c.rect(w * 0.12f, h * 0.3f, w * 0.3f, h, Hex(0x181424));
            c.polygon({{w * 0.1f, h * 0.3f}, {w * 0.21f, h * 0.14f}, {w * 0.32f, h * 0.3f}}, Hex(0x100c18));
            // Lit windows run every 50 px from 36% to 90% of the height.
            for (float y = h * 0.36f; y < h * 0.9f; y += 50)
                c.rect(w * 0.19f, y, w * 0.23f, y + 22, Hex(0xffb050, 0.7f), 2);
            Figure(c, "Enemy10_Stand", w * 0.21f, h * 0.3f + 20, 170);
            // The town is drawn after the tower, so its houses cover the tower's foot.
            Town(c, rng, ground + 50, Hex(0x2a2030), Hex(0x1a1020), 0.1f);
            Ground(c, ground + 50, Hex(0x100c14), Hex(0x241a28));
            caption = "From the old tower a stranger watched, and smiled.";
            break;
        case 5:  // the silent ruins under ash
            c.verticalGradient(0, 0, int(w), int(h), Hex(0x404048), Hex(0x8a8680));
            // The ash covers the whole canvas, sky and ground alike.
            for (int i = 0; i < 140; ++i)
                c.circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(1, 3), Hex(0xd0d0d0, 0.5f));
            for (float x = 20; x < w; x += rng.uniform(80, 140)) {
                const float bh = rng.uniform(50, 150);
                // Each ruin is a four-sided jagged wall 70 px wide on the ground line, with its
                // peak bh and shoulder 0.7*bh above it.
                c.polygon({{x, ground + 30},
                           {x + 10, ground + 30 - bh},
                           {x + 40, ground + 30 - bh * 0.7f},
                           {x + 70, ground + 30}},
                          Hex(0x302c30));
            }
            Ground(c, ground + 30, Hex(0x28262a), Hex(0x4a4648));
            Figure(c, "Enemy07_Stand2", w * 0.5f, ground + 70, 190);
            caption = "By morning the town was silent. Only the strangers remained.";
            break;
        case 6:  // the hero takes up his blade
            c.verticalGradient(0, 0, int(w), int(h), Hex(0x081830), Hex(0x2a6a80));
            c.glow(w * 0.5f, h * 0.45f, 260, Hex(0x80e0ff, 0.35f));
            c.slash(w * 0.5f, h * 0.48f, 190, 26, -2.4f, 0.4f, Hex(0xd0f4ff, 0.9f));
            Figure(c, "Talvrin_Attack01", w * 0.5f, ground + 60, 360, 4);
            Ground(c, ground + 60, Hex(0x061018), Hex(0x0e2030));
            caption = "Talvrin took up his blade.";
            break;
        case 7:  // the road to the cube city
            c.verticalGradient(0, 0, int(w), int(h), Hex(0x6090c8), Hex(0xe8d8b0));
            for (int i = 0; i < 7; ++i) {
                // Sizes cycle 30, 52, 74 with i % 3 while blocks are only 40 px apart, so larger
                // blocks overlap their neighbours. Every block sits on the horizon at 52% of the
                // height.
                const float x = w * 0.55f + i * 40.f, s = 30 + (i % 3) * 22.f;
                c.rect(x, h * 0.52f - s, x + s, h * 0.52f, Hex(0x8090b0));
                // The inset face leaves a 4 px border and covers the upper half of the block.
                c.rect(x + 4, h * 0.52f - s + 4, x + s - 4, h * 0.52f - s * 0.5f, Hex(0xb0c0e0));
            }
            Ground(c, h * 0.52f, Hex(0x6a8a40), Hex(0x98b060));
            // The road narrows from the bottom edge to a 4%-wide end at the horizon.
            c.polygon({{w * 0.3f, h}, {w * 0.62f, h * 0.52f}, {w * 0.66f, h * 0.52f}, {w * 0.7f, h}}, Hex(0xc8b088));
            Figure(c, "Talvrin_Walk", w * 0.5f, h * 0.92f, 200, 2);
            caption = "The trail of the strangers led to the city of cubes.";
            break;
        default:  // the leap from the rooftops at dawn
            c.verticalGradient(0, 0, int(w), int(h), Hex(0xf0b070), Hex(0xfff0d0));
            c.glow(w * 0.75f, h * 0.7f, 200, Hex(0xffffff, 0.6f));
            // Buildings are 80 px wide every 90 px, leaving 10 px gaps, with heights of 120–260 px
            // up from the bottom.
            for (float x = 0; x < w; x += 90) {
                const float bh = rng.uniform(120, 260);
                c.rect(x, h - bh, x + 80, h, Hex(0x3a3040));
            }
            Figure(c, "Talvrin_ToTheSky", w * 0.42f, h * 0.55f, 260, 1);
            // Five parallel streaks, each 20 px further left and 18 px lower than the last, trail
            // behind the leaping figure.
            for (int i = 0; i < 5; ++i)
                c.line({w * 0.3f - i * 20.f, h * 0.6f + i * 18.f}, {w * 0.1f - i * 20.f, h * 0.85f + i * 18.f}, 3,
                       Hex(0xffffff, 0.6f));
            caption = "And at dawn he leapt into the fight.";
            break;
    }
    // Bands of 40 px at the top and 48 px at the bottom. The caption is centred at h-24, the
    // middle of the lower band, at size 22 with a 2 px outline.
    c.rect(0, 0, w, 40, Hex(0x000000, 0.85f));
    c.rect(0, h - 48, w, h, Hex(0x000000, 0.85f));
    Text().draw(c, w / 2, h - 24, caption, 22, Hex(0xf0f0f0), Align::Center, Hex(0x000000), 2);
}
