/*
 * Runs the practice dummy. update counts down returnTimer; when the motion lock and the return
 * stretch are both out, it stands the dummy and arms a 120-frame stretch once leaveCount passes
 * the key. During a stretch returnToBase steers back toward the zone and clears the count inside
 * it. onDamaged refills life, so the dummy keeps standing.
 */
#include "enemies/Enemy11.h"

#include "core/Properties.h"

namespace {

constexpr int kSwayFrames = 20;  // frames between two stand cells

}  // namespace

// The zone is BasePos_X plus or minus Deflection: 800 and 100 give 700 to 900, both ends inside
// because the tests use < and >.
int Enemy11::zoneLeft() {
    return enemyKeys.bounded("Enemy11_BasePos_X") - enemyKeys.bounded("Enemy11_BasePos_Deflection");
}
int Enemy11::zoneRight() {
    return enemyKeys.bounded("Enemy11_BasePos_X") + enemyKeys.bounded("Enemy11_BasePos_Deflection");
}

Enemy11::Enemy11(FloatRect at) {
    loadSheet("./Graphics/C_Enemy11_Stand.png", standImages);
    setStatsFromKeys("Enemy11");
    setVelocity(FloatRect{-2, -5, -2, -5});
    setPosition(at);
    typeId = KindEnemy11;
    image = standImages[0];
    onGround = 0;
    jumpCount = 0;
    motionTimer = 5;
    currentAction = &Enemy11::spawnAction;
}

bool Enemy11::update() {
    updateCommon();
    updateBlows();
    if (returnTimer > 0) returnTimer -= 1;
    if (motionTimer < 1 && returnTimer < 1) {
        currentAction = &Enemy11::stand;
        // A stretch armed here takes effect in the same frame, through the next line.
        if (leaveCount > enemyKeys.bounded("Enemy11_LeaveCount_MoveBegin")) returnTimer = kReturnStretch;
    }
    if (returnTimer > 0 && motionTimer < 1) currentAction = &Enemy11::returnToBase;
    if (dying) currentAction = &Enemy11::deathAction;
    (this->*currentAction)();
    return dead != 0;
}

bool Enemy11::stand() {
    const float x = getPosition().x1;
    if (x < static_cast<float>(zoneLeft()) || x > static_cast<float>(zoneRight())) leaveCount += 1;
    if (frameCount % kSwayFrames == 0) standCounter.step();
    image = standImages[standCounter.value];
    return false;
}

bool Enemy11::returnToBase() {
    const float x = getPosition().x1;
    if (x < static_cast<float>(zoneLeft())) {
        facing = 1;
        accelerate(2);
    } else if (x > static_cast<float>(zoneRight())) {
        facing = 0;
        accelerate(0);
    } else {
        leaveCount = 0;
    }
    return stand();
}

bool Enemy11::onDamaged() {
    if (life < 1) life = maxLife;
    if (superArmorTimer < 1 && stamina < 1) currentAction = &Enemy11::stunAction;
    return false;
}

bool Enemy11::stunAction() {
    if (!blows.empty()) image = standImages[kStunCell];
    return false;
}

bool Enemy11::deathAction() { return deathInHurtPose(); }
