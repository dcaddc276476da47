// attack31 (skill 34): the dodge stance. While the left button is held and the soul pays for every
// frame, every hit that reaches the hero becomes a perfect dodge. attack32 (skill 35): a forward
// leap with a hit box at the hero and a barrage of flares; its hits count for skill 32.
#include <numbers>

#include "combat/Attack.h"
#include "core/FloatPoint.h"
#include "effects/EffectsOfSkills.h"
#include "effects/EffectsOfTheUFO.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"
#include "player/attacks/HeldButton.h"

using namespace attackframe;

namespace {

// The angle is 30 degrees off the horizontal toward the facing side: -pi/6 facing right, or -5pi/6
// facing left, which mirrors it.
void flare(Player& p) {
    const double angle = p.facing ? -std::numbers::pi / 6 : -5 * std::numbers::pi / 6;
    p.playSoundHere(1094);
    p.effects.push_back(new Effect_MissileFlare(p.getPosition(), angle));
}

// The hit box is attached, so it moves with the hero for the whole leap. Its hits use group 320
// and record skill 32. The velocity is set after the launch, and both corners get the same (±15,
// -18).
void leapStrike(Player& p, const std::string& prefix) {
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{prefix, 320, "_BlowDelay"});
    attachToPlayer(p, *a, prefix);
    launch(p, a, 32);
    const float vx = p.facing ? 15.0f : -15.0f;
    p.setVelocity(FloatRect{vx, -18, vx, -18});
}

}  // namespace

// Phase 0 runs once. Phase 1 repeats while the button is held. Phase 2 repeats until something
// else replaces the method.
bool Player::attack31() {
    const std::string prefix = "attack31";
    switch (actionPhase) {
        case 0:
            releaseMoveHold();
            actionFrame = 0;
            // Phase 1 sets this timer again on every held frame. Phase 2 sets it to 0, which is
            // what ends the move.
            motionTimer = key(prefix, "_Delay");
            actionImage = 0;
            playSoundHere(1040);
            actionPhase = 1;
            break;
        case 1:
            // The break leaves before the payment, so the frame of the release costs no soul.
            if (!leftButtonHeld(*this)) {
                actionPhase = 2;
                break;
            }
            // Because actionFrame starts at 0, an eye appears on the first held frame and then on
            // frames 10, 20 and so on.
            if (actionFrame % 10 == 0) effects.push_back(new Effect_TalvrinDodgeEye(getPosition(), facing != 0));
            motionTimer = key(prefix, "_Delay");
            dodgeTimer = 1;
            moveHold.move = &Player::attack31;
            moveHold.dodge = 1;
            // When the soul cannot pay, this frame still keeps the dodge, and phase 2 takes over
            // on the next call.
            if (!spendSoul(key(prefix, "_Consumption"))) actionPhase = 2;
            actionFrame += 1;
            break;
        case 2:
            actionFrame = 0;
            releaseMoveHold();
            motionTimer = 0;
            dodgeHideTimer = 0;
            break;
        default: break;
    }
    // Only phase 0 writes actionImage, and it writes 0, so the stance shows that cell.
    showCell(*this, SheetAttack15, actionImage);
    return false;
}

bool Player::attack32() {
    const std::string prefix = "attack32";
    switch (actionPhase) {
        case 0:
            actionFrame = 0;
            motionTimer = key(prefix, "_Delay");
            actionPhase = 1;
            break;
        case 1:
            // Phase 1 waits "_1" frames and then moves to phase 2 with actionFrame 0. For example,
            // with "_1" = 5 the sixth call switches.
            if (countThenTest(*this, key(prefix, "_1"))) actionImage = 0;
            break;
        case 2:
            // actionFrame is 0 only on the first call of phase 2, so the leap and its attack
            // happen once.
            if (actionFrame == 0) leapStrike(*this, prefix);
            // For example, with "_3" = 5 and "_2" = 20, flares fire on frames 0, 5, 10, 15 and 20.
            // Frame 21 passes "_2" and moves to phase 3, where nothing more happens.
            if (actionFrame % keyAtLeast1(prefix, "_3") == 0) flare(*this);
            if (actionFrame > key(prefix, "_2")) {
                actionPhase = 3;
                actionFrame = 0;
            }
            actionFrame += 1;
            break;
        default: break;
    }
    // Every phase of attack32 shows cell 8 of the sheet.
    showCell(*this, SheetAttack15, 8);
    return false;
}
