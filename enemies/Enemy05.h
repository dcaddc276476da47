// The walking gas tank: a ground enemy that stands and walks toward the player and, with the player
// within 300 pixels, attacks with a charged spray (its body swells, shakes and casts a growing shadow
// before it lets out a stream of short hits) or a dash that backs off and rushes forward. At
// difficulty 3, and by chance at difficulty 2, its death is a burst: a warning, a shake, the heat,
// and 100 frames after the death a blast of its own. It never guards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/FloatRect.h"
#include "core/PingPongCounter.h"
#include "enemies/Enemy.h"

class Enemy05 : public Enemy {
public:
    int32_t standRising = 0;                       // stand animation: 0 counting down, otherwise up
    int32_t standCell = 0;                         // 0 to 3
    int32_t sprayCharge = 0;                       // charge of the spray; the body is drawn this much larger
    uint8_t burstDeath = 0;                        // the death is a burst
    uint8_t shaking = 0;                           // the body is drawn shaking
    FloatRect burstPosition;                       // where the burst's hit is placed
    std::unique_ptr<PingPongCounter> walkCounter;  // walk cells 4 to 6
    int32_t walkTimer = 0;                         // frames left of the current walk
    uint8_t targetNear = 0;                        // the player was within 300 px at the end of the last update
    EnemyActionOf<Enemy05> currentAction = nullptr;

    explicit Enemy05(FloatRect at);
    ~Enemy05() override = default;

    bool onDamaged() override;
    bool update() override;
    // The shadow, the body swollen by the charge (shaking while it is about to spray), the effects.
    void draw() override;
    bool stunAction() override;
    bool attackAction() override;  // the spray
    bool deathAction() override;
    bool spawnAction() override;
    // 0 sends it off the stage, 10 freezes, 20 prays; every code restarts the action counters with a
    // 10-frame lock.
    void runEventMethod(int code) override;

    bool stand();
    bool walk();
    bool dashAttack();
    bool burstAction();
    bool exitEvent();
    bool freezeEvent();
    bool prayEvent();

protected:
    // Also the spray's charge and shake.
    void dropMoveForScript() override;

private:
    void selectAction();
    void sprayShot();
    // The recovery after the spray or the dash: once past "<prefix>_4" frames the attack ends.
    void recover(const std::string& prefix);
};
