// attack19 (skill 19): a plasma gun aimed with the mouse. The arm is raised and aimed for
// "attack19_1" frames, then, while the left button is held, a plasma shot every
// "attack19_Rapid" frames, each costing "attack19_Consumption" soul (a short soul gives a shot of
// the shorter lifetime and spends nothing), with smoke 5 frames after each shot. The arm and its
// muzzle flash are drawn by the draw hook.
#include <cmath>

#include "combat/ShotAttack_Plasma.h"
#include "core/Camera.h"
#include "effects/EffectsOfAttacks.h"
#include "core/Angles.h"
#include "player/Player.h"
#include "player/attacks/AimAndDash.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

const std::string kPrefix19 = "attack19";

void aimGun(Player& p) {
    p.gun.aimAngle = angleToCursor(p);
    p.drawHook = &Player::attack19DrawHook;
}

void shoot19(Player& p) {
    const int sx = key(kPrefix19, "_Sp_X");
    const auto vx = static_cast<float>(p.facing ? sx : -sx);
    const auto vy = static_cast<float>(key(kPrefix19, "_Sp_Y"));
    p.setVelocity(FloatRect{vx, vy, vx, vy});
    p.playSoundHere(1016);
    p.playSoundHere(1121);
    const bool paid = p.spendSoul(key(kPrefix19, "_Consumption"));
    const double angle = p.gun.aimAngle;
    auto* shot = new ShotAttack_Plasma(angle);
    fillHitParams(p, *shot, StrikeKeys{kPrefix19, 190, nullptr, paid ? "_Duration" : "_Duration_LessSoul"});
    shot->setPosition(p.getPosition());
    const auto dx = static_cast<float>(key(kPrefix19, "_Relative_X") * std::cos(angle));
    const auto dy =
        static_cast<float>(key(kPrefix19, "_Relative_Y") * std::sin(angle) + key(kPrefix19, "_Relative_Y_Correction"));
    shot->moveRelative(1, FloatRect{dx, dy, dx, dy});  // the angle already points at the cursor
    launch(p, shot, 19);
    p.gun.muzzleFlashFrames = key(kPrefix19, "_ShotCount");
    p.gun.muzzleFlashAlternate = p.gun.muzzleFlashAlternate ? 0 : 1;
}

void smoke(Player& p) {
    const double angle = p.gun.aimAngle;
    const auto x = static_cast<float>(p.position.x1 + key(kPrefix19, "_Relative_Smoke_X") * std::cos(angle));
    const auto y = static_cast<float>(p.position.y1 + key(kPrefix19, "_Relative_Smoke_Y") * std::sin(angle));
    p.effects.push_back(new Effect_PlasmaSmoke(p.facing != 0, FloatRect{x, y, x, y}));
}

}  // namespace

bool Player::attack19() {
    switch (actionPhase) {
        case 0:
            raiseGun(*this, 60);  // no Delay key: the aim must end within these frames
            break;
        case 1:
            countThenTest(*this, key(kPrefix19, "_1"));
            aimGun(*this);
            break;
        case 2:
            faceMouse();
            if (fireHeld(*this)) {
                motionTimer = 10;
                aimGun(*this);
                const int rapid = keyAtLeast1(kPrefix19, "_Rapid");
                if (actionFrame % rapid == 0) shoot19(*this);
                if (actionFrame % rapid == 5) smoke(*this);
                if (gun.muzzleFlashFrames > 0) gun.muzzleFlashFrames -= 1;
            } else {
                actionPhase = 3;
                motionTimer = key(kPrefix19, "_2");
            }
            actionFrame += 1;
            break;
        default: break;
    }
    showCell(*this, SheetAttack08, 3);
    return false;
}

bool Player::attack19DrawHook() {
    if (!methodRuns(*this, &Player::attack19) || (actionPhase != 1 && actionPhase != 2)) return true;
    const int32_t cell = gun.muzzleFlashFrames > 0 ? 8 : 7;
    const float angle = static_cast<float>(facing ? gun.aimAngle : gun.aimAngle + kPi);
    const FloatRect at{position.x1, position.y1 - 10, position.x1, position.y1 - 10};
    drawMyGraph2_2(at, pictureCell(SheetAttack08, cell), Facing(facing != 0), Radians(angle), 1.0f);
    return false;
}
