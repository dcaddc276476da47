// The common frame of the hero's attack methods: the keys of PlayerAttack.properties, the phase
// counting patterns, the fill of an attack's hit parameters and the skill-use record of a strike.
//
// A method's keys all start with its prefix ("attack01", or "attack05_2" for a second attack), to
// which a suffix ("_Delay", "_1", "_BlowX", ...) is added. Every key is read when it is used.
#pragma once

#include <cstdint>
#include <string>

#include "core/FloatRect.h"

class Attack;
class Player;

namespace attackframe {

// The value of prefix + suffix in PlayerAttack.properties (0 when missing).
int key(const std::string& prefix, const char* suffix);
// The same for a key used as a divisor or step: a missing key, 0 or a negative value reads as 1.
int keyAtLeast1(const std::string& prefix, const char* suffix);

// Count-then-test: actionFrame += 1; when it now exceeds `threshold` the phase ends (actionFrame 0,
// actionPhase + 1) and the result is true.
bool countThenTest(Player& p, int threshold);

// Velocity (speed, vy) facing right or (-speed, vy) facing left, vy the current vertical speed.
void runForward(Player& p, float speed);

// How a strike's attack reads its hit parameters.
struct StrikeKeys {
    std::string prefix;                     // "attack01"
    int32_t hitGroup = 0;                   // the method's number x 10 unless it says otherwise
    const char* blowDelaySuffix = nullptr;  // "_BlowDelay" where the method reads it; else 5 stays
    const char* durationSuffix = "_Duration";
};

// Fills the hit parameters and the extents of `a` from the keys, in the order of the fill table:
// blow (x mirrored facing left), id, blow time, duration, stun, blow delay, damage (scaled by the
// player), fatigue, hit group, affiliation time, then the four extents.
void fillHitParams(Player& p, Attack& a, const StrikeKeys& k);

// Placement: the attack at the player's position, moved by "_Relative_X/Y" (x mirrored facing left).
void placeAtPlayer(Player& p, Attack& a, const std::string& prefix);
// Placement: the attack follows the player, at the "_Relative_X/Y" offset (x mirrored facing left).
void attachToPlayer(Player& p, Attack& a, const std::string& prefix);

// Appends the attack to the player's own attacks and, with a skill number above 0, the record
// {its attack id, skill number, 1 hit, pending} to the battle's skill-use list.
void launch(Player& p, Attack* a, int skillNumber);

// The picture of the player: cell `cell` of sheet `sheet`, kept inside the sheet's nine cells.
void showCell(Player& p, int32_t sheet, int32_t cell);

// Phase 0 of the common frame: actionFrame 0, motionTimer "_Delay", actionImage 0, phase 1.
void start(Player& p, const std::string& prefix);

// A draw hook's first test: its method is still the player's current action. A hit that cuts the
// method short puts the damaged action in its place and leaves the phase where it was, so a hook
// that looked at the phase alone would go on drawing over the staggered hero.
bool methodRuns(const Player& p, bool (Player::*method)());

}  // namespace attackframe
