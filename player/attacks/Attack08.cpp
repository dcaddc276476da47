// attack08 (skill 8): a cut drawn with the mouse. The press marks the start, the drag is shown as a
// line while the button is held, and on the frame after the release five pieces are cut along the
// line through the midpoint, in the direction from the end to the start (a random direction when
// the two meet).
#include <cmath>

#include "combat/SkillAttacks.h"
#include "core/Camera.h"
#include "effects/EffectsOfDimension.h"
#include "platform/platform.h"
#include "core/Angles.h"
#include "player/Player.h"
#include "player/attacks/AimAndDash.h"
#include "player/attacks/AttackFrame.h"
#include "core/FloatPoint.h"

using namespace attackframe;

namespace {

void cut(Player& p) {
    const std::string prefix = "attack08";
    const int* aim = p.aim.aimPoints;
    const auto scalar = static_cast<float>(key(prefix, "_Scalar"));
    const int mx = (aim[0] + aim[2]) / 2;
    const int my = (aim[1] + aim[3]) / 2;
    p.facing = static_cast<float>(mx) > p.position.x1 ? 1 : 0;
    float angle = 0;
    if (aim[0] == aim[2] && aim[1] == aim[3]) {
        angle = static_cast<float>(RandomUpTo(359) / 360.0 * 2 * kPi);
    } else {
        angle = std::atan2(static_cast<float>(aim[1] - aim[3]), static_cast<float>(aim[0] - aim[2]));
    }
    const float dx = scalar * std::cos(angle);
    const float dy = scalar * std::sin(angle);
    const float dx2 = 2 * scalar * std::cos(angle);
    const float dy2 = 2 * scalar * std::sin(angle);
    const auto fx = static_cast<float>(mx);
    const auto fy = static_cast<float>(my);
    const FloatRect from = pointAt(fx + dx, fy + dy);
    const FloatRect pieces[5] = {pointAt(fx, fy), from, pointAt(fx - dx, fy - dy), pointAt(fx + dx2, fy + dy2),
                                 pointAt(fx - dx2, fy - dy2)};
    const auto degrees = static_cast<int32_t>(angle * 180.0 / kPi);
    for (const FloatRect& piece : pieces) {
        auto* a = new DimensionAttack2(degrees, p.facing, from, piece);
        p.playSoundHere(1038);
        fillHitParams(p, *a, StrikeKeys{prefix, 80});
        a->setPosition(piece);
        launch(p, a, 8);
    }
    p.effects.push_back(new Effect_DimGlitter(p.facing != 0));
}

}  // namespace

bool Player::attack08() {
    switch (actionPhase) {
        case 0: {
            motionTimer = 3;
            const IntRect screen = mouseOnScreen();
            const IntRect world = camera.screenToWorld(screen);
            aim.aimPoints[0] = world.x1;
            aim.aimPoints[1] = world.y1;
            aim.aimPoints[2] = screen.x1;
            aim.aimPoints[3] = screen.y1;
            actionImage = 0;
            drawHook = &Player::attack08DrawHook;
            actionPhase = 1;
            break;
        }
        case 1:
            motionTimer = 3;  // held: the drag goes on
            if (!fireHeld(*this)) {
                motionTimer = key("attack08", "_Delay");
                const IntRect end = camera.screenToWorld(mouseOnScreen());
                aim.aimPoints[2] = end.x1;
                aim.aimPoints[3] = end.y1;
                actionPhase = 2;
            }
            break;
        case 2:
            cut(*this);
            actionImage = 1;
            actionPhase = 3;
            break;
        default: break;
    }
    showCell(*this, SheetAttack08, actionImage);
    return false;
}

bool Player::attack08DrawHook() {
    if (!methodRuns(*this, &Player::attack08) || actionPhase != 1) return true;
    const IntRect cursor = mouseOnScreen();
    DrawScreenLine(aim.aimPoints[2], aim.aimPoints[3], cursor.x1, cursor.y1, MakeColorValue(255, 30, 70),
                   key("attack08", "_Line_Thickness"));
    return false;
}
