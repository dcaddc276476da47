// attack20 (skill 20): a close strike with a clip flash; attack21 (skill 21): a bomb thrown toward
// the mouse cursor. Both: a wait ("_1"), the strike phase ("_3"), then rest.
#include "combat/Attack.h"
#include "effects/EffectsOfAttacks.h"
#include "combat/ShotAttack_Bomb.h"
#include "core/Camera.h"
#include "platform/platform.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

bool Player::attack20() {
    const std::string prefix = "attack20";
    switch (actionPhase) {
        case 0:
            start(*this, prefix);
            // The hover timer is set only when the strike starts in the air.
            if (!onGround) noGravityTimer = key(prefix, "_Hover");
            break;
        case 1:
            // The picture moves to cell 1 on the call where the "_1" wait test passes.
            if (countThenTest(*this, key(prefix, "_1"))) actionImage = 1;
            break;
        case 2:
            // Guarded by a zero count, so the hero stops and the strike, the flash and the sound
            // happen once, on phase 2's first call.
            if (actionFrame == 0) {
                setVelocity(FloatRect{});
                effects.push_back(new Effect_Clip(getPosition(), facing != 0));
                playSoundHere(1029);
                auto* a = new Attack();
                fillHitParams(*this, *a, StrikeKeys{prefix, 200, "_BlowDelay"});
                placeAtPlayer(*this, *a, prefix);
                launch(*this, a, 20);
            }
            // The rest of phase 2 is timed by "_3".
            countThenTest(*this, key(prefix, "_3"));
            break;
        default: break;
    }
    showCell(*this, SheetAttack11, actionImage);
    return false;
}

bool Player::attack21() {
    const std::string prefix = "attack21";
    switch (actionPhase) {
        case 0: start(*this, prefix); break;
        case 1: countThenTest(*this, key(prefix, "_1")); break;
        case 2:
            if (actionFrame == 0) {
                // The cursor is read on the first call of phase 2, so the bomb goes to where the
                // mouse is at the throw and not where it was at the start.
                const IntRect target = camera.screenToWorld(mouseOnScreen());
                const FloatRect here = getPosition();
                // The hero's float position is truncated to whole pixels, and the point is
                // repeated in both corners.
                const IntRect origin{static_cast<int>(here.x1), static_cast<int>(here.y1), static_cast<int>(here.x1),
                                     static_cast<int>(here.y1)};
                playSoundHere(1054);
                auto* bomb = new ShotAttack_Bomb(target, origin);
                fillHitParams(*this, *bomb, StrikeKeys{prefix, 210, "_BlowDelay"});
                placeAtPlayer(*this, *bomb, prefix);
                launch(*this, bomb, 21);
            }
            countThenTest(*this, key(prefix, "_3"));
            break;
        default: break;
    }
    // Both phases of the throw show the same cell.
    showCell(*this, SheetAttack11, 2);
    return false;
}
