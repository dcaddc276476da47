// The three warps (skills 31, 32, 33): four phases each, invincible while they travel, and one
// successful skill use recorded when they end.
#include <cmath>

#include "combat/EffectsOfMoves.h"
#include "combat/FloatPoint.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "player/Player.h"
#include "player/PlayerSkillUse.h"

namespace {

int warpKey(const char* key) { return getProperty(playerAttackProperties, key); }

// The world point under the mouse cursor.
FloatRect mouseWorldPoint() {
    int mx = 0, my = 0;
    ReadMousePosition(&mx, &my);
    const IntRect w = camera.screenToWorld(IntRect{mx, my, mx, my});
    return pointAt(static_cast<float>(w.x1), static_cast<float>(w.y1));
}

}  // namespace

bool Player::normalWarp() {
    switch (actionPhase) {
        case 0:
            warpTarget = mouseWorldPoint();
            playSoundHere(1051);
            effects.push_back(new Effect_Warp(position));
            image = pictures[SheetQuick][5];
            motionTimer = 100;
            actionFrame = 0;
            invincibleTimer = warpKey("normalwarp_0") + warpKey("normalwarp_1") + warpKey("normalwarp_2");
            actionPhase = 1;
            break;
        case 1:
            actionFrame += 1;
            if (actionFrame > warpKey("normalwarp_0")) {
                setVelocity(pointAt((warpTarget.x1 - position.x1) / 10, (warpTarget.y1 - position.y1) / 10));
                actionFrame = 0;
                noGravityTimer = 20;
                actionPhase = 2;
            }
            break;
        case 2:
            if (actionFrame != 0 && actionFrame >= warpKey("normalwarp_1")) {
                image = pictures[SheetStand][4];
                effects.push_back(new Effect_Warp(position));
                setVelocity(pointAt(0, -5));
                actionFrame = 0;
                actionPhase = 3;
            }
            actionFrame += 1;
            break;
        case 3:
            if (actionFrame > warpKey("normalwarp_2")) {
                actionPhase = 0;
                motionTimer = 0;
                noGravityTimer = 0;
                recordWarpUse(*this, 32);
            }
            actionFrame += 1;
            break;
        default:
            break;
    }
    return false;
}

bool Player::shortWarp() {
    switch (actionPhase) {
        case 0: {
            const FloatRect m = mouseWorldPoint();
            const double a = std::atan2(position.y1 - m.y1, position.x1 - m.x1);
            const double s = warpKey("shortwarp_MoveScalar");
            shortWarpVelocity = pointAt(static_cast<float>(-s * std::cos(a)), static_cast<float>(-s * std::sin(a)));
            image = pictures[SheetQuick][5];
            motionTimer = 100;
            actionFrame = 0;
            invincibleTimer = warpKey("shortwarp_0") + warpKey("shortwarp_1") + warpKey("shortwarp_2");
            actionPhase = 1;
            break;
        }
        case 1:
            actionFrame += 1;
            if (actionFrame > warpKey("shortwarp_0")) {
                setVelocity(shortWarpVelocity);
                actionFrame = 0;
                noGravityTimer = warpKey("shortwarp_Hover");
                actionPhase = 2;
            }
            break;
        case 2:
            if (actionFrame != 0 && actionFrame >= warpKey("shortwarp_1")) {
                image = pictures[SheetStand][4];
                effects.push_back(new Effect_Warp(position));
                setVelocity(FloatRect{});
                actionFrame = 0;
                playSoundHere(1050);
                actionPhase = 3;
            }
            actionFrame += 1;
            break;
        case 3:
            if (actionFrame > warpKey("shortwarp_2")) {
                actionPhase = 0;
                motionTimer = 0;
                recordWarpUse(*this, 31);
            }
            actionFrame += 1;
            break;
        default:
            break;
    }
    return false;
}

bool Player::exWarp() {
    switch (actionPhase) {
        case 0: {
            warpTarget = position;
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
            if (warpTarget.x1 != position.x1 || warpTarget.y1 != position.y1) {
                const float shift = static_cast<float>(warpKey("exwarp_X_Correction"));
                warpTarget.x1 += warpTarget.x1 >= position.x1 ? -shift : shift;
                warpTarget.x2 = warpTarget.x1;
            }
            camera.followMode = 3;
            image = pictures[SheetQuick][5];
            motionTimer = warpKey("exwarp_DelayTime");
            actionFrame = 0;
            invincibleTimer = warpKey("exwarp_0") + warpKey("exwarp_1") + warpKey("exwarp_2");
            actionPhase = 1;
            playSoundHere(1051);
            playSoundHere(1052);
            break;
        }
        case 1:
            actionFrame += 1;
            if (actionFrame > warpKey("exwarp_0")) {
                setVelocity(pointAt((warpTarget.x1 - position.x1) / 10, (warpTarget.y1 - position.y1) / 10));
                actionFrame = 0;
                noGravityTimer = 20;
                actionPhase = 2;
            }
            break;
        case 2:
            if (actionFrame >= warpKey("exwarp_1")) {
                image = pictures[SheetStand][4];
                effects.push_back(new Effect_Warp(position));
                setVelocity(FloatRect{});
                actionFrame = 0;
                actionPhase = 3;
            }
            actionFrame += 1;
            break;
        case 3:
            if (actionFrame > warpKey("exwarp_2")) {
                actionPhase = 0;
                motionTimer = 0;
                camera.followMode = 0;
                recordWarpUse(*this, 33);
            }
            actionFrame += 1;
            break;
        default:
            break;
    }
    return false;
}
