/*
 * Builds the plasma shot and the stars that derive from it. The plasma adds its trail effect on
 * its first update and then flies as a plain shot. A star starts some distance back along a random
 * ray from a given point, flies through that point and spins each frame. The enemy star also holds
 * still until its start delay has passed. All of them use the Attack effect rule rather than
 * ShotAttack's, so a hit effect does not finish them.
 */
#include "combat/ShotAttack_Plasma.h"

#include <cmath>

#include "core/Angles.h"
#include "effects/EffectGraphs.h"
#include "effects/EffectsOfAttacks.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "platform/platform.h"

ShotAttack_Plasma::ShotAttack_Plasma(double flightAngle)
    : ShotAttack(flightAngle, static_cast<float>(playerAttackKeys.bounded("attack19_AttackMoveScalar"))) {
    frame = 0;
}

bool ShotAttack_Plasma::update() {
    // frame is 0 only on the first call because it is raised right after, so the trail is added
    // once. It is given the hit duration so it can match the shot.
    if (frame == 0) ownEffects.push_back(new Effect_Plasma2(hitParams.duration, getPosition(), angle));
    frame += 1;
    return ShotAttack::update();
}

bool ShotAttack_Plasma::updateEffects() { return Attack::updateEffects(); }

ShotAttack_Stardust::ShotAttack_Stardust(uint8_t starVariant, uint8_t starFacing, FloatRect point) {
    const int minAngle = playerAttackKeys.bounded("attack22_StarMinAngle");
    const int maxAngle = playerAttackKeys.bounded("attack22_StarMaxAngle");
    // n is a random angle in degrees between the minimum and the maximum key values.
    const int n = minAngle + RandomUpTo(maxAngle - minAngle);
    // Facing right gives −n degrees, and facing left mirrors it to −180 + n. With n = 60 these are
    // −60° and −120°.
    const float a = degreesToRadians(static_cast<float>(starFacing ? -n : -180 + n));
    const auto fall = static_cast<float>(playerAttackKeys.bounded("attack22_StarFallValue"));
    const auto speed = static_cast<float>(playerAttackKeys.bounded("attack22_AttackMoveScalar"));
    // The start lies fall units along the ray, and the step points the opposite way (a + π), so
    // the star passes back through point. With fall 200 and a = −60°, the start is offset by (100,
    // −173).
    setPosition(pointAt(point.x1 + fall * std::cos(a), point.y1 + fall * std::sin(a)));
    stepX = speed * std::cos(a + kPi);
    stepY = speed * std::sin(a + kPi);
    angle = 0;
    frame = 0;
    variant = starVariant;
    facing = starFacing;
}

void ShotAttack_Stardust::moveAndSpin() {
    moveByStep();
    const auto degrees = static_cast<float>(playerAttackKeys.bounded("attack22_StarRotSpeed"));
    const float spin = degreesToRadians(degrees);
    // The spin follows facing, the opposite sense to Attack_ClipTrick's turn.
    if (facing) angle += spin;
    else angle -= spin;
}

bool ShotAttack_Stardust::update() {
    moveAndSpin();
    return lifetimeRule(false);
}

bool ShotAttack_Stardust::draw() {
    if (!finished) {
        // Variant 1 draws cell 0; every other variant draws cell 1.
        drawMyGraph2_2(getPosition(), effectGraphs.graphStardust[variant == 1 ? 0 : 1], kAsDrawn,
                       Radians(static_cast<float>(angle)), 0.8f);
    }
    return true;
}

ShotAttack_StardustEnemy::ShotAttack_StardustEnemy(uint8_t starFacing, FloatRect point, int32_t delay)
    : ShotAttack_Stardust(0, starFacing, point) {
    startDelay = delay;
    frame = 0;
}

bool ShotAttack_StardustEnemy::update() {
    frame += 1;
    // With a delay of 20, the sounds play at frame 20 and the first move happens at frame 21. A
    // delay of 0 or less never plays them, because frame is already 1 at the first check.
    if (frame == startDelay) {
        playSEAt(1155, getPosition());
        playSEAt(1056, getPosition());
    }
    if (frame > startDelay) {
        moveAndSpin();
        return lifetimeRule(false);  // steps the effects too
    }
    updateEffects();  // still waiting where it was made; its lifetime does not run
    return true;
}

bool ShotAttack_StardustEnemy::draw() {
    if (!finished)
        drawMyGraph2_2(getPosition(), effectGraphs.graphSkyBattle[1], kAsDrawn, Radians(static_cast<float>(angle)),
                       0.8f);
    return true;
}
