// The rival's close attacks and his warp: the three cuts of the combo, the dash slash, the falling
// impact with its landing hit, and the teleport that feeds the chains.
#include <algorithm>
#include <string>

#include "combat/Attack.h"
#include "core/Properties.h"
#include "effects/EffectsOfBosses.h"
#include "enemies/Enemy10/Enemy10.h"
#include "platform/platform.h"

namespace {}  // namespace

// Faces the player and reads the motion lock and critical window from the keys named by the
// prefix, such as e10_attack01_Delay.
void Enemy10::windUp(const std::string& prefix) {
    facing = isTargetOnRight() ? 1 : 0;
    motionTimer = enemyAttackKeys.bounded(prefix + "_Delay");
    criticalTimer = enemyAttackKeys.bounded(prefix + "_Critical");
}

void Enemy10::strike(const std::string& prefix, int sound, int hitGroup) {
    playSound(sound);
    addStrike(prefix, hitGroup)->hitParams.affiliationTime = enemyAttackKeys.bounded(prefix + "_AffiliationTime");
}

void Enemy10::ridingStrike(const std::string& prefix, int hitGroup) {
    addRidingStrike(prefix, hitGroup)->hitParams.affiliationTime = enemyAttackKeys.bounded(prefix + "_AffiliationTime");
}

// Keeps the chain at step when the last attack hit or the chain already stands there, and ends it
// otherwise. After a landed first cut comboStep is 1, and followUp sets it to 1 again before the
// second cut, so latchCombo(2) keeps the chain only if that cut lands.
void Enemy10::latchCombo(int8_t step) { comboStep = hasLastAttackHit() || comboStep == step ? step : 0; }

bool Enemy10::attackAction() {
    if (actionPhase == 0) {
        const std::string p = "e10_attack01";
        std::vector<TimelineStep> steps;
        // Each step gives how many frames it lasts, the cell of the sheet to show and an action;
        // the first step winds up.
        steps.emplace_back(1, 0, [this, p] { windUp(p); });
        if (RandomUpTo(2) == 0) {  // the long form: a longer pause and a second look at the player
            // The extra pause is added to the motion lock as well, so Busy picks no new move
            // during it.
            steps.emplace_back(1, 1, [this, p] { motionTimer += enemyAttackKeys.bounded(p + "_1"); });
            steps.emplace_back(enemyAttackKeys.bounded(p + "_1"), 1, [] {});
            steps.emplace_back(1, 1, [this] { facing = isTargetOnRight() ? 1 : 0; });
            steps.emplace_back(enemyAttackKeys.bounded(p + "_3"), 1, [] {});
        } else {
            steps.emplace_back(enemyAttackKeys.bounded(p + "_2"), 1, [] {});
        }
        steps.emplace_back(1, 2, [this, p] { strike(p, 1002, 1); });
        // Only a landed first cut gives comboStep 1, which followUp needs to go on with the combo.
        steps.emplace_back(1, 2, [this] { latchCombo(1); });
        beginTimeline(std::move(steps));
    }
    runTimeline(attack01Images);
    return false;
}

bool Enemy10::attack02() {
    if (actionPhase == 0) {
        const std::string p = "e10_attack02";
        std::vector<TimelineStep> steps;
        steps.emplace_back(1, 0, [this, p] { windUp(p); });
        steps.emplace_back(enemyAttackKeys.bounded(p + "_1"), 3, [] {});
        steps.emplace_back(enemyAttackKeys.bounded(p + "_2"), 4, [] {});
        steps.emplace_back(1, 5, [this, p] { strike(p, 1088, 1); });
        steps.emplace_back(1, 5, [this] { latchCombo(2); });
        beginTimeline(std::move(steps));
    }
    runTimeline(attack01Images);
    return false;
}

bool Enemy10::attack03() {
    if (actionPhase == 0) {
        const std::string p = "e10_attack03";
        std::vector<TimelineStep> steps;
        // The third cut has no latch: comboStep stays at 3 from followUp, so the warp and impact
        // follow whether it lands or not.
        steps.emplace_back(1, 6, [this, p] { windUp(p); });
        steps.emplace_back(enemyAttackKeys.bounded(p + "_1"), 6, [] {});
        steps.emplace_back(1, 7, [this, p] { strike(p, 1008, 1); });
        steps.emplace_back(enemyAttackKeys.bounded(p + "_2"), 7, [] {});
        steps.emplace_back(1, 8, [] {});
        beginTimeline(std::move(steps));
    }
    runTimeline(attack01Images);
    return false;
}

bool Enemy10::attack05() {
    if (actionPhase == 0) {
        const std::string p = "e10_attack05";
        // Read once so that the dash step's length and its early-end jump use the same number.
        const int dashFrames = enemyAttackKeys.bounded(p + "_2");
        std::vector<TimelineStep> steps;
        steps.emplace_back(1, 6, [this, p] { windUp(p); });
        steps.emplace_back(enemyAttackKeys.bounded(p + "_1"), 1, [] {});
        steps.emplace_back(1, 1, [this] { playSound(1083); });
        // Each frame of the dash renews the speed, mirrored by the facing; once the player is
        // within range, setting actionFrame to the step length ends the dash early.
        steps.emplace_back(dashFrames, 6, [this, p, dashFrames] {
            const float vx =
                facing ? enemyAttackKeys.boundedFloat(p + "_Sp_X") : -enemyAttackKeys.boundedFloat(p + "_Sp_X");
            const float vy = enemyAttackKeys.boundedFloat(p + "_Sp_Y");
            setVelocity(FloatRect{vx, vy, vx, vy});
            if (isTargetNear(enemyAttackKeys.bounded(p + "_Range")))
                actionFrame = dashFrames;  // the slash comes next frame
        });
        steps.emplace_back(1, 7, [this, p] {
            setVelocity(FloatRect{});
            strike(p, 1019, 2);
            // The motion lock is set again here, so the recovery after the slash is timed from the
            // cut.
            motionTimer = enemyAttackKeys.bounded(p + "_3");
        });
        steps.emplace_back(1, 7, [] {});
        beginTimeline(std::move(steps));
    }
    runTimeline(attack02Images);
    return false;
}

bool Enemy10::attack06() {
    if (actionPhase == 0) {
        const std::string p = "e10_attack06";
        const int landingFrames = enemyAttackKeys.bounded(p + "_2");
        std::vector<TimelineStep> steps;
        steps.emplace_back(1, 0, [this, p] { windUp(p); });
        steps.emplace_back(enemyAttackKeys.bounded(p + "_1"), 0, [] {});
        steps.emplace_back(1, 0, [this, p] {
            const float vx = enemyAttackKeys.boundedFloat(p + "_Sp_X"),
                        vy = enemyAttackKeys.boundedFloat(p + "_Sp_Y");  // not mirrored by the facing
            setVelocity(FloatRect{vx, vy, vx, vy});
            ridingStrike(p, 1);
        });
        // Checks for the ground on each frame of the step. On landing, every hit in the list is
        // cut short, the landing hit is added and the step ends. If the boss does not land within
        // landingFrames, the step simply runs out without a landing hit.
        steps.emplace_back(landingFrames, 0, [this, p, landingFrames] {
            if (!onGround) return;
            playSound(1028);
            for (Attack* a : attacks) a->hitParams.duration = 0;  // the falling hit ends
            ridingStrike(p + "_Second", 2);
            actionFrame = landingFrames;
        });
        steps.emplace_back(enemyAttackKeys.bounded(p + "_3"), 0, [] {});
        // Freeing the motion lock lets Busy take the next chain step or choice at once.
        steps.emplace_back(1, 0, [this] { motionTimer = 0; });
        beginTimeline(std::move(steps));
    }
    runTimeline(attack02Images);
    return false;
}

FloatRect Enemy10::chooseWarpTarget() {
    const FloatRect player = target()->getPosition();
    float x = enemyAttackKeys.boundedFloat("e10_warp_Point1_X"), y = enemyAttackKeys.boundedFloat("e10_warp_Point1_Y");
    // Warps for the combo and the impact go above the player: player y1 500 with Point3_Y 400
    // gives 100, raised to 200. Gun warps use Point2 when the player is at or left of the
    // threshold; otherwise they use Point1, which is also the default for any other chain.
    if (followUpKind == CloseCombo || followUpKind == WarpThenImpact) {
        x = player.x1;
        y = std::max(player.y1 - enemyAttackKeys.boundedFloat("e10_warp_Point3_Y"), 200.0f);  // never above y 200
    } else if (followUpKind == WarpThenGun && !(player.x1 > enemyAttackKeys.boundedFloat("e10_warp_Threshold"))) {
        x = enemyAttackKeys.boundedFloat("e10_warp_Point2_X");
        y = enemyAttackKeys.boundedFloat("e10_warp_Point2_Y");
    }
    return FloatRect{x, y, x, y};
}

bool Enemy10::warp() {
    if (actionPhase == 0) {
        std::vector<TimelineStep> steps;
        // Departure: motion lock, sound, the departure effect, the target picked before the move,
        // and super armour through the teleport.
        steps.emplace_back(1, 0, [this] {
            motionTimer = enemyAttackKeys.bounded("e10_warp_Delay");
            playSound(1084);
            addEffect(new Effect_TakeshiWarp(getPosition(), 0, facing != 0));
            warpTarget = chooseWarpTarget();
            superArmorTimer = enemyAttackKeys.bounded("e10_warp_1");
        });
        steps.emplace_back(1, 0, [this] {
            setPosition(warpTarget);
            // Only a chain at 0 is set to 1, so that followUp fires; combo step 4 and the repeated
            // impact's step 1 pass through unchanged.
            if (comboStep == 0) comboStep = 1;
            addEffect(new Effect_TakeshiWarp(getPosition(), 1, facing != 0));
        });
        steps.emplace_back(1, 0, [] {});
        beginTimeline(std::move(steps));
    }
    runTimeline(nullptr);
    return false;
}
