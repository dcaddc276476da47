// The tutorial's hero: a hit is never critical and the life never falls below 1, so it cannot die.
#pragma once

#include "player/Player.h"

class Player_Tutorial : public Player {
public:
    Player_Tutorial() = default;
    HitResult receiveHit(HitParams hit) override;
};
