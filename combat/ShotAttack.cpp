/*
 * Turns a flight angle and a speed into the moves of the straight shots. The player's shot reads
 * its speed from playerAttackKeys, and each enemy shot reads its own from enemyAttackKeys. Each
 * constructor stores the per-frame step, update moves by it and then applies lifetimeRule, and
 * every kind chooses one picture through drawShot. The torpedo is the exception: it flies by the
 * XYObject velocity, steers toward a fixed target point while frame is below 40, and ages through
 * ageWithoutGrace instead of lifetimeRule.
 */
#include "combat/ShotAttack.h"

#include <cmath>

#include "core/Angles.h"
#include "effects/EffectGraphs.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "platform/platform.h"

ShotAttack::ShotAttack(double flightAngle)
    : ShotAttack(flightAngle, static_cast<float>(playerAttackKeys.bounded("attack13_AttackMoveScalar"))) {}

// The step is the speed split along the angle. With speed 10 and angle 0 it is (10, 0); with angle
// π it is (-10, about 0).
ShotAttack::ShotAttack(double flightAngle, float speed) : angle(flightAngle) {
    stepX = static_cast<float>(speed * std::cos(flightAngle));
    stepY = static_cast<float>(speed * std::sin(flightAngle));
}

void ShotAttack::moveByStep() { moveBy(stepX, stepY); }

// The move comes first, so the shot has moved on the frame whose lifetimeRule result is returned.
bool ShotAttack::update() {
    moveByStep();
    return lifetimeRule();
}

bool ShotAttack::updateEffects() {
    // This is checked on every frame, so once a hit effect exists the shot stays finished while
    // the base rule still runs its effects and lifetime.
    if (!hitEffects.empty()) finished = 1;
    return Attack::updateEffects();
}

// Unlike Attack_ClipTrick, this does not call Attack::onHit; the blow effect is the whole
// reaction.
bool ShotAttack::onHit(uint8_t attackerFacing) {
    addBlowEffect(attackerFacing);
    return true;
}

namespace {

float enemyShotSpeed(const char* key) { return static_cast<float>(enemyAttackKeys.bounded(key)); }

// One shot picture at the attack's position, rotated by radians, optionally blended.
void drawShot(Attack& a, int handle, double radians, float scale, int blendMode = 0, int blendParam = 0) {
    // A blend mode of 0 skips both calls. Otherwise the state is set back to (0, 0) after the
    // picture, so later draws are not blended.
    if (blendMode != 0) SetBlendState(blendMode, blendParam);
    drawMyGraph2_2(a.getPosition(), handle, kAsDrawn, Radians(static_cast<float>(radians)), scale);
    if (blendMode != 0) SetBlendState(0, 0);
}

}  // namespace

ShotAttack_E03::ShotAttack_E03(double flightAngle)
    : ShotAttack(flightAngle, enemyShotSpeed("e03_attack13_AttackMoveScalar")) {}

bool ShotAttack_E03::draw() {
    // A finished shot is not drawn even though it keeps moving. ShotAttack_Arrow has no such check
    // and is drawn until it is removed.
    if (!finished) drawShot(*this, effectGraphs.graphSlash02[2], angle, 1.0f);
    return true;
}

ShotAttack_UFOBeam::ShotAttack_UFOBeam(double flightAngle)
    : ShotAttack(flightAngle, enemyShotSpeed("e09_attack03_MoveScalar")),
      pulse(std::make_unique<PingPongCounter>(true, 10, 0)) {}

bool ShotAttack_UFOBeam::update() {
    // The pulse steps before the move, once per update.
    pulse->step();
    return ShotAttack::update();
}

bool ShotAttack_UFOBeam::draw() {
    // The blend parameter follows the pulse; for example, a pulse value of 5 gives 100 + 60 = 160.
    if (!finished) drawShot(*this, effectGraphs.graphSoul[8], angle, 1.0f, 1, 100 + 12 * pulse->value);
    return true;
}

ShotAttack_TakeshiLMG::ShotAttack_TakeshiLMG(double flightAngle)
    : ShotAttack(flightAngle, enemyShotSpeed("e10_attack04_AttackMoveScalar")) {}

bool ShotAttack_TakeshiLMG::draw() {
    if (!finished) drawShot(*this, effectGraphs.graphCapture[3], angle, 1.0f);
    return true;
}

ShotAttack_Arrow::ShotAttack_Arrow(double flightAngle)
    : ShotAttack(flightAngle, enemyShotSpeed("e12_attack01_MoveScalar")) {}

bool ShotAttack_Arrow::draw() {
    drawShot(*this, effectGraphs.graphSkyBattle[2], angle, 1.0f, 2, 255);
    return true;
}

// The launch points backwards (aimAngle + π) plus an offset of RandomUpTo(90) − 45 degrees. If
// RandomUpTo returns 30, the offset is −15°, that is −π/12.
ShotAttack_PhotonTorpedo::ShotAttack_PhotonTorpedo(FloatRect targetPoint, double aimAngle)
    : ShotAttack_PhotonTorpedo(targetPoint, aimAngle,
                               aimAngle + kPi + static_cast<float>(RandomUpTo(90) - 45) * kPi / 180,
                               enemyShotSpeed("e12_attack03_MoveSpeed")) {}

ShotAttack_PhotonTorpedo::ShotAttack_PhotonTorpedo(FloatRect targetPoint, double aimAngle, double launchDirection,
                                                   float speed)
    : target(targetPoint) {
    frame = 0;
    // angle keeps the aim, but draw does not use it; the picture spins with frame instead.
    angle = aimAngle;
    const float d = static_cast<float>(launchDirection);
    setVelocity(pointAt(speed * std::cos(d), speed * std::sin(d)));
}

bool ShotAttack_PhotonTorpedo::update() {
    const FloatRect p = getPosition();
    // Each steering frame keeps 96% of the velocity and adds 1.2 toward the target. Toward a fixed
    // direction this settles near 1.2 / 0.04 = 30 per frame. Once frame reaches 40, the velocity
    // stays as it is.
    if (frame < 40) {
        const double a = std::atan2(target.y1 - p.y1, target.x1 - p.x1);
        velocity.x1 = static_cast<float>(0.96 * velocity.x1 + 1.2 * std::cos(a));
        velocity.y1 = static_cast<float>(0.96 * velocity.y1 + 1.2 * std::sin(a));
    }
    moveBy(velocity.x1, velocity.y1);
    return ageWithoutGrace();
}

bool ShotAttack_PhotonTorpedo::draw() {
    // The drawing angle is frame × 3 degrees; frame 30 draws at 90°.
    drawShot(*this, effectGraphs.graphSkyBattle[6], degreesToRadians(static_cast<float>(frame * 3)), 1.0f, 2, 255);
    return true;
}

// This passes aimAngle + π with no random offset, and the speed comes from its own key.
ShotAttack_PhotonTorpedo_Straight::ShotAttack_PhotonTorpedo_Straight(FloatRect targetPoint, double aimAngle)
    : ShotAttack_PhotonTorpedo(targetPoint, aimAngle, aimAngle + kPi, enemyShotSpeed("e12_attack07_MoveSpeed")) {}
