/*
 * Runs the lancer. update counts down the walk timer and the lunge cool-down, and calls
 * selectAction only when both motionTimer and walkTimer have run out. It then re-checks the
 * player's range, which ends any walk and sets targetNear for the next selection. A walk overrides
 * the chosen action while the cool-down is below Enemy07_WalkCool, and dying overrides both. The
 * lunge is a three-phase machine that gives back control by zeroing motionTimer and then starts
 * the cool-down.
 */
#include "enemies/Enemy07.h"

#include <algorithm>
#include <string>

#include "combat/Attack.h"
#include "core/Properties.h"
#include "enemies/AttackEntry.h"
#include "platform/platform.h"
#include "enemies/RollBounds.h"

namespace {

const char* const kLunge = "e07_attack01";
constexpr int kHitGroup07 = 4;

}  // namespace

Enemy07::Enemy07(FloatRect at) : standCounter(std::make_unique<PingPongCounter>(true, 3, 0)) {
    std::fill(std::begin(stand2Images), std::end(stand2Images), -1);
    loadSheet("./Graphics/C_Enemy07_Stand.png", standImages);
    loadSheet("./Graphics/C_Enemy07_Stand2.png", stand2Images);
    setStatsFromKeys("Enemy07");
    setVelocity(FloatRect{-2, -5, -2, -5});
    typeId = KindEnemy07;
    setPosition(at);
    image = standImages[0];
    onGround = 0;
    jumpCount = 0;
    // Friction is the key divided by 10; for example, 5 gives 0.5.
    friction = static_cast<float>(enemyKeys.bounded("Enemy07_FrictionCorrection")) / 10.0f;
    motionTimer = 5;
    currentAction = &Enemy07::spawnAction;
}

bool Enemy07::update() {
    updateCommon();
    updateBlows();
    if (walkTimer > 0) walkTimer -= 1;
    if (attackCooldown > 0) attackCooldown -= 1;
    if (motionTimer < 1 && walkTimer < 1) selectAction();

    // targetNear is rebuilt after selectAction, so each selection sees the value from the previous
    // frame.
    targetNear = 0;
    if (isTargetInFront(enemyKeys.bounded("Enemy07_Attack_Range"))) {
        // Being in range cancels the walk. This also keeps a lunge chosen on this frame from being
        // replaced by a walk rolled on the same frame.
        walkTimer = 0;
        targetNear = 1;
    }
    // The walk does not wait for the motion timer.
    if (walkTimer > 0 && attackCooldown < enemyKeys.bounded("Enemy07_WalkCool")) currentAction = &Enemy07::walk;
    if (dying) currentAction = &Enemy07::deathAction;
    (this->*currentAction)();
    return dead != 0;
}

void Enemy07::selectAction() {
    // Stand is the default. A successful walk roll only sets walkTimer, and update then swaps in
    // walk.
    currentAction = &Enemy07::stand;
    if (roll(enemyKeys.bounded("Enemy07_Walk_Rapid"))) {
        walkTimer =
            RandomUpTo(enemyKeys.bounded("Enemy07_Walk_Time_Rand")) + enemyKeys.bounded("Enemy07_Walk_Time_Correction");
    }
    // The lunge needs the roll to succeed, targetNear from the last frame and a cool-down of
    // exactly zero.
    if (roll(enemyKeys.bounded("Enemy07_Attack_Rapid")) && targetNear && attackCooldown == 0) {
        currentAction = &Enemy07::attackAction;
    }
}

bool Enemy07::stand() {
    // The stand counter steps once every 10 frames.
    if (frameCount % 10 == 0) standCounter->step();
    image = standImages[standCounter->value];
    return false;
}

// Toward the player, then sliding out over the walk's last "Enemy07_WalkCount01" frames.
bool Enemy07::walk() {
    if (walkTimer > enemyKeys.bounded("Enemy07_WalkCount01")) {
        facing = isTargetOnRight() ? 1 : 0;
        accelerate(facing ? 2 : 0);
    }
    image = standImages[0];
    return false;
}

// The lunge goes the way it faces when chosen.
bool Enemy07::attackAction() {
    const std::string prefix = kLunge;
    switch (actionPhase) {
        case 0:
            if (!enterGroundAttack(*this, prefix)) return false;
            // The wind-up uses stand sheet cell 6, and the lunge itself uses cell 7.
            actionImage = 6;
            break;
        case 1:  // wind-up
            actionFrame += 1;
            if (actionFrame >= attackKey(prefix + "_1")) {
                // A single moveAhead at the end of the wind-up carries the whole lunge, with the
                // strike riding on the body from here.
                moveAhead(static_cast<float>(attackKey(prefix + "_Sp_X")),
                          static_cast<float>(attackKey(prefix + "_Sp_Y")));
                superArmorTimer = attackKey(prefix + "_SuperArmor");
                playSound(1083);
                addRidingStrike(prefix, kHitGroup07);
                actionImage = 7;
                actionFrame = 0;
                actionPhase = 2;
            }
            break;
        case 2:  // lunging
            actionFrame += 1;
            if (actionFrame >= attackKey(prefix + "_2")) {
                motionTimer = 0;
                // The cool-down begins when the lunge ends, not when it starts.
                attackCooldown = attackKey(prefix + "_AttackCoolTime");
                actionPhase = 3;
            }
            break;
        default: break;
    }
    image = standImages[actionImage];
    return false;
}

bool Enemy07::onDamaged() {
    reactToDamage(currentAction);
    return false;
}

bool Enemy07::stunAction() {
    if (!blows.empty()) image = standImages[blownUpward ? 5 : 4];
    return false;
}

bool Enemy07::deathAction() {
    // On the first death frame the image is set to stand cell 5 before the base death runs.
    if (actionPhase == 0) image = standImages[5];
    return Enemy::deathAction();
}

// Facing left, the common appearance with its hop.
bool Enemy07::spawnAction() {
    if (actionPhase == 0) facing = 0;
    return commonSpawn(100, 70, standImages[8]);
}

void Enemy07::runEventMethod(int code) {
    // Code 0 selects the standby pose before the common script handling.
    if (code == 0) currentAction = &Enemy07::standbyEvent;
    takeScriptCode(code, currentAction);
    walkTimer = 0;
}

bool Enemy07::standbyEvent() {
    if (actionPhase == 0) {
        actionFrame = 0;
        // A motionTimer of 6000 keeps update from calling selectAction while the pose holds. The
        // method returns true on every frame.
        motionTimer = 6000;
        noGravityTimer = 0;
        invincibleTimer = 30;
        facing = 1;
        image = standImages[8];
        actionPhase = 1;
    }
    return true;
}

bool Enemy07::freezeEvent() { return holdFrozenPose(0, standImages[8]); }

bool Enemy07::prayEvent() { return prayByTimeline(0, 0, stand2Images); }
