// attack22 (skill 22): falling stars. It waits for solid ground (re-arming itself every frame in
// the air), slides and zooms the camera, then drops a star every "attack22_StarFallRapid" frames
// of its strike phase and ends itself with a camera reset.
#include "combat/ShotAttack_Plasma.h"
#include "core/Camera.h"
#include "platform/platform.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

void dropStar(Player& p, const std::string& prefix) {
    p.setVelocity(FloatRect{});
    const int ahead = RandomUpTo(key(prefix, "_StarFallTargetX_1")) * key(prefix, "_StarFallTargetX_2") +
                      key(prefix, "_StarFallTargetX_3");
    FloatRect target = p.getPosition();
    const float dx = static_cast<float>(p.facing ? ahead : -ahead);
    target.x1 += dx;
    target.x2 += dx;
    p.playSoundHere(1020);
    p.playSoundHere(1021);
    const bool firstPicture = RandomUpTo(10) != 0;
    auto* star = new ShotAttack_Stardust(firstPicture ? 1 : 0, p.facing, target);
    fillHitParams(p, *star, StrikeKeys{prefix, 220, "_BlowDelay"});  // the star places itself from the target
    launch(p, star, 22);
}

}  // namespace

bool Player::attack22() {
    const std::string prefix = "attack22";
    switch (actionPhase) {
        case 0: {
            start(*this, prefix);
            if (!onGround) {
                actionPhase = 0;  // starts again on the next call; the picture stays
                return false;
            }
            const int frames = key(prefix, "_SlideCameraFrame");
            camera.zoomTo(key(prefix, "_SlideCameraMagniValue"), frames);
            const int slideX = facing ? key(prefix, "_SlideCameraValueX") : -key(prefix, "_SlideCameraValueX");
            camera.slideTo(IntRect{slideX, 0, slideX, 0}, frames);
            break;
        }
        case 1: countThenTest(*this, key(prefix, "_1")); break;
        case 2:
            if (actionFrame % keyAtLeast1(prefix, "_StarFallRapid") == 0) dropStar(*this, prefix);
            actionFrame += 1;
            if (actionFrame > key(prefix, "_3")) {
                actionFrame = 0;
                motionTimer = 0;
                camera.reset(30);
                actionPhase = 3;
            }
            break;
        default: break;
    }
    showCell(*this, SheetAttack11, 3);
    return false;
}
