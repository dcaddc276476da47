// Steps shared by the aimed and dashing attack methods: the held left button, the angle to the
// cursor, the wind-up that shows two cells before a dash, the dash and its brake, and an attack
// attached at a given offset.
#pragma once

#include <string>

class Attack;
class Player;

namespace attackframe {

// The left button is held and the mouse is enabled for the hero.
bool fireHeld(const Player& p);

// Radians from the hero's position to the cursor's world point, at float precision.
double angleToCursor(const Player& p);

// actionFrame += 1; on every multiple of `every` the next cell, and past cell 1 the wind-up is
// over: actionFrame 0, the next phase.
void windUp(Player& p, int every);

// velocity (vx, 0): vx = "_Sp_X_Ground" on the ground, "_Sp_X_Ground" - "_Sp_X_Air" in the air,
// negated facing left.
void dash(Player& p, const std::string& prefix);

// On the second call of the brake phase (actionFrame 2): velocity (vx / 8, 0), vx the current
// horizontal speed, and the next phase; true on that call. actionFrame += 1 on every call.
bool brakeOnSecondCall(Player& p);

// Phase 0 of the guns: the arm cell 3, no flash, `frames` of motion timer, phase 1.
void raiseGun(Player& p, int frames);

// Follows the hero at (dx, dy); dx negated facing left.
void attachAt(Player& p, Attack& a, float dx, float dy);

}  // namespace attackframe
