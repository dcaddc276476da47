// The practice target: a straw dummy on a post. It never attacks and cannot die (a hit that would
// take its life below 1 fills it up again); it can be knocked about and stunned like any enemy, and
// once it has stood outside its base zone for long enough it walks back by itself.
#pragma once

#include <cstdint>

#include "core/FloatRect.h"
#include "core/PingPongCounter.h"
#include "enemies/Enemy.h"

class Enemy11 : public Enemy {
public:
    static constexpr int kStunCell = 3;
    static constexpr int kReturnStretch = 120;  // frames of one stretch of the walk back

    PingPongCounter standCounter{true, 2, 0};  // stand cell 0, 1, 2, 1, 0, ...
    int32_t returnTimer = 0;                   // frames left of the current stretch of the walk back
    int32_t leaveCount = 0;                    // frames counted while standing or walking outside the base zone
    EnemyActionOf<Enemy11> currentAction = nullptr;

    explicit Enemy11(FloatRect at);
    ~Enemy11() override = default;

    // Life below 1 is filled up again; a broken stamina (without super armour) stuns.
    bool onDamaged() override;
    bool update() override;
    bool stunAction() override;
    bool deathAction() override;  // never reached: the dying flag is never set

    // Counts the frames outside the zone and sways.
    bool stand();
    // Accelerates toward the zone (inside it, the count is cleared), then stands.
    bool returnToBase();

    // The base zone, both ends inside.
    static int zoneLeft();
    static int zoneRight();
};
