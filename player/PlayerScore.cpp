#include "player/PlayerScore.h"

// INTERIM: until the battle's Score lands, the award goes nowhere (the player holds no score yet).
#if __has_include("scenes/Score.h")
#include "scenes/Score.h"
void addDodgeScore(Score& score, int32_t attackId, int32_t points) { score.addHit(attackId, points, true); }
#else
void addDodgeScore(Score&, int32_t, int32_t) {}
#endif
