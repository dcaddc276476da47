// The jumper: a ground enemy that stands, walks toward the player and, when the player is in front
// of it within "Enemy02_Attack_Range", leaps at it with a low or a high jump, each carrying a hit
// box that rides on it until it lands. From difficulty 2 it also ducks when the player comes near,
// shrinking its hit box for a while. It never guards.
#pragma once

#include <cstdint>
#include <memory>

#include "core/FloatRect.h"
#include "core/PingPongCounter.h"
#include "enemies/Enemy.h"

class Enemy02 : public Enemy {
public:
    std::unique_ptr<PingPongCounter> walkCounter;   // walk cells 0 to 4
    std::unique_ptr<PingPongCounter> standCounter;  // stand cells 0 to 3
    int32_t walkTimer = 0;                          // frames left of the current walk
    uint8_t targetNear = 0;  // the player was in front within the attack range at the end of the last update
    EnemyActionOf<Enemy02> currentAction = nullptr;

    explicit Enemy02(FloatRect at);
    ~Enemy02() override = default;

    bool onDamaged() override;
    bool update() override;
    bool stunAction() override;
    bool attackAction() override;  // the low jump
    bool deathAction() override;
    bool spawnAction() override;
    // 10 freezes, 20 prays; every code restarts the action counters with a 10-frame lock and ends a walk.
    void runEventMethod(int code) override;

    bool stand();
    bool walk();
    bool highJumpAttack();
    bool crouch();
    bool freezeEvent();
    bool prayEvent();

private:
    void selectAction();
    // The jumping attack of either kind: `prefix` names its keys; the wind-up runs on `windUpCell`
    // (the frames per cell), ends at image index `lastWindUpCell`, where the crouch shows `crouchCell`,
    // and the leap shows `leapCell`.
    bool jumpAttack(const char* prefix, int windUpFrames, int lastWindUpCell, int crouchCell, int leapCell);
    // The hit box of the given four "<name>_Size" keys ("Enemy02" or "Enemy02_Crouch"), rebuilt at once.
    void useExtents(const char* name);
};
