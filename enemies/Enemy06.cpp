/*
 * Runs the boxer each frame. update calls selectAction whenever motionTimer has run out, then lets
 * a running walk and then dying replace that choice, and calls the chosen member through
 * currentAction. Each attack is a phase machine on actionPhase, actionFrame and actionImage, with
 * its timings read by attackKey under its prefix. An attack hands control back by zeroing
 * motionTimer. The hop and the jumps change the hit box, friction or gravity scale, and
 * restoreBody and restoreGravity give these back on landing, on damage and when a script takes
 * over.
 */
#include "enemies/Enemy06.h"

#include <algorithm>
#include <string>

#include "combat/Attack.h"
#include "core/Properties.h"
#include "effects/EffectsOfMoves.h"
#include "enemies/AttackEntry.h"
#include "enemies/RollBounds.h"
#include "platform/platform.h"

namespace {

// These are the chances per difficulty, tested through rolls with the signed difficulty level.
// selectAction tries them in the order walk, hop, jump, leap.
constexpr RollBounds kWalkRoll06{{60, 40, 20}};
constexpr RollBounds kHopRoll{{120, 90, 60}};
constexpr RollBounds kJumpRoll{{90, 60, 30}};
constexpr RollBounds kLeapRoll{{-1, 120, 60}};

const char* const kJump = "e06_attack01";
const char* const kCombo = "e06_attack02";
const char* const kComboSecond = "e06_attack02_2";
const char* const kHop = "e06_attack03";
const char* const kLeap = "e06_attack04";
constexpr int kHitGroup06 = 4;
constexpr int kCloseDistance = 100;  // in front within this: the close strike
constexpr int kHopDistance = 500;    // in front within this: the hop may be chosen
constexpr int kLeapGiveUp = 200;     // in front within this the aiming leap is given up

}  // namespace

Enemy06::Enemy06(FloatRect at) : standCounter(std::make_unique<PingPongCounter>(true, 2, 0)) {
    // Both extra sheets are filled with -1 before loading, so any cell that loadSheet does not
    // write holds -1.
    std::fill(std::begin(attack02Images), std::end(attack02Images), -1);
    std::fill(std::begin(attack03Images), std::end(attack03Images), -1);
    loadSheet("./Graphics/C_Enemy06_Stand.png", standImages);
    loadSheet("./Graphics/C_Enemy06_Attack01.png", attackImages);
    loadSheet("./Graphics/C_Enemy06_Attack02.png", attack02Images);
    loadSheet("./Graphics/C_Enemy06_Attack03.png", attack03Images);
    setStatsFromKeys("Enemy06");
    setVelocity(FloatRect{});
    typeId = KindEnemy06;
    setPosition(at);
    image = standImages[0];
    onGround = 0;
    jumpCount = 0;
    restoreGravity();
    // motionTimer starts at 5 and currentAction at spawnAction, so update does not call
    // selectAction until motionTimer drops below 1.
    motionTimer = 5;
    currentAction = &Enemy06::spawnAction;
}

bool Enemy06::update() {
    updateCommon();
    updateBlows();
    if (walkTimer > 0) walkTimer -= 1;
    if (motionTimer < 1) selectAction();
    // A walk in progress replaces what selectAction chose on the same frame, but only once
    // motionTimer has run out, so a walk cannot start while motionTimer is still running.
    if (walkTimer > 0 && motionTimer < 1) currentAction = &Enemy06::walk;
    // Dying overrides everything set above, including a walk.
    if (dying) currentAction = &Enemy06::deathAction;
    (this->*currentAction)();
    return dead != 0;
}

// A later success overrides an earlier choice.
void Enemy06::selectAction() {
    // difficulty is read as a signed 8-bit value before it is used as the roll level.
    const int level = static_cast<int8_t>(difficulty);
    // Stand is the default only when no walk is running. A running walk leaves the action alone,
    // and update then switches it to walk.
    if (walkTimer < 1) currentAction = &Enemy06::stand;
    // A successful walk roll gives a walk of 60 frames plus RandomUpTo(240).
    if (kWalkRoll06.rolls(level)) walkTimer = RandomUpTo(240) + 60;
    if (isTargetInFront(kCloseDistance)) {
        // A player within 100 px in front cancels any walk, so the attack rolls below still get
        // their turn on this frame.
        walkTimer = 0;
        // Not more than 100 px above it.
        if (target()->getPosition().y1 > getPosition().y1 - 100) currentAction = &Enemy06::comboAttack;
    }
    // This return is reached only with a walk rolled while the player was not close. The walk then
    // stands and no attack is rolled.
    if (walkTimer > 0) return;
    // The hop returns at once, so neither the jump roll nor the leap roll is tried after it.
    if (isTargetInFront(kHopDistance) && kHopRoll.rolls(level)) {
        currentAction = &Enemy06::hopAttack;
        walkTimer = 0;
        return;
    }
    if (kJumpRoll.rolls(level)) {
        walkTimer = 0;
        currentAction = &Enemy06::attackAction;
    }
    // The leap roll runs after the jump roll and replaces the jump when both succeed.
    if (kLeapRoll.rolls(level)) {
        currentAction = &Enemy06::leapAttack;
        walkTimer = 0;
    }
}

bool Enemy06::stand() {
    // Steps the ping-pong stand counter once every Enemy06_Stand_Rapid frames.
    if (frameCount % enemyKeys.atLeast1("Enemy06_Stand_Rapid") == 0) standCounter->step();
    image = standImages[standCounter->value];
    return false;
}

bool Enemy06::walk() {
    // Turns toward the player on every frame of the walk. accelerate gets 2 when facing right and
    // 0 when facing left.
    facing = isTargetOnRight() ? 1 : 0;
    accelerate(facing ? 2 : 0);
    if (frameCount % enemyKeys.atLeast1("Enemy06_Walk_Rapid") == 0) {
        // There are six walk cells, 0 to 5, drawn from stand sheet cells 3 to 8.
        walkCell += 1;
        if (walkCell > 5) walkCell = 0;
    }
    image = standImages[3 + walkCell];
    return false;
}

bool Enemy06::enterAttack(const char* prefix) {
    facing = isTargetOnRight() ? 1 : 0;
    return enterGroundAttack(*this, prefix);
}

bool Enemy06::attackAction() {
    const std::string prefix = kJump;
    switch (actionPhase) {
        case 0:
            // When the common entry declines, the method returns before image is set, so the
            // previous picture stays.
            if (!enterAttack(kJump)) return false;
            break;
        case 1:  // crouching
            actionFrame += 1;
            if (actionFrame == attackKey(prefix + "_1")) {
                actionImage = 1;
            } else if (actionFrame == attackKey(prefix + "_2")) {
                // Off toward the player's present x, to be there after HoverTime frames.
                playSound(1001);
                actionImage = 2;
                const float hover = static_cast<float>(enemyAttackKeys.atLeast1("e06_attack01_HoverTime"));
                // vx covers the horizontal gap in HoverTime frames, measured between the x1 of
                // both boxes. For example, a player 300 px to the right with a HoverTime of 30
                // gives vx = 10 per frame.
                const float vx = (target()->getPosition().x1 - getPosition().x1) / hover;
                const float vy = static_cast<float>(attackKey(prefix + "_Sp_Y"));
                setVelocity(FloatRect{vx, vy, vx, vy});
                actionFrame = 0;
                actionPhase = 2;
            }
            break;
        case 2:  // rising; the hit switches on near the top
            // The hit switches on once the vertical velocity has climbed past _AtkDecisionY.
            // Gravity is then scaled by _GravityCorrection / 10, so a key of 15 gives 1.5.
            if (getVelocity().y1 > static_cast<float>(attackKey(prefix + "_AtkDecisionY"))) {
                addRidingStrike(prefix, kHitGroup06);
                gravityScale = static_cast<float>(attackKey(prefix + "_GravityCorrection")) / 10.0f;
                actionImage = 3;
                actionPhase = 3;
            }
            break;
        case 3:  // coming down
            // Landing plays the sound, puts down the jump effect and gives back the standing
            // gravity scale.
            if (onGround) {
                playSound(1028);
                addEffect(new Effect_Jump(facing != 0, getPosition()));
                actionPhase = 4;
                restoreGravity();
            }
            break;
        case 4:
            actionFrame += 1;
            // Once past _3 frames on the ground, motionTimer is zeroed so that update calls
            // selectAction. Phase 5 does nothing in the meantime.
            if (actionFrame > attackKey(prefix + "_3")) {
                motionTimer = 0;
                actionFrame = 0;
                actionPhase = 5;
            }
            break;
        default: break;
    }
    image = attackImages[actionImage];
    return false;
}

bool Enemy06::comboAttack() {
    const std::string prefix = kCombo, second = kComboSecond;
    switch (actionPhase) {
        case 0:
            if (!enterAttack(kCombo)) return false;
            break;
        case 1:  // wind-up
            actionFrame += 1;
            if (actionFrame == attackKey(prefix + "_1")) {
                actionImage = 1;
            } else if (actionFrame == attackKey(prefix + "_2")) {
                actionImage = 2;
                actionPhase = 2;
                actionFrame = 0;
            }
            break;
        case 2:  // the strike
            playSound(1002);
            addRidingStrike(prefix, kHitGroup06);
            actionPhase = 3;
            break;
        case 3:  // did it connect?
            actionFrame += 1;
            // A connecting first strike starts the follow-up and sets criticalTimer from
            // _Critical. A miss instead ends the move after _3 frames, with the phase left at 3.
            if (hasLastAttackHit()) {
                actionFrame = 0;
                criticalTimer = attackKey(prefix + "_Critical");
                actionPhase = 4;
            } else if (actionFrame == attackKey(prefix + "_3")) {
                motionTimer = 0;
                actionFrame = 0;
            }
            break;
        case 4:  // the rise
            actionFrame += 1;
            if (actionFrame == attackKey(second + "_1")) {
                playSound(1001);
                const float vy = static_cast<float>(attackKey(second + "_Sp_Y"));
                setVelocity(FloatRect{0, vy, 0, vy});
                actionImage = -3;  // attackImages cell 2
            } else if (actionFrame == attackKey(second + "_2")) {
                actionPhase = 5;
                actionImage = 0;
                actionFrame = 0;
            }
            break;
        case 5:  // the second strike
            actionFrame += 1;
            if (actionFrame == attackKey(second + "_3")) {
                actionImage = 1;
                playSound(1002);
                addRidingStrike(second, kHitGroup06);
                actionPhase = 6;
                actionFrame = 0;
            }
            break;
        default:
            actionFrame += 1;
            if (actionFrame == attackKey(second + "_4")) {
                motionTimer = 0;
                actionFrame = 0;
            }
            break;
    }
    // Up to phase 4 the cell is 5 plus actionImage, clamped to the sheet: 0 gives 5, 2 gives 7 and
    // -3 gives 2. From phase 5 on, the follow-up sheet is indexed directly by actionImage, which
    // is then 0 or 1.
    image = actionPhase <= 4 ? attackImages[std::clamp(5 + actionImage, 0, kCells - 1)] : attack02Images[actionImage];
    return false;
}

bool Enemy06::hopAttack() {
    const std::string prefix = kHop;
    switch (actionPhase) {
        case 0:
            if (!enterAttack(kHop)) return false;
            break;
        case 1:
        case 2:
        case 3:
        case 4: {
            // Phase 2 calls moveAhead on every frame it lasts, not only on its first.
            if (actionPhase == 2) {  // the hop
                playSound(1001);
                moveAhead(static_cast<float>(attackKey(prefix + "_Jump_X")),
                          static_cast<float>(attackKey(prefix + "_Jump_Y")));
            }
            actionFrame += 1;
            // Each of phases 1 to 4 waits for its own key; for example, phase 3 waits for
            // e06_attack03_3. actionImage takes the number of the phase just ended, so the picture
            // runs one step behind the phase.
            if (actionFrame > attackKey(prefix + "_" + std::to_string(actionPhase))) {
                if (actionPhase == 4) {  // the kicking body
                    // After phase 4 the body takes the kick's extents, and friction becomes
                    // _FrictionCorrection / 10.
                    setExtents(attackKey(prefix + "_Size_X"), attackKey(prefix + "_Size_Y"),
                               attackKey(prefix + "_Size_X2"), attackKey(prefix + "_Size_Y2"));
                    friction = static_cast<float>(attackKey(prefix + "_FrictionCorrection")) / 10.0f;
                }
                actionImage = actionPhase;
                actionPhase += 1;
                actionFrame = 0;
            }
            break;
        }
        case 5:  // the kick
            // The kick's strike is added on the single frame of phase 5.
            playSound(1082);
            addRidingStrike(prefix, kHitGroup06);
            actionPhase = 6;
            actionFrame = 0;
            break;
        default:
            // The kicking body and friction are given back on the frame motionTimer reads 1.
            // onDamaged and dropMoveForScript give them back earlier if the hop is cut short.
            if (motionTimer == 1) restoreBody();
            break;
    }
    image = attack03Images[actionImage];
    return false;
}

bool Enemy06::leapAttack() {
    const std::string prefix = kLeap;
    switch (actionPhase) {
        case 0:
            if (!enterAttack(kLeap)) return false;
            // The leap uses cell 6 while aiming, 7 in the air and 5 after landing.
            actionImage = 6;
            break;
        case 1: {  // aiming
            actionFrame += 1;
            // The angle is tested only after _2 frames, and then only on even frames.
            if (actionFrame > attackKey(prefix + "_2") && actionFrame % 2 == 0) {
                // Up ahead between about 26.6 and 45 degrees, whatever the enemy's own x.
                const FloatRect me = getPosition(), them = target()->getPosition();
                const float dx = them.x1 - me.x1, dy = them.y1 - me.y1;
                // A negative dy means the player is up. Facing right with dx 200, a dy of -150
                // lies between -100 and -200 and counts as aimed. A dy of -50 is too flat and -250
                // too steep.
                const bool aimed = facing ? dx > 0 && dy < -dx / 2 && dy > -dx : dx < 0 && dy < dx / 2 && dy > dx;
                if (aimed) {
                    actionPhase = 2;
                    actionFrame = 0;
                }
            }
            // A player within 200 px in front ends the move through motionTimer. This is checked
            // on every aiming frame, whether or not the angle matched.
            if (isTargetInFront(kLeapGiveUp)) motionTimer = 0;
            break;
        }
        case 2:  // off
            // _Delay is added to whatever motionTimer holds, which postpones the next
            // selectAction.
            motionTimer += attackKey(prefix + "_Delay");
            playSound(1001);
            actionPhase = 3;
            actionImage = 7;
            actionFrame = 0;
            addRidingStrike(prefix, kHitGroup06);
            gravityScale = static_cast<float>(attackKey(prefix + "_GravityCorrection")) / 10.0f;
            break;
        case 3:  // the leap
            actionFrame += 1;
            if (actionFrame > attackKey(prefix + "_3")) {
                actionPhase = 4;
            } else {
                // moveAhead is called on each frame up to _3. After that the enemy falls under the
                // scaled gravity until it lands.
                moveAhead(static_cast<float>(attackKey(prefix + "_Sp_X")),
                          static_cast<float>(attackKey(prefix + "_Sp_Y")));
            }
            break;
        case 4:
            if (onGround) {
                playSound(1028);
                actionPhase = 5;
                actionImage = 5;
                restoreGravity();
            }
            break;
        case 5:
            actionFrame += 1;
            // Once past _4 frames after landing, the move ends and criticalTimer is cleared.
            if (actionFrame > attackKey(prefix + "_4")) {
                actionFrame = 0;
                motionTimer = 0;
                criticalTimer = 0;
                actionPhase = 6;
            }
            break;
        default: break;
    }
    image = attack02Images[actionImage];
    return false;
}

void Enemy06::setExtents(int left, int up, int right, int down) {
    extentLeft = left;
    extentUp = up;
    extentRight = right;
    extentDown = down;
    // The same position is passed back through setPosition once all four extents are set.
    setPosition(getPosition());
}

void Enemy06::restoreBody() {
    setExtents(enemyKeys.bounded("Enemy06_Size_X"), enemyKeys.bounded("Enemy06_Size_Y"),
               enemyKeys.bounded("Enemy06_Size_X2"), enemyKeys.bounded("Enemy06_Size_Y2"));
    friction = 0;
}

void Enemy06::restoreGravity() {
    // The gravity scale is the key divided by 10; for example, 12 gives 1.2.
    gravityScale = static_cast<float>(enemyKeys.bounded("Enemy06_GravityCorrection")) / 10.0f;
}

bool Enemy06::onDamaged() {
    // restoreBody runs before the common reaction, whatever that reaction turns out to be.
    restoreBody();
    const DamageReaction reaction = commonDamageReaction();
    if (reaction == DamageReaction::Death) {
        currentAction = &Enemy06::deathAction;
    } else if (reaction == DamageReaction::Stun) {
        currentAction = &Enemy06::stunAction;
        // A stun also gives back the standing gravity that a jump or leap may have scaled. Other
        // reactions keep the current action.
        restoreGravity();
    }
    return false;
}

bool Enemy06::stunAction() {
    // The picture changes only while blows are pending: cell 4 when blown upward, cell 3
    // otherwise.
    if (!blows.empty()) image = attack02Images[blownUpward ? 4 : 3];
    return false;
}

bool Enemy06::deathAction() { return deathInHurtPose(); }

// Facing left, shown on frame 20 without a hop.
bool Enemy06::spawnAction() {
    if (actionPhase == 0) facing = 0;
    return commonSpawn(100, 100, attack02Images[5], FloatRect{});
}

void Enemy06::runEventMethod(int code) { takeScriptCode(code, currentAction); }

void Enemy06::dropMoveForScript() {
    // The base version runs first, and then the body and gravity are restored.
    Enemy::dropMoveForScript();
    restoreBody();
    restoreGravity();
}

bool Enemy06::freezeEvent() { return holdFrozenPose(0, standImages[0]); }

bool Enemy06::prayEvent() { return prayByTimeline(0, 8, attack02Images); }
