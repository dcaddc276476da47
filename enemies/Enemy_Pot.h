// A breakable pot: it stands still, can be knocked about, and bursts into souls worth
// "Enemy_Pot_MaxSoul" when its life is gone. Visible and hittable from its first frame.
#pragma once

#include "core/FloatRect.h"
#include "enemies/Enemy.h"

class Enemy_Pot : public Enemy {
public:
    EnemyActionOf<Enemy_Pot> currentAction = nullptr;

    explicit Enemy_Pot(FloatRect at);

    bool update() override;
    bool onDamaged() override;
    bool stunAction() override;
    // Broken picture, pushed by its newest blow for 9 frames, burst at 30, removed after 70.
    bool deathAction() override;
    bool idle();
};
