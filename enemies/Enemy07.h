// The lancer: a ground enemy with one lunge and a cool-down. It stands, walks toward the player in
// bursts, and with the player in front within "Enemy07_Attack_Range" it may lunge the way it faces,
// its hit riding on it; after a lunge it neither lunges nor walks until the cool-down has run down.
// It is also the minion the giant calls in. It never guards.
#pragma once

#include <cstdint>
#include <memory>

#include "core/FloatRect.h"
#include "core/PingPongCounter.h"
#include "enemies/Enemy.h"

class Enemy07 : public Enemy {
public:
    int32_t stand2Images[kCells];                   // the prayer sheet
    std::unique_ptr<PingPongCounter> standCounter;  // stand cells 0 to 3
    int32_t walkTimer = 0;                          // frames left of the current walk
    int32_t attackCooldown = 0;  // frames after a lunge without another (and, long enough, without walking)
    uint8_t targetNear = 0;      // the player was in front within the attack range at the end of the last update
    EnemyActionOf<Enemy07> currentAction = nullptr;

    explicit Enemy07(FloatRect at);
    ~Enemy07() override = default;

    bool onDamaged() override;
    bool update() override;
    bool stunAction() override;
    bool attackAction() override;  // the lunge
    bool deathAction() override;
    bool spawnAction() override;
    // 0 holds a standing pose, 10 freezes, 20 prays; every code restarts the action counters with a
    // 10-frame lock and ends a walk (which would otherwise replace the scripted action every frame).
    void runEventMethod(int code) override;

    bool stand();
    bool walk();
    bool standbyEvent();
    bool freezeEvent();
    bool prayEvent();

private:
    void selectAction();
};
