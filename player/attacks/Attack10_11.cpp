// attack10 (skill 10): a kick from the air held until landing; it takes a new hit group every
// "attack10_Affiliation_Rapid" frames and ends on landing. attack11 (skill 11): a lunge from the
// ground. Each refuses to start where it cannot be made (attack10 on the ground, attack11 in the
// air): the click is spent and the hero stays idle.
#include "combat/Attack.h"
#include "player/Player.h"
#include "player/attacks/AimAndDash.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

// The attack attached to the hero with the method's keys, launched with its record.
Attack* bodyStrike(Player& p, const std::string& prefix, int hitGroup, int skillNumber) {
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{prefix, hitGroup});
    attachToPlayer(p, *a, prefix);
    launch(p, a, skillNumber);
    return a;
}

// Test-then-count: once actionFrame reaches `frames` the action ends on the next frame.
void endAfterRest(Player& p, int frames) {
    if (p.actionFrame >= frames) p.motionTimer = 0;
    p.actionFrame += 1;
}

void setSpeed(Player& p, int x, int y) {
    const auto vx = static_cast<float>(p.facing ? x : -x);
    const auto vy = static_cast<float>(y);
    p.setVelocity(FloatRect{vx, vy, vx, vy});
}

}  // namespace

bool Player::attack10() {
    const std::string prefix = "attack10";
    switch (actionPhase) {
        case 0:
            actionFrame = 0;
            actionImage = 0;
            heldAttack.release();
            if (onGround) return false;
            motionTimer = key(prefix, "_Delay");
            noGravityTimer = key(prefix, "_Delay");
            setVelocity(FloatRect{});
            actionPhase = 1;
            break;
        case 1: countThenTest(*this, key(prefix, "_1")); break;
        case 2:
            setSpeed(*this, key(prefix, onGround ? "_Sp_X2" : "_Sp_X"), key(prefix, "_Sp_Y"));
            playSoundHere(1011);
            heldAttack.hold(bodyStrike(*this, prefix, 100, 10), attacks);
            actionPhase = 3;
            actionFrame = 1;
            break;
        case 3:
            actionFrame += 1;
            if (actionFrame % keyAtLeast1(prefix, "_Affiliation_Rapid") == 0) {
                if (Attack* held = heldAttack.get()) held->hitParams.hitGroup += 1;
            }
            if (onGround) {
                playSoundHere(1026);
                if (Attack* held = heldAttack.get()) held->hitParams.duration = 0;
                heldAttack.release();
                noGravityTimer = 0;
                actionImage = 1;
                actionPhase = 4;
                actionFrame = 0;
            }
            break;
        default: endAfterRest(*this, key(prefix, "_2")); break;
    }
    showCell(*this, SheetAttack04, 6 + actionImage);
    return false;
}

bool Player::attack11() {
    const std::string prefix = "attack11";
    switch (actionPhase) {
        case 0:
            actionFrame = 0;
            actionImage = -1;
            if (!onGround) return false;
            motionTimer = key(prefix, "_Delay");
            setVelocity(FloatRect{});
            actionPhase = 1;
            break;
        case 1:
            if (countThenTest(*this, key(prefix, "_1"))) actionImage = 0;
            break;
        case 2:
            playSoundHere(1023);
            setSpeed(*this, key(prefix, "_Sp_X"), key(prefix, "_Sp_Y"));
            bodyStrike(*this, prefix, 110, 11);
            actionPhase = 3;
            actionFrame += 1;
            break;
        case 3:
            if (actionFrame % 5 == 0) {
                actionImage += 1;
                if (actionImage >= 3) {
                    actionFrame = 0;
                    actionPhase = 4;
                }
            }
            actionFrame += 1;
            break;
        default: endAfterRest(*this, key(prefix, "_2")); break;
    }
    if (actionImage >= 0) showCell(*this, SheetAttack05, actionImage);
    return false;
}
