// The hero's movement: walking, the double jump, crouching, the quick dash and dive on a double tap,
// and the standing, walking and falling animations.
#include <algorithm>

#include "effects/EffectsOfMoves.h"
#include "core/Camera.h"
#include "core/InputState.h"
#include "core/PingPongCounter.h"
#include "core/Properties.h"
#include "player/Player.h"
#include "player/PlayerControls.h"

namespace {

// These values match the accelerate arguments used below; 1 is the jump.
constexpr int32_t DirectionLeft = 0;
constexpr int32_t DirectionRight = 2;
constexpr int32_t DirectionDown = 3;
// A tap is doubled when the same direction is pressed again while this window is still counting
// down.
constexpr int32_t TapWindowFrames = 6;

// Both corners get the same value, so a velocity is a point written as a rectangle.
void setVelocityXY(Player& p, float vx, float vy) { p.setVelocity(FloatRect{vx, vy, vx, vy}); }

}  // namespace

// Bounces index between 0 and top, one step per call. With top 3 from 0 while rising it gives 1,
// 2, 3, then 2, 1, 0, then rises again.
void Player::stepPingPong(uint8_t& rising, int32_t& index, int32_t top) {
    if (rising) {
        index += 1;
        if (index >= top) rising = 0;
    } else {
        index -= 1;
        if (index <= 0) rising = 1;
    }
}

bool Player::keyHeld(int32_t scanCode) const {
    // Out-of-range codes, a missing input, or disabled keys all count as not held.
    return input != nullptr && input->keysEnabled != 0 && scanCode >= 0 && scanCode < 256 && input->keys[scanCode] != 0;
}

void Player::takeMovementInput() {
    // Idle is the default; each later branch overrides it, so right beats left when both are held,
    // crouch beats walking on the ground, and jump beats both.
    currentAction = &Player::idleAction;
    const bool left = keyHeld(KeyA);
    const bool right = keyHeld(KeyD);
    const bool down = keyHeld(KeyS);
    const bool up = keyHeld(KeyW);
    if (left) {
        facing = 0;
        pressedDirection = DirectionLeft;
        accelerate(0);
        currentAction = &Player::walkCycle;
    }
    if (right) {
        facing = 1;
        pressedDirection = DirectionRight;
        accelerate(2);
        currentAction = &Player::walkCycle;
    }
    if (down) {
        pressedDirection = DirectionDown;
        accelerate(3);
        if (onGround) currentAction = &Player::crouch;
    }

    if (up) {
        currentAction = &Player::jumpPose;
        // Player_Flying_Count caps how many frames of upward push one jump gets while W is held.
        if (jumpCount < playerKeys.bounded("Player_Flying_Count")) {
            accelerate(1);
            jumpCount += 1;
        }
        if (jumpState == 0) {
            playSoundHere(1001);
            jumpState = 1;
        } else if (jumpState == 2) {
            playSoundHere(1001);
            jumpCount = 0;
            setVelocityXY(*this, velocity.x1, 0);
            jumpState = 3;
        }
    } else {
        if (jumpState == 1) jumpState = 2;
        // W alone never touches pressedDirection, so holding only W keeps the last direction and
        // its tap window.
        if (!left && !right && !down) pressedDirection = -1;
    }
    if (up || left || right || down) noGravityTimer = 0;

    if (jumpCount > 0 || !onGround) {
        if (jumpCount == 1) effects.push_back(new Effect_Jump(facing != 0, position));
        currentAction = &Player::jumpPose;
        // Walking off a ledge counts as having jumped once, so one air jump is left.
        if (jumpState == 0) jumpState = 2;
    }

    if (pressedDirection == -1) {
        // After release the window counts 5, 4 ... 0. Below 0 it forgets the last direction, so a
        // repeat press must come within five frames.
        tapWindow -= 1;
        if (tapWindow < 0) {
            tapWindow = 0;
            lastDirection = -1;
        }
    } else {
        // A window of exactly 6 means the key was held on the previous frame, so only a real
        // release and re-press of the same direction starts the dash.
        if (tapWindow > 0 && tapWindow != TapWindowFrames && pressedDirection == lastDirection) {
            currentAction = &Player::quickDash;
        }
        lastDirection = pressedDirection;
        tapWindow = TapWindowFrames;
    }
}

bool Player::quickDash() {
    const bool dive = pressedDirection == DirectionDown;
    // A dive needs air; on the ground it ends at once.
    if (dive && onGround && actionPhase == 0) {  // a dive needs air under the hero
        invincibleTimer = 0;
        motionTimer = 0;
        return false;
    }
    // Releasing every direction cuts the dash short, stops the hero and flips facing; a dive
    // ignores this.
    if (!keyHeld(KeyA) && !keyHeld(KeyS) && !keyHeld(KeyD) && !keyHeld(KeyW) && !dive) {
        invincibleTimer = 0;
        motionTimer = 0;
        setVelocity(FloatRect{});
        facing = facing ? 0 : 1;
        return false;
    }
    if (actionPhase == 0) {
        if (onGround) effects.push_back(new Effect_Quick(position, facing != 0));
        motionTimer = 20;
        actionFrame = 0;
        dashVelocity = FloatRect{};
        if (pressedDirection == DirectionLeft) {
            playSoundHere(1119);
            // A dash moves 35 per frame sideways.
            dashVelocity.x1 = dashVelocity.x2 = -35;
        } else if (pressedDirection == DirectionRight) {
            playSoundHere(1119);
            dashVelocity.x1 = dashVelocity.x2 = 35;
        } else if (dive) {
            camera.zoomTo(150, 0);
            // A vertical speed of 1000 marks the move as a dive, which phase 1 tests to choose its
            // branch.
            dashVelocity.y1 = dashVelocity.y2 = 1000;
        }
        invincibleTimer = playerKeys.bounded("Player_Quick_Invincible_Count");
        actionPhase = 1;
    } else if (actionPhase == 1) {
        if (dashVelocity.y1 >= 1000) {
            setVelocity(dashVelocity);
            camera.followMode = 3;
            image = pictures[SheetAttack06][6];
            // A dive lasts until landing, however long the fall.
            if (onGround) actionPhase = 2;
        } else {
            setVelocity(dashVelocity);
            // Dash pictures step every two frames and stop at cell 4: actionFrame 7 gives cell 3.
            // On the 10th frame the hero stops.
            image = pictures[SheetQuick][std::min(actionFrame / 2, 4)];
            actionFrame += 1;
            if (actionFrame == 10) {
                setVelocity(FloatRect{});
                actionPhase = 2;
            }
        }
    } else if (actionPhase == 2) {
        camera.followMode = 0;
        camera.zoomTo(camera.baseMagnification, 30);
        // On the last timer frame a dash turns the hero around; a dive does not.
        if (motionTimer == 1 && !dive) facing = facing ? 0 : 1;
    }
    return false;
}

bool Player::crouch() {
    if (keyHeld(KeyS)) {
        if (actionPhase == 0) {
            actionFrame = 0;
            actionImage = 0;
            motionTimer = 50;
            actionPhase = 1;
        } else if (actionPhase == 1) {
            actionFrame += 1;
            // The hitbox shrinks to the crouch size only after Player_Crouch_1 frames of holding
            // S.
            if (actionFrame > playerKeys.bounded("Player_Crouch_1")) {
                actionImage = 1;
                extentLeft = playerKeys.bounded("Player_Crouch_Size_X");
                extentUp = playerKeys.bounded("Player_Crouch_Size_Y");
                extentRight = playerKeys.bounded("Player_Crouch_Size_X2");
                extentDown = playerKeys.bounded("Player_Crouch_Size_Y2");
                actionPhase = 2;
            }
        } else if (actionPhase == 2) {
            // The timer is refreshed each frame, so the crouch lasts as long as S is held.
            motionTimer = 10;
            if (actionFrame % playerKeys.atLeast1("Player_Croucn_Animation_Rapid") == 0) {
                // The counter's steps are shifted by one, so the crouch loop never shows cell 0.
                actionImage = crouchCounter->step() + 1;
            }
            actionFrame += 1;
        }
    } else {
        // Releasing S restores the standing hitbox and ends the crouch at once.
        setStandingExtents();
        motionTimer = 0;
    }
    image = pictureCell(SheetCrouch, actionImage);
    return false;
}

bool Player::jumpPose() {
    // Below the threshold the hero shows the rising cell 5; above it the pose bounces over cells 6
    // to 8.
    if (velocity.y1 < static_cast<float>(playerKeys.bounded("Player_Jump_Graphic_Threshold"))) {
        image = pictures[SheetStand][5];
        return false;
    }
    if (frameCount % 10 == 0) stepPingPong(fallRising, fallIndex, 2);
    image = pictures[SheetStand][6 + std::clamp(fallIndex, 0, 2)];
    return false;
}

bool Player::idleAction() {
    if (frameCount % 10 == 0) stepPingPong(standRising, standIndex, 3);
    image = pictures[SheetStand][std::clamp(standIndex, 0, 3)];
    return false;
}

bool Player::walkCycle() {
    // A new walk cell every 5 frames gives a 40-frame cycle over cells 0 to 7.
    if (frameCount % 5 == 0) {
        walkIndex += 1;
        if (walkIndex > 7) walkIndex = 0;
    }
    image = pictures[SheetWalk][std::clamp(walkIndex, 0, 7)];
    return false;
}
