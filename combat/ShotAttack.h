// The straight projectile and the enemy shots built on it. A shot moves by (stepX, stepY) every
// frame, stops hitting at its first hit effect (hit, critical or guard) and flies on until its
// lifetime has run out and its effects are over.
#pragma once

#include <memory>

#include "combat/Attack.h"
#include "core/PingPongCounter.h"

class ShotAttack : public Attack {
public:
    double angle = 0;  // radians: direction of flight and drawing angle
    float stepX = 0;   // move per frame
    float stepY = 0;

    // The player's plain shot: speed "attack13_AttackMoveScalar" along angle.
    explicit ShotAttack(double flightAngle);

    bool update() override;
    // As the base, and while a hit effect exists the shot is finished.
    bool updateEffects() override;
    // Only the blow spark.
    bool onHit(uint8_t attackerFacing) override;

protected:
    ShotAttack() = default;  // for the hit boxes that only share the fields
    ShotAttack(double flightAngle, float speed);
    void moveByStep();
};

// Enemy03's shot.
class ShotAttack_E03 : public ShotAttack {
public:
    explicit ShotAttack_E03(double flightAngle);
    bool draw() override;
};

// Enemy09's beam, pulsing in brightness.
class ShotAttack_UFOBeam : public ShotAttack {
public:
    std::unique_ptr<PingPongCounter> pulse;

    explicit ShotAttack_UFOBeam(double flightAngle);
    bool update() override;
    bool draw() override;
};

// Enemy10's machine-gun bullet.
class ShotAttack_TakeshiLMG : public ShotAttack {
public:
    explicit ShotAttack_TakeshiLMG(double flightAngle);
    bool draw() override;
};

// Enemy12's arrow.
class ShotAttack_Arrow : public ShotAttack {
public:
    explicit ShotAttack_Arrow(double flightAngle);
    bool draw() override;
};

// Enemy12's torpedo: launched backwards with a random spread, it homes on its target for 40 frames.
// It flies by the XYObject velocity and is deleted when its lifetime ends, effects or not.
class ShotAttack_PhotonTorpedo : public ShotAttack {
public:
    FloatRect target;

    ShotAttack_PhotonTorpedo(FloatRect targetPoint, double aimAngle);
    bool update() override;
    bool draw() override;

protected:
    ShotAttack_PhotonTorpedo(FloatRect targetPoint, double aimAngle, double launchDirection, float speed);
};

// The torpedo launched straight backwards, without the spread.
class ShotAttack_PhotonTorpedo_Straight : public ShotAttack_PhotonTorpedo {
public:
    ShotAttack_PhotonTorpedo_Straight(FloatRect targetPoint, double aimAngle);
};
