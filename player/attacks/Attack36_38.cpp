// The sky attacks, all held with the left button and ended 10 frames after its release:
// attack36 (skill 36) aimed shots homing in on the mouse point, weak straight shots once the soul
// runs out; attack37 (skill 37) soul charging; attack38 (skill 38) a shield paid in soul.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "combat/SkillAttacks.h"
#include "core/Camera.h"
#include "core/InputState.h"
#include "effects/EffectsOfSkills.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

constexpr int32_t HoldTimer = 10;  // frames the method lasts after the button is let go

bool leftHeld(const Player& p) { return p.input && p.input->mouseEnabled && (p.mouseButtons() & MouseLeft); }

// One shot of attack36 toward the mouse's world point; its record counts for skill 13.
void fireAirShot(Player& p) {
    const std::string prefix = "attack36";
    const IntRect target = camera.screenToWorld(p.mouseOnScreen());
    const FloatRect here = p.getPosition();
    const auto angle = static_cast<float>(std::atan2(target.y1 - here.y1, target.x1 - here.x1));
    p.playSoundHere(1136);
    p.playSoundHere(1137);
    Attack* shot = nullptr;
    const char* duration = "_Duration";
    if (p.spendSoul(key(prefix, "_Consumption"))) {
        shot = new Attack_AirShot(here, target, angle);
    } else {
        shot = new Attack_AirShot_LessSoul(p.facing, here);
        duration = "_Duration_LessSoul";
    }
    fillHitParams(p, *shot, StrikeKeys{prefix, 130, nullptr, duration});
    shot->setPosition(here);
    launch(p, shot, 13);
}

}  // namespace

bool Player::attack36() {
    switch (actionPhase) {
        case 0:
            actionFrame = 0;
            motionTimer = HoldTimer;
            actionPhase = 1;
            break;
        case 1:
            faceMouse();
            if (leftHeld(*this)) {
                motionTimer = HoldTimer;
                if (actionFrame % keyAtLeast1("attack36", "_Rapid") == 0) fireAirShot(*this);
            } else {
                actionPhase = 2;
            }
            actionFrame += 1;
            break;
        default: break;
    }
    return false;
}

bool Player::attack37() {
    if (!leftHeld(*this)) return false;
    motionTimer = HoldTimer;
    faceMouse();
    if (frameCount % keyAtLeast1("attack37", "_Rapid") == 0) {
        const int64_t charged = static_cast<int64_t>(soul) + key("attack37", "_ChargeSoul");
        soul = static_cast<int32_t>(std::min<int64_t>(charged, maxSoul));
    }
    if (frameCount % keyAtLeast1("attack37", "_EffectRapid") == 0) {
        playSoundHere(1138);
        effects.push_back(new Effect_SoulAbsorb());
    }
    return false;
}

bool Player::attack38() {
    if (!leftHeld(*this)) {
        guardPoints = 0;
        return false;
    }
    if (motionTimer == 0) playSoundHere(1139);
    faceMouse();
    const int32_t rapid = keyAtLeast1("attack38", "_Rapid");
    if (frameCount % rapid == 0) guardPoints = spendSoul(key("attack38", "_Consumption")) ? rapid : 0;
    motionTimer = HoldTimer;
    return false;
}
