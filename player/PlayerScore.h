// The perfect dodge's award on the battle's score.
#pragma once

#include <cstdint>

class Score;

// Score::addHit(attackId, points, critical true).
void addDodgeScore(Score& score, int32_t attackId, int32_t points);
