// The painters of the generated pictures, grouped by what a picture shows.
#pragma once

#include <cstdint>
#include <string>

#include "tools/datagen/Canvas.h"

// A deterministic random source seeded from a picture's name.
class Rng {
public:
    explicit Rng(const std::string& seed);
    explicit Rng(uint64_t seed) : s_(seed ? seed : 1) {}
    uint64_t next();
    float uniform(float lo, float hi);  // [lo, hi)
    int below(int n);                   // 0..n-1
private:
    uint64_t s_;
};

uint64_t HashName(const std::string& s);

// One cell of a sheet: where it is on the canvas and which cell of how many it is.
struct Cell {
    float x, y, w, h;
    int index, count;
};

// Characters (C_ sheets) and portraits: `sheet` is the file name without "C_" and ".png".
void PaintCharacterCell(Canvas& c, const std::string& sheet, const Cell& cell);
void PaintPortrait(Canvas& c, const std::string& who);
void PaintGiant(Canvas& c, const std::string& name);  // C_Enemy08_* whole pictures
void PaintSaucer(Canvas& c, bool shield);             // C_Enemy09, C_Enemy09_Shield

// Effects (E_ sheets and the effect-like character sheets).
void PaintEffectCell(Canvas& c, const std::string& sheet, const Cell& cell);
void PaintEffectPicture(Canvas& c, const std::string& name);

// Backdrops (BG_), screen backgrounds (B_) and story pictures (Ev_ full screens).
void PaintBackdropCell(Canvas& c, const std::string& sheet, const Cell& cell);
void PaintBackdrop(Canvas& c, const std::string& name);
void PaintScreen(Canvas& c, const std::string& name);
// The opening's story picture n (1..8).
void PaintOpeningScene(Canvas& c, int n);

// Words, gauges, icons, overlays and tutorial pictures.
void PaintTextCell(Canvas& c, const std::string& sheet, const Cell& cell);
void PaintInterface(Canvas& c, const std::string& name);
void PaintGaugeCell(Canvas& c, const std::string& sheet, const Cell& cell);
void PaintSkillIcon(Canvas& c, const Cell& cell);

// The name of a skill (1..38), shared by the icons and the properties texts' tooling.
const char* SkillShortName(int skill);
