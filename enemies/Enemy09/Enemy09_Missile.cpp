/*
 * Runs the homing missile, an enemy of its own that carries one body hit box attached to its
 * position. It rises with a fixed velocity until spawnAction clears motionTimer after 60 frames.
 * From then on steer turns its heading toward the player by a fixed step per frame and flies at a
 * fixed speed. When its box has hit or its life is gone, deathAction moves it ahead, removes its
 * boxes, sets off the blast effect and hides it, and it is marked dead 300 frames later.
 */
#include "enemies/Enemy09/Enemy09_Missile.h"

#include <cmath>

#include "core/Angles.h"
#include "combat/EnemyAttacks.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "effects/Effect.h"
#include "effects/EffectGraphs.h"
#include "effects/EffectsOfTheUFO.h"

namespace {

const char* const kBody = "e09Missile_attack01";
constexpr float kDeadZone = kPi / 90;  // 2 degrees either side of the heading

// The same direction within [-pi, pi].
float wrapAngle(float radians) {
    // std::remainder by 2π gives a value within [−π, π]. A non-finite heading becomes 0, which
    // keeps steering usable.
    const float wrapped = std::remainder(radians, 2 * kPi);
    return std::isfinite(wrapped) ? wrapped : 0.0f;
}

}  // namespace

Enemy09_Missile::Enemy09_Missile(FloatRect at) {
    setStatsFromKeys("Enemy09_Missile");
    setVelocity(FloatRect{0, -10, 0, -10});
    setPosition(at);
    typeId = KindEnemy09_Missile;
    image = effectGraphs.graphSoul[6];
    friction = static_cast<float>(enemyKeys.bounded("Enemy09_Missile_FrictionCorrection")) / 10.0f;
    stageCollision = 0;
    onGround = 0;
    jumpCount = 0;

    // Attached to position, the box follows the missile for its whole flight.
    auto* body = new Attack_MissileAttack();
    fillHitKeys(body, kBody, kHitGroup);
    body->hitParams.damage = scaleDamage(false, attackKey(std::string(kBody) + "_Damage"));
    body->attachTo(&position);
    const float relX = static_cast<float>(attackKey(std::string(kBody) + "_Relative_X"));
    const float relY = static_cast<float>(attackKey(std::string(kBody) + "_Relative_Y"));
    body->moveRelative(facing, FloatRect{relX, relY, relX, relY});
    attacks.push_back(body);

    motionTimer = 5;
    currentAction = &Enemy09_Missile::spawnAction;
}

bool Enemy09_Missile::update() {
    updateCommon();
    updateBlows();
    noGravityTimer = 999;
    superArmorTimer = 999;
    // A landed hit detonates the missile. Otherwise steering starts once spawnAction has cleared
    // motionTimer.
    if (hasLastAttackHit()) currentAction = &Enemy09_Missile::deathAction;
    else if (motionTimer <= 0) currentAction = &Enemy09_Missile::steer;
    if (destroyed) currentAction = &Enemy09_Missile::deathAction;
    (this->*currentAction)();
    // 1.5707964 is π/2, so the missile faces right while heading points within a quarter turn of
    // straight right.
    facing = heading >= -1.5707964f && heading <= 1.5707964f ? 1 : 0;
    return dead != 0;
}

bool Enemy09_Missile::onDamaged() {
    if (life < 1) {
        actionPhase = 0;
        actionFrame = 0;
        motionTimer = 999;
        currentAction = &Enemy09_Missile::deathAction;
        destroyed = 1;
    }
    return false;
}

bool Enemy09_Missile::spawnAction() {
    if (actionPhase == 0) {
        actionFrame = 1;
        motionTimer = 90;
        noGravityTimer = 0;
        invincibleTimer = 30;
        actionPhase = 1;
        return true;
    }
    // Steering takes over from the update after spawn frame 60.
    if (actionFrame >= 60) motionTimer = 0;
    actionFrame += 1;
    return true;
}

bool Enemy09_Missile::steer() {
    const FloatRect own = getPosition(), player = target()->getPosition();
    const float toPlayer = static_cast<float>(std::atan2(player.y1 - own.y1, player.x1 - own.x1));
    // Both the heading and the difference are kept within half a turn, so after circling the
    // missile still turns the short way toward the player.
    heading = wrapAngle(heading);
    // A heading of 170° with the player at −170° gives a raw difference of 340°. Wrapped, that is
    // −20°, so the heading grows through 180° and takes the short way.
    const float d = wrapAngle(heading - toPlayer);
    // "Rot" of 5 turns 0.05 radians a frame. Within 2° either way the heading is left alone.
    const float turn = static_cast<float>(enemyKeys.bounded("Enemy09_Missile_Rot")) / 100.0f;
    if (d < -kDeadZone) heading += turn;
    else if (d > kDeadZone) heading -= turn;
    heading = wrapAngle(heading);
    // "Speed" of 1000 flies 10 pixels a frame.
    const float speed = static_cast<float>(enemyKeys.bounded("Enemy09_Missile_Speed")) / 100.0f;
    const float vx = speed * std::cos(heading), vy = speed * std::sin(heading);
    setVelocity(FloatRect{vx, vy, vx, vy});
    if (frameCount % 2 == 0) {
        playSound(1094);
        addEffect(new Effect_MissileFlare(getPosition(), heading));
    }
    return false;
}

bool Enemy09_Missile::deathAction() {
    if (actionPhase == 0) {
        motionTimer = invincibleTimer = superArmorTimer = 999;
        noGravityTimer = 0;
        gravityScale = 0.5f;
        actionFrame = 0;
        destroyed = 1;
        // The blast goes off 20 frames of flight ahead.
        const FloatRect v = getVelocity();
        FloatRect p = getPosition();
        p.x1 += 20 * v.x1;
        p.y1 += 20 * v.y1;
        p.x2 = p.x1;
        p.y2 = p.y1;
        setPosition(p);
        // The body box is deleted and the list cleared, so it cannot hit again; the blast is an
        // effect.
        for (Attack* a : attacks) delete a;
        attacks.clear();
        addEffect(new Effect_Nuclear(getPosition()));
        playSound(1095);
        actionPhase = 1;
        noDraw = 1;
        return false;
    }
    actionFrame += 1;
    // The missile is marked dead 300 frames after detonating.
    if (actionFrame > 300) dead = 1;
    return false;
}

void Enemy09_Missile::draw() {
    if (battleKeys.plain("Camera_DrawCharacter") == 1 && noDraw == 0) {
        // The 150 × 150 picture is rotated to the heading.
        drawMyGraph3(image, kAsDrawn, getPosition(), FloatRect{150, 150, 150, 150}, 1.0f, 1.0f, Radians(heading));
    }
    drawHitRect(false);
    for (Effect* e : effects) e->draw(position, false);
}
