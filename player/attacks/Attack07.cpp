// attack07 (skill 7): a strike to both sides, then a second pair. The first pair (A ahead, B
// behind, hit groups 70 and 7, B without an id) is not recorded; the second pair (C ahead, D
// behind with its knock-back towards the hero's back) shares group 8 and one id, and records both.
#include "combat/Attack.h"
#include "player/Player.h"
#include "player/attacks/AimAndDash.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

// One attack of the pair, attached at (side x Relative_X, Relative_Y).
Attack* sideStrike(Player& p, const std::string& prefix, int hitGroup, float side) {
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{prefix, hitGroup});
    attachAt(p, *a, side * static_cast<float>(key(prefix, "_Relative_X")),
             static_cast<float>(key(prefix, "_Relative_Y")));
    return a;
}

}  // namespace

bool Player::attack07() {
    const std::string prefix = "attack07";
    switch (actionPhase) {
        case 0:
            start(*this, prefix);
            noGravityTimer = key(prefix, "_Hover");
            setVelocity(FloatRect{});
            break;
        case 1:
            if (actionFrame == key(prefix, "_1")) {
                actionImage = 1;
            } else if (actionFrame == key(prefix, "_2")) {
                playSoundHere(1012);
                launch(*this, sideStrike(*this, prefix, 70, 1.0f), 0);
                Attack* behind = sideStrike(*this, prefix, 7, -1.0f);
                behind->hitParams.attackId = 0;
                launch(*this, behind, 0);
                actionImage = 2;
            } else if (actionFrame > key(prefix, "_3")) {
                actionPhase = 2;
            }
            actionFrame += 1;
            break;
        case 2: {
            actionFrame = 0;
            actionImage = 1;
            const std::string second = "attack07_2";
            launch(*this, sideStrike(*this, second, 8, 1.0f), 7);
            Attack* back = sideStrike(*this, second, 8, -1.0f);
            const auto bx = static_cast<float>(-key(second, "_BlowX"));
            const auto by = static_cast<float>(key(second, "_BlowY"));
            back->setBlow(FloatRect{bx, by, bx, by}, facing);
            launch(*this, back, 7);
            actionPhase = 3;
            break;
        }
        default:
            if (actionFrame == 2) actionImage = 3;
            actionFrame += 1;
            break;
    }
    if (actionImage >= 0) showCell(*this, SheetAttack03, 4 + actionImage);
    return false;
}
