/*
 * Holds per-frame steps that the attack methods share. Each step works on the hero's actionFrame,
 * actionImage and actionPhase counters, its velocity or its mouse state, so a caller must leave
 * the counters where the next step expects them.
 */
#include "player/attacks/AimAndDash.h"

#include <cmath>

#include "combat/Attack.h"
#include "core/InputState.h"
#include "player/PlayerControls.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

namespace attackframe {

// Input is tested for null first, so the mouse fields are read only when an input state exists.
bool fireHeld(const Player& p) { return p.input && p.input->mouseEnabled && (p.mouseButtons() & MouseLeft) != 0; }

double angleToCursor(const Player& p) {
    const FloatRect w = p.mouseInWorld();
    return static_cast<float>(
        std::atan2(static_cast<double>(w.y1 - p.position.y1), static_cast<double>(w.x1 - p.position.x1)));
}

void windUp(Player& p, int every) {
    p.actionFrame += 1;
    // With every 4 and actionImage 0, frame 4 shows cell 1 and frame 8 shows cell 2 and ends the
    // wind-up; actionImage stays 2.
    if (p.actionFrame % every != 0) return;
    p.actionImage += 1;
    if (p.actionImage > 1) {
        p.actionPhase += 1;
        p.actionFrame = 0;
    }
}

void dash(Player& p, const std::string& prefix) {
    int vx = key(prefix, "_Sp_X_Ground");
    if (!p.onGround) vx -= key(prefix, "_Sp_X_Air");
    if (!p.facing) vx = -vx;
    p.setVelocity(FloatRect{static_cast<float>(vx), 0, static_cast<float>(vx), 0});
}

bool brakeOnSecondCall(Player& p) {
    // attack09 enters this phase with actionFrame 1, so the brake fires on the second call; a
    // speed of 16 becomes 2.
    const bool now = p.actionFrame == 2;
    if (now) {
        const float vx = p.getVelocity().x1 * 0.125f;
        p.setVelocity(FloatRect{vx, 0, vx, 0});
        p.actionPhase += 1;
    }
    p.actionFrame += 1;
    return now;
}

void raiseGun(Player& p, int frames) {
    p.motionTimer = frames;
    p.actionImage = 3;
    p.actionFrame = 0;
    p.gun.muzzleFlashFrames = 0;
    p.actionPhase = 1;
}

void attachAt(Player& p, Attack& a, float dx, float dy) {
    a.attachTo(&p.position);
    a.moveRelative(p.facing, FloatRect{dx, dy, dx, dy});
}

}  // namespace attackframe
