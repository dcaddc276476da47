// The effects the contact sheet draws, one row each. A file of rows adds its list with a static
// initialiser (see RowsOfAttacksSoulsAndTheUFO.cpp), so a new family needs no edit elsewhere.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "effects/Effect.h"

struct SheetRow {
    std::string name;
    std::function<Effect*(FloatRect at)> make = nullptr;  // the effect as its owner makes it at a world point
    int updates = 0;          // its lifetime; for one that never ends, the span of updates shown
    bool endless = false;     // true: never finishes by itself
    int magnification = 100;  // camera zoom of the row, so that large effects fit
    float ownerSpeedX = 0;    // the owner's motion per update (the view follows it)
    float ownerSpeedY = 0;
    float viewX = 0;  // where the view's centre is, from the owner's starting point
    float viewY = 0;
    std::function<void()> prepare = nullptr;  // keys the effect reads, set before it is made (optional)
};

// Every row, family by family in the order of their names, each family's rows as it listed them.
std::vector<SheetRow> sheetRows();

// Adds a family's rows; returns true so that a file can call it from a static initialiser.
bool addSheetRows(const std::string& family, std::vector<SheetRow> rows);
