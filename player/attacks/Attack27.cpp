// attack27 (skill 27): the screw jump. The hero spins upward inside a hit box that travels with
// him until he lands or the spin runs out; then the hit box ends with the jump. Its hits count for
// skill 26.
#include <numbers>

#include "combat/Attack.h"
#include "effects/EffectsOfSkills.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

const std::string kPrefix27 = "attack27";
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

void screwStrike(Player& p) {
    p.actionImage = 8;
    p.noGravityTimer = key(kPrefix27, "_Hover");
    p.effects.push_back(new Effect_ScrewAttack(p.facing));
    p.playSoundHere(1039);
    const float vx = p.onGround ? static_cast<float>(key(kPrefix27, "_Sp_X")) : p.getVelocity().x1;
    const auto vy = static_cast<float>(key(kPrefix27, p.onGround ? "_Sp_Y" : "_Sp_Y_Air"));
    p.setVelocity(FloatRect{vx, vy, vx, vy});
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{kPrefix27, 270, "_BlowDelay"});
    attachToPlayer(p, *a, kPrefix27);
    launch(p, a, 26);
    p.heldAttack.hold(a, p.attacks);
}

void spin(Player& p) {
    const float turn = static_cast<float>(key(kPrefix27, "_SpinAngle")) * std::numbers::pi_v<float> / 180.0f;
    if (p.facing) {
        p.drawAngle -= turn;
        if (p.drawAngle < -FullTurn) p.drawAngle = 0;
    } else {
        p.drawAngle += turn;
        if (p.drawAngle > FullTurn) p.drawAngle = 0;
    }
}

void endJump(Player& p) {
    p.actionFrame = 0;
    p.drawAngle = 0;
    p.motionTimer = 0;
    p.noGravityTimer = 0;
    // Only while the battle still holds it: a hit box whose own lifetime ran out is gone already.
    if (Attack* held = p.heldAttack.get()) held->hitParams.duration = 0;
    p.heldAttack.release();
    p.actionPhase = 3;
}

}  // namespace

bool Player::attack27() {
    switch (actionPhase) {
        case 0:
            actionFrame = 0;
            motionTimer = key(kPrefix27, "_Delay");
            actionPhase = 1;
            return false;
        case 1: countThenTest(*this, key(kPrefix27, "_1")); return false;
        case 2:
            if (actionFrame == 0) {
                screwStrike(*this);
            } else if (actionFrame <= key(kPrefix27, "_2") && !onGround) {
                spin(*this);
            } else {
                endJump(*this);
            }
            actionFrame += 1;
            showCell(*this, SheetAttack11, actionImage);
            return false;
        default: return false;
    }
}
