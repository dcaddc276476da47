// attack05 (skill 5): a dive with a landing shock. Begun in the air the hero hangs, dives with a
// first attack attached to the body and lands with a second; begun on the ground it lands at once
// with the second attack only. Only the landing shock is recorded as a use of skill 5.
#include <algorithm>

#include "combat/Attack.h"
#include "effects/EffectsOfGround.h"
#include "core/Camera.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

using namespace attackframe;

namespace {

// The picture cell moves on by one; it stops at the sheet's last cell.
void nextCell(Player& p) { p.actionImage = std::min(p.actionImage + 1, PlayerCellsPerSheet - 1); }

void landingShock(Player& p) {
    const std::string prefix = "attack05_2";
    auto* a = new Attack();
    const bool fromAir = p.dive.fromAir != 0;
    const auto bx = static_cast<float>(key(prefix, fromAir ? "_BlowX_Air" : "_BlowX"));
    const auto by = static_cast<float>(key(prefix, fromAir ? "_BlowY_Air" : "_BlowY"));
    fillHitParams(p, *a, StrikeKeys{prefix, 51});
    a->setBlow(FloatRect{bx, by, bx, by}, p.facing);
    a->hitParams.blowDelay = key("attack05", fromAir ? "_BlowDelay_Air" : "_BlowDelay");
    camera.shake(fromAir ? 20 : 10, 60);
    attachToPlayer(p, *a, prefix);
    launch(p, a, 5);
}

void land(Player& p) {
    p.effects.push_back(new Effect_Landing2(p.facing != 0, p.position));
    p.playSoundHere(1028);
    if (p.dive.fromAir) {
        camera.zoomTo(250, 0);
        camera.zoomTo(camera.baseMagnification, 60);
    } else {
        camera.zoomTo(150, 0);
        camera.zoomTo(camera.baseMagnification, 30);
    }
    p.noGravityTimer = 0;
    p.actionFrame = 0;
    landingShock(p);
}

}  // namespace

bool Player::attack05() {
    const std::string prefix = "attack05";
    switch (actionPhase) {
        case 0:
            start(*this, prefix);
            camera.followMode = 3;
            dive.fromAir = onGround ? 0 : 1;
            if (dive.fromAir) motionTimer = key(prefix, "_Delay_Air");
            break;
        case 1:
            actionFrame += 1;
            if (actionFrame > 3) {
                if (!onGround) {
                    const auto sx = static_cast<float>(key(prefix, "_Sp_X"));
                    const auto sy = static_cast<float>(key(prefix, "_Sp_Y"));
                    setVelocity(FloatRect{sx, sy, sx, sy});  // not mirrored by the facing
                    camera.slideTo(IntRect{0, 250, 0, 250}, 20);
                }
                superArmorTimer = key(prefix, "_SuperArmor");
                actionFrame = 0;
                actionPhase = 2;
            }
            break;
        case 2:
            actionFrame += 1;
            if (!onGround) {
                if (actionFrame % 5 == 0) nextCell(*this);
                if (actionFrame > key(prefix, "_1")) {
                    actionFrame = 0;
                    noGravityTimer = key(prefix, "_Hover");
                    playSoundHere(1027);
                    auto* dive = new Attack();
                    fillHitParams(*this, *dive, StrikeKeys{prefix, 50});
                    attachToPlayer(*this, *dive, prefix);
                    launch(*this, dive, 0);  // the dive itself is not recorded
                    actionPhase = 3;
                }
            } else {
                if (actionFrame % 2 == 0) nextCell(*this);
                if (actionFrame > key(prefix, "_2")) actionPhase = 3;
            }
            break;
        case 3: {
            const float vx = getVelocity().x1;
            const auto vy = static_cast<float>(key(prefix, "_Sp_Y_2"));
            setVelocity(FloatRect{vx, vy, vx, vy});
            if (onGround) {
                land(*this);
                actionPhase = 4;
            }
            break;
        }
        default:
            if (actionFrame == 0) {
                actionImage = 4;
                superArmorTimer = 0;
                camera.followMode = 0;
                camera.slideBack(0);
            }
            actionFrame += 1;
            break;
    }
    showCell(*this, SheetAttack06, actionImage);
    return false;
}
