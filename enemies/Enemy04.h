// The burrower: a ground enemy that stands still. With the player within 200 pixels it may bite
// or, from difficulty 2, raise its guard; with the player farther it may dig into the ground,
// travel hidden and invincible toward the player and burst out with a strike. Every knock-back
// moves it, at two thirds of its strength, whether or not its stamina is broken.
#pragma once

#include <cstdint>

#include "core/FloatRect.h"
#include "enemies/Enemy.h"

class Enemy04 : public Enemy {
public:
    int32_t attack02Images[kCells];  // the bite's sheet
    int32_t standCell = 0;           // stand cell 0 to 4
    uint8_t underground = 0;         // hidden by the burrow (not drawn, invincible)
    EnemyActionOf<Enemy04> currentAction = nullptr;

    explicit Enemy04(FloatRect at);
    ~Enemy04() override = default;

    bool onDamaged() override;
    // Every blow record moves it at two thirds of its strength, stunned or not (not under super
    // armour), and it turns against its horizontal motion.
    void updateBlows() override;
    bool update() override;
    bool stunAction() override;
    bool guardAction() override;
    bool attackAction() override;  // the bite
    bool deathAction() override;
    bool spawnAction() override;
    // 10 freezes, 20 prays; every code then restarts the action counters with a 10-frame lock.
    void runEventMethod(int code) override;

    bool stand();
    bool burrowAttack();
    bool freezeEvent();
    bool prayEvent();

private:
    void selectAction();
};
