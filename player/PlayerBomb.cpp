/*
 * Gives the bomb the bomb hitbox from the attack keys and the player's movement limits from the
 * player keys, then runs only the common physics each frame, with update reporting true once
 * frameCount passes 600.
 */
#include "player/PlayerBomb.h"

#include "core/Properties.h"

PlayerBomb::PlayerBomb() {
    extentLeft = playerAttackKeys.bounded("attack20_Bomb_Size_X");
    extentUp = playerAttackKeys.bounded("attack20_Bomb_Size_Y");
    extentRight = playerAttackKeys.bounded("attack20_Bomb_Size_X2");
    extentDown = playerAttackKeys.bounded("attack20_Bomb_Size_Y2");
    maxSpeed = static_cast<float>(playerKeys.bounded("Player_Max_Sp"));
    // The acceleration keys are stored in tenths: a key of 25 gives 2.5 per push.
    accelLeft = static_cast<float>(playerKeys.bounded("Player_Acceleration_X")) / 10;
    accelUp = static_cast<float>(playerKeys.bounded("Player_Acceleration_Y")) / 10;
    accelRight = static_cast<float>(playerKeys.bounded("Player_Acceleration_X2")) / 10;
    accelDown = static_cast<float>(playerKeys.bounded("Player_Acceleration_Y2")) / 10;
    // The bomb starts as airborne, with no jumps used.
    wasOnGround = onGround = 0;
    jumpCount = 0;
}

bool PlayerBomb::update() {
    updateCommon();
    return frameCount > 600;
}
