// The shield saucer, boss of its section: it hovers without gravity through walls, roams between
// six move points, and between legs may aim and fire a charged beam, fire a barrage of beam shots,
// call a homing missile (event signal 10, answered by the section's script) or raise a shield that
// guards every hit for its length. It is never stunned. Its death is a staged explosion that tells
// the scripts with event signal 5.
#pragma once

#include <cstdint>
#include <string>

#include "core/FloatRect.h"
#include "enemies/Enemy.h"

class Attack;

class Enemy09 : public Enemy {
public:
    static constexpr uint8_t kSignalMissile = 10;
    static constexpr uint8_t kSignalDefeated = 5;
    static constexpr int kHitGroup = 6;  // every beam box and shot: one beam hurts once
    static constexpr int kBeamBoxes = 40;

    int32_t bodyImage = -1;
    int32_t shieldImage = -1;
    uint8_t movePointTarget = 0;   // 1 to 6: the point of the next leg; 0 at first
    uint8_t movePointCurrent = 0;  // the point the last leg went to
    uint8_t walking = 0;           // a leg is chosen and not finished
    FloatRect walkStep{};          // velocity of the current leg
    int32_t walkTimer = 0;         // frames left of the leg
    FloatRect beamOrigin{};
    FloatRect beamTarget{};  // the player's position when the beam or barrage began
    float beamAngle = 0;     // radians, from beamOrigin to beamTarget
    EnemyActionOf<Enemy09> currentAction = nullptr;

    explicit Enemy09(FloatRect at);
    ~Enemy09() override = default;

    // The common reaction; the stun never comes, the update holding the super armour.
    bool onDamaged() override;
    bool update() override;
    // The shield stops every hit, from either side, while the guard points last.
    bool guardHolds() override;
    void draw() override;
    bool guardAction() override;   // the shield
    bool attackAction() override;  // the charged beam
    bool deathAction() override;
    bool spawnAction() override;
    // Any code: the abduction scene.
    void runEventMethod(int code) override;

    bool walkToMovePoint();
    bool callMissile();
    bool beamBarrage();
    bool cattleMutilationEvent();

private:
    void selectAction();
    // The beam's origin, the player's position and the angle between them, at the attack's start.
    void aimBeam();
    // One hit of the beam family from "<prefix>_..." keys placed at `at`, appended to the attacks.
    void addBeamHit(Attack* hit, const std::string& prefix, FloatRect at);
    void fireBarrageShot(double radians);
};
