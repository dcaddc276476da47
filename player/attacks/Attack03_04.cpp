// attack03 (skill 3): a jumping strike; attack04 (skill 4): a dashing strike.
//
// Two readings of the data are kept as the data relies on them: attack03's lifetime is its
// "attack03_BlowDelay" key (it has no duration key), and attack04 in the air hovers for
// "attack03_Hover" frames (it has no hover key) and keeps the initial blow delay.
#include "combat/Attack.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

bool Player::attack03() {
    const std::string prefix = "attack03";
    switch (actionPhase) {
        case 0: {
            start(*this, prefix);
            const float vx = onGround ? 6.0f : 3.0f;
            const float vy = onGround ? -5.0f : -7.0f;
            const float signedX = facing ? vx : -vx;
            setVelocity(FloatRect{signedX, vy, signedX, vy});
            break;
        }
        case 1:
            if (countThenTest(*this, key(prefix, "_2"))) actionImage = 1;
            break;
        case 2:
            if (actionFrame == 0) {
                playSoundHere(1008);
                auto* a = new Attack();
                fillHitParams(*this, *a, StrikeKeys{prefix, 30, "_BlowDelay", "_BlowDelay"});
                placeAtPlayer(*this, *a, prefix);
                launch(*this, a, 3);
            }
            if (countThenTest(*this, key(prefix, "_3"))) actionImage = 2;
            break;
        default: break;
    }
    if (actionPhase < 2) {
        showCell(*this, SheetStand, 0);
    } else {
        showCell(*this, SheetAttack01, 6 + actionImage);
    }
    return false;
}

bool Player::attack04() {
    const std::string prefix = "attack04";
    switch (actionPhase) {
        case 0:
            start(*this, prefix);
            if (!onGround) {
                noGravityTimer = key("attack03", "_Hover");
                setVelocity(FloatRect{});
            }
            break;
        case 1: {
            actionFrame += 1;
            const int wait = key(prefix, "_1");
            if (actionFrame == wait) actionImage = 1;
            if (actionFrame > wait) {
                actionFrame = 0;
                actionPhase = 2;
            }
            break;
        }
        case 2:
            if (actionFrame == 0) {
                actionImage = 2;
                playSoundHere(1009);
                auto* a = new Attack();
                fillHitParams(*this, *a, StrikeKeys{prefix, 40});
                placeAtPlayer(*this, *a, prefix);
                launch(*this, a, 4);
            }
            actionFrame += 1;
            if (actionFrame > key(prefix, "_2")) {
                runForward(*this, 10.0f);
                noGravityTimer = 0;
                actionPhase = 3;  // the frame count runs on
            } else {
                runForward(*this, 20.0f);
            }
            break;
        default: break;
    }
    showCell(*this, SheetAttack02, actionImage);
    return false;
}
