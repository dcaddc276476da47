// attack12 (skill 12): a rising spin (cells 2 to 4 in a loop, an attack of group 120 that is not
// recorded) and a finishing blow of group 7 that borrows the spin's stun time, affiliation time
// and offset.
#include "combat/Attack.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

void finishingBlow(Player& p) {
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{"attack12_2", 7});
    // Both values are written after fillHitParams, so the spin's keys are the last values set.
    a->hitParams.stunTime = key("attack12", "_StunTime");
    a->hitParams.affiliationTime = key("attack12", "_AffiliationTime");
    attachToPlayer(p, *a, "attack12");
    launch(p, a, 12);
}

}  // namespace

bool Player::attack12() {
    const std::string prefix = "attack12";
    switch (actionPhase) {
        case 0:
            start(*this, prefix);
            actionImage = -1;
            break;
        case 1:
            if (actionFrame == key(prefix, "_1")) {
                actionImage = 0;
            } else if (actionFrame == key(prefix, "_2")) {
                actionImage = 1;
            } else if (actionFrame > key(prefix, "_3")) {
                // actionFrame is reset before the increment below, so phase 2 sees 2 on its first
                // call and launches the spin on its second call (actionFrame 3).
                actionPhase = 2;
                actionFrame = 0;
            }
            actionFrame += 1;
            break;
        case 2:
            actionFrame += 1;
            if (actionFrame == 3) {
                playSoundHere(1011);
                // Neither component is negated when facing left.
                const auto vx = static_cast<float>(key(prefix, "_Sp_X"));
                const auto vy = static_cast<float>(key(prefix, "_Sp_Y"));
                setVelocity(FloatRect{vx, vy, vx, vy});
                auto* spin = new Attack();
                fillHitParams(*this, *spin, StrikeKeys{prefix, 120});
                attachToPlayer(*this, *spin, prefix);
                launch(*this, spin, 0);
            }
            // Phase 2 starts at cell 1. With _4 at 3, frame 3 shows cell 2, frame 6 cell 3, frame
            // 9 cell 4, and frame 12 wraps to cell 2.
            if (actionFrame % keyAtLeast1(prefix, "_4") == 0) {
                actionImage += 1;
                if (actionImage > 4) actionImage = 2;
            }
            // On the first call past _5, the picture is held at cell 4 and the count restarts for
            // phase 3.
            if (actionFrame > key(prefix, "_5")) {
                actionImage = 4;
                actionFrame = 0;
                finishingBlow(*this);
                actionPhase = 3;
            }
            break;
        case 3:
            // Setting motionTimer to 0 ends the action, as in endAfterRest.
            if (actionFrame == key(prefix, "_6")) motionTimer = 0;
            actionFrame += 1;
            break;
        default: break;
    }
    if (actionImage >= 0) showCell(*this, SheetAttack09, actionImage);
    return false;
}
