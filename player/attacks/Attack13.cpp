// attack13 (skill 13): rapid fire aimed with the mouse. From the frame after the click, while the
// left button stays held, the hero turns to the cursor and shoots every "attack13_Rapid" frames;
// the gun and its muzzle flash are drawn by the draw hook.
#include <cmath>

#include "combat/ShotAttack.h"
#include "core/Camera.h"
#include "core/Angles.h"
#include "player/Player.h"
#include "player/attacks/AimAndDash.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

void shoot13(Player& p) {
    const std::string prefix = "attack13";
    p.playSoundHere(1014);
    auto* shot = new ShotAttack(p.gun.aimAngle);
    fillHitParams(p, *shot, StrikeKeys{prefix, 130});
    shot->setPosition(p.getPosition());
    launch(p, shot, 13);
    p.gun.muzzleFlashFrames = key(prefix, "_ShotCount");
    p.gun.muzzleFlashAlternate = p.gun.muzzleFlashAlternate ? 0 : 1;
}

}  // namespace

bool Player::attack13() {
    switch (actionPhase) {
        case 0: raiseGun(*this, 10); break;
        case 1:
            faceMouse();
            if (!fireHeld(*this)) {
                actionPhase = 2;
            } else {
                motionTimer = 10;
                gun.aimAngle = angleToCursor(*this);
                drawHook = &Player::attack13DrawHook;
                if (actionFrame % keyAtLeast1("attack13", "_Rapid") == 0) shoot13(*this);
                if (gun.muzzleFlashFrames > 0) gun.muzzleFlashFrames -= 1;
            }
            actionFrame += 1;
            break;
        default: break;
    }
    showCell(*this, SheetAttack08, 3);
    return false;
}

bool Player::attack13DrawHook() {
    if (!methodRuns(*this, &Player::attack13) || actionPhase != 1) return true;
    int32_t cell = 4;
    if (gun.muzzleFlashFrames > 0) cell = gun.muzzleFlashAlternate ? 5 : 6;
    const float angle = static_cast<float>(facing ? gun.aimAngle : gun.aimAngle + kPi);
    const FloatRect at{position.x1, position.y1 - 10, position.x1, position.y1 - 10};
    drawMyGraph2_2(at, pictureCell(SheetAttack08, cell), Facing(facing != 0), Radians(angle), 1.0f);
    return false;
}
