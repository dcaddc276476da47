// Backdrops (BG_ props placed in the 3D stage), screen backgrounds and full-screen story pictures.
#include <cmath>
#include <string>

#include "tools/datagen/Painting.h"
#include "tools/datagen/TextPainter.h"

namespace {

constexpr float kPi = 3.14159265f;

void Windows(Canvas& c, float x0, float y0, float x1, float y1, float cw, float ch, Rng& rng, Rgba lit, Rgba dark) {
    for (float y = y0; y + ch <= y1; y += ch * 1.8f)
        for (float x = x0; x + cw <= x1; x += cw * 1.7f) c.rect(x, y, x + cw, y + ch, rng.below(3) ? dark : lit, 1);
}

void Tower(Canvas& c, float x0, float x1, float top, float bottom, Rgba wall, Rng& rng, float far) {
    c.rect(x0, top, x1, bottom, wall);
    c.rect(x0, top, x0 + (x1 - x0) * 0.15f, bottom, Shade(wall, 1.15f));
    float cw = (x1 - x0) / 14;
    Windows(c, x0 + cw, top + cw * 2, x1 - cw, bottom - cw, cw, cw * 1.4f, rng, Mix(Hex(0xffe890), wall, far),
            Shade(wall, 0.7f));
    c.rect(x0 + (x1 - x0) * 0.45f, top - cw * 4, x0 + (x1 - x0) * 0.55f, top, Shade(wall, 0.8f));
    c.glow(x0 + (x1 - x0) * 0.5f, top - cw * 4, cw * 2, Hex(0xff3030, 0.9f));
}

void House(Canvas& c, float cx, float ground, float w, float h, Rgba wall, Rgba roof, Rng& rng, bool stone) {
    c.rect(cx - w / 2, ground - h, cx + w / 2, ground, wall);
    if (stone)
        for (float y = ground - h + 10; y < ground; y += 18) c.line({cx - w / 2, y}, {cx + w / 2, y}, 1.5f, Shade(wall, 0.8f));
    c.polygon({{cx - w * 0.6f, ground - h}, {cx, ground - h - w * 0.5f}, {cx + w * 0.6f, ground - h}}, roof);
    c.rect(cx - w * 0.12f, ground - h * 0.45f, cx + w * 0.12f, ground, Shade(wall, 0.5f), 3);
    for (int i = -1; i <= 1; i += 2)
        c.rect(cx + i * w * 0.3f - w * 0.08f, ground - h * 0.8f, cx + i * w * 0.3f + w * 0.08f, ground - h * 0.6f,
               rng.below(2) ? Hex(0xffe0a0) : Hex(0x304050), 2);
}

void Tree(Canvas& c, float cx, float ground, float h, Rgba leaf) {
    c.capsule({cx, ground}, {cx, ground - h * 0.55f}, h * 0.05f, h * 0.03f, Hex(0x5a3a20));
    for (int i = 0; i < 5; ++i)
        c.circle(cx + std::sin(i * 2.1f) * h * 0.16f, ground - h * (0.55f + 0.08f * (i % 3)), h * 0.2f, Shade(leaf, 0.8f + 0.1f * i));
}

// A landscape: sky gradient, a sun or moon, two hill ranges and a skyline; `period` makes it tile.
void Landscape(Canvas& c, Rgba skyTop, Rgba skyBottom, Rgba hills, Rgba skyline, Rng& rng, float period, bool moon) {
    float w = float(c.width()), h = float(c.height());
    c.verticalGradient(0, 0, int(w), int(h), skyTop, skyBottom);
    float sx = w * rng.uniform(0.2f, 0.8f), sy = h * rng.uniform(0.15f, 0.35f);
    c.glow(sx, sy, h * 0.25f, moon ? Hex(0xe0e8ff, 0.5f) : Hex(0xfff0c0, 0.6f));
    c.circle(sx, sy, h * 0.05f, moon ? Hex(0xf0f4ff) : Hex(0xfff8e0));
    for (int layer = 0; layer < 2; ++layer) {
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
        c.rect(x, h * 0.82f - bh, x + bw - 4, h, skyline);
        x += bw;
    }
    c.verticalGradient(0, int(h * 0.82f), int(w), int(h), Shade(skyline, 1.2f), Shade(skyline, 0.6f));
}

}  // namespace

void PaintBackdropCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    Rng rng(sheet + std::to_string(cell.index));
    float cx = cell.x + cell.w / 2, ground = cell.y + cell.h, u = cell.w / 300;
    auto has = [&](const char* s) { return sheet.find(s) != std::string::npos; };
    if (has("Grass")) {
        for (int i = 0; i < 18; ++i) {
            float x = cell.x + cell.w * (0.1f + 0.8f * rng.uniform(0, 1)), hgt = cell.h * rng.uniform(0.4f, 0.95f);
            c.capsule({x, ground}, {x + rng.uniform(-15, 15), ground - hgt}, 4, 1, Mix(Hex(0x3a8a30), Hex(0x90c850), rng.uniform(0, 1)));
        }
    } else if (has("Flower")) {
        const uint32_t petals[] = {0xf05080, 0xf0e040, 0xffffff, 0x8060f0, 0xff8030, 0x60c0ff};
        float top = cell.y + cell.h * 0.35f;
        c.capsule({cx, ground}, {cx, top}, 3, 2, Hex(0x3a8a30));
        for (int i = 0; i < 6; ++i) {
            float a = 2 * kPi * i / 6;
            c.circle(cx + std::cos(a) * 16, top + std::sin(a) * 16, 12, Hex(petals[cell.index % 6]));
        }
        c.circle(cx, top, 9, Hex(0xf0b020));
    } else if (has("Countryside_Other")) {
        if (cell.index == 1) {
            c.ellipse(cx, ground, cell.w * 0.5f, cell.h * 0.45f, Hex(0x4a8a3a));
            c.ellipse(cx - cell.w * 0.1f, ground - cell.h * 0.2f, cell.w * 0.25f, cell.h * 0.12f, Hex(0x6aaa4a));
        } else {
            Tree(c, cx, ground, cell.h * 0.95f, cell.index == 0 ? Hex(0x3a7a30) : Hex(0x5a8a2a));
        }
    } else if (has("Heaven_Light")) {
        float tilt = rng.uniform(-0.2f, 0.2f) * cell.w;
        for (int i = 0; i < 3; ++i) {
            float x = cx + (i - 1) * cell.w * 0.18f, wdt = cell.w * rng.uniform(0.06f, 0.14f);
            c.polygon({{x - wdt * 0.4f, cell.y}, {x + wdt * 0.4f, cell.y}, {x + tilt + wdt, ground}, {x + tilt - wdt, ground}},
                      Hex(0xfff4c0, 0.25f));
        }
        c.glow(cx, cell.y + cell.h * 0.7f, cell.w * 0.4f, Hex(0xfff8e0, 0.4f));
    } else if (has("Heaven_Cloud")) {
        for (int i = 0; i < 7; ++i)
            c.glow(cx + rng.uniform(-0.3f, 0.3f) * cell.w, cell.y + cell.h * (0.5f + rng.uniform(-0.12f, 0.12f)),
                   cell.w * rng.uniform(0.18f, 0.3f), Hex(0x606070, 0.55f));
    } else if (has("Village") || has("Empire")) {
        bool empire = has("Empire");
        Rgba wall = empire ? Hex(0xa8a098) : Hex(0xc8a070), roof = empire ? Hex(0x405080) : Hex(0xa04030);
        if (has("01")) {
            House(c, cx, ground, cell.w * 0.8f, cell.h * (0.3f + 0.05f * cell.index), Shade(wall, 0.85f + 0.06f * cell.index),
                  Shade(roof, 0.8f + 0.1f * (cell.index % 3)), rng, empire);
        } else if (has("02")) {
            if (cell.index == 0) {  // the large building
                House(c, cx, ground, cell.w * 0.7f, cell.h * 0.45f, wall, roof, rng, empire);
                c.rect(cx - cell.w * 0.08f, ground - cell.h * 0.85f, cx + cell.w * 0.08f, ground - cell.h * 0.45f, Shade(wall, 0.9f));
                c.polygon({{cx - cell.w * 0.11f, ground - cell.h * 0.85f}, {cx, ground - cell.h * 0.98f}, {cx + cell.w * 0.11f, ground - cell.h * 0.85f}}, roof);
            } else {  // distant scenery
                c.polygon({{cell.x, ground}, {cell.x + cell.w * 0.3f, ground - cell.h * 0.6f}, {cell.x + cell.w * 0.5f, ground - cell.h * 0.4f},
                           {cell.x + cell.w * 0.75f, ground - cell.h * 0.75f}, {cell.x + cell.w, ground}},
                          empire ? Hex(0x707890, 0.9f) : Hex(0x7090a0, 0.9f));
            }
        } else if (has("03")) {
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
        int far = name.back() - '0';
        Tower(c, w * 0.05f, w * 0.95f, h * 0.05f, h, Mix(Hex(0x3a4458), Hex(0x7a88a0), far / 4.f), rng, far / 4.f);
    } else if (has("Apartment")) {
        c.rect(w * 0.05f, h * 0.15f, w * 0.95f, h, Hex(0xb89878));
        c.rect(w * 0.02f, h * 0.1f, w * 0.98f, h * 0.16f, Hex(0x6a4a3a));
        Windows(c, w * 0.12f, h * 0.22f, w * 0.9f, h * 0.95f, w * 0.1f, h * 0.07f, rng, Hex(0xffe8a0), Hex(0x405060));
    } else if (has("Cube")) {
        float cx = w / 2, cy = h / 2, r = w * 0.42f;
        c.polygon({{cx, cy - r}, {cx + r, cy - r / 2}, {cx, cy}, {cx - r, cy - r / 2}}, Hex(0xa0c0ff));
        c.polygon({{cx - r, cy - r / 2}, {cx, cy}, {cx, cy + r}, {cx - r, cy + r / 2}}, Hex(0x5070c0));
        c.polygon({{cx + r, cy - r / 2}, {cx, cy}, {cx, cy + r}, {cx + r, cy + r / 2}}, Hex(0x3850a0));
    } else if (has("Wheat")) {
        for (int i = 0; i < 90; ++i) {
            float x = w * rng.uniform(0, 1), hgt = h * rng.uniform(0.5f, 0.95f);
            Pt top{x + rng.uniform(-8, 8), h - hgt};
            c.capsule({x, h}, top, 2, 1, Hex(0xb89030));
            c.ellipse(top.x, top.y, 4, 12, Mix(Hex(0xe8c050), Hex(0xd0a030), rng.uniform(0, 1)));
        }
    } else if (has("Barn")) {
        c.rect(w * 0.1f, h * 0.4f, w * 0.9f, h, Hex(0xa03028));
        c.polygon({{w * 0.04f, h * 0.42f}, {w * 0.3f, h * 0.12f}, {w * 0.7f, h * 0.12f}, {w * 0.96f, h * 0.42f}}, Hex(0x503028));
        c.rect(w * 0.35f, h * 0.55f, w * 0.65f, h, Hex(0x602018));
        c.line({w * 0.35f, h * 0.55f}, {w * 0.65f, h}, 6, Hex(0xf0e8d8));
        c.line({w * 0.65f, h * 0.55f}, {w * 0.35f, h}, 6, Hex(0xf0e8d8));
    } else if (has("Empire04")) {
        c.rect(w * 0.3f, h * 0.25f, w * 0.7f, h, Hex(0x9890a0));
        c.polygon({{w * 0.25f, h * 0.26f}, {w * 0.5f, h * 0.02f}, {w * 0.75f, h * 0.26f}}, Hex(0x405080));
        c.rect(w * 0.05f, h * 0.55f, w * 0.95f, h, Hex(0x888090));
        for (float x = w * 0.05f; x < w * 0.95f; x += w * 0.1f) c.rect(x, h * 0.5f, x + w * 0.05f, h * 0.56f, Hex(0x888090));
        Windows(c, w * 0.38f, h * 0.32f, w * 0.64f, h * 0.5f, w * 0.05f, h * 0.06f, rng, Hex(0xffe0a0), Hex(0x303048));
        c.rect(w * 0.44f, h * 0.78f, w * 0.56f, h, Hex(0x302830), 20);
    }
}

void PaintScreen(Canvas& c, const std::string& name) {
    Rng rng(name);
    float w = float(c.width()), h = float(c.height());
    auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
    TextPainter& text = Text();
    if (has("B_Title01")) {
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
        for (int i = 0; i < 12; ++i) c.glow(w * rng.uniform(0, 1), h * rng.uniform(0, 1), rng.uniform(60, 160), Hex(0x4080c0, 0.18f));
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
        const char* lines[] = {"TALVRIN MURVEX", "", "Design and code", "The Talvrin team", "", "Pictures and sound",
                               "Generated by the game's own tools", "", "Thank you for playing!"};
        for (int i = 0; i < 9; ++i)
            text.draw(c, w / 2, 110 + i * 45.f, lines[i], i == 0 ? 44 : 26, i == 0 ? Hex(0xffd870) : Hex(0xe0e8ff), Align::Center,
                      Hex(0x000000), 2);
    } else if (has("TrueED")) {
        Landscape(c, Hex(0x5080c0), Hex(0xffc080), Hex(0x406050), Hex(0x203028), rng, w, false);
        Cell cell{w * 0.3f, h * 0.32f, w * 0.4f, h * 0.55f, 0, 9};
        PaintCharacterCell(c, "Talvrin_Stand", cell);
        text.draw(c, w / 2, h * 0.1f, "THE END", 56, Hex(0xfff4d0), Align::Center, Hex(0x402010), 3);
    } else if (has("Opening")) {
        int n = name.back() - '0';
        const uint32_t tops[] = {0x080818, 0x101838, 0x301020, 0x203860, 0x402040, 0x082030, 0x381010, 0x506080};
        const uint32_t bottoms[] = {0x303050, 0x6080a0, 0xa04020, 0xe0a060, 0x8060a0, 0x40a080, 0xe06020, 0xf0e0c0};
        Landscape(c, Hex(tops[(n - 1) % 8]), Hex(bottoms[(n - 1) % 8]), Hex(0x302840), Hex(0x100c18), rng, w, n % 2 == 1);
        const char* who[] = {"Talvrin_Stand", "Enemy01_Stand", "Talvrin_Walk", "Enemy10_Stand", "Enemy12_Attack01",
                             "Talvrin_Attack01", "Enemy07_Stand", "Talvrin_ToTheSky"};
        Cell cell{w * (0.15f + 0.08f * n), h * 0.3f, h * 0.55f, h * 0.55f, n % 9, 9};
        PaintCharacterCell(c, who[(n - 1) % 8], cell);
        c.rect(0, 0, w, 40, Hex(0x000000, 0.85f));
        c.rect(0, h - 40, w, h, Hex(0x000000, 0.85f));
    } else {
        c.verticalGradient(0, 0, int(w), int(h), Hex(0x202030), Hex(0x101018));
    }
}
