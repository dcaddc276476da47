/*
 * Runs the sword fighter and its tutorial copy through one update that differs only in the
 * selection it calls, so both share the walk, the near test, the slash and the scripted reactions.
 * Each frame the update counts the walk down and selects only when neither the action lock nor a
 * walk is running. It then refreshes the near flag that the next selection reads, and lets a
 * running walk or the dying flag replace the action before it runs. The slash is a chain of phases
 * driven by actionPhase and actionFrame, under the lock that its delay key sets.
 */
#include "enemies/Enemy01.h"

#include <string>

#include "core/Properties.h"
#include "enemies/RollBounds.h"
#include "platform/platform.h"

namespace {

// Roll bounds by difficulty level for the three choices of the selection; a negative bound, as in
// the guard row, means that roll is not tried at that level.
constexpr RollBounds kAttackLookingAway{{30, 20, 5}};
constexpr RollBounds kGuardLookedAt{{-1, 60, 30}};
constexpr RollBounds kAttackLookedAt{{60, 30, 15}};

constexpr int kNearDistance01 = 100;
// Key prefix of the one slash; every timing, the lunge speed and the hit are read under it.
const char* const kSlash = "e01_attack01";

}  // namespace

Enemy01::Enemy01(FloatRect at) {
    loadSheet("./Graphics/C_Enemy01_Stand.png", standImages);
    loadSheet("./Graphics/C_Enemy01_Walk.png", walkImages);
    loadSheet("./Graphics/C_Enemy01_Attack.png", attackImages);
    setStatsFromKeys("Enemy01");
    setVelocity(FloatRect{-2, -5, -2, -5});
    typeId = KindEnemy01;
    setPosition(at);
    image = standImages[0];
    onGround = 0;
    jumpCount = 0;
    // The five-frame lock keeps the selection from replacing the appearance before it has run.
    motionTimer = 5;
    currentAction = &Enemy01::spawnAction;
}

bool Enemy01::update() { return updateAround(&Enemy01::selectAction); }

bool Enemy01_Tutorial::update() { return updateAround(&Enemy01_Tutorial::selectTutorialAction); }

bool Enemy01::updateAround(void (Enemy01::*select)()) {
    updateCommon();
    updateBlows();
    if (walkTimer > 0) walkTimer -= 1;
    // A walk in progress also blocks selection, so the fighter keeps walking until its timer runs
    // out or the player comes near.
    if (motionTimer < 1 && walkTimer < 1) (this->*select)();

    // Measured after the selection, so each selection reads the previous frame's flag; both
    // comparisons are strict, so a gap of exactly 100 px counts as far.
    targetNear = 0;
    const float targetX = target()->getPosition().x1;
    const float x = getPosition().x1;
    if (targetX + kNearDistance01 > x && x > targetX - kNearDistance01) {
        // Coming near ends any walk at once, so the walk cannot replace the action chosen for the
        // fight.
        walkTimer = 0;
        targetNear = 1;
    }
    if (walkTimer >= 1 && motionTimer < 1) currentAction = &Enemy01::walk;
    if (dying) currentAction = &Enemy01::deathAction;
    (this->*currentAction)();
    return dead != 0;
}

bool Enemy01::rollWalk() {
    if (!roll(120)) return false;
    walkTimer = RandomUpTo(240) + 60;
    return true;
}

void Enemy01::selectAction() {
    const int level = static_cast<int8_t>(difficulty);
    currentAction = &Enemy01::stand;
    // The level 2+ guard roll is tried only when no walk started and the player is looking at the
    // fighter.
    if (!rollWalk() && level >= 2) {
        if (roll(180) && !isTargetFacingAway()) currentAction = &Enemy01::guardAction;
    }
    if (!targetNear) return;
    // Facing away, only the attack roll is tried, with its own per-level bound.
    if (isTargetFacingAway()) {
        const int attackBound = kAttackLookingAway.at(level);
        if (attackBound >= 0 && roll(attackBound)) currentAction = &Enemy01::attackAction;
        return;
    }
    const int guardBound = kGuardLookedAt.at(level);
    // Both rolls may succeed; the attack is assigned last and then wins over the guard.
    if (guardBound >= 0 && roll(guardBound)) currentAction = &Enemy01::guardAction;
    const int attackBound = kAttackLookedAt.at(level);
    if (attackBound >= 0 && roll(attackBound)) currentAction = &Enemy01::attackAction;
}

// No difficulty and no guard here: a walk roll, then one fixed attack roll while near.
void Enemy01::selectTutorialAction() {
    currentAction = &Enemy01::stand;
    rollWalk();
    if (targetNear && roll(60)) currentAction = &Enemy01::attackAction;
}

bool Enemy01::stand() {
    // Every 15 frames the stand cell steps along 0, 1, 2, 1, 0.
    if (frameCount % 15 == 0) bounceCell(standRising, standCell, 2);
    image = standImages[standCell];
    return false;
}

bool Enemy01::walk() {
    facing = isTargetOnRight() ? 1 : 0;
    const float vx = facing ? 4.0f : -4.0f;
    setVelocity(FloatRect{vx, velocity.y1, vx, velocity.y2});
    if (frameCount % 5 == 0) {
        walkCell += 1;
        if (walkCell > 6) walkCell = 0;
    }
    image = walkImages[walkCell];
    return false;
}

bool Enemy01::guardAction() { return guardFacingThePlayer(); }

bool Enemy01::attackAction() {
    const std::string prefix = kSlash;
    switch (actionPhase) {
        case 0:
            facing = isTargetOnRight() ? 1 : 0;
            // Airborne, the slash is given up: the cleared lock lets the next selection start
            // over.
            if (onGround == 0) {
                motionTimer = 0;
                return false;
            }
            actionFrame = 0;
            motionTimer = attackKey(prefix + "_Delay");
            criticalTimer = attackKey(prefix + "_Critical");
            actionImage = 0;
            actionPhase = 1;
            break;
        case 1:
            actionFrame += 1;
            // The count is raised before the test, so with _1 = 10 the lunge starts on the 11th
            // frame of this phase.
            if (actionFrame > attackKey(prefix + "_1")) {
                const float speed = static_cast<float>(attackKey(prefix + "_Sp_X"));
                const float vx = facing ? speed : -speed;
                setVelocity(FloatRect{vx, velocity.y1, vx, velocity.y2});
                playSound(1058);
                actionImage = 1;
                actionFrame = 0;
                actionPhase = 2;
            }
            break;
        case 2:
            actionFrame += 1;
            if (actionFrame == attackKey(prefix + "_2")) actionImage = 2;
            // At difficulty 3 the recovery length may come from the _Hard key.
            if (actionFrame > attackKeyHardAware(prefix + "_3")) {
                actionFrame = 0;
                actionPhase = 3;
            }
            break;
        case 3:
            // The hit and its sound come only on this phase's first frame; picture 3 shows for
            // four frames, then picture 4, which the default branch holds until the lock runs out.
            if (actionFrame == 0) {
                actionImage = 3;
                playSound(1059);
                addStrike(prefix, 1);
            }
            actionFrame += 1;
            if (actionFrame > 3) {
                actionImage = 4;
                actionFrame = 0;
                actionPhase = 4;
            }
            break;
        default: break;
    }
    image = attackImages[actionImage];
    return false;
}

bool Enemy01::onDamaged() {
    reactToDamage(currentAction);
    return false;
}

bool Enemy01::stunAction() {
    // The picture changes only while a blow is listed: cell 4 for an upward blow, cell 3
    // otherwise.
    if (!blows.empty()) image = standImages[blownUpward ? 4 : 3];
    return false;
}

bool Enemy01::deathAction() { return deathInHurtPose(); }

// Lock from EnemyAll_SpawnDelay, 30 invincible frames, stand cell 5.
bool Enemy01::spawnAction() { return commonSpawn(enemyKeys.bounded("EnemyAll_SpawnDelay"), 30, standImages[5]); }

void Enemy01::runEventMethod(int code) { takeScriptCode(code, currentAction); }

// Frozen facing right (facing 1, as the walk sets it) on stand cell 7.
bool Enemy01::freezeEvent() { return holdFrozenPose(1, standImages[7]); }

// Cell 0 up to and with the heart, then cell 8 while it prays.
bool Enemy01::prayEvent() { return prayByTimeline(0, 0, standImages, false, 8); }
