// attack06 (skill 6): a rising uppercut with a short invincibility and a camera zoom.
#include "combat/Attack.h"
#include "core/Camera.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

// Runs once per frame. Phase 2 lasts a single call, so the jump, the invincibility, the attack and
// the zoom back all start together.
bool Player::attack06() {
    const std::string prefix = "attack06";
    switch (actionPhase) {
        case 0:
            start(*this, prefix);
            actionImage = -1;  // the previous picture stays until the wind-up
            camera.zoomTo(150, 20);
            break;
        case 1:
            // The keys are tested in order, so if _1 equals _2, only cell 0 is ever set.
            if (actionFrame == key(prefix, "_1")) {
                actionImage = 0;
            } else if (actionFrame == key(prefix, "_2")) {
                actionImage = 1;
            } else if (actionFrame > key(prefix, "_3")) {
                actionPhase = 2;  // the frame count runs on
            }
            actionFrame += 1;
            break;
        case 2: {
            actionFrame = 0;
            actionImage = 2;
            invincibleTimer = key(prefix, "_Invincible");
            const auto sx = static_cast<float>(key(prefix, "_Sp_X"));
            const auto up = -static_cast<float>(key(prefix, "_Sp_Y"));  // the key is an upward speed
            // _Sp_X 4 and _Sp_Y 12 facing left give a velocity of (-4, -12).
            const float vx = facing ? sx : -sx;
            setVelocity(FloatRect{vx, up, vx, up});
            playSoundHere(1009);
            auto* a = new Attack();
            fillHitParams(*this, *a, StrikeKeys{prefix, 60});
            attachToPlayer(*this, *a, prefix);
            launch(*this, a, 6);
            // Undoes the zoom to 150 begun in phase 0.
            camera.zoomTo(camera.baseMagnification, 30);
            actionPhase = 3;
            break;
        }
        default:
            // Phase 2 left actionFrame at 0, and the test comes before the increment, so cell 3
            // shows on the eleventh call of this phase.
            if (actionFrame == 10) actionImage = 3;
            actionFrame += 1;
            break;
    }
    if (actionImage >= 0) showCell(*this, SheetAttack03, actionImage);
    return false;
}
