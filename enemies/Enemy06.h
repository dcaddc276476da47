// The boxer: a ground enemy that stands, walks toward the player and fights with four moves: a close
// strike followed, when it connects, by a rising second strike; a jump aimed to come down where the
// player stands, its hit switching on near the top of the arc; a hop that changes its own hit box
// and friction before it kicks; and a straight leap at a player standing up ahead at a steep angle.
// It never guards.
#pragma once

#include <cstdint>
#include <memory>

#include "core/FloatRect.h"
#include "core/PingPongCounter.h"
#include "enemies/Enemy.h"

class Enemy06 : public Enemy {
public:
    int32_t attack02Images[kCells];                 // the follow-up, stun, spawn, leap and prayer sheet
    int32_t attack03Images[kCells];                 // the hop attack's sheet
    int32_t walkCell = 0;                           // 0 to 5
    std::unique_ptr<PingPongCounter> standCounter;  // stand cells 0 to 2
    int32_t walkTimer = 0;                          // frames left of the current walk
    EnemyActionOf<Enemy06> currentAction = nullptr;

    explicit Enemy06(FloatRect at);
    ~Enemy06() override = default;

    // Every hit first gives back its own hit box and friction (a hop may have changed them).
    bool onDamaged() override;
    bool update() override;
    bool stunAction() override;
    bool attackAction() override;  // the aimed jump
    bool deathAction() override;
    bool spawnAction() override;
    // 10 freezes, 20 prays; every code then restarts the action counters with a 10-frame lock.
    void runEventMethod(int code) override;

    bool stand();
    bool walk();
    bool comboAttack();
    bool hopAttack();
    bool leapAttack();
    bool freezeEvent();
    bool prayEvent();

protected:
    // Also the standing hit box, friction and gravity (a hop, a jump or a leap may have changed them).
    void dropMoveForScript() override;

private:
    void selectAction();
    // The first frame of each attack: face the player, then the common ground entry.
    bool enterAttack(const char* prefix);
    // The hit box from the "Enemy06_Size_" keys and no extra friction.
    void restoreBody();
    void setExtents(int left, int up, int right, int down);
    void restoreGravity();
};
