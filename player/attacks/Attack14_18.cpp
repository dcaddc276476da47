// attack14 (skill 14): a hop up and back with one strike. attack18 (skill 18): a strike in the air
// only; on the ground the click is spent and nothing happens.
#include "combat/Attack.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

// The hit group is skillNumber times ten, 140 for attack14 and 180 for attack18. The attack is
// placed with placeAtPlayer, where the body strikes use attachToPlayer.
void strike(Player& p, const std::string& prefix, int soundId, int skillNumber) {
    p.playSoundHere(soundId);
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{prefix, skillNumber * 10, "_BlowDelay"});
    placeAtPlayer(p, *a, prefix);
    launch(p, a, skillNumber);
}

}  // namespace

bool Player::attack14() {
    const std::string prefix = "attack14";
    switch (actionPhase) {
        case 0: start(*this, prefix); break;
        case 1:
            if (actionFrame == key(prefix, "_1")) {
                actionImage = 1;
            } else if (actionFrame == key(prefix, "_2")) {
                actionImage = 2;
                actionFrame = 0;
                actionPhase = 2;
            }
            actionFrame += 1;
            break;
        default:
            // Phase 1 reset actionFrame to 0 and then counted it to 1, so the hop and the strike
            // happen on this phase's first call.
            if (actionFrame == 1) {
                // The hop goes against the facing: facing right gives (-2, -15), up and back.
                setVelocity(facing ? FloatRect{-2, -15, -2, -15} : FloatRect{2, -15, 2, -15});
                strike(*this, prefix, 1024, 14);
            }
            actionFrame += 1;
            break;
    }
    showCell(*this, SheetAttack09, 6 + actionImage);
    return false;
}

bool Player::attack18() {
    const std::string prefix = "attack18";
    switch (actionPhase) {
        case 0: {
            actionFrame = 0;
            if (onGround) return false;
            noGravityTimer = key(prefix, "_Hover");
            const int sx = key(prefix, "_Sp_X");
            // _Sp_X 5 facing left gives vx -5.
            const auto vx = static_cast<float>(facing ? sx : -sx);
            const auto vy = static_cast<float>(key(prefix, "_Sp_Y"));
            setVelocity(FloatRect{vx, vy, vx, vy});
            motionTimer = key(prefix, "_Delay");
            actionImage = 0;
            actionPhase = 1;
            break;
        }
        case 1:
            if (countThenTest(*this, key(prefix, "_1"))) actionImage = 1;
            break;
        case 2:
            if (actionFrame == key(prefix, "_2")) {
                strike(*this, prefix, 1010, 18);
                actionImage += 1;
            }
            // If _3 is below _2, the phase ends before actionFrame reaches _2, so no strike is
            // made.
            if (actionFrame > key(prefix, "_3")) {
                actionImage += 1;
                actionFrame = 0;
                actionPhase = 3;
            }
            actionFrame += 1;
            break;
        default: break;
    }
    // Cells 3 to 6: actionImage is 0 at the start, 1 after the wind-up, 2 at the strike and 3 when
    // phase 2 ends.
    showCell(*this, SheetAttack02, 3 + actionImage);
    return false;
}
