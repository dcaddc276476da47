// attack23 (skill 23): six clips that circle the hero. The soul pays for the full clips; a soul too
// short gives the weaker ones and spends nothing. Phase 3's count runs on from phase 2.
#include <cstdint>
#include <numbers>

#include "combat/SkillAttacks.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

void releaseClips(Player& p, const std::string& prefix) {
    p.actionImage = 1;
    p.setVelocity(FloatRect{});
    p.playSoundHere(1030);
    const int cost = key(prefix, "_Consumption");
    // The test is done in 64 bits, so a shortfall shows as a negative value. For example, soul 30
    // with a cost of 50 gives -20: nothing is spent and the LessSoul keys are used.
    const bool paid = static_cast<int64_t>(p.soul) - cost >= 0;
    if (paid) p.soul -= cost;
    const char* durationKey = paid ? "_Duration" : "_Duration_LessSoul";
    // Only the low byte of the hit limit key is kept.
    const auto hitLimit = static_cast<uint8_t>(key(prefix, paid ? "_HitCountMax" : "_HitCountMax_LessSoul") & 0xFF);
    // The clips start at 0, 60, 120, 180, 240 and 300 degrees, converted to radians.
    for (int i = 0; i < 6; ++i) {
        auto* clip = new Attack_ClipTrick(p.facing, i * 60.0 * std::numbers::pi / 180.0, hitLimit);
        fillHitParams(p, *clip, StrikeKeys{prefix, 230, "_BlowDelay", durationKey});
        // Each clip is tied to the hero's position member, so it follows him.
        clip->attachTo(&p.position);
        launch(p, clip, 23);
    }
}

}  // namespace

bool Player::attack23() {
    const std::string prefix = "attack23";
    switch (actionPhase) {
        case 0:
            start(*this, prefix);
            // Unlike the other skills here, the hover timer is set whether or not the hero is on
            // the ground.
            noGravityTimer = key(prefix, "_Hover");
            break;
        case 1: countThenTest(*this, key(prefix, "_1")); break;
        case 2:
            // The test comes before the increment. With "_2" = 10, the clips go out on the call
            // where the count is 11, and phase 3 begins with a count of 12.
            if (actionFrame > key(prefix, "_2")) {
                releaseClips(*this, prefix);
                actionPhase = 3;
            }
            actionFrame += 1;
            break;
        case 3:
            actionFrame += 1;
            // Phase 3 ends once the inherited count passes "_3", then clears the timer and the
            // count.
            if (actionFrame > key(prefix, "_3")) {
                motionTimer = 0;
                actionFrame = 0;
                actionPhase = 4;
            }
            break;
        default: break;
    }
    showCell(*this, SheetAttack11, 4 + actionImage);
    return false;
}
