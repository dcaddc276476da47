/*
 * Runs the pot as an enemy driven by one action pointer. update applies the common step and the
 * blows, switches the pointer to deathAction once dying is set, then calls whatever the pointer
 * holds. It reports removal once dead is set.
 */
#include "enemies/Enemy_Pot.h"

#include "effects/EffectsOfHits.h"

namespace {
// Cells of the Enemy11 stand sheet that the pot loads: the whole pot and the broken pot.
constexpr int kPotCell = 4;
constexpr int kBrokenCell = 5;
}  // namespace

Enemy_Pot::Enemy_Pot(FloatRect at) {
    loadSheet("./Graphics/C_Enemy11_Stand.png", standImages);
    setStatsFromKeys("Enemy_Pot");
    setVelocity(FloatRect{});
    typeId = KindEnemy_Pot;
    setPosition(at);
    image = standImages[kPotCell];
    currentAction = &Enemy_Pot::idle;
}

bool Enemy_Pot::update() {
    updateCommon();
    updateBlows();
    if (dying) currentAction = &Enemy_Pot::deathAction;
    (this->*currentAction)();
    return dead != 0;
}

bool Enemy_Pot::idle() {
    image = standImages[kPotCell];
    return false;
}

bool Enemy_Pot::onDamaged() {
    reactToDamage(currentAction);
    return false;
}

bool Enemy_Pot::stunAction() {
    if (!blows.empty()) image = standImages[kPotCell];
    return false;
}

bool Enemy_Pot::deathAction() {
    if (actionPhase == 0) {
        motionTimer = invincibleTimer = superArmorTimer = 999;
        noGravityTimer = 0;
        actionFrame = 0;
        image = standImages[kBrokenCell];
        actionPhase = 1;
        return false;
    }
    actionFrame += 1;
    // On frames 1 to 9 after the first phase, the velocity becomes (±3, -7), with the sign taken
    // from the x of the newest blow.
    if (actionFrame < 10 && !blows.empty()) {
        const float vx = blows.back().blow.x1 > 0 ? 3.0f : -3.0f;
        setVelocity(FloatRect{vx, -7, vx, -7});
    }
    if (actionFrame == 30) {
        addEffect(new Effect_Burst(facing != 0, getPosition()));
        noDraw = 1;
    }
    // dead is first set on frame 71, 41 frames after the burst hid the pot.
    if (actionFrame > 70) dead = 1;
    return false;
}
