// The rival's machine gun: a warp to a fixed point, then an arm that sweeps through an arc firing
// at a fixed rate until one of his attacks has hit, and from then on tracks the player. The arm is
// drawn apart from the body, turned about its shoulder, with two flash pictures that alternate.
#include <cmath>
#include <string>

#include "core/Angles.h"
#include "combat/ShotAttack.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "enemies/Enemy10/Enemy10.h"
#include "platform/platform.h"

namespace {

// Prefix of every gun key.
const std::string kGun = "e10_attack04";

int gunKey(const char* suffix) { return enemyAttackKeys.bounded((kGun + suffix).c_str()); }
// The keys are integers, so gun angles and offsets come in whole units.
float gunKeyF(const char* suffix) { return static_cast<float>(gunKey(suffix)); }
// The frames between two shots; the fire test divides by it, so it is at least 1.
int firingPeriod() { return enemyAttackKeys.atLeast1("e10_attack04_AttackRapid"); }

}  // namespace

bool Enemy10::attack04() {
    if (actionPhase == 0) {
        std::vector<TimelineStep> steps;
        steps.emplace_back(1, 1, [this] {
            motionTimer = gunKey("_Delay");
            criticalTimer = gunKey("_Critical");
            drawHook = &Enemy10::drawAttack04;
            muzzleFlash = 0;
            lockedOn = 0;
            // The sweep direction is rolled. The start angle in degrees is mirrored for a left
            // facing: start 30 gives 30 facing right and 150 facing left, then is turned into
            // radians.
            const bool down = RandomUpTo(1) == 0;
            sweepDown = down ? 1 : 0;
            const float start = gunKeyF(down ? "_Start_Rad_Down" : "_Start_Rad_Up");
            facing = isTargetOnRight() ? 1 : 0;
            const float degrees = facing ? start : 180 - start;
            aimAngle = static_cast<float>(degrees * kPi / 180);
            playSound(1085);
        });
        steps.emplace_back(gunKey("_1"), 1, [] {});
        steps.emplace_back(1, 1, [this] { playSound(1086); });
        // Aims, and on some frames fires, on every frame of this step.
        steps.emplace_back(gunKey("_2"), 1, [this] { aimAndFire(); });
        // The last step removes the arm hook and frees both timers.
        steps.emplace_back(1, 1, [this] {
            drawHook = &Enemy10::drawNothing;
            motionTimer = 0;
            criticalTimer = 0;
        });
        beginTimeline(std::move(steps));
    }
    runTimeline(attack02Images);
    return false;
}

FloatRect Enemy10::shoulderPoint() {
    const FloatRect p = getPosition();
    const float x = facing ? p.x1 - gunKeyF("_Ex_Correction_X") : p.x1 + gunKeyF("_Ex_Correction_X");
    const float y = p.y1 + gunKeyF("_Ex_Correction_Y");
    return FloatRect{x, y, x, y};
}

void Enemy10::aimAndFire() {
    // Once any own attack has hit, the lock stays until the next gun attack's first step resets
    // it.
    if (lockedOn == 0 && hasAnyAttackHit()) lockedOn = 1;
    if (lockedOn) {
        const FloatRect player = target()->getPosition(), own = getPosition();
        // Aims from the shoulder's height to the player; the shoulder's x offset is not used here.
        const double dy = static_cast<double>(player.y1) - (static_cast<double>(own.y1) + gunKey("_Ex_Correction_Y"));
        aimAngle = static_cast<float>(std::atan2(dy, static_cast<double>(player.x1) - own.x1));
    } else {
        const float turn = static_cast<float>(gunKeyF("_Move_Rad") * kPi / 180);
        // Unlocked, the arm turns by _Move_Rad degrees per frame, decreasing the angle when facing
        // equals sweepDown.
        if (facing == sweepDown) aimAngle -= turn;
        else aimAngle += turn;
    }
    const int period = firingPeriod();
    // Fires when actionFrame is a multiple of the period. With period 4, frames 0, 4 and 8 fire;
    // frames 0 and 8 show flash 1 and frame 4 shows flash 2.
    if (actionFrame % period != 0) {
        muzzleFlash = 0;
        return;
    }
    const FloatRect shoulder = shoulderPoint();
    // The muzzle sits m1 across the barrel, on a side set by the facing, and m2 along it.
    const double across = facing ? aimAngle - kPi / 2 : aimAngle + kPi / 2;
    const double m1 = gunKeyF("_Ex_Muzzle_Correction"), m2 = gunKeyF("_Ex_Muzzle_Correction2");
    const float mx = static_cast<float>(shoulder.x1 + m1 * std::cos(across) + m2 * std::cos(aimAngle));
    const float my = static_cast<float>(shoulder.y1 + m1 * std::sin(across) + m2 * std::sin(aimAngle));
    auto* shot = new ShotAttack_TakeshiLMG(aimAngle);
    fillHitKeys(shot, kGun, 6);
    shot->hitParams.damage = scaleDamage(false, gunKey("_Damage"));
    shot->hitParams.affiliationTime = gunKey("_AffiliationTime");
    shot->setPosition(FloatRect{mx, my, mx, my});
    attacks.push_back(shot);
    muzzleFlash = actionFrame % (2 * period) == 0 ? 1 : 2;
}

bool Enemy10::drawAttack04() {
    const FloatRect point = shoulderPoint();
    const FloatRect pivot = facing ? FloatRect{20, 150, 20, 150} : FloatRect{280, 150, 280, 150};
    // Facing left the picture is mirrored, so the turn is shifted by pi and the pivot moves to the
    // other side.
    const float angle = facing ? aimAngle : static_cast<float>(aimAngle + kPi);
    if (muzzleFlash >= 0 && muzzleFlash <= 2) {
        drawMyGraph3(attack02Images[2 + muzzleFlash], Facing(facing != 0), point, pivot, 1.0f, 1.0f, Radians(angle));
    }
    // Reports done once actionPhase is back at 0, so draw swaps in the no-op hook.
    return actionPhase == 0;
}
