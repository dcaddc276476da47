// Skill-use records the hero's own actions append to the battle's list.
#pragma once

#include <cstdint>

class Player;

// A finished warp counts at once as one successful use: {attack id 0, skill, 1 hit, state 3}.
void recordWarpUse(Player& player, int32_t skillNumber);
