/*
 * Reads the attack keys and builds the shared pieces of every attack method. The phase helpers
 * (countThenTest, start) move actionFrame and actionPhase. fillHitParams, then placeAtPlayer or
 * attachToPlayer, then launch set up a strike in that order: the hit parameters and the offset
 * come from the keys, and launch hands the finished attack to the player's list. showCell and
 * methodRuns serve the drawing side.
 */
#include "player/attacks/AttackFrame.h"

#include <algorithm>

#include "combat/Attack.h"
#include "core/Properties.h"
#include "player/Player.h"
#include "player/skills/SkillUseRecord.h"

namespace attackframe {

// The key name is the two parts joined, so ("attack31", "_Delay") reads "attack31_Delay".
int key(const std::string& prefix, const char* suffix) { return playerAttackKeys.bounded((prefix + suffix).c_str()); }

int keyAtLeast1(const std::string& prefix, const char* suffix) {
    return playerAttackKeys.atLeast1((prefix + suffix).c_str());
}

// The count comes before the test, so with threshold 3 calls one to three return false and the
// fourth returns true. With threshold 0 the first call already ends the phase.
bool countThenTest(Player& p, int threshold) {
    p.actionFrame += 1;
    if (p.actionFrame <= threshold) return false;
    p.actionFrame = 0;
    p.actionPhase += 1;
    return true;
}

// Keeping the current vertical speed lets a run go on while the hero rises or falls. Only the
// horizontal part is replaced.
void runForward(Player& p, float speed) {
    const float vy = p.getVelocity().y1;
    const float vx = p.facing ? speed : -speed;
    p.setVelocity(FloatRect{vx, vy, vx, vy});
}

// The blow is one point written into both corners of the rectangle. setBlow is handed the facing
// to mirror it.
void fillHitParams(Player& p, Attack& a, const StrikeKeys& k) {
    const auto bx = static_cast<float>(key(k.prefix, "_BlowX"));
    const auto by = static_cast<float>(key(k.prefix, "_BlowY"));
    a.setBlow(FloatRect{bx, by, bx, by}, p.facing);
    HitParams& h = a.hitParams;
    h.attackId = key(k.prefix, "_AttackID");
    h.blowTime = key(k.prefix, "_BlowTime");
    // durationSuffix can name another key, such as the "_Duration_LessSoul" of the weak shot.
    h.duration = key(k.prefix, k.durationSuffix);
    h.stunTime = key(k.prefix, "_StunTime");
    // With a null suffix the blow delay is not written, so the value already in hitParams stays.
    if (k.blowDelaySuffix) h.blowDelay = key(k.prefix, k.blowDelaySuffix);
    h.damage = p.scaleDamage(false, key(k.prefix, "_Damage"));
    h.fatigue = key(k.prefix, "_Fatigue");
    h.hitGroup = k.hitGroup;
    h.affiliationTime = key(k.prefix, "_AffiliationTime");
    a.extentLeft = key(k.prefix, "_XYSize_X1");
    a.extentUp = key(k.prefix, "_XYSize_Y1");
    a.extentRight = key(k.prefix, "_XYSize_X2");
    a.extentDown = key(k.prefix, "_XYSize_Y2");
}

namespace {

// Both corners hold the same point, so the rectangle works as an offset and not as a box.
FloatRect relativeOffset(const std::string& prefix) {
    const auto rx = static_cast<float>(key(prefix, "_Relative_X"));
    const auto ry = static_cast<float>(key(prefix, "_Relative_Y"));
    return FloatRect{rx, ry, rx, ry};
}

}  // namespace

// Copies the position once, so the attack stays where it was put while the hero moves on.
void placeAtPlayer(Player& p, Attack& a, const std::string& prefix) {
    a.setPosition(p.getPosition());
    a.moveRelative(p.facing, relativeOffset(prefix));
}

// The attack keeps a pointer to the player's position and so follows the hero, as the leap of
// attack32 does.
void attachToPlayer(Player& p, Attack& a, const std::string& prefix) {
    a.attachTo(&p.position);
    a.moveRelative(p.facing, relativeOffset(prefix));
}

// The list takes the attack. A skill number of 0, as the darkness uses, or a null skillUses list
// adds no record.
void launch(Player& p, Attack* a, int skillNumber) {
    p.attacks.push_back(a);
    if (skillNumber > 0 && p.skillUses) {
        p.skillUses->push_back(SkillUseRecord{a->hitParams.attackId, static_cast<uint8_t>(skillNumber), 1, 1});
    }
}

void showCell(Player& p, int32_t sheet, int32_t cell) {
    // Keeps the cell inside the sheet: a cell of -1 shows cell 0, and a cell past the end shows
    // the last one.
    p.image = p.pictureCell(sheet, std::clamp(cell, 0, PlayerCellsPerSheet - 1));
}

void start(Player& p, const std::string& prefix) {
    p.actionFrame = 0;
    p.motionTimer = key(prefix, "_Delay");
    p.actionImage = 0;
    p.actionPhase = 1;
}

// Compares member function pointers, so it is true only while this exact method is the current
// action.
bool methodRuns(const Player& p, bool (Player::*method)()) { return p.currentAction == method; }

}  // namespace attackframe
