// The sheets of the characters: each paints one cell of a sheet (`sheet` is the file name without
// "C_" and ".png") and answers false when the sheet is not its own.
#pragma once

#include <string>

#include "tools/datagen/Painting.h"

bool PaintHeroCell(Canvas& c, const std::string& sheet, const Cell& cell);
// Enemy01 (the knight), Enemy07 (the priest), Enemy10 (the rival) and Enemy12 (the rival with wings).
bool PaintFoeCell(Canvas& c, const std::string& sheet, const Cell& cell);
// Enemy02 (the beast), Enemy03 (the harrier) and Enemy06 (the spark).
bool PaintBeastCell(Canvas& c, const std::string& sheet, const Cell& cell);
// Enemy04 (the burrower), Enemy05 (the gas tank), Enemy11 (the practice target and the pots),
// Enemy08's parts and the stage door.
bool PaintOddityCell(Canvas& c, const std::string& sheet, const Cell& cell);
