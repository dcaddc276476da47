// The plasma shot of attack19 and the falling stars built on it (attack22 and Enemy12's star call).
// Unlike the plain shot these keep hitting after a hit, so one can hit several targets in its flight.
#pragma once

#include "combat/ShotAttack.h"

class ShotAttack_Plasma : public ShotAttack {
public:
    // Speed "attack19_AttackMoveScalar"; adds its trail on the first update.
    explicit ShotAttack_Plasma(double flightAngle);
    bool update() override;
    bool updateEffects() override;  // the base rule: hit effects do not stop it

protected:
    ShotAttack_Plasma() = default;
};

// A star that starts on a ray from a point and flies back through it, spinning.
class ShotAttack_Stardust : public ShotAttack_Plasma {
public:
    uint8_t variant = 0;  // 1: picture cell 0, else cell 1
    uint8_t facing = 1;

    ShotAttack_Stardust(uint8_t starVariant, uint8_t starFacing, FloatRect point);
    bool update() override;
    bool draw() override;

protected:
    void moveAndSpin();
};

// Enemy12's star: waits startDelay frames where it was made, then falls like the player's star.
class ShotAttack_StardustEnemy : public ShotAttack_Stardust {
public:
    int32_t startDelay = 0;

    ShotAttack_StardustEnemy(uint8_t starFacing, FloatRect point, int32_t delay);
    bool update() override;
    bool draw() override;
};
