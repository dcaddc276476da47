// attack16 (skill 16): the point under the cursor is marked at the click, the hero steps back,
// winds up, dashes and strikes at the marked point. attack17 (skill 17): a wind-up, a charge and a
// force shot with a camera shake; the action ends itself after the shot phase.
#include "combat/SkillAttacks.h"
#include "core/Camera.h"
#include "effects/EffectsOfMoves.h"
#include "player/Player.h"
#include "player/attacks/AimAndDash.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

// Builds a point rectangle from the four aim values that phase 0 of attack16 wrote, puts the Phi
// effect and the hit box on that point, then shifts the hit box by the "_Relative" keys together
// with the hero's facing. Because the mark is stored rather than read again here, moving the
// cursor after the click does not move the strike.
void strikeAtMark(Player& p, const std::string& prefix) {
    const int* mark = p.aim.aimPoints;
    // Slots 0 and 2 hold the x and slots 1 and 3 the y of the marked point, so target.x1 ==
    // target.x2 and target.y1 == target.y2.
    const FloatRect target{static_cast<float>(mark[0]), static_cast<float>(mark[1]), static_cast<float>(mark[2]),
                           static_cast<float>(mark[3])};
    p.effects.push_back(new Effect_Phi(target, p.facing != 0));
    p.playSoundHere(1006);
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{prefix, 160});
    a->extentUp = key(prefix, "_XYSize_X1");  // the left extent's key serves the top too
    a->setPosition(target);
    const auto rx = static_cast<float>(key(prefix, "_Relative_X"));
    const auto ry = static_cast<float>(key(prefix, "_Relative_Y"));
    a->moveRelative(p.facing, FloatRect{rx, ry, rx, ry});
    launch(p, a, 16);
}

}  // namespace

bool Player::attack16() {
    const std::string prefix = "attack16";
    switch (actionPhase) {
        case 0: {
            start(*this, prefix);
            // The hero steps away from where he faces: facing nonzero gives -2, facing 0 gives +2.
            setVelocity(facing ? FloatRect{-2, 0, -2, 0} : FloatRect{2, 0, 2, 0});
            if (!onGround) noGravityTimer = key(prefix, "_Hover");
            // The cursor is turned into world coordinates once, at the click, so later camera
            // slides do not change the mark.
            const IntRect mark = camera.screenToWorld(mouseOnScreen());
            aim.aimPoints[0] = aim.aimPoints[2] = mark.x1;
            aim.aimPoints[1] = aim.aimPoints[3] = mark.y1;
            playSoundHere(1005);
            break;
        }
        case 1: windUp(*this, keyAtLeast1(prefix, "_1")); break;
        case 2:
            // Both tests read the count before it is raised, so the dash and the strike fall on
            // the calls where the count equals "_2" and "_3". For example, "_2" = 5 and "_3" = 12
            // put the strike seven calls after the dash.
            if (actionFrame == key(prefix, "_2")) {
                actionImage += 1;
                dash(*this, prefix);
            } else if (actionFrame == key(prefix, "_3")) {
                strikeAtMark(*this, prefix);
                // Phase 3 starts its own count from zero.
                actionFrame = 0;
                actionPhase = 3;
            }
            actionFrame += 1;
            break;
        case 3: brakeOnSecondCall(*this); break;
        default: break;
    }
    // Phase 2 raises actionImage by one at the dash, so the picture moves one cell past 3 from
    // then on.
    showCell(*this, SheetAttack10, 3 + actionImage);
    return false;
}

bool Player::attack17() {
    const std::string prefix = "attack17";
    switch (actionPhase) {
        case 0: start(*this, prefix); break;
        case 1: windUp(*this, keyAtLeast1(prefix, "_1")); break;
        case 2: countThenTest(*this, key(prefix, "_2")); break;
        case 3:
            // The shot is fired only on the call where phase 3's count is still 0.
            if (actionFrame == 0) {
                actionImage = 3;
                playSoundHere(1037);
                camera.shake(20, 30);
                auto* shot = new ShotAttack_Force(facing);
                fillHitParams(*this, *shot, StrikeKeys{prefix, 170, "_BlowDelay"});
                placeAtPlayer(*this, *shot, prefix);
                launch(*this, shot, 17);
            }
            actionFrame += 1;
            // The count is raised before the test. Starting from 0 on the shot call, with "_3" =
            // 20, phase 3 lasts 21 calls.
            if (actionFrame > key(prefix, "_3")) {
                motionTimer = 0;
                actionFrame = 0;
                actionPhase = 4;
            }
            break;
        default: break;
    }
    // Setting actionImage to 3 at the shot shows cell 7 of this sheet.
    showCell(*this, SheetAttack05, 4 + actionImage);
    return false;
}
