/*
 * Drives the final boss frame by frame: `update` keeps it floating, counts down the shield break
 * and the star-rain cooldown, and restores the shield when a break ends. It then lets `select`
 * pick the next action and calls `currentAction` through a member pointer. `select`,
 * `chooseRange`, `nearChoice`, `farChoice` and `startFollowUp` share `aiState`, `followUpPending`
 * and `followUpKind`: a move marks a follow-up, and once `motionTimer` reaches 0 the busy state
 * hands over to it. Timelines are built only while `actionPhase` is 0, so `breakShield` and
 * `onDamaged` reset it to make the next action rebuild its steps. `draw` lays the shield and its
 * cracks over the boss, with the cracks' alpha taken from `shieldWear`.
 */
#include "enemies/Enemy12/Enemy12.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "combat/Attack.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "effects/Effect.h"
#include "effects/EffectGraphs.h"
#include "effects/EffectsOfBosses.h"
#include "platform/platform.h"

namespace {}  // namespace

Enemy12::Enemy12(FloatRect at) {
    // Every cell starts at -1 before `loadSheet` fills the sheets, so a cell it leaves unfilled
    // holds -1 rather than an indeterminate value.
    std::fill(std::begin(attack01Images), std::end(attack01Images), -1);
    std::fill(std::begin(attack02Images), std::end(attack02Images), -1);
    std::fill(std::begin(attack03Images), std::end(attack03Images), -1);
    loadSheet("./Graphics/C_Enemy12_Attack01.png", attack01Images);
    loadSheet("./Graphics/C_Enemy12_Attack02.png", attack02Images);
    loadSheet("./Graphics/C_Enemy12_Attack03.png", attack03Images);
    setStatsFromKeys("Enemy12");
    setVelocity(FloatRect{});
    typeId = KindEnemy12;
    setPosition(at);
    drawWidth = 300;
    shakeOffset = FloatRect{};
    shakeAngle = 0;
    onGround = 0;
    jumpCount = 0;
    // With `aiState` at `kBusy`, `select` waits until this first delay has run out before the
    // first choice.
    motionTimer = enemyKeys.bounded("Enemy12_FirstDelay");
    followUpPending = 0;
    aiState = kBusy;
    guardPoints = enemyKeys.bounded("Enemy12_MaxShield");
    shieldBreakTimer = 0;
    attack04Cooldown = 0;
    // Drives the hover animation; `hoverPicture` clamps its value into the sheet's cells.
    standCounter = std::make_unique<PingPongCounter>(true, 4, 0);
    facing = 0;
    image = attack01Images[0];
    currentAction = &Enemy12::hover;
}

bool Enemy12::update() {
    updateCommon();
    updateBlows();
    // Refreshed every frame, so the boss never falls.
    noGravityTimer = 999;
    // During a shield break super armour is off and the break counts down. Otherwise super armour
    // is topped up to 999 every frame.
    if (shieldBreakTimer > 0) {
        superArmorTimer = 0;
        shieldBreakTimer -= 1;
    } else {
        superArmorTimer = 999;
    }
    // The shield comes back once the break is over. A shield that is not a multiple of 10 ends
    // below 0 when it breaks, so the test takes every spent shield, not only an exact 0.
    if (guardPoints <= 0 && shieldBreakTimer == 0) {
        guardPoints = enemyKeys.bounded("Enemy12_MaxShield");
        // A zero motion timer lets `select` choose a new action on this same frame.
        motionTimer = 0;
        shakeOffset = FloatRect{};
    }
    if (attack04Cooldown > 0) attack04Cooldown -= 1;
    // `select` runs before the dying check, so a death overrides whatever was just chosen.
    select();
    if (dying) currentAction = &Enemy12::deathAction;
    // Cleared before the action runs, so a step of `attack06` can claim the picture for this frame
    // only.
    stepImageSet = 0;
    (this->*currentAction)();
    return dead != 0;
}

// True when life is at most the percentage read from `ratioKey`. The rarer moves use it to unlock
// as life falls.
bool Enemy12::unlocked(const char* ratioKey) { return isLifeAtMostPercent(enemyKeys.bounded(ratioKey)); }

void Enemy12::select() {
    // Only the `kBusy` case loops. For example, with `motionTimer` at 0 and a follow-up pending it
    // switches to `kFollowUp` and `startFollowUp` runs at once; every other case returns after one
    // handler.
    for (;;) {
        switch (aiState) {
            case kChooseRange: chooseRange(); return;
            case kBusy:
                if (motionTimer > 0) return;
                aiState = followUpPending != 0 ? kFollowUp : kChooseRange;
                break;  // the new state runs in this same frame
            case kNearChoice: nearChoice(); return;
            case kFarChoice: farChoice(); return;
            case kFollowUp: startFollowUp(); return;
            default: return;
        }
    }
}

void Enemy12::chooseRange() {
    // Hover is the default action, which the near or far roll may replace on the next frame.
    currentAction = &Enemy12::hover;
    aiState = isTargetNear(enemyKeys.bounded("Enemy12_Attack_Range_1")) ? kNearChoice : kFarChoice;
    // While the shield is broken, the pose replaces the roll and the state stays at
    // `kChooseRange`, so this runs again every frame until the break ends.
    if (shieldBreakTimer > 0) {
        currentAction = &Enemy12::shieldBrokenPose;
        aiState = kChooseRange;
    }
}

// Starts the cooldown and cancels any pending follow-up, so the star rain is not chained into the
// arrow or the dash.
void Enemy12::takeAttack04() {
    currentAction = &Enemy12::attack04;
    attack04Cooldown = enemyKeys.bounded("Enemy12_attack04_cooldown");
    followUpPending = 0;
}

void Enemy12::nearChoice() {
    // Rolls of 0 to 4 align to the player's height, then dash. Rolls of 5 and 6 dash at once.
    // Rolls of 7 and 8 take the barrage or the ring on a second, even roll. Higher rolls take the
    // star rain only when it is unlocked and off cooldown; otherwise the hover set by
    // `chooseRange` stays.
    const int r = RandomUpTo(10);
    if (r <= 4) {
        currentAction = &Enemy12::alignVertically;
        followUpKind = 2;
        followUpPending = 1;
    } else if (r <= 6) {
        currentAction = &Enemy12::attack02;
        followUpPending = 0;
    } else if (r <= 8) {
        followUpPending = 0;
        currentAction = RandomUpTo(10) < 5 ? &Enemy12::attack03 : &Enemy12::attack07;
    } else if (unlocked("Enemy12_attack04_Activate_Ratio") && attack04Cooldown < 1) {
        takeAttack04();
    }
    aiState = kBusy;
}

void Enemy12::farChoice() {
    // `deciding` is the first roll, unless the barrage/ring branch rolls again. The checks below
    // then use it. For example, r = 0 with `attack06` unlocked becomes the blast; r = 1 with the
    // star rain unlocked and the cooldown at 0 replaces the warp or alignment by the star rain.
    const int r = RandomUpTo(10);
    int deciding = r;
    const bool attack04Open = unlocked("Enemy12_attack04_Activate_Ratio");
    if (r <= 5) {
        followUpKind = 1;
        followUpPending = 1;
        // The warp is used only once the star rain's ratio is reached; before that the boss flies
        // to the player's height instead. Either way the arrow or fan follows.
        currentAction = attack04Open ? &Enemy12::warp : &Enemy12::alignVertically;
    } else if (r <= 7) {
        currentAction = &Enemy12::alignVertically;
        followUpKind = 2;
        followUpPending = 1;
    } else {
        deciding = RandomUpTo(10);
        currentAction = deciding < 5 ? &Enemy12::attack03 : &Enemy12::attack07;
        followUpPending = 0;
    }
    if (unlocked("Enemy12_attack06_Activate_Ratio") && deciding == 0) {
        currentAction = &Enemy12::attack06;
        followUpPending = 0;
    } else if (unlocked("Enemy12_attack04_Activate_Ratio") && deciding < 2 && attack04Cooldown < 1) {
        takeAttack04();
    }
    aiState = kBusy;
}

void Enemy12::startFollowUp() {
    // Kind 1 (after a far move) takes the fan on half of its rolls once it is unlocked, else the
    // arrow. Kind 2 (after an alignment) takes the dash.
    if (followUpKind == 1 && followUpPending == 1) {
        const bool fan = unlocked("Enemy12_attack05_Activate_Ratio") && RandomUpTo(10) < 5;
        currentAction = fan ? &Enemy12::attack05 : &Enemy12::attackAction;
        aiState = kBusy;
    } else if (followUpKind == 2 && followUpPending == 1) {
        currentAction = &Enemy12::attack02;
        aiState = kBusy;
    }
}

void Enemy12::hoverPicture() {
    if (frameCount % 5 == 0) standCounter->step();
    // The clamp keeps the index inside the sheet whatever value the counter reaches.
    image = attack01Images[std::clamp(standCounter->value, 0, kCells - 1)];
}

bool Enemy12::hover() {
    hoverPicture();
    return false;
}

bool Enemy12::shieldBrokenPose() {
    image = attack01Images[6];
    return false;
}

bool Enemy12::alignVertically() {
    // The lower-life speed (`_2`) is checked first, so it wins over the first upgrade once both
    // ratios are reached.
    int speed = enemyKeys.bounded("Enemy12_VerticalMoveSpeed");
    if (unlocked("Enemy12_VerticalMoveUp_Activate_Ratio_2")) {
        speed = enemyKeys.bounded("Enemy12_VerticalMoveSpeed_Up_2");
    } else if (unlocked("Enemy12_VerticalMoveUp_Activate_Ratio")) {
        speed = enemyKeys.bounded("Enemy12_VerticalMoveSpeed_Up");
    }
    // Refreshed each frame while moving, so the selection stays busy until this method clears it.
    motionTimer = 10;
    const float y = getPosition().y1;
    const float dy = target()->getPosition().y1 - y;
    const float threshold = enemyKeys.boundedFloat("Enemy12_VerticalMoveThreshold");
    const float v = static_cast<float>(speed);
    // The sky hero flies higher than the boss's body fits under the arena's ceiling (and lower than
    // it fits over the floor): where the stage held the boss in place, it can come no closer.
    const bool stopped = actionPhase != 0 && (y - alignFromY) * alignStep <= 0.0f;
    if (dy > threshold && !stopped) {
        setVelocity(FloatRect{0, v, 0, v});
    } else if (dy < -threshold && !stopped) {
        setVelocity(FloatRect{0, -v, 0, -v});
    } else {
        // Arrived or held: the timer ends and the follow-up becomes due, so `select` moves to
        // `kFollowUp`.
        motionTimer = 0;
        followUpPending = 1;
    }
    // Records the position and velocity only on frames that move, so the next frame's held test
    // compares against a real step.
    if (motionTimer != 0) {
        alignFromY = y;
        alignStep = getVelocity().y1;
        actionPhase = 1;
    }
    hoverPicture();
    return false;
}

bool Enemy12::startTimeline() {
    // A nonzero phase means the action's steps are already built and running. The old steps are
    // cleared only when a new action starts.
    if (actionPhase != 0) return false;
    timeline.clear();
    return true;
}

void Enemy12::stepTimelineWithPicture(const int32_t* sheet) {
    stepTimeline();
    const auto steps = static_cast<int32_t>(timeline.size());
    // Steps the timeline first, so the picture is that of the step now current; a phase beyond the
    // last step keeps the old picture.
    if (actionPhase < 1 || actionPhase > steps) return;
    const int cell = timeline[static_cast<std::size_t>(actionPhase - 1)].image;
    // A step cell of -1 (or any cell outside the sheet) leaves the picture as it was.
    if (cell >= 0 && cell < kCells) image = sheet[cell];
}

void Enemy12::stopMoving() { setVelocity(FloatRect{}); }

void Enemy12::closingStep() {
    // Clearing `followUpPending` with the timer sends `select` back to `kChooseRange` on the next
    // frame instead of into a follow-up.
    stopMoving();
    motionTimer = 0;
    followUpPending = 0;
}

void Enemy12::shiver4() {
    // Two frames left, two right, at 5 per frame: `frameCount` % 4 of 0 and 1 gives -5, of 2 and 3
    // gives +5.
    const float vx = frameCount % 4 < 2 ? -5.0f : 5.0f;
    setVelocity(FloatRect{vx, 0, vx, 0});
}

void Enemy12::shiver2() {
    // Flips direction every frame, a faster shiver than `shiver4`.
    const float vx = frameCount % 2 == 0 ? 5.0f : -5.0f;
    setVelocity(FloatRect{vx, 0, vx, 0});
}

bool Enemy12::warp() {
    if (startTimeline()) {
        timeline.emplace_back(1, -1, [this] {
            // Faces inward from the far side chosen by the arena's centre key and keeps the
            // player's height, so the arrow or fan that follows points across the arena.
            motionTimer = enemyAttackKeys.bounded("e12_warp_Delay");
            playSound(1084);
            addEffect(new Effect_TakeshiWarp(getPosition(), 0, true));
            const FloatRect player = target()->getPosition();
            float x = 0;
            if (getPosition().x1 > static_cast<float>(enemyAttackKeys.bounded("e12_attack02_CenterX"))) {
                facing = 0;
                x = static_cast<float>(enemyAttackKeys.bounded("e12_warp_LeftX"));
            } else {
                facing = 1;
                x = static_cast<float>(enemyAttackKeys.bounded("e12_warp_RightX"));
            }
            warpTarget = FloatRect{x, player.y1, x, player.y1};
            superArmorTimer = enemyAttackKeys.bounded("e12_warp_1");
        });
        timeline.emplace_back(1, -1, [this] {
            const FloatRect p = getPosition();
            // The velocity is the full offset to `warpTarget` and the next step zeroes it, so the
            // whole move happens in one frame of motion.
            const float vx = warpTarget.x1 - p.x1, vy = warpTarget.y1 - p.y1;
            setVelocity(FloatRect{vx, vy, vx, vy});
            followUpPending = 1;
            addEffect(new Effect_TakeshiWarp(p, 1, true));
        });
        timeline.emplace_back(1, -1, [this] { stopMoving(); });
        actionPhase = 1;
    }
    stepTimeline();
    return false;
}

bool Enemy12::guardHolds() {
    // Each guarded hit costs 10. For example, a shield of 25 goes to 15, 5 and then -5, which
    // breaks it on the third hit.
    guardPoints -= kShieldPerHit;
    if (guardPoints <= 0) breakShield();
    return true;
}

void Enemy12::breakShield() {
    // The break is shorter or longer depending on whether the boss's life has fallen to the
    // short-break ratio.
    shieldBreakTimer = unlocked("Enemy12_BreakCount_Short_Activate_Ratio")
                           ? enemyKeys.bounded("Enemy12_BreakCount_LessLife")
                           : enemyKeys.bounded("Enemy12_BreakCount");
    // Deletes the boss's own effects and ends its live attacks by zeroing their duration, so
    // nothing it has fired outlasts the break.
    for (Effect* e : effects) delete e;
    effects.clear();
    for (Attack* a : attacks) a->hitParams.duration = 0;
    // Reset so `chooseRange` shows the broken pose next frame, and the next action rebuilds its
    // timeline from step 1.
    aiState = kChooseRange;
    actionPhase = 0;
    actionFrame = 0;
    addEffect(new Effect_ShieldBreak());
    playSound(1158);
    playSound(1159);
}

bool Enemy12::onDamaged() {
    // Any hit cancels the running action and its follow-up, and resets the phase so the next
    // action starts its timeline from scratch.
    aiState = kBusy;
    followUpPending = 0;
    actionPhase = 0;
    if (life < 1) {
        // `update` routes to `deathAction` while `dying` is set; the 60-frame timer keeps the
        // selection busy meanwhile.
        dying = 1;
        actionFrame = 0;
        motionTimer = 60;
    } else {
        currentAction = &Enemy12::stunAction;
    }
    return false;
}

bool Enemy12::stunAction() {
    // Acts only while a blow is registered on the boss.
    if (blows.empty()) return false;
    stopMoving();
    if (actionPhase == 0) {
        shakeOffset = FloatRect{};
        // The shake amplitude tweens from the `ShakeWide` key down to 0 over `ShakeFrame` frames,
        // along a random direction between 0 and pi.
        shakeTween.begin(enemyKeys.bounded("Enemy12_ShakeWide"), 0, enemyKeys.bounded("Enemy12_ShakeFrame"));
        shakeAngle = static_cast<float>(RandomUpTo(180)) / 180.0f * kPi;
        camera.shake(20, 20);
        playSound(1153);
        actionPhase = 1;
    }
    if (actionPhase == 1) {
        shakeTween.advance();
        const int amplitude = static_cast<int>(shakeTween.current);
        if (amplitude > 0) {
            const int rapid = enemyKeys.atLeast1("Enemy12_ShakeRapid");
            // The sign flips every `rapid` frames. For example, with `rapid` 3, counters 0–2 give
            // +1 and 3–5 give -1.
            const float sign = shakeTween.counter % (2 * rapid) < rapid ? 1.0f : -1.0f;
            const float a = static_cast<float>(amplitude);
            shakeOffset = FloatRect{sign * std::cos(shakeAngle) * a, sign * std::sin(shakeAngle) * a, 0, 0};
        } else {
            shakeOffset = FloatRect{};
        }
    }
    image = attack01Images[6];
    return false;
}

void Enemy12::runEventMethod(int) {
    // The code is ignored: any event code starts the revival from its first step.
    currentAction = &Enemy12::revivalEvent;
    actionFrame = 0;
    actionPhase = 0;
    motionTimer = 10;
}

// In float: an int division would show the cracks only once the shield is gone.
double Enemy12::shieldWear() {
    // `atLeast1` keeps the divisor at least 1. For example, a maximum of 50 with 20 guard points
    // left gives 0.6 wear, drawn as crack alpha 153.
    const int full = enemyKeys.atLeast1("Enemy12_MaxShield");
    return 1.0 - static_cast<double>(guardPoints) / static_cast<double>(full);
}

void Enemy12::draw() {
    if (battleKeys.plain("Camera_DrawCharacter") == 1 && noDraw == 0) {
        const FloatRect p = getPosition();
        const float x = p.x1 + shakeOffset.x1, y = p.y1 + shakeOffset.y1;
        const float half = static_cast<float>(drawWidth / 2);
        // The picture box is `drawWidth` wide and 300 tall, centred on the shaken position.
        const FloatRect box{x - half, y - 150, x + half, y + 150};
        drawMyGraph(box, image, Facing(facing != 0));
        if (guardPoints > 0) {
            // The shield layer is drawn at full alpha; the crack layer over it fades in as the
            // shield wears.
            SetBlendState(1, 255);
            drawMyGraph(box, effectGraphs.graphSkyBattle[7], Facing(facing != 0));
            SetBlendState(1, std::clamp(static_cast<int>(shieldWear() * 255), 0, 255));
            drawMyGraph(box, effectGraphs.graphSkyBattle[8], Facing(facing != 0));
            SetBlendState(0, 0);
        }
    }
    // The hit rectangle and the effects are drawn even when the character itself is hidden.
    drawHitRect(false);
    for (Effect* e : effects) e->draw(position, true);
}
