// attack24 (skill 24): a leap, then a heavy clip that rides with the hero. attack26 (skill 26): a
// force blast ahead of the hero.
#include "combat/Attack.h"
#include "core/Camera.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfSkills.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

// The calls of attack24's wind-up on which the picture moves on one cell; the last one ends it.
constexpr int HeavyClipCellSteps[] = {10, 17, 24, 49, 57, 64};
// The wind-up call on which phase 1 ends, five calls after the last cell step at 64.
constexpr int HeavyClipWindUp = 69;

// Zooms in, launches the hero with the "_Sp" keys (x mirrored by facing), and slides the camera
// 100 ahead over 20 frames.
void leap(Player& p, const std::string& prefix) {
    camera.zoomTo(220, 30);
    const auto sx = static_cast<float>(key(prefix, "_Sp_X"));
    const auto sy = static_cast<float>(key(prefix, "_Sp_Y"));
    const float vx = p.facing ? sx : -sx;
    p.setVelocity(FloatRect{vx, sy, vx, sy});
    const int slide = p.facing ? 100 : -100;
    camera.slideTo(IntRect{slide, 0, slide, 0}, 20);
}

// The blow delay key is passed as nullptr, unlike attack26 and most of the other strikes.
void heavyClip(Player& p, const std::string& prefix) {
    p.effects.push_back(new Effect_HeavyClip(p.facing != 0, p.getPosition()));
    p.playSoundHere(1032);
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{prefix, 240, nullptr});
    a->extentUp = key(prefix, "_XYSize_X1");  // the clip is as tall above as it reaches behind
    // The hit box is attached to the hero so it rides with him.
    attachToPlayer(p, *a, prefix);
    launch(p, a, 24);
}

}  // namespace

bool Player::attack24() {
    const std::string prefix = "attack24";
    switch (actionPhase) {
        case 0: start(*this, prefix); break;
        case 1:
            // The count is raised before the tests, so it takes the values 1 to 69. "_Jump" must
            // lie in that range for the leap to happen.
            actionFrame += 1;
            if (actionFrame == key(prefix, "_Jump")) leap(*this, prefix);
            // Each listed frame adds one cell: six cells in all, the last at frame 64.
            for (int step : HeavyClipCellSteps) {
                if (actionFrame == step) actionImage += 1;
            }
            if (actionFrame == HeavyClipWindUp) {
                playSoundHere(1031);
                actionFrame = 0;
                actionPhase = 2;
            }
            break;
        // Phase 2 lasts one call: it sets the clip pose, starts the zoom back over 60 frames,
        // launches the clip and moves on.
        case 2:
            actionImage = 7;
            camera.zoomTo(camera.baseMagnification, 60);
            heavyClip(*this, prefix);
            actionPhase = 3;
            actionFrame = 0;
            break;
        case 3:
            // The count is tested before it is raised and starts at 0, so the camera slides back
            // on phase 3's call number "_2" + 1.
            if (actionFrame == key(prefix, "_2")) {
                camera.slideBack(30);
                actionPhase = 4;
                motionTimer = 0;
            }
            actionFrame += 1;
            break;
        default: break;
    }
    showCell(*this, SheetAttack12, actionImage);
    return false;
}

bool Player::attack26() {
    const std::string prefix = "attack26";
    switch (actionPhase) {
        case 0:
            start(*this, prefix);
            // Cell 6 is the pose held during the "_1" wait; cell 7 is set at the blast.
            actionImage = 6;
            break;
        case 1: countThenTest(*this, key(prefix, "_1")); break;
        case 2:
            // Only the first call of phase 2 fires the blast. After it the count keeps rising.
            if (actionFrame == 0) {
                actionImage = 7;
                playSoundHere(1033);
                effects.push_back(new Effect_Force2(facing != 0, getPosition()));
                setVelocity(FloatRect{});
                // The hover timer is set only when the blast happens in the air.
                if (!onGround) noGravityTimer = key(prefix, "_Hover");
                auto* a = new Attack();
                fillHitParams(*this, *a, StrikeKeys{prefix, 260, "_BlowDelay"});
                placeAtPlayer(*this, *a, prefix);
                launch(*this, a, 26);
            }
            actionFrame += 1;
            break;
        default: break;
    }
    showCell(*this, SheetAttack11, actionImage);
    return false;
}
