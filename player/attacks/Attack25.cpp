// attack25 (skill 25): a laser held on the left button and aimed at the cursor. Each shot is twenty
// short hit boxes along the aim; a soul too short for a shot does not stop it, it is simply not
// charged. The draw hook shows the aiming arm while the laser aims.
#include <cmath>
#include <numbers>

#include "combat/Attack.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "effects/EffectsOfAttacks.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"
#include "player/attacks/HeldButton.h"

using namespace attackframe;

namespace {

// Every shot launches this many hit boxes, and all of them share skill 25.
constexpr int SegmentsPerShot = 20;

// The angle comes from atan2 of the world cursor minus the hero's position. The draw hook is set
// again on every aiming call.
void aimLaser(Player& p) {
    const FloatRect w = p.mouseInWorld();
    const FloatRect at = p.getPosition();
    p.laser.aimAngle = static_cast<float>(std::atan2(w.y1 - at.y1, w.x1 - at.x1));
    p.drawHook = &Player::drawAttack25;
}

void shoot25(Player& p, const std::string& prefix) {
    p.playSoundHere(1015);
    // The return value is ignored, so the shot goes out whether or not the soul was spent.
    p.spendSoul(key(prefix, "_Consumption"));
    const double a = p.laser.aimAngle;
    const FloatRect at = p.getPosition();
    const double begin = key(prefix, "_ShotBeginScalar");
    const double step = key(prefix, "_AttackMoveScalar");
    const auto sx = static_cast<float>(at.x1 + begin * std::cos(a));
    // The y correction shifts only the start point; the step vector below is applied from there.
    const auto sy = static_cast<float>(at.y1 + key(prefix, "_Relative_Y_Correction") + begin * std::sin(a));
    const auto dx = static_cast<float>(step * std::cos(a));
    const auto dy = static_cast<float>(step * std::sin(a));
    float px = sx;
    float py = sy;
    // The point moves before each hit box is made. With "_ShotBeginScalar" = 30 and
    // "_AttackMoveScalar" = 10, the boxes sit at 40, 50 and so on up to 230 along the aim.
    for (int i = 1; i <= SegmentsPerShot; ++i) {
        px += dx;
        py += dy;
        auto* segment = new Attack();
        fillHitParams(p, *segment, StrikeKeys{prefix, 250, nullptr});
        segment->hitParams.bind = key(prefix, "_Bind");
        // The second corner is taken from the hero's current position.
        segment->setPosition(FloatRect{px, py, at.x2, at.y2});
        const auto rx = static_cast<float>(key(prefix, "_Relative_X"));
        const auto ry = static_cast<float>(key(prefix, "_Relative_Y"));
        segment->moveRelative(p.facing, FloatRect{rx, ry, rx, ry});
        launch(p, segment, 25);
    }
    // The laser picture runs from the start point to the last box, not to the cursor.
    p.effects.push_back(new Effect_Laser(pointAt(sx, sy), pointAt(px, py), a));
}

}  // namespace

bool Player::attack25() {
    const std::string prefix = "attack25";
    switch (actionPhase) {
        case 0:
            motionTimer = key(prefix, "_Delay");
            actionImage = 3;
            actionFrame = 0;
            // The soul is judged once, at the start, and only sets where the fire count begins.
            laser.soulSufficient = soul >= key(prefix, "_Consumption") ? 1 : 0;
            actionPhase = 1;
            break;
        case 1:
            actionFrame += 1;
            if (actionFrame > key(prefix, "_1")) {
                actionPhase = 2;
                // A count of 0 fires on the first held call, since 0 is divisible by anything.
                // Starting at 1 delays the first shot: with "_Rapid" = 6, the shots come at counts
                // 6, 12 and so on.
                actionFrame = laser.soulSufficient ? 0 : 1;
            }
            aimLaser(*this);
            break;
        case 2:
            faceMouse();
            // Letting go of the button sets the recovery time from "_2". The count still advances.
            if (!leftButtonHeld(*this)) {
                actionPhase = 3;
                motionTimer = key(prefix, "_2");
                actionFrame += 1;
            } else {
                // The motion timer is renewed to 10 on every call while the button is held.
                motionTimer = 10;
                aimLaser(*this);
                if (actionFrame % keyAtLeast1(prefix, "_Rapid") == 0) shoot25(*this, prefix);
                actionFrame += 1;
            }
            break;
        default: break;
    }
    showCell(*this, SheetAttack08, actionImage);
    return false;
}

// Returns true, drawing nothing, unless attack25 is running in its aim or fire phase. Otherwise it
// draws arm cell 2 ten pixels above the hero, turned by the aim angle plus π when facing is 0.
bool Player::drawAttack25() {
    if (!methodRuns(*this, &Player::attack25) || (actionPhase != 1 && actionPhase != 2)) return true;
    const float turn = facing ? 0.0f : static_cast<float>(std::numbers::pi);
    const FloatRect at = getPosition();
    drawMyGraph2_2(pointAt(at.x1, at.y1 - 10), pictureCell(SheetAttack08, 2), Facing(facing != 0),
                   Radians(static_cast<float>(laser.aimAngle) + turn), 1.0f);
    return false;
}
