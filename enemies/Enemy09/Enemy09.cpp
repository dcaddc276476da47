/*
 * Runs the saucer once per frame. update ticks its timers, holds gravity and super armour at 999,
 * picks a new action once motionTimer and walkTimer have both run out, and calls currentAction
 * through a member pointer; dying takes over from any action. The actions share actionPhase,
 * actionFrame and motionTimer: each sets motionTimer on its first phase, and the beam and barrage
 * set it back to 0 when done. Beam boxes and barrage shots are both built by addBeamHit from keyed
 * values, and draw puts the shield over the body while guardPoints last.
 */
#include "enemies/Enemy09/Enemy09.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "combat/Attack.h"
#include "combat/ShotAttack.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "effects/Effect.h"
#include "effects/EffectsOfTheUFO.h"
#include "platform/platform.h"

namespace {

const char* const kBeam = "e09_attack01";
const char* const kBarrage = "e09_attack03";
// Phase of the barrage that waits out its closing frames.
constexpr int32_t kBarrageClosing = 10;
constexpr int kMovePoints = 6;

}  // namespace

Enemy09::Enemy09(FloatRect at) {
    bodyImage = loadImageCached("./Graphics/C_Enemy09.png");
    shieldImage = loadImageCached("./Graphics/C_Enemy09_Shield.png");
    setStatsFromKeys("Enemy09");
    setVelocity(FloatRect{});
    setPosition(at);
    typeId = KindEnemy09;
    image = bodyImage;
    stageCollision = 0;
    onGround = 0;
    jumpCount = 0;
    // Friction is the key divided by 10, so 5 gives 0.5.
    friction = static_cast<float>(enemyKeys.bounded("Enemy09_FrictionCorrection")) / 10.0f;
    motionTimer = 5;
    currentAction = &Enemy09::spawnAction;
}

bool Enemy09::update() {
    updateCommon();
    updateBlows();
    if (walkTimer > 0) walkTimer -= 1;
    if (guardPoints > 0) guardPoints -= 1;
    // These are reset every frame, so they never run out while the saucer acts. The zero that
    // deathAction sets lasts only until the next update.
    noGravityTimer = 999;
    superArmorTimer = 999;
    // Requiring walkTimer to run out too keeps a leg from being cut short by a new choice.
    if (motionTimer < 1 && walkTimer < 1) selectAction();
    // Checked after selection, so dying wins over any new choice.
    if (dying) currentAction = &Enemy09::deathAction;
    (this->*currentAction)();
    // Facing is set after the action, so boxes placed this frame use the previous frame's facing.
    facing = isTargetOnRight() ? 1 : 0;
    return dead != 0;
}

void Enemy09::selectAction() {
    currentAction = &Enemy09::walkToMovePoint;
    // r from 0 to 4 fires the beam, 5 to 9 calls the missile, 10 to 19 fires the barrage, 20 to 24
    // raises the shield, and anything higher keeps walking.
    const int r = RandomUpTo(1000);
    if (r <= 4) currentAction = &Enemy09::attackAction;
    else if (r <= 9) currentAction = &Enemy09::callMissile;
    else if (r <= 19) currentAction = &Enemy09::beamBarrage;
    else if (r <= 24) currentAction = &Enemy09::guardAction;
}

bool Enemy09::onDamaged() {
    reactToDamage(currentAction);
    return false;
}

bool Enemy09::guardHolds() { return true; }

// While idle, a leg is tried only on frames divisible by "Walk_Rapid" (at least 1), and then only
// when the roll on "Walk_Rand" comes up 0.
bool Enemy09::walkToMovePoint() {
    if (!walking) {
        if (frameCount % enemyKeys.atLeast1("Enemy09_Walk_Rapid") == 0 &&
            RandomUpTo(enemyKeys.bounded("Enemy09_Walk_Rand")) == 0) {
            movePointTarget = static_cast<uint8_t>(RandomUpTo(kMovePoints - 1) + 1);
            walking = 1;
        }
        return false;
    }
    if (walkTimer == 0) {
        // The second time walkTimer reaches 0, target and current are equal, so the walk ends. A
        // target that equals the current point ends it without moving.
        if (movePointTarget == movePointCurrent) {
            walking = 0;
            return false;
        }
        movePointCurrent = movePointTarget;
        const std::string point = "Enemy09_MovePoint" + std::to_string(movePointCurrent);
        const float a = degreesToRadians(static_cast<float>(RandomUpTo(360)));
        const float radius = static_cast<float>(enemyKeys.bounded("Enemy09_Walk_Rand_Radius"));
        // The destination is the point's keyed position plus a random offset on a circle of
        // "Walk_Rand_Radius". Point 2 reads "Enemy09_MovePoint2_X" and "_Y".
        const float dx = static_cast<float>(enemyKeys.bounded(point + "_X")) + radius * std::cos(a);
        const float dy = static_cast<float>(enemyKeys.bounded(point + "_Y")) + radius * std::sin(a);
        // The leg's length divides the way; a leg of no length arrives in one frame.
        walkTimer = std::max(1, RandomUpTo(enemyKeys.bounded("Enemy09_Walk_Time_Rand")) +
                                    enemyKeys.bounded("Enemy09_Walk_Time_Correction"));
        // The step covers the way in walkTimer frames. update lowers walkTimer before this runs:
        // with a leg of 3, the step is set at 2, the saucer is stopped at 1, and the walk ends at
        // 0.
        walkStep = getVelocityTo(FloatRect{dx, dy, dx, dy}, getPosition(), walkTimer);
        playSound(1098);
    } else if (walkTimer > 1) {
        setVelocity(walkStep);
    } else if (walkTimer == 1) {
        setVelocity(FloatRect{});
    }
    return false;
}

void Enemy09::aimBeam() {
    beamTarget = target()->getPosition();
    const FloatRect p = getPosition();
    // The Begin offsets are added unmirrored, whichever way the saucer faces.
    const float ox = p.x1 + static_cast<float>(attackKey("e09_attack01_Begin_X"));
    const float oy = p.y1 + static_cast<float>(attackKey("e09_attack01_Begin_Y"));
    beamOrigin = FloatRect{ox, oy, ox, oy};
    beamAngle = static_cast<float>(std::atan2(beamTarget.y1 - oy, beamTarget.x1 - ox));
}

// `hit` is kept in the attacks list. Every beam box and shot shares kHitGroup, and each gets its
// damage and affiliation time from "<prefix>" keys.
void Enemy09::addBeamHit(Attack* hit, const std::string& prefix, FloatRect at) {
    fillHitKeys(hit, prefix, kHitGroup);
    hit->hitParams.damage = scaleDamage(false, attackKey(prefix + "_Damage"));
    hit->hitParams.affiliationTime = attackKey(prefix + "_AffiliationTime");
    hit->setPosition(at);
    const float relX = static_cast<float>(attackKey(prefix + "_Relative_X"));
    const float relY = static_cast<float>(attackKey(prefix + "_Relative_Y"));
    hit->moveRelative(facing, FloatRect{relX, relY, relX, relY});
    attacks.push_back(hit);
}

bool Enemy09::attackAction() {
    const std::string prefix = kBeam;
    const int aimFrames = attackKey(prefix + "_1");
    switch (actionPhase) {
        case 0:
            // 999 keeps selection from replacing the beam; the last phase sets it to 0.
            motionTimer = 999;
            aimBeam();
            addEffect(new Effect_UFOTargetting(aimFrames, beamOrigin, beamAngle));
            playSound(1096);
            actionPhase = 1;
            actionFrame = 0;
            break;
        case 1:
            if (actionFrame == aimFrames) {
                playSound(1116);
                const float spacing = static_cast<float>(attackKey(prefix + "_AttackMoveScalar"));
                const float sx = spacing * std::cos(beamAngle), sy = spacing * std::sin(beamAngle);
                // Box k sits k spacings along the aimed angle. With a spacing of 30 the 40 boxes
                // run from 30 to 1200 pixels out from the origin.
                for (int k = 1; k <= kBeamBoxes; ++k) {
                    const float x = beamOrigin.x1 + static_cast<float>(k) * sx;
                    const float y = beamOrigin.y1 + static_cast<float>(k) * sy;
                    addBeamHit(new Attack(), prefix, FloatRect{x, y, x, y});
                }
            }
            // The blast effect starts on the frame after the boxes.
            if (actionFrame > aimFrames) {
                addEffect(new Effect_UFOBlast(beamOrigin, beamTarget, beamAngle));
                actionPhase = 2;
                actionFrame = 0;
            }
            actionFrame += 1;
            break;
        default:
            // The beam ends only once every effect, the targeting and the blast included, has left
            // the list.
            if (effects.empty()) {
                motionTimer = 0;
                actionPhase = 0;
                actionFrame = 0;
            }
            break;
    }
    return false;
}

bool Enemy09::callMissile() {
    if (actionPhase == 0) {
        // 360 frames pass before a new choice. The signal goes out once, on the first call.
        motionTimer = 360;
        setEventSignal(kSignalMissile);
        playSound(1093);
        actionPhase = 1;
    }
    return false;
}

void Enemy09::fireBarrageShot(double radians) {
    playSound(1100);
    addBeamHit(new ShotAttack_UFOBeam(radians), kBarrage, beamOrigin);
}

bool Enemy09::beamBarrage() {
    const std::string prefix = kBarrage;
    // An interval below 1 counts as 1, so the modulo below never divides by zero.
    const int interval = enemyAttackKeys.atLeast1((prefix + "_1").c_str());
    switch (actionPhase) {
        case 0:
            motionTimer = attackKey(prefix + "_Delay");
            aimBeam();
            actionPhase = RandomUpTo(2) + 1;
            actionFrame = 0;
            return false;
        case 1:  // three shots (four at an interval of 1) along the aimed line
            // With an interval of 4, shots fire on frames 0, 4 and 8, and closing starts after
            // frame 9.
            if (actionFrame % interval == 0) fireBarrageShot(beamAngle);
            break;
        case 2:  // a fan of five around the aimed line
            if (actionFrame == 1) {
                const float spread = degreesToRadians(static_cast<float>(attackKey(prefix + "_DivideAngle")));
                // With "_DivideAngle" at 15 the five shots leave at −30, −15, 0, 15 and 30 degrees
                // from the aimed line.
                for (int k = -2; k <= 2; ++k) fireBarrageShot(beamAngle + static_cast<float>(k) * spread);
            }
            break;
        case 3:  // a ring all around, not aimed; a step below 1 degree counts as 1, so the ring ends
            if (actionFrame == 1) {
                const int step = enemyAttackKeys.atLeast1((prefix + "_DivideAngle2").c_str());
                // A step of 30 fires 12 shots, at 0, 30 and so on up to 330 degrees.
                for (int degrees = 0; degrees < 360; degrees += step) {
                    fireBarrageShot(degreesToRadians(static_cast<float>(degrees)));
                }
            }
            break;
        case kBarrageClosing:
            actionFrame += 1;
            // The frame is counted before the test, so with "_2" at 20 the barrage ends on the
            // 20th closing call.
            if (actionFrame == attackKey(prefix + "_2")) {
                actionPhase = 0;
                motionTimer = 0;
                actionFrame = 0;
            }
            return false;
        default: return false;
    }
    // The three patterns share this exit after 2 × interval + 1 frames.
    if (actionFrame > 2 * interval) {
        actionPhase = kBarrageClosing;
        actionFrame = 0;
    }
    actionFrame += 1;
    return false;
}

bool Enemy09::guardAction() {
    if (actionPhase == 0) {
        motionTimer = enemyKeys.bounded("Enemy09_DefenceDelay");
        // update lowers guardPoints by one each frame, so this total is the shield's length in
        // frames.
        guardPoints =
            RandomUpTo(enemyKeys.bounded("Enemy09_DefenceCount_Rand")) + enemyKeys.bounded("Enemy09_DefenceCount");
        playSound(1101);
        actionPhase = 1;
    }
    return false;
}

bool Enemy09::spawnAction() {
    if (actionPhase == 0) {
        actionFrame = 1;
        // Invincibility covers the first 30 frames, and the body appears and stops at frame 20.
        motionTimer = 90;
        invincibleTimer = 30;
        actionPhase = 1;
        return true;
    }
    if (actionFrame >= 20) {
        noDraw = 0;
        if (actionFrame == 20) setVelocity(FloatRect{});
    }
    actionFrame += 1;
    return true;
}

void Enemy09::runEventMethod(int) {
    // Any code starts the abduction. The 10 keeps selection off until the scene's first call
    // raises it to 600.
    currentAction = &Enemy09::cattleMutilationEvent;
    actionPhase = 0;
    actionFrame = 0;
    motionTimer = 10;
}

bool Enemy09::cattleMutilationEvent() {
    if (actionPhase == 0) {
        motionTimer = 600;
        addEffect(new Effect_UFOCattleMutilation(getPosition()));
        actionPhase = 1;
    }
    return true;
}

bool Enemy09::deathAction() {
    switch (actionPhase) {
        case 0:
            motionTimer = invincibleTimer = superArmorTimer = 999;
            noGravityTimer = 0;
            actionFrame = 0;
            addEffect(new Effect_UFOExplode(getPosition()));
            actionPhase = 1;
            setEventSignal(kSignalDefeated);
            break;
        case 1: {
            setVelocity(FloatRect{0, 0.5f, 0, 0.5f});  // the wreck sinks
            // With keys 60, 40 and 20 the wreck sinks 0.5 pixels a frame for 75 frames before it
            // is hidden.
            const int vanishAt = enemyKeys.bounded("Enemy09_Burst02") + enemyKeys.bounded("Enemy09_Burst03") -
                                 enemyKeys.bounded("Enemy09_Burst04") - 5;
            if (actionFrame >= vanishAt) {
                actionPhase = 2;
                noDraw = 1;
            }
            actionFrame += 1;
            break;
        }
        default:
            // The saucer is marked dead only after the explosion effects have all left the list.
            if (effects.empty()) dead = 1;
            break;
    }
    return false;
}

void Enemy09::draw() {
    if (battleKeys.plain("Camera_DrawCharacter") == 1 && noDraw == 0) {
        // The picture is drawn in a 600 × 400 box around the saucer, with the shield drawn over it
        // in the same box.
        const FloatRect box = getRectAround(FloatRect{600, 400, 600, 400});
        drawMyGraph(box, image, kAsDrawn);
        if (guardPoints > 0) drawMyGraph(box, shieldImage, kAsDrawn);
    }
    drawHitRect(false);
    for (Effect* e : effects) e->draw(position, true);
}
