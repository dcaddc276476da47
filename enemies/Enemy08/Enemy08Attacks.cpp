// The giant's attacks: three arm swings, the charge across the stage and the jump slam.
#include <cmath>
#include <string>

#include "combat/Attack.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "effects/EffectsOfEnemyAttacks.h"
#include "enemies/Enemy08/Enemy08.h"

namespace {

// Each tuning value is looked up by name when needed, so attackKeyOf("e08_attack02", "_Delay")
// reads the key "e08_attack02_Delay" through enemyAttackKeys.bounded.
int attackKeyOf(const std::string& prefix, const char* suffix) {
    return enemyAttackKeys.bounded((prefix + suffix).c_str());
}
float attackKeyF(const std::string& prefix, const char* suffix) {
    return static_cast<float>(attackKeyOf(prefix, suffix));
}
// Builds the key prefix of an arm swing; 3 gives "e08_attack03".
std::string prefixOf(int number) { return "e08_attack0" + std::to_string(number); }

// The same value goes to both corners of the velocity rectangle, so callers pass a plain (vx, vy).
void setVelocityTo(Enemy& e, float vx, float vy) { e.setVelocity(FloatRect{vx, vy, vx, vy}); }

}  // namespace

// The box is attached to `anchor`, so it follows that rectangle: an arm for the swings, or the
// body for the charge and the slam. It is shifted by the "_Relative" keys, using the current
// facing, and kept in the attacks list with the rest; the pointer is returned as well.
Attack* Enemy08::addRidingStrike(const std::string& prefix, const FloatRect* anchor) {
    Attack* box = new Attack();
    fillHitKeys(box, prefix, kHitGroup);
    box->hitParams.damage = scaleDamage(false, attackKeyOf(prefix, "_Damage"));
    box->attachTo(anchor);
    const float relX = attackKeyF(prefix, "_Relative_X"), relY = attackKeyF(prefix, "_Relative_Y");
    box->moveRelative(facing, FloatRect{relX, relY, relX, relY});
    attacks.push_back(box);
    return box;
}

// All three swings share armAttack. Numbers 1 and 2 move the right arm and 3 moves the left.
bool Enemy08::attackAction() { return armAttack(1); }
bool Enemy08::attack02() { return armAttack(2); }
bool Enemy08::attack03() { return armAttack(3); }

// Phases run 0 (start), 1 (wind-up), 2 (strike), 3 (recovery) and then 4, which no case handles,
// so later calls change nothing. The method always returns false.
bool Enemy08::armAttack(int number) {
    const std::string p = prefixOf(number);
    const bool leftArm = number == 3;
    Offset& arm = leftArm ? leftArmOffset : rightArmOffset;
    switch (actionPhase) {
        case 0:
            // An arm still on its way back to rest cannot swing; the next selection chooses again.
            if (arm.x != 0 || arm.y != 0) return false;
            // The "_Delay" key sets motionTimer for the whole swing; phase 3 puts it back to 0.
            actionFrame = 0;
            motionTimer = attackKeyOf(p, "_Delay");
            // Only the right-arm swings move the body at the start. The left-arm thrust keeps it
            // where it stands.
            if (!leftArm) setVelocityTo(*this, attackKeyF(p, "_Sp_X"), attackKeyF(p, "_Sp_Y"));
            playSound(1104);
            actionPhase = 1;
            break;
        case 1:  // wind-up
            // Each wind-up frame adds a fixed step to the arm offset; swing 1 moves only in x.
            if (number == 1) {
                arm.x += attackKeyF(p, "_RightArmMoveX_1");
            } else if (number == 2) {
                arm.x += attackKeyF(p, "_RightArmMoveX_1");
                arm.y += attackKeyF(p, "_RightArmMoveY_1");
            } else {
                arm.x += attackKeyF(p, "_LeftArmMoveX_1");
                arm.y += attackKeyF(p, "_LeftArmMoveY_1");
            }
            actionFrame += 1;
            // The frame is counted before the test. With "_1" at 5 the wind-up adds six steps and
            // moves on at the sixth call.
            if (actionFrame > attackKeyOf(p, "_1")) {
                actionPhase = 2;
                actionFrame = 0;
                playSound(1105);
            }
            break;
        case 2: {  // strike and follow-through
            // Frames count from 0. With "_2" at 3 and "_3" at 8, the box appears at frame 3,
            // swings 2 and 3 move the arm on frames 4 to 7, and recovery begins at frame 8. Swing
            // 1 also moves the arm before the strike.
            const int c = actionFrame, strikeAt = attackKeyOf(p, "_2"), endAt = attackKeyOf(p, "_3");
            if (c == strikeAt) {
                if (number != 3) setVelocityTo(*this, attackKeyF(p, "_Sp2_X"), attackKeyF(p, "_Sp2_Y"));
                if (number == 2) playSound(1106);
                addRidingStrike(p, leftArm ? &leftArmPosition : &rightArmPosition);
                if (leftArm) {
                    const FloatRect player = target()->getPosition();
                    // The angle runs from the left arm's top-left corner to the player's, and is
                    // fixed at the strike. A reach of 10 toward a player straight to the right
                    // gives a per-frame step of (10, 0).
                    const float a = std::atan2(player.y1 - leftArmPosition.y1, player.x1 - leftArmPosition.x1);
                    const float reach = attackKeyF(p, "_LeftArmMoveScaler");
                    leftArmThrust = Offset{reach * std::cos(a), reach * std::sin(a)};
                }
            } else if (number == 1 && c < endAt) {
                arm.x += attackKeyF(p, "_RightArmMoveX_2");
            } else if (number == 2 && c > strikeAt && c < endAt) {
                arm.x += attackKeyF(p, "_RightArmMoveX_2");
                arm.y += attackKeyF(p, "_RightArmMoveY_2");
            } else if (number == 3 && c > strikeAt && c < endAt) {
                arm.x += leftArmThrust.x;
                arm.y += leftArmThrust.y;
            }
            // Excluding the strike frame means the box is always created, even when "_3" is not
            // past "_2"; the phase then changes one frame later.
            if (c >= endAt && c != strikeAt) {
                actionPhase = 3;
                actionFrame = 0;
                if (number == 2) camera.shake(10, 20);
            }
            actionFrame += 1;
            break;
        }
        case 3:  // recovery
            actionFrame += 1;
            // Recovery lasts "_4" frames. Zeroing motionTimer here is what ends the swing's hold.
            if (actionFrame >= attackKeyOf(p, "_4")) {
                motionTimer = 0;
                actionPhase = 4;
            }
            break;
        default: break;
    }
    return false;
}

bool Enemy08::attack04() {
    const std::string p = "e08_attack04";
    // x is read before this frame's velocity is applied. Comparing it with the position stored on
    // the previous call therefore shows whether the body moved at all.
    const float x = getPosition().x1;
    switch (actionPhase) {
        case 0: {
            motionTimer = attackKeyOf(p, "_Delay");
            actionImage = 0;
            assembled = 0;
            // Clearing lastPosition stops the first run frame from reading as blocked, unless x is
            // exactly 0.
            lastPosition = FloatRect{};
            const int id = attackKeyOf(p, "_AttackID");
            if (!canBeHitBy(id)) {  // charged too recently: dropped, still assembled
                motionTimer = 0;
                assembled = 1;
                return false;
            }
            // Recording the id with its "_CoolTime" is what makes canBeHitBy refuse a later charge
            // while the record stands.
            cooldowns.push_back(CooldownRecord{id, attackKeyOf(p, "_CoolTime")});
            actionPhase = 1;
            break;
        }
        case 1:  // the run, until a wall or the stage's edge stops it
            // A footstep plays on run frames 0, 20, 40 and so on.
            if (actionFrame % 20 == 0) playSound(1108);
            if (x == lastPosition.x1) {
                actionPhase = 2;
                actionFrame = 0;
            }
            setVelocityTo(*this, attackKeyF(p, "_Sp_X"), attackKeyF(p, "_Sp_Y"));
            lastPosition = getPosition();
            actionFrame += 1;
            break;
        case 2:  // the pause before charging back
            // With "_1" at 30, the body turns to the second charge image and starts back at frame
            // 31.
            if (actionFrame > attackKeyOf(p, "_1")) {
                actionFrame = 0;
                actionImage = 1;
                lastPosition = FloatRect{};
                playSound(1109);
                actionPhase = 3;
            }
            actionFrame += 1;
            break;
        case 3:  // the charge back, the box riding on the body, until it is stopped
            // A frame with no movement means the charge hit something. The first attack is then
            // closed at once, since it is taken to be the box added at frame 1.
            if (x == lastPosition.x1) {
                if (!attacks.empty()) {
                    attacks.front()->hitParams.duration = 0;
                    attacks.front()->finished = 1;
                }
                playSound(1095);
                camera.shake(30, 60);
                actionPhase = 4;
            }
            setVelocityTo(*this, attackKeyF(p, "_Sp2_X"), attackKeyF(p, "_Sp2_Y"));
            lastPosition = getPosition();
            // The box is added on the second frame of the charge back and rides on the body's
            // position.
            if (actionFrame == 1) addRidingStrike(p, &position);
            actionFrame += 1;
            break;
        case 4:  // the recoil; for the rest of this frame a broken stamina stuns
            if (actionFrame > attackKeyOf(p, "_2")) {
                actionPhase = 5;
                actionFrame = 0;
                assembled = 1;
                superArmorTimer = 0;
                playSound(1104);
                // The recoil hop reads its speed from the keys of the right-arm slam.
                setVelocityTo(*this, attackKeyF("e08_attack02", "_Sp3_X"), attackKeyF("e08_attack02", "_Sp3_Y"));
            }
            actionFrame += 1;
            break;
        case 5:
            // After "_3" more frames the charge ends in phase 6, which no case handles. Every exit
            // restores the assembled drawing.
            if (actionFrame > attackKeyOf(p, "_3")) {
                actionFrame = 0;
                assembled = 1;
                motionTimer = 0;
                superArmorTimer = 0;
                actionPhase = 6;
            }
            actionFrame += 1;
            break;
        default: break;
    }
    // Whenever the charge has not been dropped, the image follows actionImage. With assembled at 0
    // this single picture is drawn.
    image = chargeImages[actionImage];
    return false;
}

bool Enemy08::attack06() {
    const std::string p = "e08_attack06";
    switch (actionPhase) {
        case 0:
            motionTimer = attackKeyOf(p, "_Delay");
            actionPhase = 1;
            actionFrame = 0;
            break;
        case 1:  // crouching
            // The test is exact equality, so the crouch lasts "_1" + 1 calls.
            if (actionFrame == attackKeyOf(p, "_1")) {
                actionPhase = 2;
                actionFrame = 0;
                playSound(1105);
            }
            actionFrame += 1;
            break;
        case 2:  // the jump, its impulse held
            // The jump speed is set again on each of "_2" frames, and not only once.
            if (actionFrame < attackKeyOf(p, "_2")) {
                setVelocityTo(*this, attackKeyF(p, "_Sp_X"), attackKeyF(p, "_Sp_Y"));
                actionFrame += 1;
            } else {
                actionPhase = 3;
                // Frames restart at 1 here, unlike the other phase changes.
                actionFrame = 1;
            }
            break;
        case 3:  // in the air until it lands: the slam, and a minion is called
            // The slam waits for the ground, with no time limit. Landing sends the minion signal
            // and adds a box riding on the body; phase 4 then ends the attack.
            if (onGround) {
                playSound(1107);
                addEffect(new Effect_ElderSandCloud(0, getPosition()));
                setEventSignal(kSignalMinion);
                camera.shake(20, 90);
                addRidingStrike(p, &position);
                actionPhase = 4;
            }
            break;
        default: break;
    }
    return false;
}
