// Word pictures, gauges, skill icons, overlays and tutorial pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Angles.h"
#include "tools/datagen/Painting.h"
#include "tools/datagen/TextPainter.h"

namespace {

struct Words {
    const char* sheet;
    std::vector<const char*> cells;
};

// Cell words of the text sheets, in cell order.
const std::vector<Words>& TextSheets() {
    static const std::vector<Words> sheets = {
        {"T_Number", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"T_Name",
         {"TALVRIN", "NEUMANN", "GALBRAITH", "HARRIER", "DANDELION", "BUTANE", "LEMON", "NAMO", "GOLIATH", "SAUCER",
          "TAKESHI", "TALVRIN", "TAKESHI", ""}},
        {"T_Introduction",
         {"The wandering swordsman", "Knight of the old guard", "The beast of the fields", "Wings over the rooftops",
          "It digs, it bites", "Walking gas tank", "Quick as a spark", "The silent priest", "The iron giant",
          "Visitor from the stars", "The rival", "Above the clouds", "The last battle", ""}},
        {"T_Stage", {"STAGE", "PRACTICE", "FINAL BATTLE", "", "", ""}},
        {"T_Title_Text", {"BATTLE", "TUTORIAL", "SETTINGS", "QUIT", "PRACTICE", "CREDITS", "", ""}},
        {"T_Title_Description",
         {"Click to start", "Fight your way through the story", "Learn the controls step by step",
          "Change the game settings", "Leave the game", "Try every skill against a target", "See who made the game",
          ""}},
        {"T_Continue_Text", {"CONTINUE", "GIVE UP", "", "", "", "", "", ""}},
        {"T_Settings", {"Skip story", "Turn to mouse", "Keep cursor", "BACK", "Sound effects", "Music", "", ""}},
        {"T_BackMainMenu", {"RESUME", "QUIT TO TITLE"}},
        {"T_OpeningSelect", {"WATCH THE STORY", "SKIP THE STORY"}},
    };
    return sheets;
}

void Plate(Canvas& c, float x0, float y0, float x1, float y1, Rgba col) {
    c.rect(x0, y0, x1, y1, WithAlpha(Shade(col, 0.35f), 0.8f), (y1 - y0) * 0.3f);
    c.rectFrame(x0, y0, x1, y1, 2, WithAlpha(col, 0.9f), (y1 - y0) * 0.3f);
}

// Copies src into c with its middle column on x = cx, squeezed sideways so that what src shows is
// at most maxWidth pixels wide (bilinear across columns).
void PasteNarrowed(Canvas& c, const Canvas& src, float cx, float y0, float maxWidth) {
    int left = src.width(), right = -1;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (src.get(x, y).a > 0.02f) left = std::min(left, x), right = std::max(right, x);
    if (right < left) return;
    float middle = (left + right + 1) / 2.f, factor = std::min(1.f, maxWidth / float(right - left + 1));
    for (int y = 0; y < src.height(); ++y)
        for (int dx = int(cx - maxWidth); dx <= int(cx + maxWidth); ++dx) {
            float sx = middle + (dx + 0.5f - cx) / factor - 0.5f;
            int x0 = int(std::floor(sx));
            float t = sx - float(x0);
            auto at = [&](int x) { return x < 0 || x >= src.width() ? Rgba{0, 0, 0, 0} : src.get(x, y); };
            Rgba s = Mix(at(x0), at(x0 + 1), t);
            int ty = int(y0) + y;
            if (s.a <= 0 || dx < 0 || ty < 0 || dx >= c.width() || ty >= c.height()) continue;
            Rgba d = c.get(dx, ty);
            c.set(dx, ty, {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)});
        }
}

}  // namespace

void PaintTextCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    TextPainter& text = Text();
    float cx = cell.x + cell.w / 2, cy = cell.y + cell.h / 2;
    if (sheet == "T_Settings" && cell.index >= 6) {  // off and on markers, laid over the label's right end
        bool on = cell.index == 7;
        float x0 = cell.x + cell.w - 78, x1 = cell.x + cell.w - 8;
        c.rect(x0, cy - 18, x1, cy + 18, on ? Hex(0x30a050) : Hex(0x803030), 16);
        c.rectFrame(x0, cy - 18, x1, cy + 18, 2, Hex(0xffffff, 0.9f), 16);
        text.draw(c, (x0 + x1) / 2, cy, on ? "ON" : "OFF", 20, Hex(0xffffff), Align::Center);
        return;
    }
    for (const Words& w : TextSheets()) {
        if (sheet != w.sheet) continue;
        if (cell.index >= int(w.cells.size()) || !*w.cells[cell.index]) return;
        std::string word = w.cells[cell.index];
        bool digits = sheet == "T_Number";
        if (digits) {  // tall and narrow: numbers are laid out 40 to 45 pixels a digit
            Canvas glyph(int(cell.w) * 2, int(cell.h));
            text.draw(glyph, cell.w, cell.h / 2, word, 86, Hex(0xfff0b0), Align::Center, Hex(0x201008), 4);
            PasteNarrowed(c, glyph, cx, cell.y, 36);
            return;
        }
        if (sheet == "T_Stage" && cell.index == 0) {  // the card's word ends left of the number shown beside it
            int size = text.fit(word, int(cell.h * 0.6f), 300);
            text.draw(c, cell.x + 380 - text.width(word, size), cy, word, size, Hex(0xffffff), Align::Left,
                      Hex(0x201008), 2);
            return;
        }
        if (sheet == "T_Title_Description" && cell.index >= 1) {  // a button's hint, shown at the bottom beside the
            // touched button (QUIT, the lowest, ends 290 px from the left): the words start right of it.
            int size = text.fit(word, int(cell.h * 0.45f), 380);
            text.draw(c, cell.x + 210, cy, word, size, Hex(0xf0f0f0), Align::Left, Hex(0x201008), 2);
            return;
        }
        if (sheet == "T_Continue_Text") {  // each choice says what it leads to
            static const char* const what[] = {"Play this section again", "End the game here"};
            Plate(c, cell.x + 6, cell.y + 6, cell.x + cell.w - 6, cell.y + cell.h - 6, Hex(0xe0c070));
            text.draw(c, cx, cy - 9, word, text.fit(word, 30, cell.w - 40), Hex(0xffffff), Align::Center, Hex(0x201008),
                      2);
            const char* line = what[cell.index < 2 ? cell.index : 0];
            text.draw(c, cx, cy + 20, line, text.fit(line, 17, cell.w - 40), Hex(0xfff0c0), Align::Center,
                      Hex(0x201008), 1);
            return;
        }
        if (sheet == "T_BackMainMenu") {
            // The pause menu can open over the opening's watch-or-skip choice (its buttons centred on y 250
            // and 350): the resume plate keeps to the upper part of its cell (centred on y 200) and the
            // quit plate to the lower part of its own (centred on y 375), so the four never overlap.
            const float y0 = cell.index == 0 ? cell.y + 2 : cell.y + 39, y1 = y0 + 34;
            Plate(c, cell.x + 6, y0, cell.x + cell.w - 6, y1, Hex(0xe0c070));
            int size = text.fit(word, 26, cell.w - 40);
            text.draw(c, cx, (y0 + y1) / 2, word, size, Hex(0xffffff), Align::Center, Hex(0x201008), 2);
            return;
        }
        bool plain = sheet == "T_Introduction" || sheet == "T_Title_Description";
        if (sheet == "T_Settings") {
            Plate(c, cell.x + 4, cell.y + 6, cell.x + cell.w - 4, cell.y + cell.h - 6, Hex(0x80a8e0));
            int size = text.fit(word, 28, cell.w - 110);
            text.draw(c, cell.x + 20, cy, word, size, Hex(0xf0f4ff), cell.index == 3 ? Align::Left : Align::Left,
                      Hex(0x000000), 2);
            return;
        }
        if (sheet == "T_Title_Text") {  // the title's buttons rest with their left 50 pixels off-screen
            Plate(c, cell.x + 56, cell.y + 6, cell.x + cell.w - 6, cell.y + cell.h - 6, Hex(0xe0c070));
            int size = text.fit(word, int(cell.h * 0.6f), cell.w - 80);
            text.draw(c, cell.x + 175, cy, word, size, Hex(0xffffff), Align::Center, Hex(0x201008), 2);
            return;
        }
        if (!digits && !plain && sheet != "T_Name" && sheet != "T_Stage")
            Plate(c, cell.x + 6, cell.y + 6, cell.x + cell.w - 6, cell.y + cell.h - 6, Hex(0xe0c070));
        int maxSize = digits ? 86 : int(cell.h * (plain ? 0.45f : 0.6f));
        Rgba fill = digits ? Hex(0xfff0b0) : plain ? Hex(0xf0f0f0) : sheet == "T_Name" ? Hex(0xffe080) : Hex(0xffffff);
        const int outline = digits || sheet == "T_Name" ? 4 : 2;
        // The final card shows cells 11 and 12 beside the hero (left) and the final boss (right), centred
        // near the screen's edges: their words keep to the side that stays on screen.
        const bool finalCard =
            (sheet == "T_Name" || sheet == "T_Introduction") && (cell.index == 11 || cell.index == 12);
        if (finalCard) {
            const bool name = sheet == "T_Name", left = cell.index == 11;
            if (name) maxSize = int(cell.h * 0.4f);
            const float room = name ? (left ? 360.f : 340.f) : 390.f;
            const int size = text.fit(word, maxSize, room);
            const float w = text.width(word, size);
            // The boss's name ends 70 px right of the middle; the hero's caption starts 110 px left of it
            // and the boss's ends 230 px right of it.
            const float x0 = name ? (left ? cx - w / 2 : cx + 70 - w) : (left ? cx - 110 : cx + 230 - w);
            text.draw(c, x0, cy, word, size, fill, Align::Left, Hex(0x201008), outline);
            return;
        }
        // An enemy's name plate drifts until its middle is at x 600: the name keeps within 190 px of the
        // middle, so that it ends inside the screen.
        const float room = sheet == "T_Name" ? 380.f : cell.w - 24;
        int size = text.fit(word, maxSize, room);
        text.draw(c, cx, cy, word, size, fill, Align::Center, Hex(0x201008), outline);
        return;
    }
}

// The gauges are drawn fill first, frame over it: a frame is a rim around a window that stays clear,
// so the fill under it shows at full strength. The life gauge's fill is a vertical vial whose rows
// 6 to 94 the life keys count (LifeGage_Graphic_UpBlank and _DownBlank); the soul gauge's fill is a
// bar 4 pixels in from each end (SoulGage_Graphic_LeftBlank and _RightBlank).
void PaintGaugeCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    if (sheet == "O_LifeGage") {  // cells 0-3 the frames of four life states, 4-7 the fills
        const uint32_t states[] = {0x48e070, 0xe8d840, 0xf08a30, 0xf03848};
        Rgba tone = Hex(states[cell.index % 4]);
        float x0 = cell.x + 32, x1 = cell.x + cell.w - 32, y0 = cell.y + 8, y1 = cell.y + cell.h - 8, round = 12;
        if (cell.index >= 4) {
            float mid =
                (x0 + x1) / 2;  // the fill: a lit glass column reaching under the rim, brighter left of its middle
            c.rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, Shade(tone, 0.8f), round + 2);
            c.rect(x0, y0, mid + 3, y1, Shade(tone, 1.25f), round);
            c.rect(x0 + 4, y0 + 5, x0 + 9, y1 - 6, Hex(0xffffff, 0.55f), 2.5f);
            return;
        }
        // The rim lies outside the window (a frame's band runs inward from its outer edge).
        Rgba metal = Hex(0xc8ccd8), dark = Hex(0x181a24);
        c.rectFrame(x0 - 7, y0 - 7, x1 + 7, y1 + 7, 7, dark, round + 7);
        c.rectFrame(x0 - 6, y0 - 6, x1 + 6, y1 + 6, 5, metal, round + 6);
        c.rectFrame(x0 - 6, y0 - 6, x1 + 6, y1 + 6, 1.5f, tone, round + 6);
        for (int i = 1; i < 4; ++i) {  // quarter marks on the rim's right side
            float y = y0 + (y1 - y0) * float(i) / 4;
            c.line({x1 + 1, y}, {x1 + 9, y}, 2.5f, dark);
        }
        // A heart in the state's colour beside the vial.
        float hx = cell.x + 15, hy = y1 - 8;
        c.circle(hx - 4, hy - 3, 6, dark);
        c.circle(hx + 4, hy - 3, 6, dark);
        c.polygon({{hx - 10, hy - 1}, {hx + 10, hy - 1}, {hx, hy + 11}}, dark);
        c.circle(hx - 4, hy - 3, 4, tone);
        c.circle(hx + 4, hy - 3, 4, tone);
        c.polygon({{hx - 8, hy - 2}, {hx + 8, hy - 2}, {hx, hy + 8}}, tone);
    } else if (sheet == "O_SoulGage") {  // cell 0 frame, cell 1 fill
        float x0 = cell.x + 4, x1 = cell.x + cell.w - 4, y0 = cell.y + 4, y1 = cell.y + cell.h - 4,
              round = (y1 - y0) / 2;
        if (cell.index == 0) {  // the rim outside the window
            c.rectFrame(x0 - 4, y0 - 4, x1 + 4, y1 + 4, 4, Hex(0x101422), round + 4);
            c.rectFrame(x0 - 3, y0 - 3, x1 + 3, y1 + 3, 2, Hex(0x90c8ff), round + 3);
        } else {
            c.rect(x0 - 4, y0, x1, y1, Hex(0x3070e0), round);
            c.rect(x0 - 4, y0 + 1, x1, (y0 + y1) / 2, Hex(0x9ad8ff), round);
            c.rect(x0 - 4, y0 + 3, x1, y0 + 5, Hex(0xffffff, 0.6f));
        }
    }
}

const char* SkillShortName(int skill) {
    static const char* const names[] = {
        "",     "Punch", "Punch 2", "Jump",    "Dash",  "Dive",    "Upper",    "Sweep",  "Rift",    "Thrust",
        "Kick", "Lunge", "Spin",    "Rapid",   "Hop",   "Gatling", "Phantom",  "Force",  "Air",     "Plasma",
        "Clip", "Bomb",  "Stars",   "Circle",  "Heavy", "Laser",   "Blast",    "Screw",  "Red Sky", "Capture",
        "Line", "Short", "Warp",    "Ex Warp", "Dodge", "Missile", "Sky Shot", "Charge", "Shield"};
    return skill >= 1 && skill <= 38 ? names[skill] : "";
}

namespace {

enum class Symbol { Fist, Blade, Line, Shots, Burst, Warp, Guard, Orb };

Symbol SymbolOf(int skill) {
    switch (skill) {
        case 1:
        case 2:
        case 6:
        case 10:
        case 14:
        case 18: return Symbol::Fist;
        case 8:
        case 30: return Symbol::Line;
        case 13:
        case 15:
        case 19:
        case 25:
        case 36: return Symbol::Shots;
        case 5:
        case 17:
        case 21:
        case 22:
        case 26:
        case 28:
        case 29:
        case 35: return Symbol::Burst;
        case 31:
        case 32:
        case 33: return Symbol::Warp;
        case 34:
        case 38: return Symbol::Guard;
        case 37: return Symbol::Orb;
        default: return Symbol::Blade;
    }
}

void DrawSymbol(Canvas& c, Symbol symbol, float cx, float cy, float turn) {
    Rgba light = Hex(0xffffff, 0.92f), glow = Hex(0xfff0a0, 0.7f);
    switch (symbol) {
        case Symbol::Fist:
            c.rect(cx - 16, cy - 14, cx + 14, cy + 12, light, 8);
            for (int i = 0; i < 4; ++i)
                c.line({cx - 12 + 7.f * i, cy - 14}, {cx - 12 + 7.f * i, cy - 4}, 2, Hex(0x405040, 0.6f));
            c.capsule({cx + 14, cy}, {cx + 28, cy - 8 + turn * 6}, 3, 1, glow);
            c.capsule({cx + 14, cy + 8}, {cx + 26, cy + 8}, 3, 1, glow);
            break;
        case Symbol::Blade:
            c.slash(cx, cy + 4, 24, 12, turn * 2 - 2.4f, turn * 2 + 0.3f, light);
            c.glow(cx + 6, cy - 4, 16, glow);
            break;
        case Symbol::Line:
            c.line({cx - 24, cy + 16}, {cx + 24, cy - 16}, 5, light);
            for (int i = -1; i <= 1; ++i) c.glow(cx + 16.f * i, cy - 10.7f * i, 9, glow);
            break;
        case Symbol::Shots:
            for (int i = 0; i < 3; ++i)
                c.capsule({cx - 22 + 6.f * i, cy - 12 + 12.f * i}, {cx + 4 + 8.f * i, cy - 12 + 12.f * i}, 4, 2, light);
            c.glow(cx + 20, cy, 12, glow);
            break;
        case Symbol::Burst:
            c.glow(cx, cy, 26, glow);
            for (int i = 0; i < 8; ++i) {
                float a = turn + 0.785f * i;
                c.capsule({cx + std::cos(a) * 8, cy + std::sin(a) * 8}, {cx + std::cos(a) * 22, cy + std::sin(a) * 22},
                          3, 1, light);
            }
            break;
        case Symbol::Warp:
            for (int i = 0; i < 3; ++i) c.ring(cx, cy, 8 + 7.f * i, 2.5f, Hex(0xe0d0ff, 0.95f - 0.25f * i));
            c.glow(cx, cy, 10, light);
            break;
        case Symbol::Guard:
            c.polygon({{cx - 18, cy - 18}, {cx + 18, cy - 18}, {cx + 16, cy + 4}, {cx, cy + 20}, {cx - 16, cy + 4}},
                      light);
            c.polygon({{cx - 10, cy - 11}, {cx + 10, cy - 11}, {cx + 9, cy + 2}, {cx, cy + 11}, {cx - 9, cy + 2}},
                      Hex(0x3a70c0, 0.8f));
            break;
        case Symbol::Orb:
            c.glow(cx, cy, 26, Hex(0x80c0ff, 0.9f));
            c.circle(cx, cy, 9, light);
            break;
    }
}

}  // namespace

void PaintSkillIcon(Canvas& c, const Cell& cell) {
    int skill = cell.index + 1;
    float x0 = cell.x + 4, y0 = cell.y + 4, x1 = cell.x + cell.w - 4, y1 = cell.y + cell.h - 4;
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    if (cell.index == 49) {  // the locked icon
        c.rect(x0, y0, x1, y1, Hex(0x303038), 12);
        c.ring(cx, cy - 12, 16, 7, Hex(0xa0a0a8));
        c.rect(cx - 22, cy - 6, cx + 22, cy + 26, Hex(0xc0c0c8), 5);
        c.circle(cx, cy + 8, 5, Hex(0x303038));
        return;
    }
    if (skill > 38) return;
    Rgba base = Hex(skill >= 36 ? 0x3a70c0 : skill >= 28 ? 0x7040a0 : skill >= 20 ? 0xa05030 : 0x307a50);
    c.rect(x0, y0, x1, y1, Shade(base, 0.6f), 12);
    c.verticalGradient(int(x0 + 4), int(y0 + 4), int(x1 - 4), int(cy), Shade(base, 1.3f), base);
    c.rectFrame(x0, y0, x1, y1, 3, Hex(0xf0e0b0), 12);
    // The HUD shows the icons at 42 px and the neighbour sets' at 36 px: the name takes the lower
    // part of the icon as large as it fits, white on a dark band (a 17 px name came out 7 px high,
    // "Rapid" reading as "Itapid"; at 28 px the small icons' names were still a blur), the symbol
    // stands above it.
    DrawSymbol(c, SymbolOf(skill), cx, cy - 18, float(skill % 5) * 0.3f);
    c.rect(x0 + 3, y1 - 42, x1 - 3, y1 - 3, Hex(0x000000, 0.55f), 9);
    Text().draw(c, cx, y1 - 22, SkillShortName(skill), Text().fit(SkillShortName(skill), 38, cell.w - 10),
                Hex(0xffffff), Align::Center, Hex(0x000000), 3);
    Text().draw(c, x0 + 8, y0 + 13, std::to_string(skill), 14, Hex(0xfff0b0), Align::Left, Hex(0x000000), 1);
}

void PaintInterface(Canvas& c, const std::string& name) {
    float w = float(c.width()), h = float(c.height()), cx = w / 2, cy = h / 2;
    TextPainter& text = Text();
    auto is = [&](const char* s) { return name == s; };
    auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
    if (is("O_BlackOut")) {
        c.fill(Hex(0x000000));
    } else if (is("O_WhiteOut")) {
        c.fill(Hex(0xffffff));
    } else if (is("O_RedOut")) {
        c.fill(Hex(0xa01020));
    } else if (is("O_LifeWarning")) {  // a red vignette, clear in the middle
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                float dx = (x - cx) / cx, dy = (y - cy) / cy, d = std::sqrt(dx * dx + dy * dy) / 1.414f;
                float a = std::max(0.f, d - 0.45f) / 0.55f;
                c.shadeBox(float(x), float(y), float(x), float(y), Hex(0xff1020),
                           [a](float, float) { return a * a * 0.85f; });
            }
    } else if (is("O_LifeGageBack")) {
        // Tinted black it is a quiet panel behind the gauges; at full brightness (a set change) it flashes.
        c.rect(0, 0, w, h, Hex(0xa0d0ff, 0.45f), 14);
        c.rectFrame(0, 0, w, h, 3, Hex(0xffffff, 0.5f), 14);
    } else if (is("O_EnemyLifeGage01")) {
        c.rect(0, 0, w, h, Hex(0x101018, 0.85f), h / 3);
        c.rectFrame(0, 0, w, h, 3, Hex(0xd0b060), h / 3);
    } else if (is("O_EnemyLifeGage02")) {
        c.verticalGradient(0, 0, int(w), int(h), Hex(0xff8070), Hex(0xa01020));
    } else if (is("O_Commander_Select")) {
        c.rect(0, 0, w, h, Hex(0xffe080, 0.25f), 10);
        c.rectFrame(0, 0, w, h, 4, Hex(0xffe080, 0.95f), 10);
    } else if (is("O_Continue_Select")) {
        c.glow(cx, cy, w * 0.55f, Hex(0xffe080, 0.5f));
        c.rectFrame(6, 6, w - 6, h - 6, 5, Hex(0xfff0c0), 20);
    } else if (is("O_Gameover")) {  // the screen says what a click does: it returns to the title
        text.draw(c, cx, cy - 18, "GAME OVER", text.fit("GAME OVER", 90, w - 40), Hex(0xe02030), Align::Center,
                  Hex(0x000000), 4);
        const char* hint = "Click to return to the title";
        text.draw(c, cx, h - 24, hint, text.fit(hint, 28, w - 40), Hex(0xf0f0f0), Align::Center, Hex(0x000000), 2);
    } else if (is("T_Title_Logo")) {
        c.glow(cx, cy, w * 0.5f, Hex(0x80a0ff, 0.35f));
        text.draw(c, cx, cy - 20, "TALVRIN", text.fit("TALVRIN", 110, w - 40), Hex(0xfff0d0), Align::Center,
                  Hex(0x301020), 5);
        text.draw(c, cx, cy + 60, "MURVEX", 48, Hex(0xff9060), Align::Center, Hex(0x301020), 4);
    } else if (is("Ev_BrellowayLogo")) {
        c.ring(90, cy, 60, 12, Hex(0xe0a020));
        text.draw(c, 90, cy, "B", 70, Hex(0xffe080), Align::Center);
        text.draw(c, 170, cy, "BRELLOWAY", text.fit("BRELLOWAY", 60, w - 180), Hex(0xffffff), Align::Left,
                  Hex(0x000000), 3);
    } else if (is("T_TopScore")) {  // the best score's digits start at 90 % of its width
        text.draw(c, 8, cy, "BEST SCORE", text.fit("BEST SCORE", int(h * 0.7f), w * 0.82f), Hex(0xffe080), Align::Left,
                  Hex(0x201008), 4);
    } else if (is("T_TopScore") || is("T_Score")) {
        const char* word = is("T_Score") ? "SCORE" : "BEST SCORE";
        text.draw(c, cx, cy, word, text.fit(word, int(h * 0.7f), w - 20), Hex(0xffe080), Align::Center, Hex(0x201008),
                  4);
    } else if (is("B_SkillRelease")) {
        c.rect(0, 4, w, h - 4, Hex(0x102040, 0.85f), 10);
        c.rect(0, 4, w, 10, Hex(0xffe080));
        c.rect(0, h - 10, w, h - 4, Hex(0xffe080));
        // The word sits in the upper half; the skill's name is drawn into the lower half (55 px down).
        text.draw(c, w - 70, 30, "NEW SKILL", 16, Hex(0xffe080), Align::Center);
    } else if (is("Ev_Tutorial_Parts_01")) {
        c.rect(2, 2, w - 2, h - 2, Hex(0x000000, 0.7f), 10);
        c.rectFrame(2, 2, w - 2, h - 2, 2, Hex(0xffffff), 10);
        text.draw(c, cx, cy, "Enter", text.fit("Enter", 28, w - 14), Hex(0xffffff), Align::Center);
    } else if (has("Ev_Tutorial_Parts")) {  // highlight frames
        // Each frame is drawn where its picture, centred on the point the tutorial moves it to, meets
        // the part of the screen it names: the HUD's gauges, the life gauge, the soul gauge, and on
        // the skill commander the equipped grid and the palette.
        struct Frame {
            const char* name;
            float cx, cy;          // where the picture ends, centred
            float x0, y0, x1, y1;  // the frame on the screen
        };
        static const Frame frames[] = {
            {"Ev_Tutorial_Parts_02", 315, 60, 1, 1, 430, 121},     {"Ev_Tutorial_Parts_03", 50, 70, 4, 4, 116, 116},
            {"Ev_Tutorial_Parts_04", 255, 115, 109, 82, 321, 118}, {"Ev_Tutorial_Parts_05", 165, 265, 24, 94, 412, 268},
            {"Ev_Tutorial_Parts_06", 566, 260, 434, 78, 776, 340},
        };
        for (const Frame& f : frames) {
            if (!is(f.name)) continue;
            const float left = f.cx - std::floor(w / 2), top = f.cy - std::floor(h / 2);
            const float x0 = f.x0 - left, y0 = f.y0 - top, x1 = f.x1 - left, y1 = f.y1 - top;
            c.rectFrame(x0, y0, x1, y1, 6, Hex(0xffe040, 0.95f), 10);
            c.rectFrame(x0 + 7, y0 + 7, x1 - 7, y1 - 7, 2, Hex(0xffffff, 0.7f), 6);
        }
    } else if (has("Ev_Tutorial_")) {
        static const char* const pages[][3] = {
            {"Welcome!", "This lesson shows how to fight.", "Press Enter to turn the pages."},
            {"Moving", "A and D walk, W jumps, S crouches.", "Tap A or D twice to dash."},
            {"Your gauges", "Top left: life and soul.", "Keep an eye on them."},
            {"A training enemy!", "Its blows cost life: watch this gauge.", "Click to attack; defeat it to go on."},
            {"Well done!", "Defeated enemies leave souls.", "Skills spend soul from this gauge."},
            {"Life and soul", "Shift turns soul into life,", "Ctrl turns life into soul."},
            {"Skill commander", "Press Tab to open it.", ""},
            {"Skill commander", "Here you choose your skills.", "The game waits meanwhile."},
            {"Skill sets", "Each row is one set of skills.", "Drag skills into the rows."},
            {"All skills", "Drag a released skill", "into a set."},
            {"Using skills", "Each click runs the next skill;", "Space or the wheel picks a set."},
            {"Press Tab", "to close it.", ""},
            {"Ready!", "Practise as long as you like.", "Escape returns to the title."},
        };
        int page = std::stoi(name.substr(name.size() - 2)) - 1;
        // The panel keeps to the part of its picture that stays clear of what the page is shown over:
        // above the fighters on the field (pages 1 to 7, centred on the screen), below the equipped
        // grid and the palette on the skill commander (8 to 11); the last page is a small banner at the
        // bottom of the screen, which leaves the field free.
        float x0 = 0, y0 = 0, x1 = w, y1 = h;
        if (page <= 6) y0 = 14, y1 = 200;
        else if (page == 7 || page == 10) y0 = 240, y1 = 345;
        else if (page == 8) y0 = 205, y1 = 305;
        else if (page == 9) y0 = 175, y1 = 345;
        else if (page == 12) x0 = 200, y0 = 540, x1 = 600, y1 = 592;
        const float pw = x1 - x0, ph = y1 - y0, mid = (x0 + x1) / 2;
        c.rect(x0, y0, x1, y1, Hex(0x081020, 0.88f), 18);
        c.rectFrame(x0, y0, x1, y1, 4, Hex(0x80b0ff), 18);
        if (page == 12) {  // one line: the word, then what is left to do
            const std::string line = std::string(pages[page][0]) + "  Practise freely - Escape: title";
            text.draw(c, mid, (y0 + y1) / 2, line, text.fit(line, 24, pw - 24), Hex(0xffe080), Align::Center,
                      Hex(0x000000), 2);
            return;
        }
        const float size = std::min(40.f, ph * 0.28f);
        text.draw(c, mid, y0 + ph * 0.25f, pages[page][0], text.fit(pages[page][0], int(size), pw - 30), Hex(0xffe080),
                  Align::Center, Hex(0x000000), 2);
        for (int i = 1; i < 3; ++i)
            text.draw(c, mid, y0 + ph * (0.3f + 0.25f * float(i)), pages[page][i],
                      text.fit(pages[page][i], int(size * 0.6f), pw - 30), Hex(0xffffff), Align::Center);
    }
}
