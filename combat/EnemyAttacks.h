// Hit boxes of the enemies and souls that have rules of their own.
#pragma once

#include "combat/Attack.h"

// Enemy12's blast: holds at its start angle around centre, sweeps by angleStep a frame, holds
// again and ends. The creator sets every field.
class ShotAttack_TakeshiBlast : public Attack {
public:
    FloatRect centre;
    float radius = 0;
    int32_t stopFrames1 = 0;
    int32_t moveFrames = 0;
    int32_t stopFrames2 = 0;
    float angle = 0;  // radians
    float angleStep = 0;
    int8_t state = 0;

    ShotAttack_TakeshiBlast() = default;
    bool update() override;
};

// The touch of a soul orb (hitParams.givesSoul 1, damage = the soul). It has no lifetime: it ends
// when it has been picked up and its pickup effects are over.
class Attack_EnemySoul : public Attack {
public:
    Attack_EnemySoul();
    bool update() override;
    // Hit effects as the base; the own effects also vanish once the orb is picked up.
    bool updateEffects() override;
    bool onHit(uint8_t attackerFacing) override;
};

// The body of Enemy09's missile: lives as long as the missile keeps it.
class Attack_MissileAttack : public Attack {
public:
    Attack_MissileAttack();
    bool update() override;
    bool onHit(uint8_t attackerFacing) override;  // only the blow spark
};

// Enemy05's spray: a plain hit box that draws nothing.
class Attack_NoseBleed : public Attack {
public:
    Attack_NoseBleed() = default;
    bool draw() override;
};
