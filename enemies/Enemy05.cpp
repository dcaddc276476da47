/*
 * Runs a walker that stands or walks toward the player, sprays or dashes when the player is near,
 * and may explode instead of dying. update counts walkTimer down and selects a move when both
 * timers are out. It then measures the horizontal distance to the player, lets a walk replace the
 * current move, and picks the death action. sprayCharge is built up in the spray's wind-up and
 * spent frame by frame in the spray. draw uses it to enlarge the shadow and the body, and
 * onDamaged and dropMoveForScript reset it.
 */
#include "enemies/Enemy05.h"

#include <string>

#include "combat/Attack.h"
#include "combat/EnemyAttacks.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "effects/EffectGraphs.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfEnemyAttacks.h"
#include "enemies/AttackEntry.h"
#include "enemies/RollBounds.h"
#include "platform/platform.h"

namespace {

constexpr RollBounds kWalkRoll05{{90, 60, 40}};
constexpr RollBounds kAttackRoll{{60, 50, 30}};

const char* const kSpray = "e05_attack01";
const char* const kDash = "e05_attack02";
const char* const kBurst = "e05_burst";
constexpr int kHitGroup05 = 1;
constexpr int kNearDistance05 = 300;
// The base drawn size of the body in draw, before sprayCharge is added.
constexpr int kBodySize = 300;
// The burst: the shake from frame 11, the heat at 60, the blast at 100, gone after 240.
constexpr int kBurstShakeAfter = 10, kBurstHeat = 60, kBurstBlast = 100, kBurstEnd = 240;

// Keys are in tenths, so 8 gives 0.8.
float gravityFromKey(const char* key) { return static_cast<float>(enemyKeys.bounded(key)) / 10.0f; }

}  // namespace

Enemy05::Enemy05(FloatRect at) : walkCounter(std::make_unique<PingPongCounter>(true, 2, 0)) {
    loadSheet("./Graphics/C_Enemy05_Stand.png", standImages);
    loadSheet("./Graphics/C_Enemy05_Attack.png", attackImages);
    setStatsFromKeys("Enemy05");
    setVelocity(FloatRect{});
    typeId = KindEnemy05;
    setPosition(at);
    image = standImages[0];
    onGround = 0;
    jumpCount = 0;
    gravityScale = gravityFromKey("Enemy05_GravityCorrection");
    motionTimer = 5;
    currentAction = &Enemy05::spawnAction;
}

bool Enemy05::update() {
    updateCommon();
    updateBlows();
    if (walkTimer > 0) walkTimer -= 1;
    if (motionTimer < 1 && walkTimer < 1) selectAction();

    // Recomputed after selectAction has run, so selection reads the previous frame's value.
    targetNear = 0;
    const float targetX = target()->getPosition().x1;
    const float x = getPosition().x1;
    // A strict window: a player 299 away is near, one 300 away is not.
    if (targetX + kNearDistance05 > x && x > targetX - kNearDistance05) {
        // A near player cancels the walk, so it stays put to attack.
        walkTimer = 0;
        targetNear = 1;
    }
    // The walk only replaces the current move when no motion lock is running.
    if (walkTimer > 0 && motionTimer < 1) currentAction = &Enemy05::walk;
    if (dying) currentAction = burstDeath ? &Enemy05::burstAction : &Enemy05::deathAction;
    (this->*currentAction)();
    return dead != 0;
}

void Enemy05::selectAction() {
    const int level = static_cast<int8_t>(difficulty);
    currentAction = &Enemy05::stand;
    // A walk lasts 60 frames plus RandomUpTo(240). The attack roll can still replace the walk, and
    // a player who is still near clears walkTimer before the walk can take over.
    if (kWalkRoll05.rolls(level)) walkTimer = RandomUpTo(240) + 60;
    if (targetNear && kAttackRoll.rolls(level)) {
        // RandomUpTo(1) returning 0 chooses the spray; the other result chooses the dash.
        currentAction = RandomUpTo(1) == 0 ? &Enemy05::attackAction : &Enemy05::dashAttack;
    }
}

bool Enemy05::stand() {
    if (frameCount % 15 == 0) bounceCell(standRising, standCell, 3);
    image = standImages[standCell];
    return false;
}

bool Enemy05::walk() {
    facing = isTargetOnRight() ? 1 : 0;
    accelerate(facing ? 2 : 0);
    if (frameCount % enemyKeys.atLeast1("Enemy05_Walk_Rapid") == 0) walkCounter->step();
    // Walk pictures are stand cells 4 onward, chosen by the counter.
    image = standImages[4 + walkCounter->value];
    return false;
}

bool Enemy05::attackAction() {
    const std::string prefix = kSpray;
    switch (actionPhase) {
        case 0:
            facing = isTargetOnRight() ? 1 : 0;
            if (!enterGroundAttack(*this, prefix, false)) return false;
            superArmorTimer = 999;  // the wind-up cannot be stunned
            break;
        case 1: {  // charging; at level 3 twice as fast, for a wind-up half as long
            const int step = static_cast<int8_t>(difficulty) == 3 ? 2 : 1;
            actionFrame += step;
            // The charge grows by the same step as the frame. With "_1" 60, level 3 ends after 31
            // frames with charge 62, and level 1 ends after 61 frames with charge 61.
            sprayCharge += step;
            if (actionFrame > attackKey(prefix + "_1")) {
                actionPhase = 2;
                actionFrame = 0;
            }
            break;
        }
        case 2:  // about to burst out
            if (actionFrame == attackKey(prefix + "_2")) shaking = 1;
            actionFrame += 1;
            // Each difficulty level shortens the shake by 20 frames. With "_3" 100 at level 2, it
            // ends once actionFrame passes 60.
            if (actionFrame > attackKey(prefix + "_3") - 20 * static_cast<int8_t>(difficulty)) {
                actionFrame = 0;
                shaking = 0;
                actionImage = 1;
                superArmorTimer = 0;
                criticalTimer = attackKey(prefix + "_Critical");
                actionPhase = 3;
            }
            break;
        case 3:  // spraying
            actionFrame += 1;
            if (sprayCharge < 1) {
                actionFrame = 0;
                actionPhase = 4;
                break;
            }
            sprayCharge -= 1;
            // The charge is spent one per frame and a shot leaves each time it hits a multiple of
            // EffectRapid. Charge 61 with rapid 10 fires at 60, 50 and so on down to 0, seven
            // shots in all.
            if (sprayCharge % enemyAttackKeys.atLeast1((prefix + "_EffectRapid").c_str()) == 0) {
                sprayShot();
            }
            break;
        case 4: recover(prefix); break;
        default: break;
    }
    image = attackImages[actionImage];
    return false;
}

void Enemy05::recover(const std::string& prefix) {
    // After "_4" frames the phase moves past the last case, which idles. The charge is cleared so
    // draw shrinks back, and the cleared lock lets update select again.
    if (actionFrame > attackKey(prefix + "_4")) {
        actionPhase += 1;
        sprayCharge = 0;
        motionTimer = 0;
    }
    actionFrame += 1;
}

void Enemy05::sprayShot() {
    const std::string prefix = kSpray;
    playSound(1078);
    addEffect(new Effect_NoseBleed(getPosition(), facing != 0));
    Attack* shot = addStrikeAs(new Attack_NoseBleed(), prefix, kHitGroup05);
    shot->hitParams.affiliationTime = attackKey(prefix + "_AffiliationTime");
}

bool Enemy05::dashAttack() {
    const std::string prefix = kDash;
    const int level = static_cast<int8_t>(difficulty);
    switch (actionPhase) {
        case 0:
            facing = isTargetOnRight() ? 1 : 0;
            if (!enterGroundAttack(*this, prefix, false)) return false;
            actionImage = 2;
            superArmorTimer = 999;
            break;
        case 1: {  // backing off, away from the player
            // A negative distance backs it away from the player.
            moveAhead(-static_cast<float>(attackKey(prefix + "_Sp_Ready_X")), 1.0f);
            actionFrame += 1;
            if (actionFrame > attackKey(prefix + "_1")) {
                actionPhase = 2;
                actionFrame = 0;
            }
            break;
        }
        case 2:  // the dash, its hit riding on it
            if (actionFrame == 0) {
                actionImage = 3;
                playSound(1011);
                Attack* hit = addRidingStrike(prefix, kHitGroup05);
                // The hit's duration, the critical window and the dash length all scale with the
                // level, so level 3 triples them. At a level of 0 the dash ends on its first
                // frame.
                hit->hitParams.duration = attackKey(prefix + "_Duration") * level;
                hit->hitParams.affiliationTime = attackKey(prefix + "_AffiliationTime");
                criticalTimer = attackKey(prefix + "_Critical") * level;
                superArmorTimer = 0;
            }
            if (actionFrame < attackKey(prefix + "_2") * level) {
                moveAhead(static_cast<float>(attackKey(prefix + "_Sp_X")), 1.0f);
                actionFrame += 1;
            } else {
                actionPhase = 3;
                // Starting at 1 makes the dash's recovery one frame shorter than the spray's.
                actionFrame = 1;
            }
            break;
        case 3: recover(prefix); break;
        default: break;
    }
    image = attackImages[actionImage];
    return false;
}

bool Enemy05::burstAction() {
    if (actionPhase == 0) {
        // The first frame starts a small upward hop (beginFall(-3)), shows the alert and sound,
        // and leaves the count for the next frames.
        beginFall(-3);
        addEffect(new Effect_ButaneAlert(getPosition(), facing != 0));
        playSound(1122);
        actionPhase = 1;
        return false;
    }
    actionFrame += 1;
    if (actionFrame > kBurstShakeAfter) shakeWhileShown();
    if (actionFrame == kBurstHeat) {
        burstPosition = getPosition();
        addEffect(new Effect_Thermal(facing != 0, getPosition()));
    }
    if (actionFrame == kBurstBlast) {
        noDraw = 1;
        Attack* blast = addStrike(kBurst, kHitGroup05);
        // Made where the enemy is now, moved to where it stood at the heat.
        const FloatRect now = getPosition(), made = blast->getPosition();
        // Shifted by its own offset since the heat frame. If the blast is made at (520,300) while
        // the enemy is at (500,300) and stood at (450,280), it lands at (470,280).
        blast->setPosition(pointAt(made.x1 + burstPosition.x1 - now.x1, made.y1 + burstPosition.y1 - now.y1));
        blast->hitParams.affiliationTime = attackKey(std::string(kBurst) + "_AffiliationTime");
    }
    // update then returns true.
    if (actionFrame > kBurstEnd) dead = 1;
    return false;
}

bool Enemy05::onDamaged() {
    const DamageReaction reaction = commonDamageReaction();
    // None leaves the current action and its charge untouched.
    if (reaction == DamageReaction::None) return false;
    // Any stun or death ends the spray's charge and shake, so draw returns to its base size.
    sprayCharge = 0;
    shaking = 0;
    if (reaction == DamageReaction::Stun) {
        currentAction = &Enemy05::stunAction;
        return false;
    }
    burstDeath = 0;
    currentAction = &Enemy05::deathAction;
    const int level = static_cast<int8_t>(difficulty);
    // Level 3 always bursts, level 2 only when RandomUpTo(10) is below 3, and other levels die
    // plainly.
    if (level == 3 || (level == 2 && RandomUpTo(10) < 3)) {
        burstDeath = 1;
        currentAction = &Enemy05::burstAction;
    }
    return false;
}

bool Enemy05::stunAction() {
    // Stand cell 7 when blown upward, else 8, and only while a blow is listed.
    if (!blows.empty()) image = standImages[blownUpward ? 7 : 8];
    return false;
}

bool Enemy05::deathAction() { return deathInHurtPose(); }

bool Enemy05::spawnAction() { return quietSpawn(90, 30, standImages[0], FloatRect{0, -1, 0, -1}); }

void Enemy05::runEventMethod(int code) {
    // Code 0 sets the exit before takeScriptCode handles the code.
    if (code == 0) currentAction = &Enemy05::exitEvent;
    takeScriptCode(code, currentAction);
}

bool Enemy05::exitEvent() {
    switch (actionPhase) {
        case 0:
            facing = 0;
            // A long lock keeps update from selecting during the exit.
            motionTimer = 6000;
            actionFrame = 0;
            setVelocity(FloatRect{0, -1, 0, -1});
            actionPhase = 1;
            break;
        case 1:  // standing
            // Checked before the increment, so the first stand lasts 301 frames; the walk and the
            // second stand last 181 each.
            if (actionFrame > 300) {
                actionPhase = 2;
                actionFrame = 0;
            }
            actionFrame += 1;
            break;
        case 2:  // walking left
            setVelocity(FloatRect{-2, 1, -2, 1});
            if (actionFrame > 180) {
                actionPhase = 3;
                actionFrame = 0;
            }
            actionFrame += 1;
            break;
        case 3:  // standing again
            if (actionFrame > 180) {
                actionPhase = 4;
                actionFrame = 0;
            }
            actionFrame += 1;
            break;
        default:  // rising
            // The last phase rises without end.
            setVelocity(FloatRect{0, -2, 0, -2});
            break;
    }
    // The stand animation plays through every phase, the walk included.
    stand();
    return false;
}

void Enemy05::dropMoveForScript() {
    // Script control also drops the charge and shake, which the base class does not know about.
    Enemy::dropMoveForScript();
    sprayCharge = 0;
    shaking = 0;
}

bool Enemy05::freezeEvent() { return holdFrozenPose(0, attackImages[2]); }

bool Enemy05::prayEvent() { return prayByTimeline(0, 4, attackImages); }

void Enemy05::draw() {
    drawHitRect(true);
    const FloatRect at = getPosition();
    if (onGround && noDraw == 0) {
        const float y = at.y1 + static_cast<float>(enemyKeys.bounded("Enemy05_Shadow_Y"));
        SetBlendState(1, 150);
        // The shadow is only drawn on the ground and grows with the charge: 0.5 plus charge/250,
        // so charge 125 gives 1.0.
        drawMyGraph2(FloatRect{at.x1, y, at.x1, y}, Degrees(0), effectGraphs.graphMoveWave[0], Facing(facing != 0),
                     0.5f + static_cast<float>(sprayCharge) / 250.0f);
        SetBlendState(0, 0);
    }
    if (battleKeys.plain("Camera_DrawCharacter") == 1 && noDraw == 0) {
        const int size = kBodySize + sprayCharge;
        const float side = static_cast<float>(size);
        FloatRect body = getRectAround(FloatRect{side, side, side, side});
        if (shaking) {
            // Integer division: sizes from 300 to 399 shake by 1, and the sign flips every frame.
            const float s = static_cast<float>(size / 200);
            const float dx = frameCount % 2 == 0 ? s : -s;
            body.x1 += dx;
            body.x2 += dx;
        }
        drawMyGraph(body, image, Facing(facing != 0));
    }
    // Effects are drawn even while the body is hidden or the camera key hides characters.
    for (Effect* e : effects) e->draw(position, false);
}
