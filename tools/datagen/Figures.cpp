// Characters: every C_ sheet goes to the painter of its kind; the portraits of the story show the
// same figures large; the giant (Enemy08) and the saucer (Enemy09) are whole pictures.
#include <cmath>
#include <string>

#include "tools/datagen/AssetTable.h"
#include "tools/datagen/Humanoid.h"
#include "tools/datagen/Painting.h"
#include "tools/datagen/People.h"

void PaintCharacterCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    if (PaintHeroCell(c, sheet, cell) || PaintFoeCell(c, sheet, cell) || PaintBeastCell(c, sheet, cell)) return;
    PaintOddityCell(c, sheet, cell);
}

void PaintPortrait(Canvas& c, const std::string& who) {
    auto has = [&](const char* s) { return who.find(s) != std::string::npos; };
    float w = float(c.width()), h = float(c.height());
    // The cards grow the portraits to 110 or 120 % about their middle: every figure keeps 24 px off
    // the sides and its feet above 93 % of the height, so that it stays on the screen.
    Cell whole{24, 24, w - 48, h - 48, 0, 1};
    const char* creature = has("Galbraith")   ? "Enemy02_Stand"
                           : has("Enemy03")   ? "Enemy03_Stand"
                           : has("Dandelion") ? "Enemy04_Stand"
                           : has("Butane")    ? "Enemy05_Stand"
                           : has("Lemon")     ? "Enemy06_Stand"
                                              : nullptr;
    Rgba light = has("Neumann")   ? Hex(0xff8080)
                 : has("Namo")    ? Hex(0x90e0ff)
                 : has("Takeshi") ? Hex(0xff6080)
                 : has("Placebo") ? Hex(0xffc0e0)
                 : creature       ? Hex(0xfff0a0)
                                  : Hex(0xa0e0ff);
    if (has("Sky")) light = Hex(0xfff0b0);
    // The final card shows both sky portraits at 150 % centred near the screen's edges (x -100 to 0 and
    // 700 to 600, y 450): each figure stands in the part of its picture that stays on screen, below the
    // plates, the final boss turned towards the hero.
    if (has("Sky")) {
        const bool hero = has("Talvrin");
        const float fx = hero ? 470 : 271, fy = 153, fw = 192, fh = 240;
        c.glow(fx + fw / 2, fy + fh * 0.45f, 80, WithAlpha(light, 0.5f));
        Outfit o = hero ? HeroOutfit() : AngelOutfit();
        o.wings = true;
        Pose p = P(2, 0, 0, 30, 60, -15, 30, 14, 8, -12, 8).Blade(-60).Flutter(0.3f).Air(8);
        PaintHumanoidCell(c, o, p, fx, fy, fw, fh, 0.97f, !hero);
        return;
    }
    // The prayer shows the healer at 120 % centred 100 px above the screen's foot (y 400 of 600): the
    // picture's lowest 84 px never show, so she stands in its upper 82 %.
    if (has("Placebo")) h *= 0.82f;
    c.glow(w / 2, h * 0.45f, w * 0.55f, WithAlpha(light, 0.5f));
    if (creature) {
        PaintCharacterCell(c, creature, whole);
        return;
    }
    Outfit o = has("Neumann")   ? KnightOutfit()
               : has("Namo")    ? PriestOutfit()
               : has("Takeshi") ? RivalOutfit()
                                : HeroOutfit();
    if (has("Placebo")) {  // the healer: a rose robe, long dark hair, no weapon
        o = AngelOutfit();
        o.wings = o.halo = false;
        o.coat = Hex(0xf0c0d8), o.coatLight = Hex(0xffe0ee), o.hair = Hex(0x3a2430), o.trim = Hex(0xffffff);
        o.weapon = Weapon::None;
    }
    Pose p = P(2, 0, 0, 30, 60, -15, 30, 14, 8, -12, 8).Blade(-60).Flutter(0.3f);
    if (o.weapon == Weapon::None) p = p.Hand(2);
    PaintHumanoidCell(c, o, p, 0, 0, w, h, 0.93f);
}

// The first charge pose, at the giant's full size and centred like its other poses: it runs at the
// viewer's left, head lowered in front of its chest, the far leg pushing off behind. The pose is also
// the giant's card, which crops the body: the head and eye lie inside kGiantChargeHead.
static void PaintGiantCharging(Canvas& c) {
    const Rgba metal = Hex(0x5a6070), dark = Hex(0x1a1c24);
    const float base = float(c.height()) * 0.97f;
    const struct { Pt hip, foot; } legs[] = {{{410, 430}, {330, base}}, {{590, 430}, {750, base}}};
    for (const auto& leg : legs) {
        c.capsule(leg.hip, leg.foot, 58, 48, dark);
        c.capsule(leg.hip, leg.foot, 54, 44, Shade(metal, 0.8f));
    }
    c.ellipse(500, 320, 250, 195, dark);
    c.ellipse(500, 320, 245, 190, metal);
    c.ellipse(575, 245, 130, 70, Shade(metal, 1.25f));
    for (int i = 0; i < 4; ++i)  // the plates along its back
        c.rect(510 + i * 60.f, 180 + i * 14.f, 558 + i * 60.f, 204 + i * 14.f, Hex(0xe0b030), 5);
    const PictureBox& box = kGiantChargeHead;
    const float hx = (box.x1 + box.x2) / 2.f, hy = (box.y1 + box.y2) / 2.f;
    const float r = (box.x2 - box.x1) / 2.f - 8;  // the outline's 5 px and the edge's softening inside
    c.glow(hx - 85, hy + 50, 140, Hex(0xffa040, 0.6f), Blend::Add);
    c.circle(hx, hy, r, dark);
    c.circle(hx, hy, r - 5, Shade(metal, 1.1f));
    c.glow(hx - 15, hy + 5, 45, Hex(0xff3020, 0.95f), Blend::Add);
    c.circle(hx - 15, hy + 5, 12, Hex(0xffe0a0));
}

void PaintGiant(Canvas& c, const std::string& name) {
    float w = float(c.width()), h = float(c.height()), unit = h / 600.f;
    auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
    Rgba metal = Hex(0x5a6070), dark = Hex(0x1a1c24);
    float lean = has("Charge2") ? 0.5f : 0;
    float fall = has("Down1") ? 0.35f : has("Down2") ? 1.0f : 0;
    float cx = w / 2 + lean * 150 * unit, base = h * 0.97f;
    float bodyTop = h * 0.18f + fall * h * 0.45f;
    if (has("Charge") && !has("Charge2")) return PaintGiantCharging(c);
    // legs, body, head: a hulking silhouette with armour plates
    for (int side = -1; side <= 1; side += 2) {
        c.capsule({cx + side * 90 * unit, base - 160 * unit * (1 - fall * 0.6f)}, {cx + side * 120 * unit, base},
                  58 * unit, 48 * unit, dark);
        c.capsule({cx + side * 90 * unit, base - 160 * unit * (1 - fall * 0.6f)}, {cx + side * 120 * unit, base},
                  54 * unit, 44 * unit, Shade(metal, 0.8f));
    }
    c.ellipse(cx, (bodyTop + base - 130 * unit) / 2 + 40 * unit, 230 * unit + 5, (base - bodyTop) * 0.42f + 5, dark);
    c.ellipse(cx, (bodyTop + base - 130 * unit) / 2 + 40 * unit, 230 * unit, (base - bodyTop) * 0.42f, metal);
    c.ellipse(cx - 40 * unit, (bodyTop + base) / 2 - 30 * unit, 120 * unit, (base - bodyTop) * 0.2f,
              Shade(metal, 1.25f));
    float hx = cx + 120 * unit * (1 + lean), hy = bodyTop + 40 * unit;
    if (!has("Base")) {  // the assembled giant wears its face parts instead of a head
        c.circle(hx, hy, 75 * unit + 5, dark);
        c.circle(hx, hy, 75 * unit, Shade(metal, 1.1f));
        bool dead = fall > 0.5f;
        c.glow(hx + 25 * unit, hy - 5 * unit, 45 * unit, dead ? Hex(0x404040, 0.5f) : Hex(0xff3020, 0.95f), Blend::Add);
        c.circle(hx + 25 * unit, hy - 5 * unit, 12 * unit, dead ? Hex(0x202020) : Hex(0xffe0a0));
    }
    for (int i = 0; i < 4; ++i)
        c.rect(cx - 150 * unit + i * 75 * unit, bodyTop + 150 * unit, cx - 100 * unit + i * 75 * unit,
               bodyTop + 175 * unit, Hex(0xe0b030), 5 * unit);
    if (has("Charge")) c.glow(hx + 110 * unit, hy + 40 * unit, 140 * unit, Hex(0xffa040, 0.6f), Blend::Add);
    if (has("Down")) c.glow(cx, base - 60 * unit, 260 * unit, Hex(0x806050, 0.5f));
}

void PaintSaucer(Canvas& c, bool shield) {
    float w = float(c.width()), h = float(c.height()), cx = w / 2, cy = h / 2;
    if (shield) {
        c.ellipse(cx, cy, w * 0.47f, h * 0.45f, Hex(0x60d0ff, 0.25f));
        c.glow(cx, cy, w * 0.5f, Hex(0x80e0ff, 0.35f), Blend::Add);
        for (int i = 0; i < 3; ++i) c.ring(cx, cy, h * (0.3f + 0.06f * i), 3, Hex(0xc0f0ff, 0.5f));
        return;
    }
    // The body is also the saucer's card, shown at 150 % centred at (450, 250) and then (400, 250) on
    // the 800 x 600 screen, where only x 34-533 of the picture stay in sight all the way: the saucer
    // keeps to 80 % of the width, inside its shield.
    w *= 0.8f;
    c.ellipse(cx, cy - h * 0.12f, w * 0.2f, h * 0.22f, Hex(0x90d8f0, 0.9f));
    c.ellipse(cx - w * 0.05f, cy - h * 0.18f, w * 0.07f, h * 0.07f, Hex(0xffffff, 0.8f));
    c.ellipse(cx, cy + h * 0.04f, w * 0.46f + 4, h * 0.14f + 4, Hex(0x14161c));
    c.ellipse(cx, cy + h * 0.04f, w * 0.46f, h * 0.14f, Hex(0x8890a0));
    c.ellipse(cx, cy, w * 0.42f, h * 0.06f, Hex(0xc0c8d8));
    for (int i = 0; i < 7; ++i) {
        float x = cx + (i - 3) * w * 0.11f;
        c.glow(x, cy + h * 0.08f, h * 0.07f, Hex(i % 2 ? 0xffe040 : 0xff4060, 0.9f), Blend::Add);
    }
    c.glow(cx, cy + h * 0.3f, h * 0.18f, Hex(0x80ffb0, 0.6f), Blend::Add);
}
