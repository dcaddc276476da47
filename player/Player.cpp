// The hero's construction, frame, drawing, reactions to hits and death, revival and damage scaling.
#include "player/Player.h"

#include <climits>
#include <cmath>
#include <string>

#include "combat/Attack.h"
#include "effects/Effect.h"
#include "effects/EffectsOfSouls.h"
#include "effects/EffectsOfMoves.h"
#include "effects/EffectsOfSkills.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/InputState.h"
#include "core/PingPongCounter.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "core/SoundTable.h"
#include "platform/platform.h"
#include "player/PlayerControls.h"
#include "screen/Score.h"

namespace {

// Sheet file stems, indexed by PlayerSheet. The constructor builds each path as
// "./Graphics/C_Talvrin_" + stem + ".png", so this order must match the enum.
const char* const sheetNames[PlayerSheetCount] = {
    "Stand",      "Walk",       "Crouch",   "Quick",    "Attack01", "Attack02", "Attack03", "Attack04",
    "Attack05",   "Attack06",   "Attack08", "Attack09", "Attack10", "Attack11", "Attack12", "Attack13",
    "Attack14_1", "Attack14_2", "Attack15", "Attack16", "ToTheSky", "ToTheSky2"};

}  // namespace

Player::Player() {
    typeId = 1;
    // Every cell is set to -1 ("none") before its sheet is loaded into it.
    for (int32_t sheet = 0; sheet < PlayerSheetCount; ++sheet) {
        for (int32_t& cell : pictures[sheet]) cell = -1;
        // Only Attack14_2 has 500 x 500 cells. Every other sheet is cut into 300 x 300 cells, 3 x
        // 3 to a sheet.
        const int cellSize = sheet == SheetAttack14_2 ? 500 : 300;
        loadImageGridCached(PlayerCellsPerSheet, 3, 3, cellSize, cellSize, pictures[sheet],
                            std::string("./Graphics/C_Talvrin_") + sheetNames[sheet] + ".png");
    }
    for (int32_t& cell : wingPictures) cell = -1;
    loadImageGridCached(3, 1, 3, 600, 300, wingPictures, "./Graphics/C_Talvrin_And_Takeshi_Wing.png");

    velocity = FloatRect{};
    setStandingExtents();
    maxSpeed = static_cast<float>(playerKeys.bounded("Player_Max_Sp"));
    // The acceleration keys are read as tenths, so a key of 15 gives 1.5 a frame.
    accelLeft = static_cast<float>(playerKeys.bounded("Player_Acceleration_X")) / 10;
    accelUp = static_cast<float>(playerKeys.bounded("Player_Acceleration_Y")) / 10;
    accelRight = static_cast<float>(playerKeys.bounded("Player_Acceleration_X2")) / 10;
    accelDown = static_cast<float>(playerKeys.bounded("Player_Acceleration_Y2")) / 10;
    wasOnGround = onGround = 0;
    jumpCount = 0;
    life = maxLife = playerKeys.bounded("Player_MaxLife");
    maxSoul = playerKeys.bounded("Player_MaxSoul");
    soul = 0;
    // Owned by the player and deleted in the destructor.
    crouchCounter = new PingPongCounter(true, 2, 0);
    // The hook is noAction, which returns true. drawAfterCharacter therefore only sets it back to
    // noAction until some method installs another hook.
    currentAction = &Player::walkCycle;
    drawHook = &Player::noAction;
    image = pictures[SheetStand][0];
    actionPhase = actionFrame = actionImage = 0;
    jumpState = 0;
}

Player::~Player() { delete crouchCounter; }  // the MovingObject part deletes the effects and attacks

int32_t Player::pictureCell(int32_t sheet, int32_t cell) const {
    // The index is flattened in 64 bits so a large cell cannot overflow. For example, sheet 0,
    // cell 10 gives flat 10, which is pictures[1][1]. A flat value outside 0..197 gives -1.
    const int64_t flat = static_cast<int64_t>(sheet) * PlayerCellsPerSheet + cell;
    if (flat < 0 || flat >= static_cast<int64_t>(PlayerSheetCount) * PlayerCellsPerSheet) return -1;
    return pictures[flat / PlayerCellsPerSheet][flat % PlayerCellsPerSheet];
}

void Player::setStandingExtents() {
    extentLeft = playerKeys.bounded("Player_Size_X");
    extentUp = playerKeys.bounded("Player_Size_Y");
    extentRight = playerKeys.bounded("Player_Size_X2");
    extentDown = playerKeys.bounded("Player_Size_Y2");
}

void Player::endOwnAttacks() {
    // Only each attack's duration changes; the attack objects stay in the list.
    for (Attack* a : attacks) a->hitParams.duration = 0;
}

void Player::deleteOwnEffects() {
    for (Effect* e : effects) delete e;
    // Clearing after deleting leaves no dangling pointers in the list.
    effects.clear();
}

void Player::playSoundHere(int32_t id) {
    // Played at volume 255, with the camera centre given as both corners of the listener
    // rectangle.
    playSE(id, 255, position,
           FloatRect{static_cast<float>(camera.centerX), static_cast<float>(camera.centerY),
                     static_cast<float>(camera.centerX), static_cast<float>(camera.centerY)});
}

void Player::releaseMoveHold() {
    // Only the flags this hold set are cleared. The struct is then reset, so `move` becomes null
    // and a second call changes nothing.
    if (moveHold.dodge) dodgeTimer = 0;
    if (moveHold.hidden) {
        invincibleTimer = 0;
        noDraw = 0;
    }
    moveHold = MoveHoldScratch{};
}

bool Player::update() {
    updateCommon();
    updateBlows();
    if (dodgeHideTimer > 0) dodgeHideTimer -= 1;

    // Landing is found by comparing this frame's onGround with the value saved last frame.
    // quietLanding is cleared on every grounded frame, so it silences one landing only.
    if (onGround) {
        if (!wasOnGround && !quietLanding) {
            playSoundHere(1120);
            effects.push_back(new Effect_Jump(facing != 0, position));
        }
        quietLanding = 0;
        jumpCount = 0;
        jumpState = 0;
    }
    wasOnGround = onGround;

    // While an action holds motionTimer above 0, walking, crouching and jumping input is skipped.
    if (motionTimer <= 0) takeMovementInput();

    // LShift wins when both keys are held.
    if (keyHeld(KeyLShift)) {
        shiftCure();
    } else if (keyHeld(KeyLCtrl)) {
        lifeCtrl();
    }
    changeSkillSet();
    takeMouseInput();
    // Death replaces the action before the hold check, so dying during a long move also releases
    // its dodge flag or invincibility.
    if (life <= 0) currentAction = &Player::deathAction;
    // This runs before the action, so a move that was cut off leaves no flags for this frame.
    if (moveHold.move && currentAction != moveHold.move) releaseMoveHold();  // the move was cut off
    if (currentAction) (this->*currentAction)();
    return false;
}

void Player::draw() {
    // For 30 frames after a perfect dodge, dodgeHideTimer keeps the character from being drawn.
    // The debug hit rectangle and the effects are still drawn.
    if (battleKeys.plain("Camera_DrawCharacter") == 1 && !noDraw && dodgeHideTimer == 0) {
        drawMyGraph2(image, Facing(facing != 0), position, Radians(drawAngle), 1.0f);
    }
    drawAfterCharacter();
}

void Player::drawAfterCharacter() {
    if (battleKeys.plain("Camera_DrawObjectHitRect") == 1) {
        if (motionTimer > 0) {
            drawDebugRectGray(getRect());
        } else {
            drawDebugRectGreen(getRect());
        }
    }
    for (Effect* e : effects) e->draw(position, false);
    // A hook returns true once it is finished, and is then replaced by the do-nothing hook.
    if (drawHook && (this->*drawHook)()) drawHook = &Player::noAction;
}

bool Player::onDamaged() {
    setStandingExtents();
    drawAngle = 0;
    // With the debug key set, a killing hit leaves 1 life and takes the damaged branch instead.
    if (battleKeys.plain("debug_Talvrin_Undead") != 0 && life <= 0) life = 1;
    if (life > 0) {
        camera.shake(10, 20);
        currentAction = &Player::damagedAction;
    } else {
        // The phase is reset so deathAction starts its one-time launch.
        actionPhase = actionFrame = 0;
        camera.shake(30, 60);
        currentAction = &Player::deathAction;
    }
    return true;
}

bool Player::onDodge(HitParams) {
    dodgeHideTimer = 30;
    effects.push_back(new Effect_TalvrinDodge(position, facing != 0, RandomUpTo(9) + 1));
    playSoundHere(1041);
    if (score) {
        // Only when a score is attached. The value ranges from 500 to 559, depending on the frame
        // count.
        score->addHit(500 + frameCount % 60, playerAttackKeys.bounded("attack31_AddScore"), true);
    }
    return true;
}

bool Player::resetAction() {
    actionPhase = actionFrame = actionImage = 0;
    jumpState = 0;
    return true;
}

int32_t Player::scaleDamage(bool unscaled, int32_t damage) {
    if (unscaled || damage == 0 || maxLife <= 0) return damage;  // without a maximum there is no scale
    // r is the missing share of life. Example: radix 20, range 1, life 50 of 100 gives r = 0.5,
    // factor 2^0.5 ≈ 1.414, so damage 100 becomes 141. At full life the factor is 1.
    const float r = 1.0f - static_cast<float>(life) / static_cast<float>(maxLife);
    const double radix = playerKeys.bounded("Player_AttackRate_Radix");
    const double range = playerKeys.bounded("Player_AttackRate_Range");
    const double factor = std::pow(radix / 10, range * r);
    // A negative radix with a non-integer exponent makes pow return NaN, and the damage then
    // passes unscaled.
    if (std::isnan(factor)) return damage;
    // Out of the int range the damage stops at its end; inside it, the product is taken in float.
    const double wide = static_cast<double>(damage) * factor;
    if (wide >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (wide <= static_cast<double>(INT_MIN)) return INT_MIN;
    // The float product can round up to 2^31 even when the double check passed, so it is checked
    // again. The final cast truncates toward zero.
    const float scaled = static_cast<float>(damage) * static_cast<float>(factor);
    if (scaled >= 2147483648.0f) return INT_MAX;
    if (scaled < -2147483648.0f) return INT_MIN;
    return static_cast<int32_t>(scaled);
}

bool Player::damagedAction() {
    camera.reset(battleKeys.bounded("Camera_ResetFrame"));
    endOwnAttacks();
    // The hero turns to face 1 when moving left or standing still, and 0 when moving right.
    facing = velocity.x1 <= 0 ? 1 : 0;
    if (!blows.empty()) image = pictures[SheetQuick][blownUpward ? 7 : 6];
    return false;
}

bool Player::deathAction() {
    // Set on every frame, so neither hits nor movement input interrupt the death.
    invincibleTimer = superArmorTimer = motionTimer = 999;
    if (actionPhase == 0) {
        // Phase 0 runs once: launch upward, sound and ghost. Phase 1 waits until life is above 0
        // again.
        setVelocity(FloatRect{0, -20, 0, -20});
        playSoundHere(1064);
        effects.push_back(new Effect_Ghost(position));
        actionPhase = 1;
    } else if (actionPhase == 1 && life > 0) {
        // The latch keeps a still-held left button from firing as soon as the hero is back.
        attackLatch = 1;
        motionTimer = invincibleTimer = superArmorTimer = 0;
        deleteOwnEffects();
        endOwnAttacks();
    }
    facing = 1;
    image = pictures[SheetQuick][8];
    return false;
}

void Player::setSkillSelection(SkillData* data) { skillSelection = data; }

void Player::setAction(PlayerMethod method) {
    currentAction = method;
    motionTimer = 5;
}

void Player::revive(int32_t newSoul) {
    // The death action holds motionTimer at 999, so cancelAction does not return early here and
    // switches to idleAction. Life is reset from the key, not from maxLife.
    cancelAction();
    deleteOwnEffects();
    superArmorTimer = invincibleTimer = 0;
    life = playerKeys.bounded("Player_MaxLife");
    soul = newSoul;
    noDraw = 0;
}

bool Player::spendSoul(int32_t amount) {
    // The subtraction is done in 64 bits, so a large amount cannot overflow the check.
    if (static_cast<int64_t>(soul) - amount < 0) return false;
    soul -= amount;
    return true;
}

void Player::faceMouse() { facing = camera.toScreenX(position.x1) <= static_cast<float>(mouseOnScreen().x1) ? 1 : 0; }

int32_t Player::mouseButtons() const { return input ? input->mouseButtons : 0; }

IntRect Player::mouseOnScreen() const {
    // Without an input state, the mouse is at (0, 0).
    if (!input) return IntRect{};
    return IntRect{input->mouseX, input->mouseY, input->mouseX, input->mouseY};
}

FloatRect Player::mouseInWorld() const {
    const IntRect w = camera.screenToWorld(mouseOnScreen());
    return FloatRect{static_cast<float>(w.x1), static_cast<float>(w.y1), static_cast<float>(w.x1),
                     static_cast<float>(w.y1)};
}

bool Player::noAction() { return true; }

bool Player::cancelAction() {
    // When nothing runs and the stream cursor is already 0, nothing is changed. Either way the
    // result is false.
    if (motionTimer <= 0 && getSkillStreamIndex() == 0) return false;
    setSkillStreamCursor(0);
    actionPhase = actionFrame = motionTimer = 0;
    camera.reset(battleKeys.bounded("Camera_ResetFrame"));
    noGravityTimer = 0;
    drawAngle = 0;
    setVelocity(FloatRect{});
    noDraw = 0;
    deleteOwnEffects();
    endOwnAttacks();
    // After any cancel the hero is idle, with zero velocity, no effects and every own attack
    // ended.
    currentAction = &Player::idleAction;
    return false;
}
