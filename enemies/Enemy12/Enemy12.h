// The winged rival, the final boss: it hovers (it never falls), turns toward the player or the
// middle of the arena, flies to the player's height or warps to the far side, and attacks with seven
// timelines: the arrow, the dash, the torpedo barrage, the star rain, the arrow fan, the flight with
// the sweeping blast and the torpedo ring. A shield guards every hit until it breaks; while it is
// down the boss is helpless for a while and can be stunned. The star rain, the warp, the fan and the
// blast unlock as its life falls. The scripts start its revival (any event code) and wait for its
// death: event signal 5 on the first frame of the death, 10 on every frame from the 964th on.
//
// The selection (aiState): 0 chooses near or far (or shows the broken shield), 1 waits for the
// running move or attack, 3 and 5 roll the near and far choices, 10 starts the attack that follows
// a move. Every move and attack is a timeline of steps (frames, picture cell, step action); the
// attack's closing step clears the motion timer and the pending follow-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/FloatRect.h"
#include "core/PingPongCounter.h"
#include "core/Tween.h"
#include "enemies/Enemy.h"

class Attack;

class Enemy12 : public Enemy {
public:
    static constexpr uint8_t kSignalDefeated = 5;
    static constexpr uint8_t kSignalDefeatPlayedOut = 10;
    static constexpr int kHitGroup = 1;
    static constexpr int kShieldPerHit = 10;  // guard points a guarded hit takes

    // The selection's states.
    static constexpr int8_t kChooseRange = 0;
    static constexpr int8_t kBusy = 1;
    static constexpr int8_t kNearChoice = 3;
    static constexpr int8_t kFarChoice = 5;
    static constexpr int8_t kFollowUp = 10;

    int32_t attack01Images[kCells];  // 0-4 hover, 6 shield broken and stunned, 8 death
    int32_t attack02Images[kCells];  // attacks 01, 04, 05, the flight start of attack06
    int32_t attack03Images[kCells];  // attacks 02, 03, 06, 07 and the revival
    std::unique_ptr<PingPongCounter> standCounter;
    int32_t shieldBreakTimer = 0;  // frames the broken shield stays down
    FloatRect warpTarget{};
    Tween shakeTween;         // amplitude of the stun shake
    float shakeAngle = 0;     // radians
    FloatRect shakeOffset{};  // x1, y1 added to the drawn picture
    int32_t drawWidth = 300;
    int8_t aiState = kBusy;
    uint8_t followUpKind = 1;  // 1: arrow or fan after a far move; 2: dash after an alignment
    uint8_t followUpPending = 0;
    uint8_t stepImageSet = 0;   // a step of attack06 chose this frame's picture itself
    uint8_t dashDirection = 0;  // 1 right, 0 left
    int32_t attack04Cooldown = 0;
    // The alignment's last move: the boss's y and the vertical velocity it set (action phase 1).
    float alignFromY = 0;
    float alignStep = 0;
    EnemyActionOf<Enemy12> currentAction = nullptr;

    explicit Enemy12(FloatRect at);
    ~Enemy12() override = default;

    bool onDamaged() override;
    bool update() override;
    // The shield: every hit is guarded while guard points are up; each takes 10 and the last one
    // breaks it. True.
    bool guardHolds() override;
    // How worn the shield is: 0 at full, 1 at none (1 - guard points / "Enemy12_MaxShield").
    double shieldWear();
    void draw() override;
    bool stunAction() override;    // the shake along a random line
    bool attackAction() override;  // attack01, the arrow
    bool deathAction() override;
    // Any code: the revival.
    void runEventMethod(int code) override;

    bool hover();
    bool shieldBrokenPose();
    // Flies to the player's height; ends within the threshold, or where the arena stops the boss
    // short of it (the move made no way since the frame before), the follow-up then due.
    bool alignVertically();
    bool warp();
    bool attack02();  // the dash
    bool attack03();  // the torpedo barrage
    bool attack04();  // the star rain
    bool attack05();  // the arrow fan
    bool attack06();  // the flight and the sweeping blast
    bool attack07();  // the torpedo ring
    bool revivalEvent();

private:
    void select();
    void chooseRange();
    void nearChoice();
    void farChoice();
    void startFollowUp();
    void takeAttack04();
    bool unlocked(const char* ratioKey);
    void breakShield();
    // The hover animation: the counter steps every 5 frames and its cell of the first sheet shows.
    void hoverPicture();

    // The timeline convention: steps are built while the action phase is 0; each frame the current
    // step runs and the picture becomes the cell of the (then current) step in `sheet`.
    bool startTimeline();
    void stepTimelineWithPicture(const int32_t* sheet);
    // The shared step actions.
    void closingStep();
    void shiver4();
    void shiver2();
    void stopMoving();
    // A hit from the "<prefix>_..." keys: at the boss (unless `keepPlace`), moved by the relative
    // offset with the facing, appended to the attacks. Returns it (owned by the list).
    Attack* addHit(Attack* hit, const std::string& prefix, bool keepPlace = false);
    // The first step of the arrow, the fan, the barrage and the ring: facing the player (or, not
    // `facePlayer`, the middle of the arena: right of "<prefix>_CenterX" faces left), still, the
    // motion timer and the critical window from "<prefix>_Delay" and "<prefix>_Critical", a sound.
    void windUp(const std::string& prefix, bool facePlayer, int sound);
    void fireArrow(float angle, const std::string& prefix);
    void dashStep();
    void barrageStep();
    void starRain();
    void flightStart();
    void blast();
    void ring();
    void heal();
};
