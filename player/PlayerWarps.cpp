// The three warps (skills 31, 32, 33): four phases each, invincible while they travel, and one
// successful skill use recorded when they end.
#include <cmath>

#include "effects/EffectsOfMoves.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "player/Player.h"
#include "player/PlayerSkillUse.h"

namespace {

// Phase 1 of a warp: waits `waitFrames` frames, then sets off at `travel` without gravity.
void waitThenTravel(Player& p, int waitFrames, FloatRect travel, int hoverFrames) {
    p.actionFrame += 1;
    // The counter rises before the test, so with waitFrames 5 the hero leaves on the 6th call.
    if (p.actionFrame > waitFrames) {
        p.setVelocity(travel);
        p.actionFrame = 0;
        // Gravity is suspended for hoverFrames so the travel is not pulled downward.
        p.noGravityTimer = hoverFrames;
        p.actionPhase = 2;
    }
}

// Phase 2: after `travelFrames` frames the hero arrives: warp picture and effect, velocity `after`.
// True on the frame of arrival.
bool arriveAfter(Player& p, int travelFrames, bool notOnFirstFrame, FloatRect after) {
    bool arrived = false;
    // With notOnFirstFrame set, arrival cannot come on phase 2's first call, so even travelFrames
    // 0 gives one frame of travel.
    if ((!notOnFirstFrame || p.actionFrame != 0) && p.actionFrame >= travelFrames) {
        p.image = p.pictures[SheetStand][4];
        p.effects.push_back(new Effect_Warp(p.position));
        p.setVelocity(after);
        p.actionFrame = 0;
        p.actionPhase = 3;
        arrived = true;
    }
    // The counter also rises on the arrival call, so phase 3 starts with actionFrame 1.
    p.actionFrame += 1;
    return arrived;
}

// Phase 3: after `restFrames` frames the warp ends and counts as one use of its skill. True then.
bool restThenEnd(Player& p, int restFrames, int skillNumber) {
    bool ended = false;
    // The warp ends once the counter passes restFrames; it also clears motionTimer and records the
    // use.
    if (p.actionFrame > restFrames) {
        p.actionPhase = 0;
        p.motionTimer = 0;
        recordWarpUse(p, skillNumber);
        ended = true;
    }
    p.actionFrame += 1;
    return ended;
}

// A tenth of the way from the hero to its warp target, per frame.
FloatRect tenthOfTheWay(const Player& p) {
    // Only the top-left corners are compared. A target 100 right gives 10 per frame; the value is
    // used only when phase 1 departs.
    return pointAt((p.warpTarget.x1 - p.position.x1) / 10, (p.warpTarget.y1 - p.position.y1) / 10);
}

}  // namespace

bool Player::normalWarp() {
    switch (actionPhase) {
        case 0:
            // The target is the mouse position taken once at the start; later mouse moves do not
            // steer the warp.
            warpTarget = mouseInWorld();
            playSoundHere(1051);
            effects.push_back(new Effect_Warp(position));
            image = pictures[SheetQuick][5];
            motionTimer = 100;
            actionFrame = 0;
            // Invincibility covers the sum of the three phase lengths, so it lasts the whole warp.
            invincibleTimer = playerAttackKeys.bounded("normalwarp_0") + playerAttackKeys.bounded("normalwarp_1") +
                              playerAttackKeys.bounded("normalwarp_2");
            actionPhase = 1;
            break;
        case 1: waitThenTravel(*this, playerAttackKeys.bounded("normalwarp_0"), tenthOfTheWay(*this), 20); break;
        // On arrival the hero is given a small upward velocity of 5.
        case 2: arriveAfter(*this, playerAttackKeys.bounded("normalwarp_1"), true, pointAt(0, -5)); break;
        case 3:
            // Gravity returns only when the warp ends, as skill 32.
            if (restThenEnd(*this, playerAttackKeys.bounded("normalwarp_2"), 32)) noGravityTimer = 0;
            break;
        default: break;
    }
    return false;
}

bool Player::shortWarp() {
    switch (actionPhase) {
        case 0: {
            const FloatRect m = mouseInWorld();
            // The angle points from the mouse to the hero; negating cos and sin sends the hero
            // toward the mouse at speed s. With the mouse straight to the right, the angle is pi
            // and the x speed is +s.
            const double a = std::atan2(position.y1 - m.y1, position.x1 - m.x1);
            const double s = playerAttackKeys.bounded("shortwarp_MoveScalar");
            shortWarpVelocity = pointAt(static_cast<float>(-s * std::cos(a)), static_cast<float>(-s * std::sin(a)));
            image = pictures[SheetQuick][5];
            motionTimer = 100;
            actionFrame = 0;
            invincibleTimer = playerAttackKeys.bounded("shortwarp_0") + playerAttackKeys.bounded("shortwarp_1") +
                              playerAttackKeys.bounded("shortwarp_2");
            actionPhase = 1;
            break;
        }
        case 1:
            waitThenTravel(*this, playerAttackKeys.bounded("shortwarp_0"), shortWarpVelocity,
                           playerAttackKeys.bounded("shortwarp_Hover"));
            break;
        case 2:
            // Arrival stops the hero and plays the arrival sound.
            if (arriveAfter(*this, playerAttackKeys.bounded("shortwarp_1"), true, FloatRect{})) playSoundHere(1050);
            break;
        case 3: restThenEnd(*this, playerAttackKeys.bounded("shortwarp_2"), 31); break;
        default: break;
    }
    return false;
}

bool Player::exWarp() {
    switch (actionPhase) {
        case 0: {
            warpTarget = position;
            // Only targets whose centre lies within 2000 of the hero's corner can win; the nearest
            // one does. With none, the target stays on the hero.
            double best = 2000;
            for (MovingObject& o : getTargets()) {
                const FloatRect r = o.getRect();
                const float cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
                const double d = std::hypot(position.x1 - cx, position.y1 - cy);
                if (d < best) {
                    warpTarget = pointAt(cx, cy);
                    best = d;
                }
            }
            // A target found is moved by exwarp_X_Correction toward the hero's side, so the hero
            // lands beside it rather than on its centre.
            if (warpTarget.x1 != position.x1 || warpTarget.y1 != position.y1) {
                const float shift = static_cast<float>(playerAttackKeys.bounded("exwarp_X_Correction"));
                warpTarget.x1 += warpTarget.x1 >= position.x1 ? -shift : shift;
                warpTarget.x2 = warpTarget.x1;
            }
            // The camera follow mode set here is restored to 0 only when phase 3 ends.
            camera.followMode = 3;
            image = pictures[SheetQuick][5];
            motionTimer = playerAttackKeys.bounded("exwarp_DelayTime");
            actionFrame = 0;
            invincibleTimer = playerAttackKeys.bounded("exwarp_0") + playerAttackKeys.bounded("exwarp_1") +
                              playerAttackKeys.bounded("exwarp_2");
            actionPhase = 1;
            playSoundHere(1051);
            playSoundHere(1052);
            break;
        }
        case 1: waitThenTravel(*this, playerAttackKeys.bounded("exwarp_0"), tenthOfTheWay(*this), 20); break;
        // Unlike the other warps, arrival may come on phase 2's first call.
        case 2: arriveAfter(*this, playerAttackKeys.bounded("exwarp_1"), false, FloatRect{}); break;
        case 3:
            // The warp counts as a use of skill 33, and the camera returns to follow mode 0.
            if (restThenEnd(*this, playerAttackKeys.bounded("exwarp_2"), 33)) camera.followMode = 0;
            break;
        default: break;
    }
    return false;
}
