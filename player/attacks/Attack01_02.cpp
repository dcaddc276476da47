// attack01 (skill ids 0, 1, 39 to 200 and every id without a method of its own) and attack02
// (skill 2): a step, a wind-up and a punch. attack02 is attack01 with its own keys, hit group 20
// and cells 3 to 5 of the same sheet. Every use of attack01 counts towards skill 1.
#include "combat/Attack.h"
#include "effects/EffectsOfMoves.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

namespace {

using namespace attackframe;

void punch(Player& p, const std::string& prefix, int skillNumber, int firstCell) {
    switch (p.actionPhase) {
        case 0: start(p, prefix); break;
        case 1:
            if (countThenTest(p, key(prefix, "_1"))) {
                if (p.onGround) {
                    runForward(p, 5.0f);
                } else {
                    p.noGravityTimer = key(prefix, "_Hover");
                    p.setVelocity(FloatRect{});
                }
                p.actionImage = 0;
            }
            break;
        case 2:
            if (countThenTest(p, key(prefix, "_2"))) p.actionImage = 1;
            break;
        case 3:
            if (p.actionFrame == 0) {
                p.effects.push_back(new Effect_Punch(p.position, p.facing != 0));
                p.playSoundHere(1002);
                auto* a = new Attack();
                fillHitParams(p, *a, StrikeKeys{prefix, skillNumber * 10, "_BlowDelay"});
                placeAtPlayer(p, *a, prefix);
                launch(p, a, skillNumber);
            }
            if (countThenTest(p, key(prefix, "_3"))) p.actionImage = 2;
            break;
        default: break;
    }
    // Before the wind-up the previous action's picture stays.
    if (p.actionPhase >= 2) showCell(p, SheetAttack01, firstCell + p.actionImage);
}

}  // namespace

bool Player::attack01() {
    punch(*this, "attack01", 1, 0);
    return false;
}

bool Player::attack02() {
    punch(*this, "attack02", 2, 3);
    return false;
}
