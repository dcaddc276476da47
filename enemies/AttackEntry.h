// The first frame of an enemy attack that needs the ground, shared by the enemies' attack actions.
#pragma once

#include <string>

class Enemy;

// In the air the attack is dropped: motion timer 0, false (the next frame chooses again). On the
// ground the action counters restart, the motion timer takes "<prefix>_Delay" (the whole attack)
// and, when `opensCriticalWindow`, the critical window "<prefix>_Critical"; phase 1; true.
bool enterGroundAttack(Enemy& enemy, const std::string& prefix, bool opensCriticalWindow = true);
