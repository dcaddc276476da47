// The skill id -> action table. A method's property keys follow its name, not the skill id.
#include "player/Player.h"

// From 28 on, the ids do not match the method numbers. 28 runs attack33, 31 to 33 are the warps,
// 34 runs attack31 and 35 runs attack32, while 36 to 38 match again. No id maps to attack28,
// attack34 or attack35. Id 1 and every unlisted id fall to attack01 through the default, so a
// lookup never returns null.
PlayerMethod Player::getAttackMethod(int32_t skillId) {
    switch (skillId) {
        // Id -1 gives the do-nothing action, which returns true at once.
        case -1: return &Player::noAction;
        case 2: return &Player::attack02;
        case 3: return &Player::attack03;
        case 4: return &Player::attack04;
        case 5: return &Player::attack05;
        case 6: return &Player::attack06;
        case 7: return &Player::attack07;
        case 8: return &Player::attack08;
        case 9: return &Player::attack09;
        case 10: return &Player::attack10;
        case 11: return &Player::attack11;
        case 12: return &Player::attack12;
        case 13: return &Player::attack13;
        case 14: return &Player::attack14;
        case 15: return &Player::attack15;
        case 16: return &Player::attack16;
        case 17: return &Player::attack17;
        case 18: return &Player::attack18;
        case 19: return &Player::attack19;
        case 20: return &Player::attack20;
        case 21: return &Player::attack21;
        case 22: return &Player::attack22;
        case 23: return &Player::attack23;
        case 24: return &Player::attack24;
        case 25: return &Player::attack25;
        case 26: return &Player::attack26;
        case 27: return &Player::attack27;
        case 28: return &Player::attack33;
        case 29: return &Player::attack29;
        case 30: return &Player::attack30;
        case 31: return &Player::shortWarp;
        case 32: return &Player::normalWarp;
        case 33: return &Player::exWarp;
        case 34: return &Player::attack31;
        case 35: return &Player::attack32;
        case 36: return &Player::attack36;
        case 37: return &Player::attack37;
        case 38: return &Player::attack38;
        // The event ids 201 to 204 are the only entries above 38. Every id between 39 and 200 gets
        // attack01.
        case 201: return &Player::eventMethod201;
        case 202: return &Player::eventMethod202;
        case 203: return &Player::eventMethod203;
        case 204: return &Player::eventMethod204;
        default: return &Player::attack01;  // 0, 1, ids that name no attack (39..200) and any id out of range
    }
}
