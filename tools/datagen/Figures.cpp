// Characters: a jointed figure whose look comes from the kind of character and whose pose
// comes from the sheet and the cell, so every sheet shows movement from cell to cell.
#include <cmath>
#include <string>

#include "tools/datagen/Painting.h"

namespace {

constexpr float kPi = 3.14159265f;

enum class Weapon { None, Sword, Staff, Gun, Claws };

struct Look {
    Rgba body, limb, head, accent;
    Rgba outline = Hex(0x14101c);
    Rgba hair{0, 0, 0, 0};  // alpha 0: no hair
    float scale = 1, torsoW = 15, limbW = 7, headR = 17;
    Weapon weapon = Weapon::None;
    bool helmet = false, cape = false, wings = false, scarf = false, robe = false, halo = false, tail = false;
    float hunch = 0;
};

struct Pose {
    float lean = 0.05f, crouch = 0, lift = 0;
    float armF = 0.2f, elbowF = 0.3f, armB = -0.2f, elbowB = 0.3f;
    float legF = 0.15f, kneeF = 0.1f, legB = -0.15f, kneeB = 0.1f;
    float wing = 0;  // wing beat, -1..1
    bool lying = false;
    bool plant = false;  // the lowest foot rests on the ground line: no lift, the hip drops until a foot touches it
};

Look LookFor(const std::string& sheet) {
    Look k;
    auto has = [&](const char* s) { return sheet.find(s) != std::string::npos; };
    if (has("Talvrin")) {
        k.body = Hex(0x2a4a8c); k.limb = Hex(0x1d2f5c); k.head = Hex(0xf2d2b0); k.accent = Hex(0x9ee8ff);
        k.weapon = Weapon::Sword; k.scarf = true; k.hair = Hex(0x283048);
        if (has("Attack17")) k.wings = true;
    } else if (has("Enemy01")) {
        k.body = Hex(0x8c2a2a); k.limb = Hex(0x6b6b78); k.head = Hex(0xb0b0bc); k.accent = Hex(0xe8e8f0);
        k.weapon = Weapon::Sword; k.helmet = true; k.torsoW = 18;
    } else if (has("Enemy02")) {
        k.body = Hex(0x3c7a32); k.limb = Hex(0x2a5a22); k.head = Hex(0x6fae4a); k.accent = Hex(0xf0e060);
        k.weapon = Weapon::Claws; k.hunch = 0.7f; k.torsoW = 22; k.limbW = 9; k.tail = true;
    } else if (has("Enemy03")) {
        k.body = Hex(0x6a3a8c); k.limb = Hex(0x4a2a6a); k.head = Hex(0xd0a0f0); k.accent = Hex(0xffd040);
        k.wings = true; k.scale = 0.85f; k.limbW = 5;
    } else if (has("Enemy06")) {
        k.body = Hex(0xe0c020); k.limb = Hex(0x8a7a10); k.head = Hex(0xfff080); k.accent = Hex(0x40a040);
        k.weapon = Weapon::Claws; k.scale = 0.85f; k.torsoW = 12; k.limbW = 5;
    } else if (has("Enemy07")) {
        k.body = Hex(0xe8e4d8); k.limb = Hex(0xb8a878); k.head = Hex(0xf0d8b8); k.accent = Hex(0xd0a020);
        k.weapon = Weapon::Staff; k.robe = true; k.hair = Hex(0xd8d8d0);
    } else if (has("Enemy10") || has("Takeshi")) {
        k.body = Hex(0x1c1c24); k.limb = Hex(0x2c2c38); k.head = Hex(0xe8c8a8); k.accent = Hex(0xe02040);
        k.weapon = Weapon::Gun; k.cape = true; k.hair = Hex(0x101014);
    } else if (has("Enemy12")) {
        k.body = Hex(0xf4f0ff); k.limb = Hex(0xa890d8); k.head = Hex(0xfff0e0); k.accent = Hex(0xffd860);
        k.weapon = Weapon::Sword; k.wings = true; k.halo = true; k.robe = true; k.scale = 0.85f; k.hair = Hex(0xf0e0a0);
    } else {
        k.body = Hex(0x806040); k.limb = Hex(0x604830); k.head = Hex(0xc0a080); k.accent = Hex(0xffffff);
    }
    return k;
}

// The attack style of a sheet, so different attacks swing differently.
int StyleOf(const std::string& sheet) { return int(HashName(sheet) % 4); }

Pose PoseFor(const std::string& sheet, int cell, int count) {
    Pose p;
    float t = count > 1 ? float(cell) / float(count - 1) : 0;
    float ph = 2 * kPi * float(cell) / float(count);
    auto has = [&](const char* s) { return sheet.find(s) != std::string::npos; };
    if (has("Walk")) {
        float s = std::sin(ph);
        p.legF = 0.55f * s; p.legB = -0.55f * s; p.kneeF = 0.25f + 0.25f * std::max(0.f, -s);
        p.kneeB = 0.25f + 0.25f * std::max(0.f, s); p.armF = -0.45f * s; p.armB = 0.45f * s; p.lean = 0.12f;
        p.lift = 4 * std::fabs(std::cos(ph));
    } else if (has("Crouch")) {
        p.crouch = 0.5f + 0.1f * std::sin(ph); p.kneeF = 1.3f; p.kneeB = 1.4f; p.legF = 0.9f; p.legB = 0.5f;
        p.lean = 0.35f; p.armF = 0.9f;
    } else if (has("Quick")) {
        p.lean = 0.55f + 0.1f * std::sin(ph); p.legF = 0.9f; p.kneeF = 0.6f; p.legB = -0.8f; p.kneeB = 0.7f;
        p.armF = -0.6f; p.armB = -0.9f; p.elbowF = 0.5f;
        if (cell >= 6) { p.lean = -0.4f; p.armF = 1.8f; p.armB = 2.2f; p.legF = 0.5f; }
        if (cell == 8) p.lying = true;
    } else if (has("Attack") || has("Title")) {
        int style = StyleOf(sheet);
        float wind = t < 0.3f ? t / 0.3f : 1, strike = t < 0.3f ? 0 : std::min(1.f, (t - 0.3f) / 0.35f);
        float recover = t > 0.7f ? (t - 0.7f) / 0.3f : 0;
        p.lean = 0.1f + 0.3f * strike - 0.2f * recover;
        p.legF = 0.5f; p.legB = -0.45f; p.kneeF = 0.35f; p.kneeB = 0.3f; p.crouch = 0.15f;
        switch (style) {
            case 0:  // sideways sweep
                p.armF = -0.9f * wind + 2.5f * strike - 0.8f * recover; p.elbowF = 0.2f;
                break;
            case 1:  // overhead chop
                p.armF = 3.0f * wind - 1.8f * strike; p.elbowF = 0.1f; p.lift = 12 * wind * (1 - strike);
                break;
            case 2:  // thrust
                p.armF = 1.2f + 0.4f * strike; p.elbowF = 1.6f * (1 - strike) + 0.05f; p.lean += 0.15f * strike;
                p.legF = 0.8f * strike + 0.3f;
                break;
            default:  // kick
                p.legF = 0.4f + 1.4f * strike - 0.9f * recover; p.kneeF = 0.9f * (1 - strike) + 0.05f;
                p.armF = 0.8f; p.armB = -0.9f; p.lean = -0.15f * strike;
                break;
        }
        p.armB = style == 3 ? p.armB : -0.5f - 0.4f * strike;
    } else if (has("ToTheSky")) {
        p.armF = 2.7f - 0.2f * std::sin(ph); p.armB = 2.9f; p.elbowF = 0.1f; p.elbowB = 0.1f;
        p.lift = 10 + 30 * t; p.legF = 0.1f; p.legB = 0.0f; p.kneeB = 0.4f; p.lean = -0.1f;
    } else if (has("Stand2")) {
        p.armF = 2.1f; p.elbowF = 1.9f; p.armB = 2.1f; p.elbowB = 1.9f; p.crouch = 0.35f; p.kneeF = 1.6f;
        p.kneeB = 1.6f; p.legF = 1.0f; p.legB = 0.9f; p.lean = 0.25f;
    } else {  // stand and idle: breathing, then a few action cells for hurt/jump/guard poses
        p.lift = 2 * std::sin(ph);
        p.armF = 0.25f + 0.1f * std::sin(ph); p.armB = -0.2f - 0.05f * std::sin(ph);
        if (cell >= count - 4) {
            int k = cell - (count - 4);
            if (k == 0) { p.lean = -0.35f; p.armF = -0.6f; p.armB = -1.0f; }              // hurt
            if (k == 1) { p.lift = 30; p.legF = 0.9f; p.kneeF = 1.2f; p.armF = 2.4f; }     // jump
            if (k == 2) { p.lift = 20; p.legB = -0.5f; p.kneeB = 0.9f; p.armF = 1.4f; p.armB = 1.8f; }
            if (k == 3) { p.armF = 1.6f; p.elbowF = 1.8f; p.crouch = 0.2f; p.kneeF = 0.6f; }  // guard
        }
    }
    p.wing = std::sin(ph * 2);
    return p;
}

// Enemy01 shows its stand sheet as 0-2 breathing, 3 hurt on the ground, 4 knocked back (also its
// death picture), 5 landing as it appears, 6 guard, 7 frozen by a script and 8 praying; its walk
// cycle and its slash are on the ground too. All of these stand on the feet line.
Pose Enemy01Pose(const std::string& sheet, int cell, int count) {
    Pose p = PoseFor(sheet, cell, count);
    p.plant = true;
    if (sheet.find("Walk") != std::string::npos) p.elbowF += 0.35f;  // the blade's tip stays above the floor
    if (sheet.find("Stand") == std::string::npos) return p;
    p = Pose{};
    p.plant = true;
    switch (cell) {
        case 0: case 1: case 2:  // breathing: the hip sinks a little, the arms sway
            p.crouch = 0.04f * float(cell); p.armF = 0.25f + 0.05f * float(cell); p.armB = -0.2f - 0.03f * float(cell);
            break;
        case 3:  // hurt on the ground: thrown back, one foot stepping back
            p.lean = -0.35f; p.armF = -0.6f; p.armB = -1.0f; p.legF = 0.25f; p.legB = -0.35f; p.kneeB = 0.2f;
            break;
        case 4:  // knocked back, and its death picture
            p.lean = -0.55f; p.armF = -0.5f; p.elbowF = 0.6f; p.armB = -1.6f; p.legF = 0.5f; p.kneeF = 0.6f;
            p.legB = -0.2f;
            break;
        case 5:  // landing as it appears
            p.crouch = 0.3f; p.lean = 0.25f; p.legF = 0.6f; p.kneeF = 0.9f; p.legB = 0.2f; p.kneeB = 1.0f;
            p.armF = 0.45f; p.elbowF = 0.4f; p.armB = -0.6f;
            break;
        case 6:  // guard: feet apart, blade raised in front
            p.crouch = 0.12f; p.legF = 0.35f; p.kneeF = 0.35f; p.legB = -0.3f; p.kneeB = 0.25f;
            p.armF = 0.3f; p.elbowF = 2.15f; p.armB = 0.6f; p.elbowB = 1.5f;
            break;
        case 7:  // frozen stiff: upright, legs straight and together, arms held rigid
            p.lean = -0.03f; p.legF = 0.04f; p.kneeF = 0; p.legB = -0.04f; p.kneeB = 0;
            p.armF = 0.3f; p.elbowF = 0.35f; p.armB = -0.1f; p.elbowB = 0.05f;
            break;
        default:  // praying: kneeling, head bowed, the sword held upright before the face
            p.lean = 0.12f; p.legF = 1.5f; p.kneeF = 1.5f; p.legB = 0; p.kneeB = 1.57f;
            p.armF = 0.9f; p.elbowF = 2.1f; p.armB = 0.8f; p.elbowB = 2.1f;
            break;
    }
    return p;
}

// Enemy02, the hunched jumper, on its ground line unless in the air. Stand sheet: 0-3 breathing,
// 4 going down, 5 down, 6 holding the crouch (7, 8 unused: as 0). Walk sheet: 0-4 the stride,
// 5 praying, 6 hurt on the ground, 7 knocked into the air (also its death), 8 landing as it
// appears. Attack sheet: 0-2 winding up, 3 the low leap, 4 landing, 5 recovering, 6 coiled before
// the high leap (also its frozen pose), 7 the high leap (8 unused: as 5).
Pose Enemy02Pose(const std::string& sheet, int cell) {
    auto has = [&](const char* s) { return sheet.find(s) != std::string::npos; };
    Pose p;
    p.plant = true;
    p.legF = 0.3f; p.kneeF = 0.35f; p.legB = -0.2f; p.kneeB = 0.3f;
    p.armF = 0.2f; p.elbowF = 0.5f; p.armB = -0.1f; p.elbowB = 0.5f;
    p.lean = 0; p.crouch = 0.12f;
    auto coil = [&](float depth) {  // knees bent, hip down
        p.crouch = depth; p.legF = 0.3f + 1.1f * depth; p.kneeF = 0.35f + 2.0f * depth;
        p.legB = -0.2f + 1.1f * depth; p.kneeB = 0.3f + 2.2f * depth;
    };
    auto airborne = [&](float lift) { p.plant = false; p.lift = lift; };
    if (has("Stand")) {
        if (cell <= 3 || cell >= 7) {
            float k = cell <= 3 ? float(cell) : 0;
            p.crouch = 0.12f + 0.03f * k; p.armF = 0.15f + 0.05f * k;
        } else if (cell == 4) {
            coil(0.35f); p.lean = 0.1f; p.armF = 0.4f; p.armB = 0.2f;
        } else {
            coil(0.6f); p.lean = 0.25f; p.armF = 0.5f; p.elbowF = 0.9f; p.armB = 0.3f; p.elbowB = 0.9f;
            if (cell == 6) { p.armF = 1.3f; p.elbowF = 1.6f; p.armB = 1.1f; p.elbowB = 1.5f; }  // claws over the head
        }
    } else if (has("Walk")) {
        if (cell <= 4) {
            float st = (float(cell) - 2) / 2;  // the stride, -1 to 1
            p.crouch = 0.1f; p.lean = 0.05f;
            p.legF = 0.5f * st; p.legB = -0.5f * st;
            p.kneeF = 0.3f + 0.3f * std::max(0.f, -st); p.kneeB = 0.3f + 0.3f * std::max(0.f, st);
            p.armF = 0.2f - 0.3f * st; p.armB = 0.3f * st;
        } else if (cell == 5) {  // praying: kneeling upright, claws together before the face
            p.lean = -0.55f; p.crouch = 0; p.legF = 1.5f; p.kneeF = 1.5f; p.legB = 0; p.kneeB = 1.57f;
            p.armF = 0.9f; p.elbowF = 2.0f; p.armB = 0.8f; p.elbowB = 2.0f;
        } else if (cell == 6) {  // hurt: thrown back, a foot stepping back
            p.lean = -0.9f; p.armF = -0.4f; p.armB = -0.9f; p.legF = 0.3f; p.legB = -0.35f; p.kneeB = 0.2f;
        } else if (cell == 7) {  // knocked into the air, and its death
            p.lean = -1.1f; p.legF = 0.9f; p.kneeF = 1.1f; p.legB = 0.5f; p.kneeB = 0.9f;
            p.armF = -0.6f; p.elbowF = 0.5f; p.armB = -1.2f;
            airborne(10);
        } else {  // landing as it appears
            coil(0.35f); p.lean = 0.1f; p.armF = 0.3f; p.armB = -0.3f;
        }
    } else {  // Attack
        if (cell <= 2) {  // winding up: sinking, the claws drawn back
            float k = float(cell);
            coil(0.15f + 0.15f * k); p.lean = 0.05f * k;
            p.armF = 0.3f - 0.5f * k; p.elbowF = 0.6f; p.armB = -0.2f - 0.4f * k;
        } else if (cell == 3) {  // the low leap: stretched forward, claws first
            p.lean = 0.3f; p.legF = -0.2f; p.kneeF = 0.6f; p.legB = -0.8f; p.kneeB = 0.4f;
            p.armF = 0.9f; p.elbowF = 0.1f; p.armB = 0.6f; p.elbowB = 0.2f;
            airborne(10);
        } else if (cell == 4) {
            coil(0.45f); p.lean = 0.15f; p.armF = 0.5f; p.armB = 0.3f;
        } else if (cell == 6) {  // coiled low, claws swung back
            coil(0.65f); p.lean = 0.2f; p.armF = -0.6f; p.elbowF = 0.4f; p.armB = -0.9f; p.elbowB = 0.3f;
        } else if (cell == 7) {  // the high leap: reaching up
            p.lean = -0.5f; p.armF = 1.9f; p.elbowF = 0.1f; p.armB = 1.6f; p.elbowB = 0.2f;
            p.legF = 0; p.kneeF = 0.3f; p.legB = -0.4f; p.kneeB = 0.5f;
            airborne(20);
        } else {  // recovering
            coil(0.18f); p.armF = 0.3f; p.armB = 0.1f;
        }
    }
    return p;
}

// Enemy03, the winged flyer (its pictures look left). Stand sheet: 0-2 standing with folded wings,
// 3-5 one wing beat in flight (wings up, level, down), 6 hurt on the ground (also its death),
// 7 hurt in the air, 8 landing as it appears. Attack sheet: 0-2 the wing beat while it points at
// its target, 3 the recoil after the volley, 4 the swoop, 5 praying on its knees (6-8 unused: as 0).
// On the ground it stands on its ground line; in the air it is drawn a little higher.
Pose Enemy03Pose(const std::string& sheet, int cell) {
    Pose p;
    p.legF = 0.15f; p.kneeF = 0.5f; p.legB = -0.1f; p.kneeB = 0.6f;  // dangling in the air
    p.armF = 0.6f; p.elbowF = 0.5f; p.armB = 0.3f; p.elbowB = 0.4f;
    p.lean = 0.15f;
    // The figure turns its wings by a third of `wing`: 3 raises them high, -3 folds them down.
    auto flying = [&](float wing, float lift) { p.wing = 3 * wing; p.lift = lift; };
    auto standing = [&](float wing) {
        p.plant = true; p.wing = 3 * wing; p.lean = 0.05f;
        p.legF = 0.15f; p.kneeF = 0.1f; p.legB = -0.15f; p.kneeB = 0.1f;
    };
    auto kneeling = [&] {  // hands together before the face, wings folded
        standing(-1); p.legF = 1.5f; p.kneeF = 1.5f; p.legB = 0; p.kneeB = 1.57f;
        p.armF = 0.9f; p.elbowF = 2.0f; p.armB = 0.8f; p.elbowB = 2.0f; p.lean = 0.1f;
    };
    const float beat[3] = {1, 0, -1};
    if (sheet.find("Stand") != std::string::npos) {
        if (cell <= 2) {
            standing(-1); p.crouch = 0.03f * float(cell); p.armF = 0.25f + 0.05f * float(cell); p.armB = -0.2f;
        } else if (cell <= 5) {
            flying(beat[cell - 3], 16);
        } else if (cell == 6) {
            standing(-0.6f); p.lean = -0.4f; p.armF = -0.5f; p.armB = -1.0f; p.legF = 0.3f; p.legB = -0.3f;
        } else if (cell == 7) {
            flying(0.6f, 16); p.lean = -0.7f; p.legF = 0.8f; p.kneeF = 1.0f; p.legB = 0.4f;
            p.armF = 2.4f; p.armB = 2.0f;
        } else {
            standing(0.9f); p.crouch = 0.3f; p.legF = 0.6f; p.kneeF = 0.9f; p.legB = 0.2f; p.kneeB = 1.0f;
            p.armF = 1.2f; p.armB = -0.8f;
        }
    } else {
        if (cell <= 2 || cell >= 6) {  // pointing at its target
            flying(beat[cell <= 2 ? cell : 0], 16); p.lean = 0.05f; p.armF = 1.55f; p.elbowF = 0.05f;
        } else if (cell == 3) {
            flying(0.3f, 16); p.lean = -0.25f; p.armF = 2.1f; p.elbowF = 0.7f;
        } else if (cell == 4) {  // diving head first, claws out, wings swept back
            flying(-1, 6); p.lean = 1.1f; p.armF = 1.3f; p.elbowF = 0.2f; p.armB = 1.1f;
            p.legF = -0.6f; p.kneeF = 0.3f; p.legB = -0.9f; p.kneeB = 0.2f;
        } else {
            kneeling();
        }
    }
    return p;
}

struct Figure {
    Canvas& c;
    const Look& k;
    float s;
    bool mirror;
    float cx;
    Pt m(Pt q) const { return mirror ? Pt{2 * cx - q.x, q.y} : q; }
    static Pt dir(float a, float len) { return {std::sin(a) * len, std::cos(a) * len}; }
    void limb(Pt a, Pt b, Pt d, float w, Rgba col, float grow) {
        c.capsule(m(a), m(b), w * s + grow, w * s * 0.9f + grow, col);
        c.capsule(m(b), m(d), w * s * 0.9f + grow, w * s * 0.8f + grow, col);
    }
};

void DrawFigure(Canvas& c, const Look& k, const Pose& p, float cx, float ground, float unit, bool mirror) {
    float s = unit * k.scale;
    Figure f{c, k, s, mirror, cx};
    if (p.lying) {
        c.ellipse(cx, ground - 14 * s, 70 * s, 16 * s, k.outline);
        c.ellipse(cx, ground - 14 * s, 66 * s, 12 * s, k.body);
        c.circle(f.m({cx + 70 * s, ground - 18 * s}).x, ground - 18 * s, k.headR * s, k.head);
        return;
    }
    float thigh = 42 * s, shin = 42 * s, torso = 58 * s, upper = 32 * s, fore = 30 * s;
    Pt hip{cx, ground - (thigh + shin) * (1 - 0.45f * p.crouch) - p.lift * s};
    if (p.plant) {
        auto reach = [&](float a, float knee) { return thigh * std::cos(a) + shin * std::cos(a - knee); };
        float low = std::max(reach(p.legF, p.kneeF), reach(p.legB, p.kneeB));
        hip.y = std::max(ground - (thigh + shin) * (1 - 0.45f * p.crouch), ground - low);
    }
    float lean = p.lean + k.hunch;
    Pt neck{hip.x + std::sin(lean) * torso, hip.y - std::cos(lean) * torso};
    Pt head{neck.x + std::sin(lean) * k.headR * 1.3f * s, neck.y - std::cos(lean) * k.headR * 1.3f * s};
    Pt shoulder{neck.x - std::sin(lean) * 6 * s, neck.y + std::cos(lean) * 6 * s};
    auto leg = [&](float a, float knee, Pt& kneeP, Pt& foot) {
        kneeP = {hip.x + Figure::dir(a, thigh).x, hip.y + Figure::dir(a, thigh).y};
        Pt d = Figure::dir(a - knee, shin);
        foot = {kneeP.x + d.x, std::min(ground, kneeP.y + d.y)};
    };
    auto arm = [&](float a, float elbow, Pt& elbowP, Pt& hand) {
        float armLen = k.hunch > 0.3f ? 1.35f : 1;
        Pt u = Figure::dir(a + lean, upper * armLen), d = Figure::dir(a + lean + elbow, fore * armLen);
        elbowP = {shoulder.x + u.x, shoulder.y + u.y};
        hand = {elbowP.x + d.x, elbowP.y + d.y};
    };
    Pt kF, fF, kB, fB, eF, hF, eB, hB;
    leg(p.legF, p.kneeF, kF, fF);
    leg(p.legB, p.kneeB, kB, fB);
    arm(p.armF, p.elbowF, eF, hF);
    arm(p.armB, p.elbowB, eB, hB);

    auto wings = [&](Rgba col, float grow) {  // feathers fanning up and back from the shoulders
        for (int side = 0; side < 2; ++side) {
            float beat = p.wing * 0.35f + (side ? 0.25f : 0);
            Rgba tone = side ? Shade(col, 0.82f) : col;
            for (int q = 0; q < 5; ++q) {
                float a = kPi * (0.55f + 0.13f * q) + beat;  // measured from straight down, towards the back
                float len = (100 - 12 * q) * s;
                Pt root{shoulder.x - 6 * s, shoulder.y + 4 * s * q};
                Pt tip{root.x - std::sin(a) * len, root.y + std::cos(a) * len};
                c.capsule(f.m(root), f.m(tip), 11 * s + grow, 3 * s + grow, tone);
            }
        }
    };
    auto weapon = [&](Rgba col, float grow) {
        Pt d{hF.x - eF.x, hF.y - eF.y};
        float len = std::sqrt(d.x * d.x + d.y * d.y) + 1e-3f;
        d = {d.x / len, d.y / len};
        switch (k.weapon) {
            case Weapon::Sword:
                c.capsule(f.m(hF), f.m({hF.x + d.x * 80 * s, hF.y + d.y * 80 * s}), 4 * s + grow, 1.5f * s + grow,
                          grow > 0 ? col : k.accent);
                break;
            case Weapon::Staff:
                c.capsule(f.m({hF.x - d.y * 70 * s, hF.y + d.x * 70 * s}), f.m({hF.x + d.y * 60 * s, hF.y - d.x * 60 * s}),
                          3 * s + grow, 3 * s + grow, grow > 0 ? col : k.limb);
                if (grow == 0) c.circle(f.m({hF.x + d.y * 62 * s, 0}).x, hF.y - d.x * 62 * s, 8 * s, k.accent);
                break;
            case Weapon::Gun:
                c.capsule(f.m(hF), f.m({hF.x + d.x * 34 * s, hF.y + d.y * 34 * s}), 6 * s + grow, 5 * s + grow,
                          grow > 0 ? col : Hex(0x505060));
                break;
            case Weapon::Claws:
                for (int i = -1; i <= 1; ++i)
                    c.capsule(f.m(hF), f.m({hF.x + (d.x - d.y * 0.4f * i) * 18 * s, hF.y + (d.y + d.x * 0.4f * i) * 18 * s}),
                              2 * s + grow, 1 * s + grow, grow > 0 ? col : k.accent);
                break;
            case Weapon::None: break;
        }
    };
    // Two passes: a dark silhouette a little larger, then the colours.
    for (int pass = 0; pass < 2; ++pass) {
        float g = pass == 0 ? 3.f : 0.f;
        bool o = pass == 0;
        Rgba back = o ? k.outline : Shade(k.limb, 0.75f);
        if (k.wings) wings(o ? k.outline : WithAlpha(Mix(k.accent, Rgba{1, 1, 1, 1}, 0.5f), 0.95f), g);
        if (k.cape) c.polygon({f.m({shoulder.x - 4 * s, shoulder.y - g}), f.m({shoulder.x + 6 * s, shoulder.y - g}),
                               f.m({hip.x - 30 * s - 10 * s * p.lean - g, hip.y + 40 * s + g}),
                               f.m({hip.x - 55 * s - g, hip.y + 30 * s + g})},
                              o ? k.outline : k.accent);
        if (k.scarf) c.capsule(f.m(neck), f.m({neck.x - 45 * s, neck.y + 8 * s - 10 * s * std::sin(p.wing)}), 5 * s + g,
                               2 * s + g, o ? k.outline : Hex(0xf4f4f4));
        if (k.tail) c.capsule(f.m(hip), f.m({hip.x - 60 * s, hip.y - 10 * s}), 7 * s + g, 2 * s + g, o ? k.outline : k.limb);
        f.limb(shoulder, eB, hB, k.limbW, back, g);
        if (!k.robe) f.limb(hip, kB, fB, k.limbW * 1.2f, back, g);
        if (k.robe) {
            float spread = 34 * s + g;
            c.polygon({f.m({hip.x - 14 * s - g, hip.y - 20 * s}), f.m({hip.x + 14 * s + g, hip.y - 20 * s}),
                       f.m({std::max(fF.x, fB.x) + spread * 0.4f, std::max(fF.y, fB.y) + 4 * s + g}),
                       f.m({std::min(fF.x, fB.x) - spread * 0.4f, std::max(fF.y, fB.y) + 4 * s + g})},
                      o ? k.outline : Shade(k.body, 0.92f));
        }
        c.capsule(f.m(hip), f.m(neck), k.torsoW * s * 0.85f + g, k.torsoW * s + g, o ? k.outline : k.body);
        if (!o) c.capsule(f.m({hip.x + 2 * s, hip.y - 10 * s}), f.m(neck), k.torsoW * s * 0.3f, k.torsoW * s * 0.35f,
                          Shade(k.body, 1.25f));
        if (!k.robe) f.limb(hip, kF, fF, k.limbW * 1.2f, o ? k.outline : k.limb, g);
        c.circle(f.m(head).x, head.y, k.headR * s + g, o ? k.outline : k.head);
        if (k.hair.a > 0) {  // a cap swept back, with spikes trailing behind
            Rgba hc = o ? k.outline : k.hair;
            c.ellipse(f.m({head.x - 6 * s, 0}).x, head.y - 10 * s, 15 * s + g, 9 * s + g, hc);
            for (int i = 0; i < 3; ++i)
                c.polygon({f.m({head.x - 4 * s, head.y - (16 - 6 * i) * s - g}), f.m({head.x - (30 + 4 * i) * s - g, head.y - (14 - 9 * i) * s}),
                           f.m({head.x - 8 * s, head.y - (8 - 6 * i) * s + g})},
                          hc);
        }
        if (!o) {
            Pt eye{head.x + 7 * s, head.y - 2 * s};
            c.circle(f.m(eye).x, eye.y, 2.5f * s, k.hunch > 0.3f ? k.accent : Hex(0x181018));
            if (k.helmet) {
                c.rect(std::min(f.m({head.x - 18 * s, 0}).x, f.m({head.x + 18 * s, 0}).x), head.y - 19 * s,
                       std::max(f.m({head.x - 18 * s, 0}).x, f.m({head.x + 18 * s, 0}).x), head.y - 2 * s, k.limb, 6 * s);
                c.capsule(f.m({head.x - 14 * s, head.y - 20 * s}), f.m({head.x - 26 * s, head.y - 32 * s}), 3 * s, 2 * s, k.body);
            }
            if (k.halo) c.ring(f.m(head).x, head.y - 26 * s, 14 * s, 3 * s, k.accent);
        }
        f.limb(shoulder, eF, hF, k.limbW, o ? k.outline : k.limb, g);
        c.circle(f.m(hF).x, hF.y, k.limbW * s * 1.1f + g, o ? k.outline : k.head);
        weapon(k.outline, g);
    }
}

// Enemy04, the burrower: a round body with a spiky crown, standing on the ground line of its
// "_Size_Y2" (66 below its position). Stand sheet: 0-4 the idle cycle (1 also as it appears, 4 also
// its death), 5 bowed in prayer, 6 hurt on the ground, 7 hurt in the air, 8 guarding behind its
// crown. Attack01 (the burrow): 0 nose down, 1-3 sinking in, 4 only the crown above a mound,
// 5-7 coming up, 8 bursting out with its jaws open. Attack02 (the bite): 0 rearing back, 1 the
// lunge, 2 jaws wide open, 3 the jaws shut (its frozen pose is cell 0).
struct BurrowerPose {
    float sx = 1, sy = 1;  // squash and stretch
    float sink = 0;        // share of the body below the ground line
    float lift = 0;        // above the ground line, in units
    float ahead = 0;       // the body moved forward, in units
    float tilt = 0;        // the face turned down (+) or up (-)
    float mouth = 0.1f;    // jaws: 0 shut, 1 wide open
    int eyes = 0;          // 0 open, 1 closed, 2 hurt, 3 narrowed
    float crownForward = 0;  // 0 spikes up, 1 spikes to the front as a shield
    float mound = 0;       // dirt heaped at the ground line
    bool spray = false;    // dirt flying up
};

BurrowerPose BurrowerPoseFor(const std::string& sheet, int cell) {
    BurrowerPose q;
    auto has = [&](const char* s) { return sheet.find(s) != std::string::npos; };
    if (has("Attack01")) {
        const float sink[9] = {0, 0.3f, 0.6f, 0.85f, 0.97f, 0.7f, 0.45f, 0.2f, 0};
        const float mound[9] = {0.2f, 0.5f, 0.8f, 1, 1, 1, 0.8f, 0.6f, 0.5f};
        q.sink = sink[cell % 9];
        q.mound = mound[cell % 9];
        q.tilt = cell <= 4 ? 0.4f : 0;
        if (cell == 8) { q.lift = 10; q.sy = 1.15f; q.sx = 0.92f; q.mouth = 0.7f; q.tilt = -0.3f; q.spray = true; }
    } else if (has("Attack02")) {
        switch (cell % 4) {
            case 0: q.tilt = -0.3f; q.sx = 0.95f; q.sy = 1.08f; q.ahead = -6; q.mouth = 0.15f; break;
            case 1: q.tilt = 0.25f; q.sx = 1.1f; q.ahead = 12; q.mouth = 0.3f; break;
            case 2: q.tilt = 0.2f; q.sx = 1.08f; q.ahead = 10; q.mouth = 0.9f; break;
            default: q.tilt = 0.1f; q.sx = 1.12f; q.ahead = 16; q.mouth = 0.02f; break;
        }
    } else if (cell <= 4) {
        float w = std::sin(2 * kPi * float(cell) / 5);
        q.sy = 1 + 0.05f * w; q.sx = 1 - 0.03f * w;
    } else if (cell == 5) {
        q.tilt = 0.45f; q.eyes = 1; q.crownForward = 0.5f; q.mouth = 0; q.sy = 0.95f;
    } else if (cell == 6) {
        q.sx = 1.15f; q.sy = 0.8f; q.eyes = 2; q.mouth = 0.35f;
    } else if (cell == 7) {
        q.sx = 0.9f; q.sy = 1.1f; q.lift = 25; q.eyes = 2; q.mouth = 0.4f; q.tilt = -0.3f;
    } else {
        q.sx = 0.95f; q.sy = 0.9f; q.crownForward = 1; q.eyes = 3; q.mouth = 0;
    }
    return q;
}

void DrawBurrower(Canvas& c, const Cell& cell, float ground, const std::string& sheet) {
    const float u = cell.h / 300.f;
    const BurrowerPose q = BurrowerPoseFor(sheet, cell.index);
    const float rx = 58 * u * q.sx, ry = 55 * u * q.sy;
    const float cx = cell.x + cell.w / 2 + q.ahead * u;
    const float by = ground - ry + 2 * ry * q.sink - q.lift * u;
    const Rgba body = Hex(0x8a6a3a), crown = Hex(0xf0d040), dark = Hex(0x1a120a), dirt = Hex(0x5a4020);
    // Below the ground line nothing of the body shows while it burrows.
    if (q.sink > 0) c.setClip(int(cell.x), int(cell.y), int(cell.x + cell.w), int(ground));
    for (int i = 0; i < 9; ++i) {  // the spiky crown
        float a = -kPi * 0.9f + kPi * 0.8f * float(i) / 8 + 0.1f * std::sin(float(cell.index) * 1.3f + float(i));
        a += q.crownForward * (0 - a) * 0.6f + 0.3f * q.tilt;
        Pt base{cx + std::cos(a) * rx * 0.9f, by + std::sin(a) * ry * 0.8f};
        Pt tip{base.x + std::cos(a) * 30 * u, base.y + std::sin(a) * 30 * u};
        c.capsule(base, tip, 7 * u + 2, 2 * u + 2, dark);
        c.capsule(base, tip, 7 * u, 2 * u, crown);
    }
    c.ellipse(cx, by, rx + 3, ry + 3, dark);
    c.ellipse(cx, by, rx, ry, body);
    c.ellipse(cx - 10 * u, by - 15 * u * q.sy, rx * 0.55f, ry * 0.35f, Shade(body, 1.3f));
    const float faceY = by + q.tilt * ry * 0.4f;
    // The jaws at the front: a dark wedge, teeth along its edges when open.
    const float open = ry * (0.08f + 0.55f * q.mouth);
    const float reach = rx * (1.1f + 0.3f * q.mouth);
    const Pt hinge{cx + rx * 0.55f, faceY + ry * 0.25f}, upper{cx + reach, faceY + ry * 0.25f - open},
        lower{cx + reach, faceY + ry * 0.25f + open};
    c.polygon({hinge, upper, lower}, Hex(0x3a0a0a));
    if (q.mouth > 0.25f) {
        for (int t = 1; t <= 3; ++t) {
            float f = float(t) / 4;
            Pt top{hinge.x + (upper.x - hinge.x) * f, hinge.y + (upper.y - hinge.y) * f};
            Pt bottom{hinge.x + (lower.x - hinge.x) * f, hinge.y + (lower.y - hinge.y) * f};
            c.polygon({{top.x - 4 * u, top.y}, {top.x + 4 * u, top.y}, {top.x, top.y + 9 * u}}, Hex(0xfff8e8));
            c.polygon({{bottom.x - 4 * u, bottom.y}, {bottom.x + 4 * u, bottom.y}, {bottom.x, bottom.y - 9 * u}},
                      Hex(0xfff8e8));
        }
    }
    const Pt eye{cx + rx * 0.55f, faceY - ry * 0.3f};
    switch (q.eyes) {
        case 1: c.line({eye.x - 6 * u, eye.y}, {eye.x + 6 * u, eye.y + 2 * u}, 3 * u, dark); break;
        case 2:
            c.line({eye.x - 6 * u, eye.y - 6 * u}, {eye.x + 6 * u, eye.y + 6 * u}, 3 * u, dark);
            c.line({eye.x - 6 * u, eye.y + 6 * u}, {eye.x + 6 * u, eye.y - 6 * u}, 3 * u, dark);
            break;
        case 3:
            c.ellipse(eye.x, eye.y, 8 * u, 3 * u, Hex(0xffffff));
            c.circle(eye.x + 2 * u, eye.y, 2.5f * u, Hex(0x000000));
            break;
        default:
            c.circle(eye.x, eye.y, 7 * u, Hex(0xffffff));
            c.circle(eye.x + 2 * u, eye.y, 3.5f * u, Hex(0x000000));
            break;
    }
    if (q.sink > 0) c.setClip(int(cell.x), int(cell.y), int(cell.x + cell.w), int(cell.y + cell.h));
    if (q.mound > 0) {  // the heap of dirt it digs through, half above the ground line
        const float w = 95 * u * (0.5f + 0.5f * q.mound), h = 16 * u * q.mound;
        c.ellipse(cx, ground, w + 2, h + 2, dark);
        c.ellipse(cx, ground, w, h, dirt);
        for (int i = 0; i < 5; ++i) c.circle(cx - w * 0.7f + w * 0.35f * float(i), ground - h * 0.6f, 4 * u, Shade(dirt, 1.3f));
    }
    if (q.spray) {
        for (int i = 0; i < 10; ++i) {
            float a = -kPi * (0.15f + 0.7f * float(i) / 9);
            float d = (50 + 22 * float(i % 3)) * u;
            c.circle(cx + std::cos(a) * d * 1.4f, ground - 10 * u + std::sin(a) * d, (5 + float(i % 2) * 3) * u, dirt);
        }
    }
}

void DrawTank(Canvas& c, const Cell& cell, float unit, const std::string& sheet) {  // Enemy05, the sprayer
    float t = cell.count > 1 ? float(cell.index) / float(cell.count - 1) : 0;
    float cx = cell.x + cell.w / 2, ground = cell.y + cell.h * 0.88f;
    bool attack = sheet.find("Attack") != std::string::npos;
    float bob = 4 * unit * std::sin(t * 2 * kPi * 2), lean = attack ? 20 * unit * std::sin(t * kPi) : 0;
    Rgba body = Hex(0xe07a20);
    for (int leg = -1; leg <= 1; leg += 2)
        c.capsule({cx + leg * 25 * unit, ground - 40 * unit}, {cx + leg * 30 * unit + leg * 8 * unit * std::sin(t * 9), ground},
                  9 * unit, 7 * unit, Hex(0x3a2a20));
    c.rect(cx - 50 * unit + lean - 3, ground - 150 * unit + bob - 3, cx + 50 * unit + lean + 3, ground - 35 * unit + bob + 3,
           Hex(0x1a1008), 40 * unit);
    c.rect(cx - 50 * unit + lean, ground - 150 * unit + bob, cx + 50 * unit + lean, ground - 35 * unit + bob, body, 38 * unit);
    c.rect(cx - 50 * unit + lean, ground - 105 * unit + bob, cx + 50 * unit + lean, ground - 92 * unit + bob, Hex(0xf8f0d0));
    c.capsule({cx + 40 * unit + lean, ground - 110 * unit + bob}, {cx + 85 * unit + lean, ground - 118 * unit + bob}, 9 * unit,
              7 * unit, Hex(0x505058));
    c.circle(cx + 10 * unit + lean, ground - 128 * unit + bob, 9 * unit, Hex(0xffffff));
    c.circle(cx + 13 * unit + lean, ground - 128 * unit + bob, 4 * unit, Hex(0x000000));
    if (attack && t > 0.1f && t < 0.5f)
        for (int i = 0; i < 5; ++i)
            c.glow(cx + (92 + 7 * i) * unit + lean, ground - (118 + 4 * i * std::sin(i + t * 5)) * unit + bob, (8 + 2 * i) * unit,
                   Hex(0xff9a30, 0.7f));
}

void DrawDoor(Canvas& c, const Cell& cell, float unit, float ground) {
    float cx = cell.x + cell.w / 2, open = float(cell.index % 3) / 2;
    c.rect(cx - 62 * unit, ground - 220 * unit, cx + 62 * unit, ground, Hex(0x2a2430), 10 * unit);
    c.rect(cx - 50 * unit, ground - 205 * unit, cx + 50 * unit, ground, Hex(0x5a3a20), 6 * unit);
    c.glow(cx, ground - 100 * unit, 90 * unit * (0.4f + open), Hex(0xfff0a0, 0.8f), Blend::Add);
    c.rect(cx - 50 * unit, ground - 205 * unit, cx - 50 * unit + 100 * unit * (1 - open * 0.7f), ground, Hex(0x7a5430), 6 * unit);
    c.circle(cx + 30 * unit - 70 * unit * open, ground - 100 * unit, 6 * unit, Hex(0xe0c040));
}

// The line the feet stand on in a cell. The game draws a 300 x 300 cell centred on the object's
// position, so the feet go at the lower edge of its hit box: 150 + the down extent (the
// "_Size_Y2" key). The hero and most kinds reach 114 below; Enemy01 and the stage door, which
// reads Enemy01's keys, reach Enemy01_Size_Y2 = 66 (the door is placed 70 above the floor).
constexpr float kHeroFeet = (150.f + 114.f) / 300.f;
constexpr float kEnemy01Feet = (150.f + 66.f) / 300.f;
// Enemy02, Enemy03 and Enemy04 reach 66 below their position too ("Enemy0N_Size_Y2").
constexpr float kJumperFlyerBurrowerFeet = (150.f + 66.f) / 300.f;

void DrawTarget(Canvas& c, const Cell& cell, float unit) {  // Enemy11: practice dummy and pots
    float cx = cell.x + cell.w / 2, ground = cell.y + cell.h * 0.88f;
    if (cell.index == 4 || cell.index == 5) {
        bool broken = cell.index == 5;
        Rgba clay = Hex(0xb0603a);
        if (!broken) {
            c.ellipse(cx, ground - 45 * unit, 48 * unit, 45 * unit, clay);
            c.rect(cx - 22 * unit, ground - 100 * unit, cx + 22 * unit, ground - 80 * unit, Shade(clay, 0.8f), 4 * unit);
            c.rect(cx - 46 * unit, ground - 55 * unit, cx + 46 * unit, ground - 45 * unit, Hex(0xe8c890));
        } else {
            for (int i = 0; i < 5; ++i) {
                float x = cx + (i - 2) * 26 * unit;
                c.polygon({{x - 14 * unit, ground}, {x + 12 * unit, ground}, {x + 4 * unit * (i % 2 ? 1 : -1), ground - (20 + 8 * (i % 3)) * unit}},
                          Shade(clay, 0.8f + 0.1f * i));
            }
        }
        return;
    }
    float sway = 0.15f * std::sin(cell.index * 1.7f);
    Pt top{cx + std::sin(sway) * 150 * unit, ground - std::cos(sway) * 150 * unit};
    c.capsule({cx, ground}, top, 6 * unit, 6 * unit, Hex(0x6a4a2a));
    c.capsule({top.x - 45 * unit, top.y + 30 * unit}, {top.x + 45 * unit, top.y + 30 * unit}, 7 * unit, 7 * unit, Hex(0x6a4a2a));
    c.ellipse(top.x, top.y + 45 * unit, 30 * unit, 50 * unit, Hex(0xd8b860));
    c.circle(top.x, top.y - 10 * unit, 22 * unit, Hex(0xe8d080));
    c.ring(top.x, top.y + 45 * unit, 16 * unit, 5 * unit, Hex(0xc02020));
}

}  // namespace

void PaintCharacterCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    float unit = cell.h / 300.f * 1.2f;
    auto has = [&](const char* s) { return sheet.find(s) != std::string::npos; };
    if (has("Enemy04")) return DrawBurrower(c, cell, cell.y + cell.h * kJumperFlyerBurrowerFeet, sheet);
    if (has("Enemy05")) return DrawTank(c, cell, unit, sheet);
    if (has("StageDoor")) return DrawDoor(c, cell, unit * 0.78f, cell.y + cell.h * kEnemy01Feet);  // as tall as its hit box
    if (has("Enemy11")) return DrawTarget(c, cell, unit);
    if (has("Enemy08_Parts")) {
        Look k;
        k.body = Hex(0x5a6070);
        float cx = cell.x + cell.w / 2, cy = cell.y + cell.h / 2;
        if (cell.index <= 1) {  // a giant arm with a fist
            float d = cell.index == 0 ? 1 : -1;
            c.capsule({cx - d * 110 * unit, cy - 40 * unit}, {cx + d * 60 * unit, cy + 30 * unit}, 42 * unit, 32 * unit, Hex(0x1a1c24));
            c.capsule({cx - d * 110 * unit, cy - 40 * unit}, {cx + d * 60 * unit, cy + 30 * unit}, 38 * unit, 28 * unit, k.body);
            c.circle(cx + d * 90 * unit, cy + 45 * unit, 48 * unit, Hex(0x1a1c24));
            c.circle(cx + d * 90 * unit, cy + 45 * unit, 44 * unit, Shade(k.body, 1.2f));
        } else if (cell.index <= 3) {  // face plates with a glowing eye
            c.rect(cx - 90 * unit, cy - 70 * unit, cx + 90 * unit, cy + 70 * unit, Hex(0x3a3e4a), 20 * unit);
            c.glow(cx + (cell.index == 2 ? -30 : 30) * unit, cy - 10 * unit, 50 * unit, Hex(0xff3020, 0.9f), Blend::Add);
            c.circle(cx + (cell.index == 2 ? -30 : 30) * unit, cy - 10 * unit, 14 * unit, Hex(0xffd0a0));
        }
        return;
    }
    Look k = LookFor(sheet);
    if (has("Enemy01")) k.scale = 0.87f;  // its feet stand higher; the helmet's crest stays inside the cell
    if (has("Enemy02")) k.scale = 0.8f;   // about as tall as its hit box, its leaps inside the cell
    if (has("Enemy03")) k.scale = 0.72f;  // its wings inside the cell at the top of a beat
    Pose p = has("Enemy01")   ? Enemy01Pose(sheet, cell.index, cell.count)
             : has("Enemy02") ? Enemy02Pose(sheet, cell.index)
             : has("Enemy03") ? Enemy03Pose(sheet, cell.index)
                              : PoseFor(sheet, cell.index, cell.count);
    bool faceLeft = has("Enemy03");
    if (has("Enemy12")) p.lift += 16 + 6 * std::sin(cell.index * 1.3f);
    if (has("Attack17")) { p.lean = 1.2f; p.legF = 0.3f; p.legB = 0.1f; p.lift = 60; p.armF = 1.5f; }
    if (has("Wing")) {  // hero and Takeshi side by side with wings
        Look hero = LookFor("Talvrin"), rival = LookFor("Takeshi");
        hero.wings = rival.wings = true;
        p.lift = 40 + 10 * cell.index;
        p.armF = 2.6f; p.armB = 2.8f;
        DrawFigure(c, hero, p, cell.x + cell.w * 0.35f, cell.y + cell.h * 0.95f, unit * 0.9f, false);
        DrawFigure(c, rival, p, cell.x + cell.w * 0.65f, cell.y + cell.h * 0.95f, unit * 0.9f, true);
        return;
    }
    float ground = cell.y + cell.h * (has("Enemy01")                      ? kEnemy01Feet
                                      : has("Enemy02") || has("Enemy03") ? kJumperFlyerBurrowerFeet
                                                                         : kHeroFeet);
    DrawFigure(c, k, p, cell.x + cell.w / 2, ground, unit, faceLeft);
}

void PaintPortrait(Canvas& c, const std::string& who) {
    auto has = [&](const char* s) { return who.find(s) != std::string::npos; };
    std::string kind = has("Neumann") ? "Enemy01" : has("Galbraith") ? "Enemy02" : has("Enemy03") ? "Enemy03"
                     : has("Dandelion") ? "Enemy04" : has("Butane") ? "Enemy05" : has("Lemon") ? "Enemy06"
                     : has("Namo") ? "Enemy07" : has("Takeshi") ? (has("Sky") ? "Enemy12" : "Enemy10")
                     : has("Placebo") ? "Placebo" : "Talvrin";
    float w = float(c.width()), h = float(c.height());
    Look tint = LookFor(kind);
    c.glow(w / 2, h * 0.45f, w * 0.55f, WithAlpha(Mix(tint.accent, Rgba{1, 1, 1, 1}, 0.3f), 0.55f));
    Cell cell{0, h * 0.05f, w, h * 1.1f, 0, 1};
    float unit = h / 260.f;
    if (kind == "Enemy04" || kind == "Enemy05") {
        Cell big{0, 0, w, h, 0, 1};
        PaintCharacterCell(c, kind == "Enemy04" ? "Enemy04_Stand" : "Enemy05_Stand", big);
        return;
    }
    Look k = kind == "Placebo" ? Look{} : LookFor(kind);
    if (kind == "Placebo") {
        k.body = Hex(0xf0c0d8); k.limb = Hex(0xd890b0); k.head = Hex(0xf8e0d0); k.accent = Hex(0xffffff); k.robe = true;
    }
    if (has("Sky")) k.wings = true;
    Pose p;
    p.armF = 0.5f; p.elbowF = 1.2f; p.lean = 0.02f;
    DrawFigure(c, k, p, w * 0.5f, cell.y + h * 1.02f, unit, kind == "Enemy03");
}

void PaintGiant(Canvas& c, const std::string& name) {
    float w = float(c.width()), h = float(c.height()), unit = h / 600.f;
    auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
    Rgba metal = Hex(0x5a6070), dark = Hex(0x1a1c24);
    float lean = has("Charge") ? (has("Charge2") ? 0.5f : 0.3f) : 0;
    float fall = has("Down1") ? 0.35f : has("Down2") ? 1.0f : 0;
    float cx = w / 2 + lean * 150 * unit, base = h * 0.97f;
    float bodyTop = h * 0.18f + fall * h * 0.45f;
    // legs, body, head: a hulking silhouette with armour plates
    for (int side = -1; side <= 1; side += 2) {
        c.capsule({cx + side * 90 * unit, base - 160 * unit * (1 - fall * 0.6f)}, {cx + side * 120 * unit, base}, 58 * unit, 48 * unit, dark);
        c.capsule({cx + side * 90 * unit, base - 160 * unit * (1 - fall * 0.6f)}, {cx + side * 120 * unit, base}, 54 * unit, 44 * unit, Shade(metal, 0.8f));
    }
    c.ellipse(cx, (bodyTop + base - 130 * unit) / 2 + 40 * unit, 230 * unit + 5, (base - bodyTop) * 0.42f + 5, dark);
    c.ellipse(cx, (bodyTop + base - 130 * unit) / 2 + 40 * unit, 230 * unit, (base - bodyTop) * 0.42f, metal);
    c.ellipse(cx - 40 * unit, (bodyTop + base) / 2 - 30 * unit, 120 * unit, (base - bodyTop) * 0.2f, Shade(metal, 1.25f));
    float hx = cx + 120 * unit * (1 + lean), hy = bodyTop + 40 * unit;
    c.circle(hx, hy, 75 * unit + 5, dark);
    c.circle(hx, hy, 75 * unit, Shade(metal, 1.1f));
    bool dead = fall > 0.5f;
    c.glow(hx + 25 * unit, hy - 5 * unit, 45 * unit, dead ? Hex(0x404040, 0.5f) : Hex(0xff3020, 0.95f), Blend::Add);
    c.circle(hx + 25 * unit, hy - 5 * unit, 12 * unit, dead ? Hex(0x202020) : Hex(0xffe0a0));
    for (int i = 0; i < 4; ++i)
        c.rect(cx - 150 * unit + i * 75 * unit, bodyTop + 150 * unit, cx - 100 * unit + i * 75 * unit, bodyTop + 175 * unit,
               Hex(0xe0b030), 5 * unit);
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
