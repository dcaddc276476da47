// What the event actions read and write of the scene's score: its points, its cool rank and its
// memory of recent attack ids.
#pragma once

#include "screen/Score.h"

inline int scorePoints(const Score& s) { return s.score; }
inline void resetScoreCombo(Score& s) {
    s.coolRank = 0.0f;
    s.memory.clear();
}
