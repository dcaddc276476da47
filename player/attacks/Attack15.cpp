// attack15 (skill 15): rapid fire held on the left button, run as a timeline: the camera zooms and
// slides ahead, the hero raises the gun over four steps, then fires while the button is held and
// the soul covers "attack15_Consumption" on each frame, jittering in place. When the fire stops
// the camera goes back and the action ends.
#include "combat/Attack.h"
#include "core/Camera.h"
#include "effects/EffectsOfMoves.h"
#include "player/Player.h"
#include "player/attacks/AimAndDash.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

const std::string kPrefix15 = "attack15";

void fire(Player& p) {
    const int cost = key(kPrefix15, "_Consumption");
    if (!fireHeld(p) || static_cast<int64_t>(p.soul) - cost < 0) {
        camera.zoomTo(camera.baseMagnification, 30);
        camera.slideBack(30);
        p.motionTimer = 0;
        return;
    }
    p.soul -= cost;
    const float jitter = p.actionFrame % 4 < 2 ? 5.0f : -5.0f;
    p.setVelocity(FloatRect{jitter, 0, jitter, 0});
    if (p.actionFrame % keyAtLeast1(kPrefix15, "_2") != 0) return;
    p.effects.push_back(new Effect_Vulcan(p.position, p.facing != 0));
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{kPrefix15, 150, "_BlowDelay"});
    placeAtPlayer(p, *a, kPrefix15);
    launch(p, a, 15);
    p.motionTimer = key(kPrefix15, "_Delay");
}

}  // namespace

bool Player::attack15() {
    if (actionPhase == 0) {
        timeline.clear();
        timeline.emplace_back(11, 4, [this] {
            camera.zoomTo(150, 30);
            const int slide = facing ? 100 : -100;
            camera.slideTo(IntRect{slide, 0, slide, 0}, 30);
        });
        timeline.emplace_back(10, 4, nullptr);
        timeline.emplace_back(5, 5, nullptr);
        timeline.emplace_back(5, 6, nullptr);
        timeline.emplace_back(5, 7, nullptr);
        timeline.emplace_back(9999, 7, [this] { fire(*this); });
        actionFrame = 0;
        actionImage = 0;
        motionTimer = key(kPrefix15, "_Delay");
        actionPhase = 1;
    }
    stepTimeline();
    if (actionPhase >= 1 && actionPhase <= static_cast<int32_t>(timeline.size())) {
        showCell(*this, SheetAttack16, timeline[static_cast<size_t>(actionPhase - 1)].image);
    }
    return false;
}
