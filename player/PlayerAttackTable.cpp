// The skill id -> action table. An attack method whose file has not landed yet points at attack01
// until its file adds it here. A method's property keys follow its name, not the skill id.
#include "player/Player.h"

PlayerMethod Player::getAttackMethod(int32_t skillId) {
    switch (skillId) {
        case -1: return &Player::noAction;
        case 2: return &Player::attack02;
        case 3: return &Player::attack03;
        case 4: return &Player::attack04;
        case 5: return &Player::attack05;
        case 6: return &Player::attack06;
        case 20: return &Player::attack20;
        case 21: return &Player::attack21;
        case 22: return &Player::attack22;
        case 23: return &Player::attack23;
        case 31: return &Player::shortWarp;
        case 32: return &Player::normalWarp;
        case 33: return &Player::exWarp;
        case 36: return &Player::attack36;
        case 37: return &Player::attack37;
        case 38: return &Player::attack38;
        case 201: return &Player::eventMethod201;
        case 202: return &Player::eventMethod202;
        case 203: return &Player::eventMethod203;
        case 204: return &Player::eventMethod204;
        default: return &Player::attack01;  // 0, 1, 39..200, ids not built yet, and any id out of range
    }
}
