/*
 * Holds skill attacks built on ShotAttack, each replacing only what it needs. The force wave
 * slides horizontally and drops a trail effect every few frames. The clip circles at a fixed
 * radius and finishes after a set number of hits. The two air shots fly by velocity, one steering
 * and one straight. The capture and darkness areas hit without a blow effect, and the dimension
 * cut drives an Effect_Dimension2 that it owns. The force wave, the clip and the steering air shot
 * use the Attack effect rule, so a hit does not finish them.
 */
#include "combat/SkillAttacks.h"

#include <cmath>

#include "core/Angles.h"
#include "effects/EffectGraphs.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfDimension.h"
#include "effects/EffectsOfSkills.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "core/Properties.h"

ShotAttack_Force::ShotAttack_Force(uint8_t ownerFacing) {
    frame = 0;
    facing = ownerFacing;
}

bool ShotAttack_Force::update() {
    // The check comes before frame is raised, so frame 0 already drops a trail. With a key value
    // of 4, trails appear on frames 0, 4, 8 and so on.
    if (frame % playerAttackKeys.atLeast1("attack17_EffectRapid") == 0) {
        auto* trail = new Effect_Force();
        trail->frame = 0;
        trail->facing = facing;
        trail->position = FloatRect();
        ownEffects.push_back(trail);
    }
    frame += 1;
    const auto dx = static_cast<float>(playerAttackKeys.bounded("attack17_AttackMoveX"));
    // The move is horizontal only, in the direction of facing.
    moveBy(facing ? dx : -dx, 0);
    return lifetimeRule(false);
}

bool ShotAttack_Force::updateEffects() { return Attack::updateEffects(); }

Attack_ClipTrick::Attack_ClipTrick(uint8_t ownerFacing, double startAngle, uint8_t hitLimit) {
    facing = ownerFacing;
    angle = startAngle;
    maxHits = hitLimit;
    hits = 0;
}

bool Attack_ClipTrick::update() {
    // A clip that is not attached neither moves nor runs the lifetime rule.
    if (!attached) return false;
    const auto degrees = static_cast<float>(playerAttackKeys.bounded("attack23_ClipRotSpeed"));
    const float turn = degreesToRadians(degrees);
    // Facing right lowers the angle and facing left raises it.
    if (facing) angle -= turn;
    else angle += turn;
    const auto radius = static_cast<float>(playerAttackKeys.bounded("attack23_ClipRadius"));
    // The position is set outright from the angle, not added to: with radius 50, angle 0 gives
    // (50, 0) and angle π/2 gives (0, 50).
    position.x1 = static_cast<float>(radius * std::cos(angle));
    position.y1 = static_cast<float>(radius * std::sin(angle));
    return lifetimeRule(false);
}

bool Attack_ClipTrick::updateEffects() { return Attack::updateEffects(); }

bool Attack_ClipTrick::onHit(uint8_t attackerFacing) {
    Attack::onHit(attackerFacing);
    hits += 1;
    // finished is set on the hit after the limit; with maxHits 3 that is the fourth hit.
    if (static_cast<int>(hits) > static_cast<int>(maxHits)) finished = 1;
    return true;
}

bool Attack_ClipTrick::draw() {
    if (!finished)
        drawMyGraph2_2(getPosition(), effectGraphs.graphStardust[4], kAsDrawn, Radians(static_cast<float>(angle)),
                       0.8f);
    return true;
}

// The first parameter is not used. The key is in hundredths, so a value of 500 launches at 5 per
// frame, opposite to launchAngle.
Attack_AirShot::Attack_AirShot(FloatRect, IntRect targetPoint, float launchAngle) {
    target = pointAt(static_cast<float>(targetPoint.x1), static_cast<float>(targetPoint.y1));
    frame = 0;
    finished = 0;
    const float speed = static_cast<float>(enemyKeys.bounded("EnemySoul_FirstSpeed")) / 100;
    setVelocity(pointAt(speed * std::cos(launchAngle + kPi), speed * std::sin(launchAngle + kPi)));
    ownEffects.push_back(new Effect_CurseShot(launchAngle));
}

bool Attack_AirShot::update() {
    frame += 1;
    const FloatRect p = getPosition();
    // frame is raised first, so steering runs on frames 1 to 59. Each frame keeps 95% of the
    // velocity and adds k toward the target. With a key value of 12, k is 1.2 and the speed
    // settles near 1.2 / 0.05 = 24.
    if (frame < 60) {
        const double a = std::atan2(target.y1 - p.y1, target.x1 - p.x1);
        const double k = playerAttackKeys.bounded("attack36_ShotAccelaration") / 10.0;
        const auto vx = static_cast<float>(0.95 * velocity.x1 + k * std::cos(a));
        const auto vy = static_cast<float>(0.95 * velocity.y1 + k * std::sin(a));
        setVelocity(pointAt(vx, vy));
    }
    moveBy(velocity.x1, velocity.y1);
    return ageWithoutGrace();
}

bool Attack_AirShot::updateEffects() { return Attack::updateEffects(); }

Attack_AirShot_LessSoul::Attack_AirShot_LessSoul(uint8_t ownerFacing, FloatRect startPosition) {
    setPosition(startPosition);
    frame = 0;
    finished = 0;
    const auto s = static_cast<float>(playerAttackKeys.bounded("attack36_LessSoul_MoveScalar"));
    // x1 and x2 both carry the speed, and the update moves by x1.
    setVelocity(ownerFacing ? FloatRect{s, 0, s, 0} : FloatRect{-s, 0, -s, 0});
    ownEffects.push_back(new Effect_CurseShot(ownerFacing ? 0.0 : static_cast<double>(kPi)));
}

bool Attack_AirShot_LessSoul::update() {
    moveBy(velocity.x1, velocity.y1);  // the hit box travels with the shot
    return ageWithoutGrace();
}

Attack_Capture1::Attack_Capture1() {
    frame = 0;
    finished = 1;
}

bool Attack_Capture1::update() {
    frame += 1;
    if (frame == 1) ownEffects.push_back(new Effect_Capture1(getPosition()));
    // The attack cannot hit until frame 61; the capture effect appears at frame 1.
    if (frame > 60) finished = 0;
    if (!contacts.empty()) return false;
    return lifetimeRule(false);
}

// A hit adds no blow effect.
bool Attack_Capture1::onHit(uint8_t) { return true; }

Attack_Darkness::Attack_Darkness() {
    frame = 0;
    finished = 0;
}

bool Attack_Darkness::update() {
    // While frame is below 300, each call widens the rect by one unit on each side and the extents
    // along with it. For example, 100 calls make it 200 units wider.
    if (frame < 300) {
        rect.x1 -= 1;
        rect.x2 += 1;
        extentLeft += 1;
        extentRight += 1;
    }
    return ageWithoutGrace();
}

bool Attack_Darkness::onHit(uint8_t) { return true; }

DimensionAttack2::DimensionAttack2(int32_t cutAngle, uint8_t ownerFacing, FloatRect from, FloatRect to)
    : dimension(std::make_unique<Effect_Dimension2>(cutAngle, ownerFacing != 0, from, to)) {}

DimensionAttack2::~DimensionAttack2() = default;

bool DimensionAttack2::update() {
    // The cut effect steps before the lifetime rule, and draw shows it at the attack's position.
    dimension->update();
    return lifetimeRule();
}

bool DimensionAttack2::draw() {
    dimension->draw(getPosition(), true);
    return true;
}
