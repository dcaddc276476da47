// The hero of the battle: controls, movement, reactions to hits and death, and the table that maps a
// skill id to the action the hero runs. Every action is a PlayerMethod, run once a frame as
// `currentAction`. The actions live in several files:
//   player/Player.cpp            construction, update, draw, reactions, revival, damage scaling
//   player/PlayerMoves.cpp       quick dash, crouch, jump pose, idle and walk
//   player/PlayerSkillGrid.cpp   the mouse: grid attacks, cancel; Space and the wheel: skill sets
//   player/PlayerWarps.cpp       the three warps
//   player/PlayerConversion.cpp  soul into life and life into soul
//   player/PlayerEvents.cpp      the scripted event methods 201 to 204
//   player/PlayerAttackTable.cpp the skill id -> PlayerMethod table
//   player/attacks/*.cpp         the attack methods (one file per method or small group)
//   player/skills/               skill descriptions, release rules and the saved skill data
//   player/sky/                  the sky-mode player (Player_Shooting)
#pragma once

#include <cstdint>
#include <list>

#include "combat/MovingObject.h"
#include "core/FloatRect.h"
#include "core/IntRect.h"
#include "player/attacks/HeldAttack.h"

class InputState;
class Score;
class SkillData;
class Player;
struct PingPongCounter;
struct SkillUseRecord;

// An action of the hero (or a draw hook): a member function without arguments returning bool.
using PlayerMethod = bool (Player::*)();

// The 22 character sheets of `Player::pictures`, in load order (there is no Attack07 sheet).
enum PlayerSheet : int32_t {
    SheetStand = 0,
    SheetWalk,
    SheetCrouch,
    SheetQuick,
    SheetAttack01,
    SheetAttack02,
    SheetAttack03,
    SheetAttack04,
    SheetAttack05,
    SheetAttack06,
    SheetAttack08,
    SheetAttack09,
    SheetAttack10,
    SheetAttack11,
    SheetAttack12,
    SheetAttack13,
    SheetAttack14_1,
    SheetAttack14_2,  // cells of 500 x 500
    SheetAttack15,
    SheetAttack16,
    SheetToTheSky,
    SheetToTheSky2,
    PlayerSheetCount
};

inline constexpr int32_t PlayerCellsPerSheet = 9;

class Player : public MovingObject {
public:
    int32_t pictures[PlayerSheetCount][PlayerCellsPerSheet];  // 3 x 3 cells a sheet, row by row; -1 = none
    int32_t wingPictures[3];               // "C_Talvrin_And_Takeshi_Wing.png", three 600 x 300 cells in a column
    InputState* input = nullptr;           // the scene's input state; not owned
    Score* score = nullptr;                // the battle's score; null until the battle attaches it
    int32_t tapWindow = 0;                 // double-tap window, frames
    int32_t pressedDirection = -1;         // key handled this frame: 0 left, 2 right, 3 down, -1 none; dash direction
    int32_t lastDirection = -1;            // direction of the previous press; -1 once the window ran out
    int32_t bombRequest = 0;               // 1 asks the battle for a PlayerBomb
    int32_t dodgeHideTimer = 0;            // frames after a perfect dodge in which the character is not drawn
    uint8_t attackLatch = 0;               // 1 once the left button fired; cleared by a frame without buttons
    uint8_t quietLanding = 0;              // 1 = the next landing makes no sound and no dust
    SkillData* skillSelection = nullptr;   // the battle's skill data; not owned
    PlayerMethod currentAction = nullptr;  // run once at the end of every update
    PlayerMethod drawHook = nullptr;       // run at the end of every draw
    std::list<SkillUseRecord>* skillUses = nullptr;  // the battle's list; not owned
    uint8_t standRising = 1;                         // standing ping-pong direction
    int32_t standIndex = 0;                          // Stand[0..3]
    int32_t walkIndex = 0;                           // Walk[0..7]
    FloatRect dashVelocity;                          // (vx, vy, vx, vy) of the running quick dash
    PingPongCounter* crouchCounter = nullptr;        // owned; limit 2
    uint8_t fallRising = 1;                          // falling-pose ping-pong direction
    int32_t fallIndex = 0;                           // Stand[6 + fallIndex], 0..2
    int32_t jumpState = 0;  // 0 ground; 1 first jump, W held; 2 air, second jump left; 3 second jump used
    FloatRect warpTarget;   // destination of normalWarp and exWarp
    FloatRect shortWarpVelocity;
    // Scratch state of the attack methods: one small struct per attack family, used only by it.
    struct DiveScratch {
        uint8_t fromAir = 0;  // the dive started in the air
    } dive;                   // attack05
    struct AimScratch {
        int32_t aimPoints[4] = {0, 0, 0, 0};  // attack08: drag start (world), then its screen start / world end
    } aim;                                    // attack08, attack16 (the target point as x, y, x, y)
    struct GunScratch {
        double aimAngle = 0;               // radians from the player to the cursor's world point
        int32_t muzzleFlashFrames = 0;     // frames the flash picture still shows
        uint8_t muzzleFlashAlternate = 0;  // flipped by every shot
    } gun;                                 // attack13, attack19
    HeldAttack heldAttack;                 // the attack a method keeps changing after its strike (attack10, attack27)
    struct LaserScratch {
        double aimAngle = 0;         // radians, from the hero toward the cursor
        uint8_t soulSufficient = 0;  // the soul covered one shot when the laser started
    } laser;                         // attack25
    struct LineScratch {
        IntRect start;  // world pixels (x1, y1): the cursor when the line began
        IntRect end;    // the cursor at the release, shortened to the longest line
    } line;             // attack30
    // What a long move leaves on the hero that must not outlive it: the stance's dodge flag
    // (attack31) or the move's invincibility and no-draw (attack29, attack33). Set by the move,
    // cleared by it when it ends and by the update as soon as the move is no longer the action.
    struct MoveHoldScratch {
        PlayerMethod move = nullptr;  // the move holding them; null = nothing held
        uint8_t dodge = 0;
        uint8_t hidden = 0;  // invincible and not drawn
    } moveHold;
    int32_t gridCell = 0;  // the grid cell index last fired (stream + MaxSkillStream x set)

    Player();
    ~Player() override;

    // MovingObject operations
    bool onDamaged() override;
    bool onDodge(HitParams hit) override;
    bool resetAction() override;
    int32_t scaleDamage(bool unscaled, int32_t damage) override;
    bool update() override;
    void draw() override;
    int32_t getSkillSetIndex() override;
    int32_t getSkillStreamIndex() override;

    // Overridable actions (stored as PlayerMethods, so a subclass's override runs).
    virtual bool idleAction();
    virtual bool damagedAction();
    virtual bool deathAction();
    virtual void setSkillSelection(SkillData* data);
    // currentAction = method, motionTimer = 5.
    virtual void setAction(PlayerMethod method);

    // The continue: cancels the action, life back to the maximum, soul = the argument.
    void revive(int32_t newSoul);
    // soul -= amount and true when the soul covers it; otherwise false and nothing changes.
    bool spendSoul(int32_t amount);
    // facing = 1 when the player's screen x is at or left of the mouse cursor, else 0.
    void faceMouse();
    // The mouse of this frame, from the scene's input state (no buttons and (0, 0) without one).
    int32_t mouseButtons() const;
    IntRect mouseOnScreen() const;
    // The world point under the cursor (x1 = x2, y1 = y2).
    FloatRect mouseInWorld() const;
    // The action of a skill id (-1..204); any other id gives attack01.
    static PlayerMethod getAttackMethod(int32_t skillId);
    // The picture handle of cell `cell` counted from the start of sheet `sheet`; a cell past the
    // sheet's end runs on into the following sheets. -1 outside the 22 sheets.
    int32_t pictureCell(int32_t sheet, int32_t cell) const;
    // Puts the standing extents back ("Player_Size_*").
    void setStandingExtents();
    // Ends every own attack (its duration becomes 0) / deletes every own effect.
    void endOwnAttacks();
    void deleteOwnEffects();
    // Sound id at the player's position, heard from the camera centre.
    void playSoundHere(int32_t id);
    // Clears what the long move in moveHold set (dodge flag, or invincibility and no-draw).
    void releaseMoveHold();

    // Default draw hook and the action of skill id -1: does nothing, true.
    bool noAction();
    // The right button: stops the running action and rewinds the stream cursor.
    bool cancelAction();
    bool quickDash();
    bool crouch();
    bool jumpPose();
    bool walkCycle();

    // Warps (skills 31, 32, 33).
    bool shortWarp();
    bool normalWarp();
    bool exWarp();
    // LShift: soul into life; LCtrl: life into soul.
    bool shiftCure();
    bool lifeCtrl();

    // Scripted event methods (ids 201 to 204).
    bool eventMethod201();
    bool eventMethod202();
    bool eventMethod203();
    bool eventMethod204();

    // Attack methods, named after their number.
    bool attack01();
    bool attack02();
    bool attack03();
    bool attack04();
    bool attack05();
    bool attack06();
    bool attack07();
    bool attack08();
    bool attack09();
    bool attack10();
    bool attack11();
    bool attack12();
    bool attack13();
    bool attack14();
    bool attack15();
    bool attack16();
    bool attack17();
    bool attack18();
    bool attack19();
    // Draw hooks of the aimed attacks: false while they draw, true once their method left aiming.
    bool attack08DrawHook();
    bool attack13DrawHook();
    bool attack19DrawHook();
    bool attack20();
    bool attack21();
    bool attack22();
    bool attack23();
    bool attack24();
    bool attack25();
    bool attack26();
    bool attack27();
    bool attack29();
    bool attack30();
    bool attack31();
    bool attack32();
    bool attack33();
    // Draw hooks: attack25's aiming arm, attack30's aiming line.
    bool drawAttack25();
    bool drawAttack30();
    bool attack36();
    bool attack37();
    bool attack38();

protected:
    // One step of a picture index that runs 0 .. top and back: up while rising, turning at either end.
    static void stepPingPong(uint8_t& rising, int32_t& index, int32_t top);
    // True while the key (a scan code) is held and keys are enabled.
    bool keyHeld(int32_t scanCode) const;
    // Walking, crouching, jumping and the double tap; only while no action holds the motion timer.
    void takeMovementInput();
    // Left button: attack with the current grid cell; right button: cancel (or die at 0 life).
    void takeMouseInput();
    void setSkillStreamCursor(int32_t stream);
    // The left button's attack: the action of the current grid cell, after which the stream cursor
    // moves on to the next non-empty cell of the set (wrapping). Null without skill data.
    PlayerMethod takeGridAttack();
    // Space and the wheel: moves the set cursor, clamped to 0 .. MaxSkillSet - 1.
    void changeSkillSet();
    // The same within the first `setCount` sets (the cursor stays at 0 when there are none).
    void changeSkillSet(int32_t setCount);
    // What every draw adds after the character: the debug hit rectangle, the own effects, the hook.
    void drawAfterCharacter();
};
