// The first ordinary enemy: a sword fighter that stands, now and then walks toward the player, and
// when the player is close lunges with one slash or raises its guard. Its rolls depend on the
// difficulty and on whether the player looks at it. Enemy01_Tutorial is the same fighter for the
// tutorial: it never guards and attacks at one fixed rate.
#pragma once

#include <cstdint>

#include "core/FloatRect.h"
#include "enemies/Enemy.h"

class Enemy01 : public Enemy {
public:
    int32_t standRising = 0;  // stand animation: 0 counting down, otherwise up
    int32_t standCell = 0;    // 0 to 2
    int32_t walkCell = 0;     // 0 to 6
    int32_t walkTimer = 0;    // frames left of the current walk
    uint8_t targetNear = 0;   // the player was less than 100 px away at the end of the last update
    EnemyActionOf<Enemy01> currentAction = nullptr;

    explicit Enemy01(FloatRect at);
    ~Enemy01() override = default;

    bool onDamaged() override;
    bool update() override;
    bool stunAction() override;
    bool guardAction() override;  // also Enemy10's guard
    bool attackAction() override;
    bool deathAction() override;  // also the death of Enemy04, 05, 06 and 11 (their own cell 4)
    bool spawnAction() override;
    // 10 freezes, 20 prays; every code then restarts the action counters with a 10-frame lock.
    void runEventMethod(int code) override;

    bool stand();
    bool walk();
    bool freezeEvent();
    bool prayEvent();

protected:
    // Steps 1, 2, 4 to 7 of the update around a selection of the class; returns the remove-me flag.
    bool updateAround(void (Enemy01::*select)());
    void selectAction();
    void selectTutorialAction();
    // The roll to start a walk; true when it started one.
    bool rollWalk();
};

class Enemy01_Tutorial : public Enemy01 {
public:
    explicit Enemy01_Tutorial(FloatRect at) : Enemy01(at) {}
    bool update() override;
};
