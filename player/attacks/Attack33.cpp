// attack33 (skill 28): the darkness. From the ground, for soul, the hero vanishes into a darkness
// that spreads as a growing hit box, the sky turns red, beams and columns of sparks sweep the
// screen, the screen goes black and a final blow strikes. The hero is untouchable and unseen from
// the darkness to the final blow. Its hits count for skill 33.
#include <utility>
#include <vector>

#include "combat/Attack.h"
#include "core/FloatPoint.h"
#include "combat/SkillAttacks.h"
#include "core/Camera.h"
#include "effects/EffectsOfMurvex.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"
#include "player/attacks/AttackTimeline.h"

using namespace attackframe;

namespace {

// The keys of the darkness are read from "attack33". The final blow uses "attack33_2".
const std::string kPrefix33 = "attack33";

// The hero is hidden, and the invincibility, the hidden hold and the noDraw flag last until
// finalBlow undoes them. The darkness is placed once at the hero, uses hit group 330 and is
// launched with skill 0, so it leaves no skill-use record.
void darkness(Player& p) {
    p.effects.push_back(new Effect_Murvex01(p.getPosition(), p.facing != 0));
    p.noDraw = 1;
    camera.zoomTo(200, 180);
    p.invincibleTimer = 9999;
    p.moveHold.move = &Player::attack33;
    p.moveHold.hidden = 1;
    p.playSoundHere(1043);
    auto* a = new Attack_Darkness();
    fillHitParams(p, *a, StrikeKeys{kPrefix33, 330, "_BlowDelay"});
    placeAtPlayer(p, *a, kPrefix33);
    launch(p, a, 0);
}

void redSky(Player& p) {
    // The red flash is set to a long count here. finalBlow clears it through restoreCameraAtOnce.
    camera.flashMode = 2;
    camera.flashFrames = 6000;
    camera.shake(10, 300);
    p.effects.push_back(new Effect_Murvex02(p.getPosition(), p.facing != 0));
    p.playSoundHere(1130);
}

void beams(Player& p, std::initializer_list<int8_t> kinds) {
    for (int8_t kind : kinds) p.effects.push_back(new Effect_Murvex03(kind, p.getPosition()));
}

// The column sits dx from the hero's x1 at the hero's height. The timeline pairs dx -200 with side
// 0 and dx 200 with side 1.
void column(Player& p, float dx, uint8_t side) {
    const FloatRect at = p.getPosition();
    p.effects.push_back(new Effect_Murvex04(pointAt(at.x1 + dx, at.y1), side));
}

void finalBlow(Player& p) {
    // The effects, the camera, the hold, the drawing and the invincibility are all reset before
    // the blow's own effect and attack are added.
    p.deleteOwnEffects();
    attacktimeline::restoreCameraAtOnce();
    p.releaseMoveHold();
    p.noDraw = 0;
    p.invincibleTimer = 0;
    p.effects.push_back(new Effect_Murvex05(0, 0));
    p.playSoundHere(1133);
    auto* a = new Attack();
    // The blow reads the "attack33_2" keys, uses hit group 331 and records skill 33.
    fillHitParams(p, *a, StrikeKeys{kPrefix33 + "_2", 331, "_BlowDelay"});
    placeAtPlayer(p, *a, kPrefix33 + "_2");
    launch(p, a, 33);
}

// The second value of each step is the cell that attack33 shows while that step is current. From
// the darkness to the end it stays at 3. Each lambda holds a reference to the hero whose timeline
// it lives in.
std::vector<TimelineStep> darknessSteps(Player& p) {
    std::vector<TimelineStep> s;
    // If this step sets the motion timer to 0, because the hero is in the air or the soul cannot
    // pay, the move ends before any darkness starts.
    s.emplace_back(0, 0, [&p = p] { attacktimeline::payOnGroundOrStop(p, kPrefix33); });
    s.emplace_back(10, 0, nullptr);
    s.emplace_back(10, 1, nullptr);
    s.emplace_back(15, 2, nullptr);
    s.emplace_back(1, 3, [&p = p] { darkness(p); });
    s.emplace_back(300, 3, nullptr);
    s.emplace_back(1, 3, [&p = p] { redSky(p); });
    s.emplace_back(60, 3, nullptr);
    // The camera zooms a second time, with 120 in place of the 200 used when the darkness began.
    s.emplace_back(1, 3, [] { camera.zoomTo(120, 180); });
    s.emplace_back(300, 3, nullptr);
    s.emplace_back(0, 3, [&p = p] { beams(p, {0, 1}); });
    s.emplace_back(60, 3, nullptr);
    s.emplace_back(0, 3, [&p = p] {
        camera.shake(30, 90);
        column(p, -200, 0);
    });
    s.emplace_back(60, 3, nullptr);
    s.emplace_back(0, 3, [&p = p] { beams(p, {2, 3}); });
    s.emplace_back(60, 3, nullptr);
    s.emplace_back(0, 3, [&p = p] {
        camera.shake(30, 90);
        column(p, 200, 1);
    });
    s.emplace_back(90, 3, nullptr);
    s.emplace_back(0, 3, [&p = p] { beams(p, {0, 1, 2, 3}); });
    s.emplace_back(60, 3, nullptr);
    s.emplace_back(0, 3, [&p = p] {
        camera.shake(50, 120);
        column(p, -200, 0);
        column(p, 200, 1);
    });
    s.emplace_back(60, 3, nullptr);
    s.emplace_back(0, 3, [&p = p] { p.effects.push_back(new Effect_Murvex05(120, 200)); });
    s.emplace_back(200, 3, nullptr);
    // This is the only step that makes the hero visible and touchable again.
    s.emplace_back(0, 3, [&p = p] { finalBlow(p); });
    s.emplace_back(30, 3, nullptr);
    // The motion timer set to 0 ends the method after the last wait.
    s.emplace_back(0, 3, [&p = p] { p.motionTimer = 0; });
    return s;
}

}  // namespace

// Phase 0 loads the steps. step then runs on this same call, so the first step, the payment,
// happens on the very first frame.
bool Player::attack33() {
    if (actionPhase == 0) {
        releaseMoveHold();
        attacktimeline::begin(*this, key(kPrefix33, "_Delay"), darknessSteps(*this));
    }
    // The cell comes straight from pictureCell and is not clamped by showCell.
    image = pictureCell(SheetAttack16, attacktimeline::step(*this));
    return false;
}
