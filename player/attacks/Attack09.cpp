// attack09 (skill 9): a step back, a wind-up over two cells, then a dash with a strike attached to
// the body, braked to an eighth on the second frame after it.
#include "combat/Attack.h"
#include "player/Player.h"
#include "player/attacks/AimAndDash.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

bool Player::attack09() {
    const std::string prefix = "attack09";
    switch (actionPhase) {
        case 0:
            start(*this, prefix);
            setVelocity(facing ? FloatRect{-2, 0, -2, 0} : FloatRect{2, 0, 2, 0});
            if (!onGround) noGravityTimer = key(prefix, "_Hover");
            break;
        case 1: windUp(*this, keyAtLeast1(prefix, "_01")); break;
        case 2:
            if (actionFrame == key(prefix, "_02")) {
                dash(*this, prefix);
                playSoundHere(1019);
                auto* a = new Attack();
                fillHitParams(*this, *a, StrikeKeys{prefix, 90});
                a->extentUp = key(prefix, "_XYSize_X1");  // the left extent's key serves the top too
                attachToPlayer(*this, *a, prefix);
                launch(*this, a, 9);
                actionFrame = 0;
                actionImage += 1;
                actionPhase = 3;
            }
            actionFrame += 1;
            break;
        case 3:
            if (brakeOnSecondCall(*this)) actionImage += 1;
            break;
        default: break;
    }
    showCell(*this, SheetAttack04, actionImage);
    return false;
}
