/*
 * Turns one table entry into a PNG. MakePicture asks PictureSize for the canvas size, then paints
 * every cell of a grid, a single cell or a whole picture, and saves the result. PictureSize takes
 * the two gauge sizes from the GaugeSizes that ReadGaugeSizes loads from the battle properties,
 * builds grid sizes from the entry's cell size, and otherwise falls back to WholeSize's table and
 * name prefixes. PaintCell and PaintWhole pick a painter from the name's prefix, so the name that
 * BaseName strips of folder and extension decides how a picture is drawn.
 */
#include "tools/datagen/Pictures.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "tools/datagen/Canvas.h"
#include "tools/datagen/Painting.h"

namespace {

// rfind starting at position 0 can only match at index 0, so this is a prefix test.
bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Whole pictures: full screens are 800 x 600; the rest are sized for how they are drawn.
void WholeSize(const std::string& n, int& w, int& h) {
    static const std::map<std::string, std::pair<int, int>> sizes = {
        {"O_BlackOut", {1200, 600}},
        {"O_WhiteOut", {200, 150}},
        {"O_RedOut", {200, 150}},
        {"O_LifeGageBack", {240, 120}},
        {"O_LifeWarning", {800, 600}},
        {"O_EnemyLifeGage01", {540, 40}},
        {"O_Commander_Select", {388, 50}},
        {"O_Continue_Select", {340, 100}},
        {"O_Continue_TalvrinLeft", {200, 200}},
        {"O_Gameover", {600, 180}},
        {"T_Title_Logo", {640, 240}},
        {"T_TopScore", {400, 80}},
        {"T_Score", {300, 80}},
        {"Ev_BrellowayLogo", {400, 160}},
        {"B_SkillRelease", {600, 90}},
        {"BG_Apartment", {400, 500}},
        {"BG_Cube", {200, 200}},
        {"BG_Wheat", {700, 200}},
        {"BG_Barn", {500, 400}},
        {"BG_Empire04", {400, 700}},
        {"C_Enemy09", {600, 400}},
        {"C_Enemy09_Shield", {600, 400}},
        {"E_Murvex", {400, 400}},
        {"Ev_Tutorial_09", {500, 320}},
        {"Ev_Tutorial_10", {320, 400}},
        {"Ev_Tutorial_12", {220, 100}},
        {"Ev_Tutorial_13", {800, 600}},
        {"Ev_Tutorial_Parts_01", {100, 50}},
        {"Ev_Tutorial_Parts_02", {640, 124}},
        {"Ev_Tutorial_Parts_03", {140, 140}},
        {"Ev_Tutorial_Parts_04", {300, 100}},
        {"Ev_Tutorial_Parts_05", {500, 350}},
        {"Ev_Tutorial_Parts_06", {430, 370}},
        {"Ev_TalvrinSky", {800, 600}},
        {"Ev_TakeshiSky", {800, 600}},
        // The title scrolls two copies side by side, 800 px apart: one more column on each side makes them
        // overlap, so no gap opens between them when their positions round apart.
        {"B_Title01", {802, 600}},
    };
    // An exact entry wins over every prefix rule below. B_Title01 gets 802 x 600 here rather than
    // the 800 x 600 of the B_ rule, and "Ev_Tutorial_11" misses the table and falls to 600 x 400.
    auto it = sizes.find(n);
    if (it != sizes.end()) {
        w = it->second.first, h = it->second.second;
    } else if (StartsWith(n, "BG_Building")) {  // drawn 420 to 500 wide, of which only the top shows
        w = 720, h = 720;
    } else if (StartsWith(n, "C_Enemy08")) {
        w = 1000, h = 600;
    } else if (StartsWith(n, "Ev_Tutorial_")) {
        w = 600, h = 400;
    } else if (StartsWith(n, "B_") || StartsWith(n, "Ev_Opening") || n == "Ev_Credit" || n == "Ev_TrueED") {
        w = 800, h = 600;
    } else if (StartsWith(n, "Ev_")) {  // portraits
        w = 400, h = 500;
    } else {
        w = 256, h = 256;
    }
}

// The order of the tests matters. O_Continue_TalvrinLeft is caught before the O_ rule would send
// it to PaintInterface, and the tutorial, logo, opening, credit and ending names are caught before
// the last rule treats every other Ev_ name as a portrait. A name that matches nothing is not
// painted at all.
void PaintWhole(Canvas& c, const std::string& n) {
    if (StartsWith(n, "C_Enemy08")) return PaintGiant(c, n);
    if (StartsWith(n, "C_Enemy09")) return PaintSaucer(c, n == "C_Enemy09_Shield");
    if (StartsWith(n, "E_")) return PaintEffectPicture(c, n);
    if (StartsWith(n, "BG_")) return PaintBackdrop(c, n);
    if (n == "O_Continue_TalvrinLeft") return PaintPortrait(c, "Talvrin");
    if (StartsWith(n, "B_SkillRelease") || StartsWith(n, "O_") || StartsWith(n, "T_") || StartsWith(n, "Ev_Tutorial") ||
        n == "Ev_BrellowayLogo")
        return PaintInterface(c, n);
    if (StartsWith(n, "B_") || StartsWith(n, "Ev_Opening") || n == "Ev_Credit" || n == "Ev_TrueED")
        return PaintScreen(c, n);
    // Drops the "Ev_" prefix, so "Ev_Talvrin" paints the portrait named "Talvrin".
    if (StartsWith(n, "Ev_")) return PaintPortrait(c, n.substr(3));
}

void PaintCell(Canvas& c, const std::string& n, const Cell& cell) {
    // C_Talvrin_Attack15 is tested before the C_ rule so that it goes to the effect painter rather
    // than the character painter.
    if (StartsWith(n, "E_") || n == "C_Talvrin_Attack15") return PaintEffectCell(c, n, cell);
    // Drops "C_", leaving the sheet name the character painters expect, such as "Enemy01_Stand".
    if (StartsWith(n, "C_")) return PaintCharacterCell(c, n.substr(2), cell);
    if (StartsWith(n, "BG_")) return PaintBackdropCell(c, n, cell);
    if (n == "Ico_SkillIconsX01") return PaintSkillIcon(c, cell);
    if (n == "O_LifeGage" || n == "O_SoulGage") return PaintGaugeCell(c, n, cell);
    if (StartsWith(n, "T_")) return PaintTextCell(c, n, cell);
}

}  // namespace

// With no slash, npos + 1 wraps to 0 and the name starts at the front. With no dot, the length
// wraps to a huge value and substr keeps the rest of the path.
std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/'), dot = path.find_last_of('.');
    return path.substr(slash + 1, dot - slash - 1);
}

// A missing file yields no lines, so every size keeps its default. Keys are compared verbatim, so
// a key written with a space before '=' does not match.
GaugeSizes ReadGaugeSizes(const std::string& root) {
    GaugeSizes g;
    std::ifstream in(root + "/Properties/Battle.properties");
    std::map<std::string, int> found;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        // atoi gives 0 for a value that is not a number. The range test in take then rejects it,
        // just as it rejects anything outside 1 to 2000.
        if (!found.count(key)) found[key] = std::atoi(line.c_str() + eq + 1);  // the first occurrence counts
    }
    auto take = [&](const char* key, int& out) {
        auto it = found.find(key);
        if (it != found.end() && it->second > 0 && it->second <= 2000) out = it->second;
    };
    take("SoulGage_Graphic_Width", g.soulWidth);
    take("SoulGage_Graphic_Height", g.soulHeight);
    take("EnemyLifeGage_Graphic_Width", g.enemyWidth);
    take("EnemyLifeGage_Graphic_Length", g.enemyLength);
    return g;
}

// The soul gauge is twice its configured height (200 x 48 with the defaults), which leaves room
// for two cut bands. A grid is as wide as a row of cells: 4 per row of 300 gives 1200.
void PictureSize(const PictureEntry& e, const GaugeSizes& g, int& width, int& height) {
    std::string n = BaseName(e.path);
    if (n == "O_SoulGage") {
        width = g.soulWidth, height = g.soulHeight * 2;
    } else if (n == "O_EnemyLifeGage02") {
        width = g.enemyWidth, height = g.enemyLength;
    } else if (e.cellWidth > 0) {
        width = e.perRow * e.cellWidth, height = e.rows * e.cellHeight;
    } else {
        WholeSize(n, width, height);
    }
}

// A grid paints each cell under its own clip and resets the clip after the loop. An entry with a
// cell size but only one cell is painted as cell 0 of 1 over the whole canvas. The return value is
// whatever savePng reports.
bool MakePicture(const PictureEntry& e, const GaugeSizes& g, const std::string& file) {
    int w = 0, h = 0;
    PictureSize(e, g, w, h);
    Canvas canvas(w, h);
    std::string n = BaseName(e.path);
    if (e.cells > 1) {
        // The division is done in floats, so the cells still tile a size that does not divide
        // evenly. For w = 1200 and 4 per row, cw = 300 and cell 5 starts at x = 300 in the second
        // row.
        float cw = float(w) / float(e.perRow), ch = float(h) / float(e.rows);
        for (int i = 0; i < e.cells; ++i) {
            Cell cell{float(i % e.perRow) * cw, float(i / e.perRow) * ch, cw, ch, i, e.cells};
            // The clip truncates to whole pixels, so neighbouring cells share a boundary column
            // rather than leaving a gap.
            canvas.setClip(int(cell.x), int(cell.y), int(cell.x + cw),
                           int(cell.y + ch));  // nothing spills into a neighbour
            PaintCell(canvas, n, cell);
        }
        canvas.resetClip();
    } else if (e.cellWidth > 0) {
        PaintCell(canvas, n, Cell{0, 0, float(w), float(h), 0, 1});
    } else {
        PaintWhole(canvas, n);
    }
    return canvas.savePng(file);
}
