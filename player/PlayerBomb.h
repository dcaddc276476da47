// A bomb the battle may spawn on the player's request (`Player::bombRequest`): it takes no input,
// runs no action, falls with the common physics and is removed after 600 frames.
#pragma once

#include "player/Player.h"

class PlayerBomb : public Player {
public:
    PlayerBomb();
    bool update() override;
};
