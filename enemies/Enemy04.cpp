/*
 * Runs the burrower one frame at a time. update calls selectAction when motionTimer is below 1,
 * and it undoes the hidden state if the burrow is no longer in its travel or wait phase. Then it
 * runs the member pointer currentAction. The bite and the burrow are phase machines on
 * actionPhase, actionFrame and actionImage, and the burrow sets and clears noDraw, invincibleTimer
 * and underground together. updateBlows replaces the base knock-back handling and scales each blow
 * to two thirds.
 */
#include "enemies/Enemy04.h"

#include <algorithm>
#include <string>

#include "combat/Attack.h"
#include "core/Properties.h"
#include "effects/EffectsOfEnemies.h"
#include "enemies/AttackEntry.h"
#include "enemies/Enemy03.h"
#include "platform/platform.h"
#include "enemies/RollBounds.h"

namespace {

const char* const kBite = "e04_attack01";
const char* const kBurrow = "e04_attack02";
constexpr int kHitGroup04 = 1;
// A horizontal distance passed to isTargetNear, in the same units as the positions.
constexpr int kNearDistance04 = 200;

}  // namespace

Enemy04::Enemy04(FloatRect at) {
    // Cells that loadSheet leaves unwritten keep -1.
    std::fill(std::begin(attack02Images), std::end(attack02Images), -1);
    loadSheet("./Graphics/C_Enemy04_Stand.png", standImages);
    loadSheet("./Graphics/C_Enemy04_Attack01.png", attackImages);
    loadSheet("./Graphics/C_Enemy04_Attack02.png", attack02Images);
    setStatsFromKeys("Enemy04");
    setVelocity(FloatRect{});
    typeId = KindEnemy04;
    setPosition(at);
    image = standImages[0];
    onGround = 0;
    jumpCount = 0;
    motionTimer = 5;
    currentAction = &Enemy04::spawnAction;
    // Set once here, because no action of this enemy changes gravityScale.
    gravityScale = static_cast<float>(enemyKeys.bounded("Enemy04_GravityCorrection")) / 10.0f;
}

bool Enemy04::update() {
    updateCommon();
    updateBlows();
    if (motionTimer < 1) selectAction();
    if (dying) currentAction = &Enemy04::deathAction;
    // Hidden only while the burrow travels or waits below: a burrow cut off there (its time ran
    // out, a script froze it) brings the enemy back into sight and reach.
    const bool burrowed = currentAction == &Enemy04::burrowAttack && (actionPhase == 2 || actionPhase == 3);
    if (underground && !burrowed) {
        underground = 0;
        noDraw = 0;
        // This also drops the 999-frame invincibility that the burrow gave it.
        invincibleTimer = 0;
    }
    (this->*currentAction)();
    return dead != 0;
}

void Enemy04::selectAction() {
    const int level = static_cast<int8_t>(difficulty);
    currentAction = &Enemy04::stand;
    // Near player: bite at level 1; guard or bite at levels 2 and 3, with roll(20) at level 3 and
    // roll(60) at level 2. At any other level a near player leaves it standing.
    if (isTargetNear(kNearDistance04)) {
        if (level == 1) {
            if (roll(60)) currentAction = &Enemy04::attackAction;
        } else if (level == 2 || level == 3) {
            if (roll(level == 3 ? 20 : 60)) {
                // RandomUpTo(2) returning 0 chooses the guard; every other result chooses the
                // bite.
                currentAction = RandomUpTo(2) == 0 ? &Enemy04::guardAction : &Enemy04::attackAction;
            }
        }
    } else if (roll(level > 2 ? 60 : 120)) {
        currentAction = &Enemy04::burrowAttack;
    }
}

bool Enemy04::stand() {
    // atLeast1 keeps the modulo divisor at 1 or more; the cell wraps from 4 back to 0.
    if (frameCount % enemyKeys.atLeast1("Enemy04_StandRapid") == 0) {
        standCell += 1;
        if (standCell >= 5) standCell = 0;
    }
    image = standImages[standCell];
    return false;
}

bool Enemy04::guardAction() {
    guardFacingThePlayer();
    image = standImages[8];
    return true;
}

bool Enemy04::attackAction() {
    const std::string prefix = kBite;
    switch (actionPhase) {
        case 0:
            // Here facing 1 means the player is on the right.
            facing = isTargetOnRight() ? 1 : 0;
            if (!enterGroundAttack(*this, prefix)) return false;
            break;
        case 1:
            actionFrame += 1;
            // The wind-up lasts "_1"+1 frames.
            if (actionFrame > attackKey(prefix + "_1")) {
                actionImage = 1;
                actionFrame = 0;
                actionPhase = 2;
            }
            break;
        case 2: {
            actionFrame += 1;
            if (actionFrame == attackKey(prefix + "_2")) actionImage = 2;
            // Above difficulty 3 the jaws stay open until the bite's time runs out.
            if (static_cast<int8_t>(difficulty) <= 3 && actionFrame > attackKeyHardAware(prefix + "_3")) {
                actionFrame = 0;
                actionPhase = 3;
            }
            break;
        }
        case 3:
            // The bite effect, sound and strike come once on the phase's first frame. The phase
            // lasts four frames, and phase 4 then idles.
            if (actionFrame == 0) {
                actionImage = 3;
                playSound(1059);
                addEffect(new Effect_Bite(getPosition(), facing != 0));
                addStrike(prefix, kHitGroup04);
            }
            actionFrame += 1;
            if (actionFrame > 3) {
                actionFrame = 0;
                actionPhase = 4;
            }
            break;
        default: break;
    }
    image = attack02Images[actionImage];
    return false;
}

bool Enemy04::burrowAttack() {
    const std::string prefix = kBurrow;
    switch (actionPhase) {
        case 0:
            if (!enterGroundAttack(*this, prefix, false)) return false;  // its critical window opens as it emerges
            playSound(1033);
            break;
        case 1:  // digging in
            actionFrame += 1;
            // The dig picture advances every "_1" frames. It goes under once the cell passes "_2".
            if (actionFrame % enemyAttackKeys.atLeast1(prefix + "_1") == 0) actionImage += 1;
            if (actionImage > attackKey(prefix + "_2")) {
                noDraw = 1;
                // 999 frames of invincibility stand for "while hidden"; update or phase 3 clears
                // them.
                invincibleTimer = 999;
                underground = 1;
                actionFrame = 0;
                actionPhase = 2;
            }
            break;
        case 2: {  // travelling hidden toward the player
            actionFrame += 1;
            if (actionFrame % enemyAttackKeys.atLeast1(prefix + "_EffectRapid") == 0) {
                addEffect(new Effect_Dig(facing != 0, getPosition()));
                playSound(1001);
            }
            // It faces the player again every frame, so it follows a moving player and turns back
            // after passing under one.
            facing = isTargetOnRight() ? 1 : 0;
            const float speed = static_cast<float>(attackKey(prefix + "_MoveSp_X"));
            const float vx = facing ? speed : -speed;
            // Only the horizontal speed is replaced; gravity still acts on y.
            setVelocity(FloatRect{vx, velocity.y1, vx, velocity.y2});
            const float targetX = target()->getPosition().x1, x = getPosition().x1;
            // Strict window of 10 on each side: with the player at x 400 it stops for x between
            // 390 and 410.
            if (targetX + 10 > x && x > targetX - 10) {
                // At difficulty 3 it may pass under the player and turn back.
                const bool stop = static_cast<int8_t>(difficulty) < 3 || roll(attackKey(prefix + "_MoveContinue"));
                if (stop) {
                    actionFrame = 0;
                    actionPhase = 3;
                }
            }
            break;
        }
        case 3:  // waiting below
            actionFrame += 1;
            // After "_3"+1 frames it becomes visible and vulnerable again, and the critical window
            // opens as it emerges.
            if (actionFrame > attackKey(prefix + "_3")) {
                actionFrame = 0;
                noDraw = 0;
                invincibleTimer = 0;
                underground = 0;
                criticalTimer = attackKey(prefix + "_Critical");
                actionPhase = 4;
            }
            break;
        case 4:  // emerging
            actionFrame += 1;
            if (actionFrame % enemyAttackKeys.atLeast1(prefix + "_4") == 0) actionImage += 1;
            if (actionImage > attackKey(prefix + "_5")) {
                actionFrame = 0;
                actionPhase = 5;
            }
            break;
        case 5:  // the strike
            if (actionFrame == 0) {
                playSound(1033);
                addStrike(prefix, kHitGroup04);
            }
            actionFrame += 1;
            // Clearing motionTimer lets update select again on the next frame.
            if (actionFrame > attackKey(prefix + "_6")) {
                motionTimer = 0;
                actionFrame = 0;
                actionPhase = 6;
            }
            break;
        default: break;
    }
    // actionImage climbs one past the "_2" and "_5" limits, so it is clamped to the sheet's cells.
    image = attackImages[std::clamp(actionImage, 0, kCells - 1)];
    return false;
}

void Enemy04::updateBlows() {
    if (dying) return;
    // Starts from the current velocity, so with no blow records the velocity stays as it is.
    FloatRect pending = velocity;
    float sumX = 0, sumY = 0;  // the additive blows
    for (auto it = blows.begin(); it != blows.end();) {
        HitParams& r = *it;
        // Two thirds of the blow: (9, -15) becomes (6, -10).
        const float bx = r.blow.x1 * 2 / 3, by = r.blow.y1 * 2 / 3;
        if (r.noGravity) noGravityTimer = 60;
        countDown(r.blowDelay);
        if (r.blowDelay > 0) {
            // During the delay it drifts at half the scaled blow: (3, -5) in that example.
            pending = FloatRect{0.5f * bx, 0.5f * by, 0.5f * bx, 0.5f * by};
            ++it;
            continue;
        }
        countDown(r.blowTime);
        countDown(r.affiliationTime);
        if (r.blowTime > 0) {
            // After a wall bounce it keeps its own horizontal speed instead of the blow's.
            const float x = bouncedOffWall ? velocity.x1 : bx;
            if (r.additiveBlow) {
                sumX += x;
                sumY += by;
            } else {
                // A non-additive blow replaces pending, so the last such record in the list wins.
                pending = FloatRect{x, by, x, by};
            }
            blownUpward = by < -5 ? 1 : 0;
        } else {
            noGravityTimer = 0;
            bouncedOffWall = 0;
        }
        if (r.affiliationTime <= 0) {
            // A record stays while affiliationTime is above 0 and is erased after that, even when
            // its blow is spent.
            it = blows.erase(it);
            continue;
        }
        // The 64-bit difference keeps the subtraction from overflowing. A strong upward blow (by
        // below -10), more than 5 frames into its stun, starts a 30-frame hang once the vertical
        // speed is within 5. For the first 20 frames of the hang it holds its height.
        if (int64_t{r.stunTime} - r.blowTime > 5 && by < -10) {  // the juggling hang
            if (velocity.y1 > -5 && velocity.y1 < 5 && hangTimer == 0) hangTimer = 30;
            if (hangTimer > 0) hangTimer -= 1;
            if (hangTimer > 10) pending = FloatRect{velocity.x1, 0, velocity.x1, 0};
        }
        ++it;
    }
    // Super armour keeps the current velocity and drops both the blows and their sums.
    if (superArmorTimer <= 0) {
        setVelocity(pending);
        addVelocity(sumX, sumY, sumX, sumY);
    }
    // Moving right turns it to facing 0, away from the direction of the push.
    if (pending.x1 > 0) facing = 0;
    else if (pending.x1 < 0) facing = 1;
}

bool Enemy04::onDamaged() {
    reactToDamage(currentAction);
    return false;
}

bool Enemy04::stunAction() { return Enemy03::showHurtPose(*this); }

bool Enemy04::deathAction() { return deathInHurtPose(); }

bool Enemy04::spawnAction() { return quietSpawn(100, 30, standImages[1], FloatRect{}); }

// Unlike Enemy03, there is no flight state to clear here.
void Enemy04::runEventMethod(int code) { takeScriptCode(code, currentAction); }

bool Enemy04::freezeEvent() { return holdFrozenPose(1, attack02Images[0]); }

bool Enemy04::prayEvent() { return prayByTimeline(0, 5, standImages, true); }
