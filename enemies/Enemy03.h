// The flyer: it stands on the ground until it takes off, climbs by wing beats to a fixed height
// above the ground it stood on, and hovers there drifting to and fro. Every 60 frames while it
// hovers it may attack: a volley of aimed shots (one per difficulty level) at a far player, or a
// swoop along half an ellipse through a near player's position.
// Its pictures look to the left: facing 1 means looking left (drawn unmirrored), 0 looking right.
#pragma once

#include <cstdint>
#include <memory>

#include "core/FloatRect.h"
#include "core/PingPongCounter.h"
#include "enemies/Enemy.h"

class Enemy03 : public Enemy {
public:
    int32_t flapCell = 0;                           // wing-beat cell 0 to 4
    std::unique_ptr<PingPongCounter> standCounter;  // stand cells 0 to 2
    int32_t flyTimer = 0;                           // frames left of the current flight
    int32_t hoverMoveTimer = 0;                     // frames left of the current drift direction
    float hoverDirection = 0;                       // 0 drifts to the left, 1 to the right
    float baseY = 0;                                // its y when it first stood on the ground; 0 = none yet
    uint8_t hovering = 0;                           // the flight has reached the hover height
    double aimAngle = 0;                            // radians: direction of the volley's shots
    uint8_t shotCount = 0;                          // shots fired in the current volley
    float diveStepX = 0;                            // horizontal speed of the swoop
    int32_t diveStartX = 0, diveStartY = 0;         // where the swoop began
    int32_t diveEndX = 0;                           // the start mirrored at the player's x
    int32_t diveTargetY = 0;                        // the player's y when the swoop began
    EnemyActionOf<Enemy03> currentAction = nullptr;

    explicit Enemy03(FloatRect at);
    ~Enemy03() override = default;

    bool onDamaged() override;  // a hit ends the flight
    bool update() override;
    bool stunAction() override;
    bool attackAction() override;  // the volley
    bool deathAction() override;
    bool spawnAction() override;
    // 10 freezes, 20 prays; every code restarts the action counters with a 10-frame lock and ends a flight.
    void runEventMethod(int code) override;

    bool stand();
    bool fly();
    bool diveAttack();
    bool freezeEvent();
    bool prayEvent();
    // One wing beat; the third of every five sets the velocity to ("Enemy03_FlySp_X", speed).
    void flap(int speed);
    // The stun's picture of Enemy03 and Enemy04: while a blow is listed, standImages cell 7 when
    // blown upward, else cell 6. False.
    static bool showHurtPose(Enemy& e);

private:
    void selectTakeOff();
    // The volley's direction to the player; never upward (a player above is shot at horizontally).
    double aimAtTarget();
    void fireShot();
};
