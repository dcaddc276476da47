// The saucer's homing missile, an enemy of its own in the enemy list: it rises straight up, then
// steers toward the player at a fixed speed with a limited turn per frame, trailing flares, and
// carries one hit box. Touching the player (hit, guard or dodge) or being shot down sets off a
// nuclear blast that does no damage; it never expires on its own.
#pragma once

#include <cstdint>

#include "core/FloatRect.h"
#include "enemies/Enemy.h"

class Enemy09_Missile : public Enemy {
public:
    static constexpr float kStraightUp = -1.5707964f;
    static constexpr int kHitGroup = 4;

    uint8_t destroyed = 0;        // shot down or blasting: forces the blast
    float heading = kStraightUp;  // radians, y downward; also the drawing angle; kept in [-pi, pi]
    EnemyActionOf<Enemy09_Missile> currentAction = nullptr;

    explicit Enemy09_Missile(FloatRect at);
    ~Enemy09_Missile() override = default;

    bool onDamaged() override;
    bool update() override;
    void draw() override;
    bool deathAction() override;  // the blast
    bool spawnAction() override;  // the launch

    bool steer();
};
