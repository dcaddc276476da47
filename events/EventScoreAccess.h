// What the event actions read and write of the scene's score: its points, its cool rank and its
// memory of recent attack ids.
#pragma once

#include <list>

#if __has_include("scenes/Score.h")
#include "scenes/Score.h"
#else
// Interim form of the battle's Score, until scenes/Score.h lands: only the fields the event actions
// touch. Remove this block then.
class Score {
public:
    int score = 0;
    float coolRank = 0.0f;
    std::list<int> memory;
};
#endif

inline int scorePoints(const Score& s) { return s.score; }
inline void resetScoreCombo(Score& s) {
    s.coolRank = 0.0f;
    s.memory.clear();
}
