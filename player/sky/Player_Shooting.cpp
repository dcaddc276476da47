// The sky player's construction, frame, flight, drawing, reactions to hits and death.
#include "player/sky/Player_Shooting.h"

#include <algorithm>
#include <cmath>

#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/InputState.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "core/SkillGridSize.h"
#include "effects/Effect.h"
#include "effects/EffectGraphs.h"
#include "effects/EffectsOfSouls.h"
#include "platform/platform.h"
#include "player/PlayerControls.h"
#include "player/skills/SkillData.h"

namespace {

// Returns the bounded key as a float, so the divisions below keep fractions: a key of 15 / 10
// gives 1.5, not 1.
float skyKey(const char* key) { return static_cast<float>(playerKeys.bounded(key)); }

}  // namespace

void Player_Shooting::loadSheet(int32_t* cells) {
    // Cells are preset to -1 before the cached grid load writes its handles.
    for (int i = 0; i < PlayerCellsPerSheet; ++i) cells[i] = -1;
    loadImageGridCached(PlayerCellsPerSheet, 3, 3, 300, 300, cells, "./Graphics/C_Talvrin_Attack17.png");
}

Player_Shooting::Player_Shooting() {
    loadSheet(skyPictures);
    accelLeft = skyKey("Player_Shooting_Acceleration_X") / 10;
    accelUp = skyKey("Player_Shooting_Acceleration_Y") / 10;
    accelRight = skyKey("Player_Shooting_Acceleration_X2") / 10;
    accelDown = skyKey("Player_Shooting_Acceleration_Y2") / 10;
    // Unlike the accelerations, the speed limit is the key's value undivided.
    maxSpeed = skyKey("Player_Shooting_Max_Sp");
    extentLeft = playerKeys.bounded("Player_Shooting_Size_X");
    extentUp = playerKeys.bounded("Player_Shooting_Size_Y");
    extentRight = playerKeys.bounded("Player_Shooting_Size_X2");
    extentDown = playerKeys.bounded("Player_Shooting_Size_Y2");
    camera.zoomTo(100, 0);
}

// Example: a key of 5 with a grid of 3 sets gives 3.
int32_t Player_Shooting::skySetCount() {
    return std::min(skillCommanderKeys.inRange("MaxSkillSet_Sky", 0, kMaxSkillGridCells), skillGridSize().sets);
}

// The death check runs last, so it overrides any movement or attack chosen earlier in this frame.
// Always returns false, so updateObjects never erases the sky player.
bool Player_Shooting::update() {
    updateCommon();
    updateBlows();
    if (dodgeHideTimer > 0) dodgeHideTimer -= 1;
    // Set every frame, so updateObjects, which applies gravity only at 0 or below, never pulls the
    // ship down.
    noGravityTimer = 999;
    if (motionTimer <= 0) {
        movementAction = &Player::idleAction;
        attackAction = &Player::noAction;
    }
    steer();
    // Shift wins when both Shift and Ctrl are held.
    if (keyHeld(KeyLShift)) {
        shiftCure();
    } else if (keyHeld(KeyLCtrl)) {
        lifeCtrl();
    }
    changeSkillSet(skySetCount());
    takeSkyMouseInput();
    if (life <= 0) {
        movementAction = &Player::deathAction;
        attackAction = &Player::noAction;
    }
    (this->*movementAction)();
    (this->*attackAction)();
    return false;
}

void Player_Shooting::steer() {
    const bool left = keyHeld(KeyA), right = keyHeld(KeyD), down = keyHeld(KeyS);
    if (left) accelerate(0);
    if (right) accelerate(2);
    if (down) accelerate(3);
    // Up is applied last. Friction applies only when no direction key is held, so A and D together
    // both accelerate.
    if (keyHeld(KeyW)) {
        accelerate(1);
    } else if (!left && !right && !down) {
        accelerate(-1);
    }
}

void Player_Shooting::takeSkyMouseInput() {
    // With the mouse off, buttons are 0, which clears the latch.
    const int buttons = (input && input->mouseEnabled) ? mouseButtons() : 0;
    if (buttons & MouseLeft) {
        if (turnsToMouse() && motionTimer <= 0) faceMouse();
        if (attackLatch == 0 && motionTimer <= 0) {
            // A null grid attack keeps the current attack action, but the latch is still set, so a
            // new attack needs the left button released first.
            if (const PlayerMethod method = takeGridAttack()) attackAction = method;
            attackLatch = 1;
        }
    } else if (!(buttons & MouseRight)) {
        // Holding the right button keeps the latch, so releasing left while right is down does not
        // re-arm an attack.
        attackLatch = 0;  // the right button cancels nothing in the sky
    }
}

void Player_Shooting::accelerate(int32_t direction) {
    float vx = velocity.x1;
    float vy = velocity.y1;
    switch (direction) {
        // Friction scales both axes by the key in percent; components under StopXY / 100 snap to
        // 0. Example: a key of 90 turns vx 2.0 into 1.8, and a StopXY of 5 zeroes anything below
        // 0.05. This path returns before the speed cut.
        case -1: {
            const float keep = skyKey("Player_Shooting_Air_Friction");
            const float stop = skyKey("Player_Shooting_StopXY") / 100;
            vx = vx * keep / 100;
            vy = vy * keep / 100;
            if (std::fabs(vx) < stop) vx = 0;
            if (std::fabs(vy) < stop) vy = 0;
            setVelocity(FloatRect{vx, vy, vx, vy});
            return;
        }
        case 0: vx -= accelLeft; break;
        case 1: vy -= accelUp; break;
        case 2: vx += accelRight; break;
        case 3: vy += accelDown; break;
        default: return;
    }
    // The direction is kept and the magnitude is cut to maxSpeed: (3, 4) with maxSpeed 2.5 becomes
    // (1.5, 2).
    if (std::hypot(vx, vy) > maxSpeed) {
        const float t = std::atan2(vy, vx);
        vx = std::cos(t) * maxSpeed;
        vy = std::sin(t) * maxSpeed;
    }
    setVelocity(FloatRect{vx, vy, vx, vy});
}

bool Player_Shooting::guardHolds() { return true; }

bool Player_Shooting::idleAction() {
    if (frameCount % 8 == 0) stepPingPong(standRising, standIndex, 4);
    // The clamp keeps the picture within the idle cells 0..4.
    image = skyPictures[std::clamp(standIndex, 0, 4)];
    return false;
}

bool Player_Shooting::onDamaged() {
    drawAngle = 0;
    // With the debug key set, a lethal hit leaves life at 1.
    if (battleKeys.plain("debug_Talvrin_Undead") != 0 && life <= 0) life = 1;
    if (life <= 0) {
        // The actions are left as they are; update switches to deathAction because life is 0 or
        // below. Resetting the phase makes deathAction run its opening step.
        actionPhase = actionFrame = 0;
        camera.shake(30, 60);
    } else {
        camera.shake(10, 20);
        movementAction = &Player::damagedAction;
        attackAction = &Player::noAction;
    }
    return true;
}

bool Player_Shooting::damagedAction() {
    endOwnAttacks();
    // Moving left or standing still sets facing to 1.
    facing = velocity.x1 <= 0 ? 1 : 0;
    if (!blows.empty()) image = skyPictures[6];
    return false;
}

bool Player_Shooting::deathAction() {
    // The timers are reset to 999 on every frame of death.
    invincibleTimer = superArmorTimer = motionTimer = 999;
    // Runs once: a sound, a ghost effect and hiding the ship.
    if (actionPhase == 0) {
        playSoundHere(1064);
        effects.push_back(new Effect_Ghost(position));
        actionPhase = 1;
        noDraw = 1;
    }
    if (actionPhase == 1 && life > 0) {  // a continue has revived the ship
        // Zeroing the motion timer lets the next update fall back to the idle and no-attack
        // actions.
        motionTimer = invincibleTimer = superArmorTimer = 0;
        deleteOwnEffects();
    }
    setVelocity(FloatRect{});
    facing = 1;
    image = pictures[SheetQuick][8];
    return false;
}

void Player_Shooting::draw() {
    if (battleKeys.plain("Camera_DrawCharacter") == 1 && !noDraw && dodgeHideTimer == 0) {
        const FloatRect around = getRectAround(FloatRect{300, 300, 300, 300});
        drawMyGraph2(image, Facing(facing != 0), position, Radians(drawAngle), 1.0f);
        // The blend state is restored after the guard overlay so later draws are not blended.
        if (guardPoints > 0) {
            SetBlendState(1, 200);
            drawMyGraph(around, effectGraphs.graphStardust[8], kAsDrawn);
            SetBlendState(0, 0);
        }
    }
    drawAfterCharacter();
}

void Player_Shooting::setSkillSelection(SkillData* data) {
    Player::setSkillSelection(data);
    // The sky player only reaches the first sets, so the set cursor goes back to 0 on every
    // selection.
    if (data) data->setIndex = 0;
}

void Player_Shooting::setAction(PlayerMethod method) {
    movementAction = method;
    // update resets the actions to idle only once the motion timer reaches 0 or below.
    motionTimer = 5;
}
