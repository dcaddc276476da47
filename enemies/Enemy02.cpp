/*
 * Runs the jumper: each frame the update counts its walk down, selects when neither lock nor walk
 * runs, refreshes the in-front flag, lets a walk or the dying flag replace the action, restores
 * the full hit box for any action but the crouch, and runs the action. Both jump attacks share one
 * phase chain (wind-up, crouch, leap with a riding hit box, landing, recovery) and differ only in
 * their keys, wind-up speed and pictures. The crouch swaps in the crouched hit box through
 * useExtents and gives it back on its last locked frame or when hit.
 */
#include "enemies/Enemy02.h"

#include <algorithm>
#include <string>

#include "combat/Attack.h"
#include "core/Properties.h"
#include "enemies/AttackEntry.h"
#include "platform/platform.h"
#include "enemies/RollBounds.h"

namespace {

const char* const kLowJump = "e02_attack01";
const char* const kHighJump = "e02_attack02";
// Hit group given to the riding strike of both jumps.
constexpr int kHitGroup02 = 4;

}  // namespace

Enemy02::Enemy02(FloatRect at)
    : walkCounter(std::make_unique<PingPongCounter>(true, 4, 0)),
      standCounter(std::make_unique<PingPongCounter>(true, 3, 0)) {
    loadSheet("./Graphics/C_Enemy02_Stand.png", standImages);
    loadSheet("./Graphics/C_Enemy02_Walk.png", walkImages);
    loadSheet("./Graphics/C_Enemy02_Attack.png", attackImages);
    setStatsFromKeys("Enemy02");
    setVelocity(FloatRect{-2, -5, -2, -5});
    typeId = KindEnemy02;
    setPosition(at);
    image = standImages[0];
    onGround = 0;
    jumpCount = 0;
    // The five-frame lock lets the appearance run before any selection.
    motionTimer = 5;
    currentAction = &Enemy02::spawnAction;
}

bool Enemy02::update() {
    updateCommon();
    updateBlows();
    if (walkTimer > 0) walkTimer -= 1;
    if (motionTimer < 1 && walkTimer < 1) selectAction();

    targetNear = 0;
    // The near flag needs the player in front within the attack range; it ends any walk and is
    // read by the next frame's selection.
    if (isTargetInFront(enemyKeys.bounded("Enemy02_Attack_Range"))) {
        walkTimer = 0;
        targetNear = 1;
    }
    // Unlike the selection, this ignores the lock: any walk time left replaces the action, which
    // is why the scripted reactions end the walk.
    if (walkTimer > 0) currentAction = &Enemy02::walk;
    if (dying) currentAction = &Enemy02::deathAction;
    // The crouched hit box belongs to the crouch alone: whatever took its place (a script's freeze
    // or prayer, a stun, the death) stands in the full box.
    if (currentAction != &Enemy02::crouch) useExtents("Enemy02");
    (this->*currentAction)();
    return dead != 0;
}

void Enemy02::selectAction() {
    const int level = static_cast<int8_t>(difficulty);
    currentAction = &Enemy02::stand;
    // A walk started here lasts a random time plus a correction, both from keys, unless the player
    // is in front when the flag is refreshed below.
    if (roll(enemyKeys.bounded("Enemy02_Walk_Rapid"))) {
        walkTimer =
            RandomUpTo(enemyKeys.bounded("Enemy02_Walk_Time_Rand")) + enemyKeys.bounded("Enemy02_Walk_Time_Correction");
    }
    // Levels above 3 never attack; level 3 reads its own attack rate.
    if (targetNear && level <= 3) {
        const char* bound = level == 3 ? "Enemy02_Attack_Rapid_Hard" : "Enemy02_Attack_Rapid";
        if (roll(enemyKeys.bounded(bound))) {
            currentAction = RandomUpTo(1) == 0 ? &Enemy02::attackAction : &Enemy02::highJumpAttack;
        }
    }
    // The crouch roll comes last, so at levels 2 and 3 it overrides an attack chosen on the same
    // frame.
    if (level == 2 || level == 3) {
        const char* bound = level == 3 ? "Enemy02_Crouch_Rapid_Hard" : "Enemy02_Crouch_Rapid";
        if (isTargetNear(enemyKeys.bounded("Enemy02_Crouch_Range")) && roll(enemyKeys.bounded(bound)))
            currentAction = &Enemy02::crouch;
    }
}

bool Enemy02::stand() {
    if (frameCount % 10 == 0) standCounter->step();
    image = standImages[standCounter->value];
    return false;
}

bool Enemy02::walk() {
    if (isTargetOnRight()) {
        facing = 1;
        accelerate(2);
    } else {
        facing = 0;
        accelerate(0);
    }
    if (frameCount % 5 == 0) walkCounter->step();
    image = walkImages[walkCounter->value];
    return false;
}

bool Enemy02::attackAction() {
    // The low jump moves its wind-up one cell every 3 frames at difficulty 3 and every 5 frames
    // otherwise; its wind-up ends at cell 2, the crouch shows cell 2 and the leap cell 3.
    const int windUp = static_cast<int8_t>(difficulty) == 3 ? 3 : 5;
    return jumpAttack(kLowJump, windUp, 2, 2, 3);
}

bool Enemy02::highJumpAttack() {
    const std::string cellKey = std::string(kHighJump) + "_3";
    // The high jump takes its frames per cell from the _3 key, raised to at least 1 so the modulo
    // in the wind-up never divides by zero.
    const int windUp = std::max(1, attackKeyHardAware(cellKey));
    return jumpAttack(kHighJump, windUp, 3, 6, 7);
}

bool Enemy02::jumpAttack(const char* prefixText, int windUpFrames, int lastWindUpCell, int crouchCell, int leapCell) {
    const std::string prefix = prefixText;
    switch (actionPhase) {
        case 0:
            // When enterGroundAttack reports false, the frame ends without setting a picture.
            if (!enterGroundAttack(*this, prefix)) return false;
            break;
        case 1:
            actionFrame += 1;
            // Every windUpFrames frames the picture moves one cell; reaching lastWindUpCell shows
            // the crouch and restarts the count.
            if (actionFrame % windUpFrames == 0) actionImage += 1;
            if (actionImage >= lastWindUpCell) {
                actionImage = crouchCell;
                actionFrame = 0;
                actionPhase = 2;
            }
            break;
        case 2:
            actionFrame += 1;
            // Above difficulty 3 it never leaps and holds the crouch until its time runs out.
            if (static_cast<int8_t>(difficulty) <= 3 && actionFrame >= attackKeyHardAware(prefix + "_1")) {
                playSound(1067);
                const float vx = static_cast<float>(attackKey(prefix + "_Sp_X"));
                const float vy = static_cast<float>(attackKey(prefix + "_Sp_Y"));
                setVelocity(facing ? FloatRect{vx, vy, vx, vy} : FloatRect{-vx, vy, -vx, vy});
                // The hit box rides on the enemy, at its offset, until it lands.
                addRidingStrike(prefix, kHitGroup02);
                actionImage = leapCell;
                actionPhase = 3;
                actionFrame = 0;
            }
            break;
        // The leap reset actionFrame and this phase does not count, so the recovery counts from
        // the landing: picture 5 on its fifth frame, and the lock is cleared on its tenth.
        case 3:
            if (onGround) {
                playSound(1044);
                actionImage = 4;
                actionPhase = 4;
            }
            break;
        default:
            actionFrame += 1;
            if (actionFrame == 5) actionImage = 5;
            if (actionFrame == 10) motionTimer = 0;
            break;
    }
    image = attackImages[actionImage];
    return false;
}

bool Enemy02::crouch() {
    switch (actionPhase) {
        case 0:
            // Airborne, the crouch is given up by clearing the lock.
            if (onGround == 0) {
                motionTimer = 0;
                return false;
            }
            facing = isTargetOnRight() ? 1 : 0;
            actionFrame = 0;
            // The lock covers both crouch steps, the hold delay and a random extra, so the crouch
            // ends only when it runs out.
            motionTimer = RandomUpTo(enemyKeys.bounded("Enemy02_Crouch_Delay_Rand")) +
                          enemyKeys.bounded("Enemy02_Crouch_02") + enemyKeys.bounded("Enemy02_Crouch_01") +
                          enemyKeys.bounded("Enemy02_Crouch_Delay");
            useExtents("Enemy02_Crouch");
            playSound(1067);
            actionPhase = 1;
            actionImage = 4;
            break;
        case 1:
            // The test comes before the count, so with Crouch_01 = 10 the second picture starts on
            // the 12th frame of this step.
            if (actionFrame > enemyKeys.bounded("Enemy02_Crouch_01")) {
                actionPhase = 2;
                actionImage = 5;
                actionFrame = 0;
            }
            actionFrame += 1;
            break;
        default:
            // Phase 3 keeps picture 6 until the lock runs out.
            if (actionPhase == 2 && actionFrame > enemyKeys.bounded("Enemy02_Crouch_02")) {
                actionPhase = 3;
                actionImage = 6;
                actionFrame = 0;
            }
            actionFrame += 1;
            // With one lock frame left the full hit box comes back, before the next selection can
            // run.
            if (motionTimer == 1) useExtents("Enemy02");
            break;
    }
    // All crouch pictures come from the stand sheet, cells 4 to 6.
    image = standImages[actionImage];
    return false;
}

void Enemy02::useExtents(const char* name) {
    const std::string base = name;
    auto key = [&](const char* suffix) { return enemyKeys.bounded((base + suffix).c_str()); };
    extentLeft = key("_Size_X");
    extentUp = key("_Size_Y");
    extentRight = key("_Size_X2");
    extentDown = key("_Size_Y2");
    // Setting the same position again is what rebuilds the hit box with the new extents.
    setPosition(getPosition());
}

bool Enemy02::onDamaged() {
    reactToDamage(currentAction);
    useExtents("Enemy02");  // a hit ends the crouched hit box, though the crouch pictures go on
    return false;
}

bool Enemy02::stunAction() {
    // The picture changes only while a blow is listed: walk cell 7 for an upward blow, cell 6
    // otherwise.
    if (!blows.empty()) image = walkImages[blownUpward ? 7 : 6];
    return false;
}

bool Enemy02::deathAction() {
    // Walk cell 7 is shown on entry, before the common death takes over.
    if (actionPhase == 0) image = walkImages[7];
    return Enemy::deathAction();
}

// Lock from EnemyAll_SpawnDelay, 30 invincible frames, walk cell 8.
bool Enemy02::spawnAction() { return commonSpawn(enemyKeys.bounded("EnemyAll_SpawnDelay"), 30, walkImages[8]); }

void Enemy02::runEventMethod(int code) {
    takeScriptCode(code, currentAction);
    walkTimer = 0;  // a walk would replace the scripted action every frame
}

// Frozen facing right on attack cell 6.
bool Enemy02::freezeEvent() { return holdFrozenPose(1, attackImages[6]); }

// Prays facing left on walk cell 5, without a separate hold cell, with its gravity factor left as
// it is.
bool Enemy02::prayEvent() { return prayByTimeline(0, 5, walkImages); }
