// The base of everything in the battle's enemy list: the fighting enemies and bosses, the soul
// orbs, the stage doors and the pots.
//
// The action contract. Every enemy class holds one current action, a member function of the class
// run once per frame (`EnemyActionOf<Class> currentAction`, declared as the class's last field).
// The update of a class follows one order:
//   1. updateCommon()  2. updateBlows()  3. the class's own countdown timers
//   4. selection, only while motionTimer < 1: currentAction = the default action, then rolls
//      (RandomUpTo(n) == 0) and range tests may pick the attack, guard or locomotion
//   5. range tests kept for the next frame  6. locomotion replaces the action while its timer runs
//   7. dying -> currentAction = the death action  8. currentAction runs once
//   9. return `dead` (the remove-me flag)
// An action that sets motionTimer keeps running until the timer runs out; updateCommon then clears
// actionPhase and actionFrame and the next selection starts over. The five virtual actions
// (stunAction, guardAction, attackAction, deathAction, spawnAction) are stored as pointers to the
// Enemy members, which dispatch to the most derived override.
//
// Field roles inherited from MovingObject: `dead` is the remove-me flag, `dying` the dying flag,
// `noDraw` hides the body, `stageCollision` the keep-in-world byte, `jumpCount` the air jumps,
// `bouncedOffWall` the wall flag, `gravityScale` the gravity factor, `typeId` the EnemyKind.
//
// Attack keys (EnemyAttack.properties) are "e" + two-digit enemy + "_attack" + two-digit attack +
// "_" + suffix, e.g. "e01_attack01_Delay"; at difficulty 3 a class may read the "_Hard" variant.
// The opponents (`targets`) are the battle's player list; every player test reads its first element,
// so an enemy must have been given the list (with at least one player) before it is updated.
#pragma once

#include <cstdint>
#include <string>

#include "combat/MovingObject.h"
#include "core/FloatRect.h"

class Attack;

// Kind ids kept in MovingObject::typeId (getType). Events select enemies by kind.
enum EnemyKind : int32_t {
    KindPlayer = 1,
    KindEnemySoul = 2,
    KindEnemy = 3,    // the bare base; every class overwrites it
    KindEnemy01 = 4,  // Enemy01_Tutorial keeps 4
    KindEnemy02 = 5,
    KindEnemy03 = 6,
    KindEnemy04 = 7,
    KindEnemy05 = 8,
    KindEnemy06 = 9,
    KindEnemy07 = 10,
    KindEnemy08 = 11,
    KindEnemy09 = 12,
    KindEnemy09_Missile = 13,
    KindEnemy10 = 14,
    KindEnemy11 = 15,
    KindEnemy12 = 16,
    KindStageDoor = 17,
    KindEnemy_Pot = 18,
    KindEveryEnemy = 19,  // "every kind" in the scripts' Execute action
};

class Enemy;

// An action of an enemy class T: a member function without arguments; its result is never used.
template <typename T> using EnemyActionOf = bool (T::*)();
using EnemyAction = EnemyActionOf<Enemy>;

class Enemy : public MovingObject {
public:
    static constexpr int kCells = 9;  // 3 x 3 cells of 300 x 300 per sheet, row by row

    int32_t standImages[kCells];   // first picture sheet (-1 = not loaded)
    int32_t walkImages[kCells];    // second sheet
    int32_t attackImages[kCells];  // third sheet
    // Difficulty level, 0 to 3 in use. Compared as a signed byte by the classes.
    uint8_t difficulty = 0;

    // Kind 3, wall flag clear, difficulty from "debug_Enemy_Difficulty", action counters 0.
    Enemy();
    // Deletes the own effects and attacks.
    ~Enemy() override;

    // Extents, maximum speed, accelerations (tenths), and life / stamina / soul at full.
    void setStats(int sizeX, int sizeY, int sizeX2, int sizeY2, int maxSpeed, int accX, int accY, int accX2, int accY2,
                  int maxLife, int maxStamina, int maxSoul);
    // setStats from the twelve keys "<name>_Size_X" ... "<name>_MaxSoul" of Enemy.properties.
    void setStatsFromKeys(const std::string& name);
    // Stores the level; levels 1 to 3 scale max life and max stamina by their Battle.properties rates
    // (tenths); every level refills life and stamina.
    void setDifficulty(uint8_t level);

    // MovingObject operations
    bool resetAction() override;
    // The damage of an own attack: unchanged when unscaled or outside levels 1 to 3, else scaled by
    // the level's "EnemyAttack_Difficult_Rate_Level_N" (tenths).
    int32_t scaleDamage(bool unscaled, int32_t damage) override;
    // True while the enemy faces the player (the guard stops only hits from the front).
    bool guardHolds() override;
    int32_t getSkillSetIndex() override;
    int32_t getSkillStreamIndex() override;

    // Tests against the first opponent (strict comparisons of the x positions, in float).
    virtual bool isTargetOnRight();
    virtual bool isTargetInFront(int distance);
    virtual bool isTargetNear(int distance);
    // ((to - from) / frames) in the (vx, vy, vx, vy) form.
    virtual FloatRect getVelocityTo(FloatRect to, FloatRect from, int frames);
    // The player looks away from this enemy.
    virtual bool isTargetFacingAway();
    // The virtual actions. Base: stun, guard and attack do nothing; death and spawn are the common forms.
    virtual bool stunAction();
    virtual bool guardAction();
    virtual bool attackAction();
    virtual bool deathAction();
    virtual bool spawnAction();
    // percent >= life / max life x 100 (a max life of 0 or less counts as 0 %).
    virtual bool isLifeAtMostPercent(int percent);
    // Leaves without souls: max soul 0, remove-me flag set; true.
    virtual bool vanish();
    // Scripted reactions by code; base: nothing.
    virtual void runEventMethod(int code);
    // motionTimer += frames.
    virtual void addDelay(int frames);

protected:
    // What the common reaction to a taken hit asks the class to install.
    enum class DamageReaction { None, Stun, Death };
    // The common reaction: life gone -> dying flag, phase and frame 0, Death; stamina broken without
    // super armour -> Stun; otherwise None. The class installs the action.
    DamageReaction commonDamageReaction();
    // The common reaction installed into a class's current action: T::deathAction or T::stunAction.
    template <typename T> void reactToDamage(EnemyActionOf<T>& action) {
        switch (commonDamageReaction()) {
            case DamageReaction::Death: action = &T::deathAction; break;
            case DamageReaction::Stun: action = &T::stunAction; break;
            case DamageReaction::None: break;
        }
    }

    // The scripted reactions of the ordinary enemies (the scripts' RunEMethod codes): code 10 installs
    // T::freezeEvent, code 20 T::prayEvent, any other code leaves the action; then every code restarts
    // the action counters with a 10-frame lock. A class whose walk or flight replaces the action while
    // its timer runs stops that timer after this, so the scripted action is the one that runs.
    template <typename T> void takeScriptCode(int code, EnemyActionOf<T>& action) {
        if (code == kScriptFreeze) action = &T::freezeEvent;
        if (code == kScriptPray) action = &T::prayEvent;
        actionFrame = 0;
        actionPhase = 0;
        motionTimer = 10;
    }
    static constexpr int kScriptFreeze = 10;
    static constexpr int kScriptPray = 20;
    // What a move under way had changed, given back on the first frame of the freeze and of the
    // prayer below, so the scripted enemy stands as itself for the whole lock: no super armour, no
    // guard. A class whose moves change its hit box, friction, gravity or a charge of its own gives
    // those back too.
    virtual void dropMoveForScript();
    // The freeze: on its first frame the pose (facing and picture) and a 6000-frame lock. True.
    bool holdFrozenPose(uint8_t poseFacing, int32_t poseImage);
    // The prayer, a timeline of three steps under a 6000-frame lock: the turn to `prayFacing` on
    // standImages cell 0 for "EnemyAll_PrayForTakeshi01" frames (with `weightless`, gravity factor 0
    // from then on), one frame that raises a heart over cell `prayCell` of `praySheet`, then that
    // picture held for "EnemyAll_PrayForTakeshi02" frames, the last step repeating. True.
    // The prayer step shows `holdCell` of the sheet instead when it is given (0 or more).
    bool prayByTimeline(uint8_t prayFacing, int8_t prayCell, const int32_t* praySheet, bool weightless = false,
                        int8_t holdCell = -1);

    // The common appearance with lock length `lockFrames`, invincibility `invincibleFrames` and picture
    // `spawnImage`: hidden at first, shown and given the velocity `hop` ((2, -10), up and to the right,
    // unless the class says otherwise) on frame 20. True.
    bool commonSpawn(int lockFrames, int invincibleFrames, int spawnImage, FloatRect hop = FloatRect{2, -10, 2, -10});
    // A frame of an appearance after its first: shown, with gravity, from frame 20 on, and given the
    // velocity `hop` on frame 20 itself; the frame count moves on. True.
    bool revealFromFrame20(FloatRect hop);
    // The quiet appearance: the spawn effect where it stands, then facing left with `startVelocity`,
    // hidden for the first 10 frames and no hop; the no-gravity timer is left alone. True.
    bool quietSpawn(int lockFrames, int invincibleFrames, int spawnImage, FloatRect startVelocity);

    // Velocity (speedX ahead of the facing, vy).
    void moveAhead(float speedX, float vy);
    // One step of a stand animation that runs 0, 1, ..., last, last - 1, ..., 0: `rising` 0 counts
    // down, otherwise up.
    static void bounceCell(int32_t& rising, int32_t& cell, int32_t last);
    // The first frame of a fall out of the fight: locked, invincible and armoured for 999 frames,
    // gravity at half and, when a blow is listed, thrown 2 px a frame along its newest blow and
    // upward at `riseSpeed`; the phase frame counter restarts.
    void beginFall(float riseSpeed);
    // The shake of a body about to go: +5 px on even phase frames, -5 on odd ones, while it is drawn.
    void shakeWhileShown();

    // The guard of Enemy01 (and Enemy10): faces the player, 100 guard points, standImages cell 6, for
    // 60 to 240 frames; the points drop to 0 on the last frame. True.
    bool guardFacingThePlayer();
    // The death of Enemy01 (and Enemy04, 05, 06, 11): standImages cell 4 on entry, then deathAction.
    bool deathInHurtPose();

    // A key of EnemyAttack.properties read at its plain name, or with "_Hard" at difficulty 3.
    int attackKey(const std::string& key);
    int attackKeyHardAware(const std::string& key);
    // Builds the hit of an attack from the keys "<prefix>_AttackID" ... "<prefix>_Relative_Y"
    // (prefix such as "e01_attack01"), with the damage scaled by the difficulty, at the enemy's
    // position and facing, and appends it to the own attack list. Returns it (owned by the list).
    Attack* addStrike(const std::string& prefix, int hitGroup);
    // The same into an attack of a class of its own (the list owns it from then on).
    Attack* addStrikeAs(Attack* attack, const std::string& prefix, int hitGroup);
    // The same with the hit box riding on the enemy at its Relative offset.
    Attack* addRidingStrike(const std::string& prefix, int hitGroup);
    // Fills an attack's blow (with the facing), AttackID, BlowTime, Duration, StunTime, hit group and
    // extents from the same keys; damage and position are left to the caller. For attack classes
    // of their own.
    void fillHitKeys(Attack* attack, const std::string& prefix, int hitGroup);
    // Sound at the enemy's position, heard from the camera's view centre, volume 255.
    void playSound(int id);
    // Loads a 3 x 3 sheet of 300 x 300 cells into one of the arrays.
    static void loadSheet(const char* path, int32_t* cells);
    // The first opponent (never null while the battle runs: the list holds the player).
    MovingObject* target();
};
