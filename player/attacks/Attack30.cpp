// attack30 (skill 30): the hero holds a sabre while a line is drawn with the mouse; at the release
// a chain of hit boxes strikes along the line, each knocking back along it as hard as the line is
// long. The hits count for skill 8. The draw hook shows the line while it is drawn.
#include <cmath>
#include <numbers>
#include <vector>

#include "combat/Attack.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "effects/EffectGraphs.h"
#include "effects/EffectsOfSkills.h"
#include "platform/platform.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"
#include "player/attacks/HeldButton.h"

using namespace attackframe;

namespace {

const std::string kPrefix30 = "attack30";

IntRect cursorInWorld(const Player& p) { return camera.screenToWorld(p.mouseOnScreen()); }

// The chain along the line from line.start to line.end.
void strikeAlongLine(Player& p) {
    IntRect& start = p.line.start;
    IntRect& end = p.line.end;
    const int dx = end.x1 - start.x1;
    const int dy = end.y1 - start.y1;
    auto length = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    double angle = std::atan2(dy, dx);
    const int threshold = key(kPrefix30, "_Line_Threshold");
    if (length > static_cast<float>(threshold)) {
        const int x = static_cast<int>(start.x1 + threshold * std::cos(angle));
        const int y = static_cast<int>(start.y1 + threshold * std::sin(angle));
        end = IntRect{x, y, x, y};
        length = static_cast<float>(threshold);
    }
    if (end.x1 == start.x1 && end.y1 == start.y1) {
        angle = RandomUpTo(359) / 360.0 * 2 * std::numbers::pi;
        length = 1;
    }
    // A step of at least one pixel, so that the walk along the line always ends.
    const int interval = keyAtLeast1(kPrefix30, "_Interval");
    std::vector<FloatRect> points;
    auto px = static_cast<float>(start.x1);
    auto py = static_cast<float>(start.y1);
    for (float rest = length; rest > 0; rest -= static_cast<float>(interval)) {
        points.push_back(pointAt(px, py));
        px += static_cast<float>(interval * std::cos(angle));
        py += static_cast<float>(interval * std::sin(angle));
    }
    const float blow = length / static_cast<float>(keyAtLeast1(kPrefix30, "_Line_Blow_Conv"));
    const auto bx = static_cast<float>(blow * std::cos(angle));
    const auto by = static_cast<float>(blow * std::sin(angle));
    const auto count = static_cast<uint8_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        auto* a = new Attack();
        a->ownEffects.push_back(new Effect_Vector(points[k], key(kPrefix30, "_Duration"), count,
                                                  static_cast<uint8_t>(k + 1), static_cast<float>(angle)));
        fillHitParams(p, *a, StrikeKeys{kPrefix30, 300, nullptr});
        a->hitParams.blow = FloatRect{bx, by, bx, by};  // along the line, whichever way the hero faces
        a->setPosition(points[k]);
        launch(p, a, 8);
    }
    p.deleteOwnEffects();
    p.effects.push_back(new Effect_Saber2(p.getPosition(), p.facing != 0));
    p.playSoundHere(1048);
}

}  // namespace

bool Player::attack30() {
    switch (actionPhase) {
        case 0:
            motionTimer = 3;
            line.start = cursorInWorld(*this);
            actionFrame = 0;
            actionImage = 0;
            drawHook = &Player::drawAttack30;
            actionPhase = 1;
            break;
        case 1:
            if (actionFrame % 60 == 0) effects.push_back(new Effect_Saber(getPosition(), facing != 0));
            motionTimer = 3;
            if (!leftButtonHeld(*this)) {
                motionTimer = key(kPrefix30, "_Delay");
                line.end = cursorInWorld(*this);
                actionPhase = 2;
            }
            actionFrame += 1;
            break;
        case 2:
            strikeAlongLine(*this);
            actionPhase = 3;
            actionImage = 1;
            break;
        default: break;
    }
    showCell(*this, SheetAttack13, actionImage);
    return false;
}

bool Player::drawAttack30() {
    if (!methodRuns(*this, &Player::attack30) || actionPhase != 1) return true;
    const IntRect m = cursorInWorld(*this);
    const double dx = m.x1 - line.start.x1;
    const double dy = m.y1 - line.start.y1;
    const double angle = std::atan2(dy, dx);
    auto length = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    const int threshold = key(kPrefix30, "_Line_Threshold");
    if (length > static_cast<float>(threshold)) length = static_cast<float>(threshold);
    const float scale = static_cast<float>(camera.magnification) / 100.0f * length / 300.0f;
    drawMyGraph3(effectGraphs.graphWarp[6], kAsDrawn,
                 pointAt(static_cast<float>(line.start.x1), static_cast<float>(line.start.y1)), pointAt(0, 150), scale,
                 scale, Radians(static_cast<float>(angle)));
    return false;
}
