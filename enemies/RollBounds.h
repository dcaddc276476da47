// The bounds of an enemy's random choices by difficulty 1, 2 and 3. A roll succeeds when
// RandomUpTo(bound) is 0, so its chance per selected frame is 1 in bound + 1; -1 means no roll at
// that level, and any other level has none either.
#pragma once

#include "platform/platform.h"

// One roll of 1 in n + 1: true when RandomUpTo(n) is 0.
inline bool roll(int n) { return RandomUpTo(n) == 0; }

struct RollBounds {
    int level[3];

    int at(int difficulty) const { return difficulty >= 1 && difficulty <= 3 ? level[difficulty - 1] : -1; }
    // Draws the roll of the level; false without drawing when the level has none.
    bool rolls(int difficulty) const {
        const int bound = at(difficulty);
        return bound >= 0 && RandomUpTo(bound) == 0;
    }
};
