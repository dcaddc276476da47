// LShift turns soul into life, LCtrl life into soul, at the rates of the player's keys.
#include <algorithm>

#include "effects/EffectsOfSouls.h"
#include "core/Properties.h"
#include "player/Player.h"

bool Player::shiftCure() {
    if (soul > 0 && life > 0 && life < maxLife) {
        // A conversion the soul cannot pay for is not made: the soul never goes below 0.
        const int cost = playerKeys.bounded("Player_LifeSoul_Convert_Rate");
        if (frameCount % playerKeys.atLeast1("Player_ShiftCure_Rapid") == 0 && soul >= cost) {
            soul -= cost;
            life += 1;
        }
        if (frameCount % 20 == 0) {
            effects.push_back(new Effect_ShiftCure(position));
            playSoundHere(1055);
        }
    }
    return false;
}

bool Player::lifeCtrl() {
    if (life > 1) {
        if (frameCount % playerKeys.atLeast1("Player_LifeCtrl_Rapid") == 0) {
            life -= 1;
            soul = std::min(soul + playerKeys.bounded("Player_LifeSoul_Convert_Rate"), maxSoul);
        }
        if (frameCount % 15 == 0) {
            effects.push_back(new Effect_LifeCtrl(position));
            playSoundHere(1044);
        }
    }
    return false;
}
