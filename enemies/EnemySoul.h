// A soul orb released where a defeated enemy was removed. It first flies up and away from the
// player, then homes in on it; its touch attack adds the orb's soul to the player, and once that
// attack has played out the orb leaves the list. It does not follow the enemy action contract.
#pragma once

#include <cstdint>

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
