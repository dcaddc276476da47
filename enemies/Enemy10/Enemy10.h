// The rival swordsman, boss of the cube stage. He stands his ground and measures the horizontal
// distance to the player against three rings; from the ring and a roll he walks in, opens a close
// combo of up to three cuts (every cut landed ends it with a warp above the player and a falling
// impact), warps to a fixed point and sweeps a machine gun, dashes in with a slash, or warps above
// the player and drops on him, maybe again and again. Every attack, the warp and the defeat are
// timelines; the defeat raises event signal 20 for the prayer scene and the boss stays in the list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/FloatRect.h"
#include "core/PingPongCounter.h"
#include "enemies/Enemy.h"

class Enemy10 : public Enemy {
public:
    static constexpr uint8_t kSignalDefeated = 20;

    // Selection states (aiState).
    enum AiState : int8_t {
        Choose = 0,
        Busy = 1,
        WalkIn = 2,
        NearChoice = 3,
        FarChoice = 4,
        FollowUp = 5,
        MiddleChoice = 6
    };
    // Chains (followUpKind).
    enum Chain : int8_t { CloseCombo = 1, WarpThenGun = 2, DashSlash = 3, WarpThenImpact = 4, ImpactAgain = 5 };

    int32_t attack01Images[kCells];  // the close combo
    int32_t attack02Images[kCells];  // gun (1, arm 2 to 4), impact (0), dash (6) and its cut (7)
    int32_t attack03Images[kCells];  // the final boss's sheet: 6 and 7 are the defeat poses
    int32_t wingImages[3];           // 600 x 300; cell 0 is the winged picture of the defeat
    int8_t walkCell = 0;
    std::unique_ptr<PingPongCounter> standCounter;
    int32_t coolDown = 0;  // frames left of the current walk
    FloatRect warpTarget{};
    uint8_t sweepDown = 0;   // 1: the gun sweep starts from the "down" direction
    float aimAngle = 0;      // radians; 0 right, positive down on the screen
    int8_t muzzleFlash = 0;  // 0 none this frame, 1 and 2 the two flash pictures
    uint8_t lockedOn = 0;    // 1 once an own attack has hit during the gun attack
    int8_t aiState = Busy;
    int8_t followUpKind = 0;
    int8_t comboStep = 0;  // position in the chain; 0: no follow-up due
    EnemyActionOf<Enemy10> currentAction = nullptr;
    // Runs last in every draw; replaced by the no-op hook once it returns true.
    bool (Enemy10::*drawHook)() = &Enemy10::drawNothing;

    explicit Enemy10(FloatRect at);
    ~Enemy10() override = default;

    bool onDamaged() override;
    bool update() override;
    void draw() override;
    bool stunAction() override;
    bool guardAction() override;
    bool attackAction() override;  // the first cut of the close combo
    bool deathAction() override;   // the defeat sequence
    bool spawnAction() override;
    // Any code: the scripted arrival.
    void runEventMethod(int code) override;

    bool stand();
    bool walk();
    bool attack02();  // the second cut of the combo
    bool attack03();  // the third cut
    bool attack04();  // the machine gun
    bool attack05();  // the dash slash
    bool attack06();  // the falling impact
    bool warp();
    bool adventEvent();

    bool drawNothing();
    bool drawAttack04();  // the gun arm

private:
    void select();
    void choose();
    void followUp();
    bool near(const char* rangeKey);

    // Fills the timeline with `steps` under motion lock `lock` the first time (action phase 0).
    void beginTimeline(std::vector<TimelineStep> steps);
    // Steps the timeline; with a sheet, shows the current step's cell of it.
    void runTimeline(const int32_t* sheet);
    // First step of every attack: face the player; motion lock and critical window from the keys.
    void windUp(const std::string& prefix);
    // A hit made where the boss stands, with its sound.
    void strike(const std::string& prefix, int sound, int hitGroup);
    // A hit riding on the boss.
    void ridingStrike(const std::string& prefix, int hitGroup);
    // Last step of the first two cuts: the chain goes on to `step` once the cut has landed.
    void latchCombo(int8_t step);
    FloatRect chooseWarpTarget();
    // The gun's shoulder point for the current position and facing.
    FloatRect shoulderPoint();
    void aimAndFire();
};
