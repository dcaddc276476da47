/*
 * Runs the flyer one frame at a time. update counts its timers down, records the ground height,
 * picks standing, flight or one of the two attacks, and then calls the member pointer
 * currentAction. selectTakeOff only runs while motionTimer and flyTimer are both below 1. fly
 * climbs by wing beats until it is HoverPoint above baseY, then drifts. attackAction and
 * diveAttack are phase machines on actionPhase and actionFrame. Each one clears flyTimer as it
 * starts so that update's flight override cannot replace it, and it clears motionTimer or rearms
 * flyTimer when it finishes.
 */
#include "enemies/Enemy03.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "combat/Attack.h"
#include "combat/ShotAttack.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "enemies/RollBounds.h"

namespace {

const char* const kVolley = "e03_attack01";
const char* const kSwoop = "e03_attack02";
constexpr int kHitGroup03 = 4;

}  // namespace

Enemy03::Enemy03(FloatRect at) : standCounter(std::make_unique<PingPongCounter>(true, 2, 0)) {
    loadSheet("./Graphics/C_Enemy03_Stand.png", standImages);
    loadSheet("./Graphics/C_Enemy03_Attack.png", attackImages);
    setStatsFromKeys("Enemy03");
    setVelocity(FloatRect{-2, -5, -2, -5});
    typeId = KindEnemy03;
    setPosition(at);
    image = standImages[0];
    // motionTimer 5 holds off selectTakeOff, so spawnAction keeps running while motionTimer stays
    // at 1 or more.
    onGround = 0;
    jumpCount = 0;
    motionTimer = 5;
    currentAction = &Enemy03::spawnAction;
}

bool Enemy03::update() {
    updateCommon();
    updateBlows();
    if (flyTimer > 0) flyTimer -= 1;
    if (hoverMoveTimer > 0) hoverMoveTimer -= 1;
    if (onGround) {
        // Recorded on the first frame on the ground and kept after that. A ground y of exactly 0
        // counts as none and is read again on every grounded frame.
        if (baseY == 0) baseY = getPosition().y1;
        // Landing ends the hover, so the next flight checks its height again from the climb.
        hovering = 0;
    }
    // Both timers must be out; a running flight or a motion lock keeps the current action.
    if (motionTimer < 1 && flyTimer < 1) selectTakeOff();
    // Overrides stand or any other action for the whole flight, which is why both attacks zero
    // flyTimer on their first phase.
    if (flyTimer > 0) currentAction = &Enemy03::fly;
    // Checked only on every 60th frame while hovering and unlocked, and only if the rapid key is
    // nonzero. The range key chooses the swoop for a near player and the volley otherwise.
    if (hovering && motionTimer == 0 && frameCount % 60 == 0 && enemyKeys.bounded("Enemy03_Attack_Rapid") != 0) {
        currentAction =
            isTargetNear(enemyKeys.bounded("Enemy02_Attack02_Range")) ? &Enemy03::diveAttack : &Enemy03::attackAction;
    }
    // Dying overrides every choice made above.
    if (dying) currentAction = &Enemy03::deathAction;
    (this->*currentAction)();
    return dead != 0;
}

void Enemy03::selectTakeOff() {
    const int level = static_cast<int8_t>(difficulty);
    // Stand is the default, so at a level below 1 it never takes off.
    currentAction = &Enemy03::stand;
    if (level == 1) {
        if (roll(enemyKeys.bounded("Enemy03_Fly_Rapid"))) {
            flyTimer = RandomUpTo(enemyKeys.bounded("Enemy03_Fly_Time_Rand")) +
                       enemyKeys.bounded("Enemy03_Fly_Time_Correction");
        }
    } else if (level >= 2) {
        if (roll(enemyKeys.bounded("Enemy03_Fly_Rapid_Hard"))) {
            // From level 2 the random part is multiplied by the level and the correction is not.
            // For example, random 30, correction 20 and level 3 give 110 frames.
            flyTimer = RandomUpTo(enemyKeys.bounded("Enemy03_Fly_Time_Rand")) * level +
                       enemyKeys.bounded("Enemy03_Fly_Time_Correction");
        }
    }
}

bool Enemy03::stand() {
    // The stand cell steps once every 15 frames.
    if (frameCount % 15 == 0) standCounter->step();
    image = standImages[standCounter->value];
    return false;
}

void Enemy03::flap(int speed) {
    // flapCell cycles 0 to 4. The velocity and the wing sound change only at cell 2, so with a
    // period of 6 frames the push comes every 30 frames.
    flapCell += 1;
    if (flapCell > 4) flapCell = 0;
    if (flapCell == 2) {
        const float vx = static_cast<float>(enemyKeys.bounded("Enemy03_FlySp_X"));
        setVelocity(FloatRect{vx, static_cast<float>(speed), vx, static_cast<float>(speed)});
        playSound(1012);
    }
}

bool Enemy03::fly() {
    // The key is in tenths, so 5 gives 0.5. It is set again on every flight frame, and onDamaged
    // puts it back to 1.
    gravityScale = static_cast<float>(enemyKeys.bounded("Enemy03_GravityCorrection")) / 10.0f;
    // atLeast1 keeps the period at 1 or more, so the modulo at the flap check can never divide by
    // zero.
    int period = enemyKeys.atLeast1("Enemy03_FlyRapid_Up");
    int speed = enemyKeys.bounded("Enemy03_FlySp_Y_Up");
    if (!hovering) {
        // One that never stood on the ground has no height to hover at, and keeps climbing.
        if (baseY != 0 && baseY - static_cast<float>(enemyKeys.bounded("Enemy03_HoverPoint")) > getPosition().y1) {
            period = enemyKeys.atLeast1("Enemy03_FlyRapid_Hover");
            speed = enemyKeys.bounded("Enemy03_FlySp_Y_Hover");
            hovering = 1;
        }
    } else {
        period = enemyKeys.atLeast1("Enemy03_FlyRapid_Hover");
        speed = enemyKeys.bounded("Enemy03_FlySp_Y_Hover");
        // When the drift time runs out it picks a new direction (0 or 1) and a new duration. Until
        // then it keeps accelerating the chosen way.
        if (hoverMoveTimer == 0) {
            hoverDirection = static_cast<float>(RandomUpTo(1));
            hoverMoveTimer = RandomUpTo(enemyKeys.bounded("Enemy03_FlySp_X_Hover_Time_Rand")) +
                             enemyKeys.bounded("Enemy03_FlySp_X_Hover_Time_Correction");
        } else if (hoverDirection == 0) {
            facing = 1;
            accelerate(0);
        } else {
            facing = 0;
            accelerate(2);
        }
    }
    if (frameCount % period == 0) flap(speed);
    // Flap cells 0, 1 and 2 show stand cells 3, 4 and 5; cells 3 and 4 hold cell 5.
    image = standImages[flapCell <= 2 ? 3 + flapCell : 5];
    return false;
}

double Enemy03::aimAtTarget() {
    const FloatRect me = getPosition(), them = target()->getPosition();
    const float angle =
        static_cast<float>(std::atan2(static_cast<double>(them.y1 - me.y1), static_cast<double>(them.x1 - me.x1)));
    // atan2 gives angles in (-pi, pi], and a negative angle means the player is above. Up-left is
    // flattened to pi (straight left) and up-right to 0 (straight right). Level or lower angles
    // pass through unchanged.
    if (angle <= -std::numbers::pi / 2) return std::numbers::pi;
    if (angle < 0) return 0;
    return angle;
}

void Enemy03::fireShot() {
    const std::string prefix = kVolley;
    // From difficulty 3 each shot aims again. Below that, every shot of the volley uses the angle
    // taken in phase 0.
    if (static_cast<int8_t>(difficulty) >= 3) aimAngle = aimAtTarget();
    // The recoil pushes it away from the player.
    const float recoil = static_cast<float>(attackKey(prefix + "_Sp_X"));
    // attackAction sets facing 1 when the player is on the left, so a positive key pushes it to
    // the right.
    const float vx = facing ? recoil : -recoil;
    const float vy = static_cast<float>(attackKey(prefix + "_Sp_Y"));
    setVelocity(FloatRect{vx, vy, vx, vy});
    playSound(1054);
    // Each shot is added to attacks and takes the angle current at the moment it is fired.
    auto* shot = new ShotAttack_E03(aimAngle);
    fillHitKeys(shot, prefix, kHitGroup03);
    shot->hitParams.damage = scaleDamage(false, attackKey(prefix + "_Damage"));
    shot->setPosition(getPosition());
    const float relX = static_cast<float>(attackKey(prefix + "_Relative_X"));
    const float relY = static_cast<float>(attackKey(prefix + "_Relative_Y"));
    shot->moveRelative(facing == 0 ? 1 : 0, FloatRect{relX, relY, relX, relY});  // ahead of where it looks
    attacks.push_back(shot);
    // Counted against the difficulty in attackAction's phase 2.
    shotCount += 1;
}

bool Enemy03::attackAction() {
    const std::string prefix = kVolley;
    // It keeps hovering while it aims and shoots.
    if (actionPhase != 3 && frameCount % enemyKeys.atLeast1("Enemy03_FlyRapid_Hover") == 0) {
        flap(enemyKeys.bounded("Enemy03_FlySp_Y_Hover"));
    }
    switch (actionPhase) {
        case 0:
            if (onGround) {  // the volley needs the air
                // With motionTimer 0 and actionPhase still 0, update picks a new move on the next
                // frame.
                motionTimer = 0;
                return false;
            }
            facing = isTargetOnRight() ? 0 : 1;
            aimAngle = aimAtTarget();
            // Cleared so that update's flight override does not replace the volley on the next
            // frame.
            flyTimer = 0;
            actionFrame = 0;
            // The Delay lock keeps update from selecting again and blocks a new attack while it
            // runs.
            motionTimer = attackKey(prefix + "_Delay");
            criticalTimer = attackKey(prefix + "_Critical");
            actionPhase = 1;
            break;
        case 1:
            actionFrame += 1;
            // An exact match, so "_1" must be 1 or more for the wait to end.
            if (actionFrame == attackKey(prefix + "_1")) {
                actionPhase = 2;
                actionFrame = 0;
                shotCount = 0;
            }
            break;
        case 2:
            // actionFrame starts at 0, so the first shot leaves on phase 2's first frame and then
            // one every "_3" frames. With "_3" 10 at difficulty 2, shots go at frames 0 and 10.
            if (actionFrame % enemyAttackKeys.atLeast1((prefix + "_3").c_str()) == 0) {
                fireShot();
                // One shot per difficulty level. At a level of 0 or less the first shot already
                // ends the volley.
                if (static_cast<int>(shotCount) >= static_cast<int8_t>(difficulty)) {
                    actionImage = 3;
                    actionFrame = 0;
                    actionPhase = 3;
                    break;
                }
            }
            actionFrame += 1;
            break;
        default:
            actionFrame += 1;
            if (actionFrame == attackKey(prefix + "_2")) {
                // Clearing both lets update select again, and the next flight checks the hover
                // height again.
                motionTimer = 0;
                hovering = 0;
            }
            break;
    }
    image = actionPhase == 3 ? attackImages[3] : attackImages[flapCell <= 2 ? flapCell : 2];
    return false;
}

bool Enemy03::diveAttack() {
    const std::string prefix = kSwoop;
    // atLeast1 keeps the divisor below at 1 or more.
    const int moveFrames = enemyAttackKeys.atLeast1("e03_attack_AirMove_Frame");
    switch (actionPhase) {
        case 0: {
            if (onGround) return false;
            const FloatRect me = getPosition(), them = target()->getPosition();
            facing = isTargetOnRight() ? 0 : 1;
            diveStartX = static_cast<int32_t>(me.x1);
            diveStartY = static_cast<int32_t>(me.y1);
            const float d = me.x1 - them.x1;
            // The end point is the start mirrored across the player's x. Start 600, player 400 and
            // 40 frames give d 200, a step of -10 per frame and an end at 200.
            diveStepX = -2 * d / static_cast<float>(moveFrames);
            diveEndX = static_cast<int32_t>(static_cast<float>(diveStartX) - 2 * d);
            diveTargetY = static_cast<int32_t>(them.y1);
            if (diveTargetY < diveStartY) return false;  // never at a player above it
            // A player within about half a pixel leaves no arc to run (its start and end would meet).
            if (diveEndX == diveStartX) return false;
            setVelocity(FloatRect{});
            flyTimer = 0;
            actionFrame = 0;
            // Gravity is held off while it follows the arc.
            noGravityTimer = 120;
            motionTimer = attackKey(prefix + "_Delay");
            criticalTimer = attackKey(prefix + "_Critical");
            actionPhase = 1;
            break;
        }
        case 1: {
            if (actionFrame == 0) {
                playSound(1031);
                Attack* hit = addStrike(prefix, kHitGroup03);
                hit->attachTo(&position);
                const float relX = static_cast<float>(attackKey(prefix + "_Relative_X"));
                const float relY = static_cast<float>(attackKey(prefix + "_Relative_Y"));
                hit->moveRelative(facing == 0 ? 1 : 0, FloatRect{relX, relY, relX, relY});
            }
            // Half an ellipse: from its own height down to the player's where it crosses the player's x,
            // and back up at the mirror point.
            const FloatRect me = getPosition();
            const float t = std::clamp(
                (me.x1 - static_cast<float>(diveEndX)) / static_cast<float>(diveStartX - diveEndX), 0.0f, 1.0f);
            const double u = std::asin(2.0 * t - 1.0);
            // cos(asin(2t-1)) goes 0 to 1 to 0. With startY 100 and targetY 300, t 0.5 gives y 300
            // and t 0.25 gives about 273.
            const float wantedY = static_cast<float>(diveStartY + (diveTargetY - diveStartY) * std::cos(u));
            // The vertical speed is whatever closes the gap to the arc in one frame, so the path
            // follows the curve rather than integrating it.
            setVelocity(FloatRect{diveStepX, wantedY - me.y1, diveStepX, wantedY - me.y1});
            actionFrame += 1;
            // The arc lasts moveFrames+1 frames.
            if (actionFrame > moveFrames) {
                actionPhase = 2;
                actionFrame = 0;
            }
            break;
        }
        default:
            noGravityTimer = 0;
            motionTimer = 0;
            actionPhase = 0;
            hovering = 0;
            // It ends by flying again for 20 to 140 frames, picked up by update's flight override,
            // and resets actionPhase itself.
            flyTimer = RandomUpTo(120) + 20;
            setVelocity(FloatRect{});
            break;
    }
    image = attackImages[4];
    return false;
}

bool Enemy03::onDamaged() {
    // A hit restores full gravity and ends the flight, so reactToDamage's action is not replaced
    // by fly on the next frame.
    gravityScale = 1.0f;
    flyTimer = 0;
    reactToDamage(currentAction);
    return false;
}

bool Enemy03::stunAction() { return showHurtPose(*this); }

bool Enemy03::showHurtPose(Enemy& e) {
    if (!e.blows.empty()) e.image = e.standImages[e.blownUpward ? 7 : 6];
    return false;
}

bool Enemy03::deathAction() {
    // The fall picture is set only before the base death sequence moves past phase 0.
    if (actionPhase == 0) image = standImages[6];
    return Enemy::deathAction();
}

bool Enemy03::spawnAction() { return commonSpawn(enemyKeys.bounded("EnemyAll_SpawnDelay"), 30, standImages[8]); }

void Enemy03::runEventMethod(int code) {
    takeScriptCode(code, currentAction);
    flyTimer = 0;  // a flight would replace the scripted action every frame
}

bool Enemy03::freezeEvent() { return holdFrozenPose(1, standImages[4]); }

bool Enemy03::prayEvent() { return prayByTimeline(1, 5, attackImages); }
