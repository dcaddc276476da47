// A soul orb released where a defeated enemy was removed. It first flies up and away from the
// player, then homes in on it; its touch attack adds the orb's soul to the player, and once that
// attack has played out the orb leaves the list. It does not follow the enemy action contract.
#pragma once

#include <cstdint>
#include <vector>

#include "core/FloatRect.h"
#include "enemies/Enemy.h"

class EnemySoul : public Enemy {
public:
    // soulValue is what this orb gives the player.
    EnemySoul(int32_t soulValue, FloatRect at);

    // Launch on the first frame, homing afterwards; true once the touch attack is gone.
    bool update() override;
    // Only the hit rectangle, when the debug overlay is on.
    void draw() override;
};

// The soul amounts of the orbs that `total` soul is released as: orbs of "EnemySoul_Divide" while
// that much is left (a Divide below 1 reads as 1, so the split always ends), then one orb with the
// remainder when it is at least 1. Nothing for a total below 1. At most kMaxSoulOrbs orbs: beyond
// that the last orb carries all that is left, so the total is kept and the list stays small.
inline constexpr int32_t kMaxSoulOrbs = 200;
std::vector<int32_t> soulOrbAmounts(int32_t total);
