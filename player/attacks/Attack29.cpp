// attack29 (skill 29): the capture. A capture shot must connect within its window; then the screen
// darkens, a chant of sounds and poses plays, three blasts strike and the camera comes back. The
// hero is untouchable from the capture to the finish.
#include <utility>
#include <vector>

#include "combat/Attack.h"
#include "core/FloatPoint.h"
#include "combat/SkillAttacks.h"
#include "core/Camera.h"
#include "effects/EffectsOfSkills.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"
#include "player/attacks/AttackTimeline.h"

using namespace attackframe;

namespace {

const std::string kPrefix29 = "attack29";

// Invincibility starts with the shot, before it is known whether it connects.
void captureShot(Player& p) {
    p.playSoundHere(1042);
    p.invincibleTimer = key(kPrefix29, "_Invincible");
    auto* shot = new Attack_Capture1();
    fillHitParams(p, *shot, StrikeKeys{kPrefix29, 290, "_BlowDelay"});
    placeAtPlayer(p, *shot, kPrefix29);
    launch(p, shot, 29);
}

// Runs on each call of the 170-frame watch step. A hit jumps the count to the end of the step,
// extends invincibility to 999, and holds the move on attack29 with the hero hidden.
void captureWatch(Player& p) {
    if (p.hasLastAttackHit()) {
        p.actionFrame = 180;  // the watch step ends on this frame
        const auto rx = static_cast<float>(key(kPrefix29, "_Relative_X"));
        const FloatRect at = p.getPosition();
        const FloatRect spot =
            pointAt(at.x1 + (p.facing ? rx : -rx), at.y1 + static_cast<float>(key(kPrefix29, "_Relative_Y")));
        p.effects.push_back(new Effect_Capture2(spot, p.facing != 0));
        p.playSoundHere(1043);
        p.invincibleTimer = 999;
        p.moveHold.move = &Player::attack29;
        p.moveHold.hidden = 1;
    } else if (p.actionFrame >= 169) {
        p.motionTimer = 0;  // missed
    }
}

// The zoom, the slide and the flash use different spans: 60 and 120 frames, and a flash count of
// 6000.
void darken() {
    camera.zoomTo(180, 60);
    camera.slideTo(IntRect{0, -50, 0, -50}, 120);
    camera.flashMode = 1;
    camera.flashFrames = 6000;
}

// The hit counts for skill 0 and reads its keys under the given prefix, such as "attack29_2".
void blast(Player& p, const std::string& prefix, int32_t hitGroup, int amplitude, int frames) {
    camera.shake(amplitude, frames);
    p.playSoundHere(1028);
    auto* a = new Attack();
    fillHitParams(p, *a, StrikeKeys{prefix, hitGroup, "_BlowDelay"});
    placeAtPlayer(p, *a, prefix);
    launch(p, a, 0);
}

// The camera is restored at once, not eased back. The move hold and invincibility are cleared
// before the timer ends the action.
void finish(Player& p) {
    attacktimeline::restoreCameraAtOnce();
    p.releaseMoveHold();
    p.invincibleTimer = 0;
    p.motionTimer = 0;
}

// Each entry gives a hold length, a picture cell and an optional call. The lambdas keep a
// reference to the hero, so he must outlive the list.
std::vector<TimelineStep> captureSteps(Player& p) {
    std::vector<TimelineStep> s;
    // Makes one sound step per id: the id is copied into the step and the hero is held by
    // reference.
    auto sound = [&p = p](int32_t id) { return [&p = p, id] { p.playSoundHere(id); }; };
    // The first step runs attacktimeline::payOnGroundOrStop before anything is shown.
    s.emplace_back(0, 0, [&p = p] { attacktimeline::payOnGroundOrStop(p, kPrefix29); });
    s.emplace_back(10, 0, nullptr);
    s.emplace_back(0, 0, [&p = p] { captureShot(p); });
    s.emplace_back(170, 8, [&p = p] { captureWatch(p); });
    s.emplace_back(0, 0, [] { darken(); });
    s.emplace_back(30, 0, nullptr);
    // Each pose gets a one-frame step that plays the chant, then a hold, so the poses last 30, 30,
    // 30, 60, 10, 10, 10 and 10 frames.
    const int32_t chantHolds[8] = {29, 29, 29, 59, 9, 9, 9, 9};
    for (int8_t pose = 0; pose < 8; ++pose) {
        s.emplace_back(1, pose, sound(1044));
        s.emplace_back(chantHolds[pose], pose, nullptr);
    }
    s.emplace_back(1, 9, sound(1045));
    s.emplace_back(9, 9, nullptr);
    // Thirteen 10-frame steps cycle cells 10, 11, 12 and 11, for 130 frames.
    for (int8_t image : {10, 11, 12, 11, 10, 11, 12, 11, 10, 11, 12, 11, 10}) s.emplace_back(10, image, nullptr);
    // Adds the four wind-up cells 13 to 16 with the given lengths. It captures the list by
    // reference and is used only while it is built.
    auto windUp = [&s](int32_t a, int32_t b, int32_t c, int32_t d) {
        s.emplace_back(a, 13, nullptr);
        s.emplace_back(b, 14, nullptr);
        s.emplace_back(c, 15, nullptr);
        s.emplace_back(d, 16, nullptr);
    };
    // The first two wind-ups last 50 frames and the third 75.
    windUp(10, 10, 10, 20);
    // The first two blasts share the "_2" keys, with groups 291 and 292. The third uses "_3",
    // group 293 and a larger shake of 30 over 90 frames.
    s.emplace_back(0, 17, [&p = p] { blast(p, kPrefix29 + "_2", 291, 20, 60); });
    s.emplace_back(30, 17, nullptr);
    windUp(10, 10, 10, 20);
    s.emplace_back(0, 17, [&p = p] { blast(p, kPrefix29 + "_2", 292, 20, 60); });
    s.emplace_back(30, 17, nullptr);
    windUp(15, 15, 15, 30);
    s.emplace_back(0, 17, [&p = p] { blast(p, kPrefix29 + "_3", 293, 30, 90); });
    s.emplace_back(60, 17, nullptr);
    s.emplace_back(1, 10, sound(1045));
    for (int8_t image : {10, 11, 12, 11}) s.emplace_back(10, image, nullptr);
    s.emplace_back(10, 10, [] { camera.zoomTo(camera.baseMagnification, 60); });
    // The poses play back from 9 to 1, five frames each, for 40 frames.
    for (int8_t image : {9, 7, 6, 5, 4, 3, 2, 1}) s.emplace_back(5, image, nullptr);
    s.emplace_back(30, 0, nullptr);
    s.emplace_back(1, 0, [&p = p] { finish(p); });
    return s;
}

}  // namespace

bool Player::attack29() {
    if (actionPhase == 0) {
        // Any move hold still set is dropped before the steps are rebuilt.
        releaseMoveHold();
        attacktimeline::begin(*this, key(kPrefix29, "_Delay"), captureSteps(*this));
    }
    // Indices 9 to 17 run on into the large sheet that follows.
    image = pictureCell(SheetAttack14_1, attacktimeline::step(*this));
    return false;
}
