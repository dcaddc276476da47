/*
 * Builds the soul orb as an enemy whose single touch attack carries the orb's soul value, steers
 * its velocity every frame, and splits a released total into orb amounts. The orb is removed once
 * its attack list is empty, so the attack's lifetime is the orb's lifetime.
 */
#include "enemies/EnemySoul.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "combat/EnemyAttacks.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "platform/platform.h"

EnemySoul::EnemySoul(int32_t soulValue, FloatRect at) {
    setStatsFromKeys("EnemySoul");
    setVelocity(FloatRect{});
    typeId = KindEnemySoul;
    setPosition(at);
    // Both timers are set far higher than an orb lives, so it stays invincible and unaffected by
    // gravity.
    invincibleTimer = 9999;
    noGravityTimer = 9999;
    stageCollision = 0;

    auto* touch = new Attack_EnemySoul();
    fillHitKeys(touch, "eSoul_attack01", 100);
    touch->hitParams.damage = soulValue;
    touch->hitParams.givesSoul = 1;
    // Attached to the orb's position, the attack follows the orb, offset by the two relative keys.
    touch->attachTo(&position);
    const float relX = static_cast<float>(attackKey("eSoul_attack01_Relative_X"));
    const float relY = static_cast<float>(attackKey("eSoul_attack01_Relative_Y"));
    touch->moveRelative(facing, FloatRect{relX, relY, relX, relY});
    attacks.push_back(touch);
}

bool EnemySoul::update() {
    updateCommon();
    const FloatRect own = getPosition();
    const FloatRect player = target()->getPosition();
    const float towardPlayer = static_cast<float>(
        std::atan2(static_cast<double>(player.y1 - own.y1), static_cast<double>(player.x1 - own.x1)));

    double direction = towardPlayer;
    double speed = enemyKeys.bounded("EnemySoul_BaseSpeed") / 100.0;
    if (frameCount == 1) {
        // Up and away from the player: -110..-160 degrees with the player on the right, else -20..-70.
        const int degrees = isTargetOnRight() ? -110 - RandomUpTo(50) : -20 - RandomUpTo(50);
        // For example, with the player on the right and RandomUpTo returning 20, degrees is -130,
        // about -2.27 radians.
        direction = degrees * std::numbers::pi / 180.0;
        speed = enemyKeys.bounded("EnemySoul_FirstSpeed") / 100.0;
    }
    const double keep = enemyKeys.bounded("EnemySoul_BaseSpeed2") / 100.0;
    FloatRect v = getVelocity();
    // Each axis keeps the old velocity scaled by BaseSpeed2/100 and adds speed along the chosen
    // direction, so earlier motion fades by that factor each frame while the new pull is added.
    v.x1 = static_cast<float>(v.x1 * keep + speed * std::cos(direction));
    v.y1 = static_cast<float>(v.y1 * keep + speed * std::sin(direction));
    setVelocity(v);
    return attacks.empty();
}

void EnemySoul::draw() { drawHitRect(false); }

std::vector<int32_t> soulOrbAmounts(int32_t total) {
    const int32_t divide = enemyKeys.atLeast1("EnemySoul_Divide");
    std::vector<int32_t> amounts;
    if (total < 1) return amounts;
    // Example: a total of 250 with a Divide of 100 gives whole 2 and rest 50, so the amounts are
    // 100, 100, 50.
    const int64_t whole = total / divide;
    const int32_t rest = total % divide;
    if (whole + (rest > 0 ? 1 : 0) > kMaxSoulOrbs) {
        // So much soul for so small a divide: the last orb carries what the others leave.
        amounts.assign(kMaxSoulOrbs - 1, divide);
        // The 64-bit product keeps 199 times a large divide from overflowing. With a total of 500
        // and a divide of 1, this gives 199 orbs of 1 and a last orb of 301.
        amounts.push_back(static_cast<int32_t>(total - int64_t(kMaxSoulOrbs - 1) * divide));
        return amounts;
    }
    amounts.assign(static_cast<std::size_t>(whole), divide);
    if (rest >= 1) amounts.push_back(rest);
    return amounts;
}
