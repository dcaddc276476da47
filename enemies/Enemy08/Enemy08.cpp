/*
 * Runs the giant, which never turns. update refreshes super armour every frame and picks actions
 * through selectAction. It lets the arm offsets drift back to rest while motionTimer has run out,
 * calls the current action, then places both arms and forces facing to 0. The walk is a single hop
 * back or forward, chosen by the horizontal gap to the player. While assembled, draw builds the
 * body from parts placed by Enemy08_Parts keys around the position, with two plates shifted toward
 * the player. Death clears assembled and shows one picture that shakes, collapses and fades.
 */
#include "enemies/Enemy08/Enemy08.h"

#include <algorithm>
#include <cmath>

#include "combat/Attack.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "effects/Effect.h"
#include "effects/EffectsOfEnemyAttacks.h"
#include "platform/platform.h"

namespace {

// One step of an arm value back toward rest: a pixel at a time, exactly 0 at the end.
float relaxed(float v) {
    if (v >= 1) return v - 1;
    if (v <= -1) return v + 1;
    return 0;
}

// Returns a 300 by 300 box centred on the given point.
FloatRect squareAround(float x, float y) { return FloatRect{x - 150, y - 150, x + 150, y + 150}; }

}  // namespace

Enemy08::Enemy08(FloatRect at) {
    baseImage = loadImageCached("./Graphics/C_Enemy08_Base.png");
    chargeImages[0] = loadImageCached("./Graphics/C_Enemy08_Charge.png");
    chargeImages[1] = loadImageCached("./Graphics/C_Enemy08_Charge2.png");
    downImages[0] = loadImageCached("./Graphics/C_Enemy08_Down1.png");
    downImages[1] = loadImageCached("./Graphics/C_Enemy08_Down2.png");
    std::fill(std::begin(partsImages), std::end(partsImages), -1);
    loadSheet("./Graphics/C_Enemy08_Parts.png", partsImages);
    setStatsFromKeys("Enemy08");
    setVelocity(FloatRect{2, -5, 2, -5});
    typeId = KindEnemy08;
    setPosition(at);
    friction = enemyKeys.boundedFloat("Enemy08_FrictionCorrection") / 10.0f;
    gravityScale = enemyKeys.boundedFloat("Enemy08_GravityCorrection") / 10.0f;
    noWallBounce = 1;
    onGround = 0;
    jumpCount = 0;
    placeArms();
    motionTimer = 5;
    currentAction = &Enemy08::spawnAction;
}

bool Enemy08::update() {
    updateCommon();
    updateBlows();
    // Super armour is set to 999 on every update.
    superArmorTimer = 999;
    if (walkTimer > 0) walkTimer -= 1;
    if (motionTimer < 1 && walkTimer < 1) selectAction();
    if (motionTimer <= 0) {
        // Three relaxed steps per frame move each arm coordinate up to 3 px toward 0: 50 becomes
        // 47, and 2 becomes 0.
        for (int i = 0; i < 3; ++i) {
            for (float* v : {&rightArmOffset.x, &rightArmOffset.y, &leftArmOffset.x, &leftArmOffset.y})
                *v = relaxed(*v);
        }
    }
    if (walkTimer > 0 && motionTimer <= 0) currentAction = &Enemy08::walk;
    if (dying) currentAction = &Enemy08::deathAction;
    (this->*currentAction)();
    // The arms are placed after the action, so they follow this frame's position and offsets.
    placeArms();
    // facing is forced to 0 whatever the action set.
    facing = 0;
    return dead != 0;
}

void Enemy08::selectAction() {
    currentAction = &Enemy08::stand;
    // A walk chosen here returns at once, with no attack roll.
    if (RandomUpTo(enemyKeys.bounded("Enemy08_Walk_Rapid")) == 0) {
        walkTimer =
            RandomUpTo(enemyKeys.bounded("Enemy08_Walk_Time_Rand")) + enemyKeys.bounded("Enemy08_Walk_Time_Correction");
        currentAction = &Enemy08::walk;
        return;
    }
    const int r = RandomUpTo(1000);
    // An r from 0 to 89 (90 values) gives the main attacks, 90 to 94 gives attack04 and 95 to 99
    // gives attack06. Any higher r leaves it standing.
    if (r <= 89) {
        // With the player more than Enemy08_StandPos to its left, a coin from RandomUpTo(1) picks
        // attackAction or attack02. Otherwise attack03 is chosen.
        const bool farLeft = target()->getPosition().x1 < getPosition().x1 - enemyKeys.boundedFloat("Enemy08_StandPos");
        if (farLeft) currentAction = RandomUpTo(1) == 0 ? &Enemy08::attackAction : &Enemy08::attack02;
        else currentAction = &Enemy08::attack03;
    } else if (r <= 94) {
        currentAction = &Enemy08::attack04;
    } else if (r <= 99) {
        currentAction = &Enemy08::attack06;
    }
}

void Enemy08::placeArms() {
    const FloatRect p = getPosition();
    const float rx = p.x1 + enemyKeys.boundedFloat("Enemy08_Parts4_X") + rightArmOffset.x;
    const float ry = p.y1 + enemyKeys.boundedFloat("Enemy08_Parts4_Y") + rightArmOffset.y;
    const float lx = p.x1 + enemyKeys.boundedFloat("Enemy08_Parts5_X") + leftArmOffset.x;
    const float ly = p.y1 + enemyKeys.boundedFloat("Enemy08_Parts5_Y") + leftArmOffset.y;
    // Each arm is stored as a point, with x1 equal to x2 and y1 equal to y2.
    rightArmPosition = FloatRect{rx, ry, rx, ry};
    leftArmPosition = FloatRect{lx, ly, lx, ly};
}

bool Enemy08::onDamaged() {
    reactToDamage(currentAction);
    return false;
}

bool Enemy08::stand() { return false; }

bool Enemy08::walk() {
    const float d = getPosition().x1 - target()->getPosition().x1;
    const char* hop = nullptr;
    if (d < enemyKeys.boundedFloat("Enemy08_Walk_Distance")) hop = "Enemy08_Walk";         // too close, or behind it
    else if (d > enemyKeys.boundedFloat("Enemy08_Walk_Distance2")) hop = "Enemy08_Walk2";  // too far to the left
    // One hop ends the walk, since walkTimer is zeroed. When the gap lies between the two
    // distances nothing moves, and the walk runs on until walkTimer runs out. The keys are read as
    // the prefix plus _X and _Y, for example Enemy08_Walk_X.
    if (hop) {
        playSound(1104);
        const float vx = enemyKeys.boundedFloat(std::string(hop) + "_X"),
                    vy = enemyKeys.boundedFloat(std::string(hop) + "_Y");
        setVelocity(FloatRect{vx, vy, vx, vy});
        walkTimer = 0;
    }
    return false;
}

bool Enemy08::spawnAction() {
    if (actionPhase == 0) {
        actionFrame = 1;
        image = baseImage;
        motionTimer = 90;
        // The first phase hides the body through noDraw and returns true. revealFromFrame20 takes
        // over on later frames.
        noDraw = 1;
        noGravityTimer = 0;
        invincibleTimer = 30;
        actionPhase = 1;
        return true;
    }
    return revealFromFrame20(FloatRect{});
}

// The event code is ignored: any code starts the entrance, with a 10-frame lock.
void Enemy08::runEventMethod(int) {
    currentAction = &Enemy08::entranceEvent;
    actionPhase = 0;
    actionFrame = 0;
    motionTimer = 10;
}

bool Enemy08::entranceEvent() {
    if (actionPhase == 0) {
        actionFrame = 0;
        motionTimer = 6000;
        noGravityTimer = 0;
        invincibleTimer = 30;
        // The offset holds because update relaxes the arms only while motionTimer is 0 or below,
        // and it is 6000 here.
        rightArmOffset.x += 50;  // raised, and held there while the entrance runs
        actionPhase = 1;
        return true;
    }
    actionFrame += 1;
    // Frames 801 to 829 set a leftward speed of 5, which is 29 frames in all.
    if (actionFrame >= 801 && actionFrame <= 829) setVelocity(FloatRect{-5, 0, -5, 0});
    return true;
}

bool Enemy08::deathAction() {
    switch (actionPhase) {
        case 0:
            // Both timers go to 9999. Setting assembled to 0 makes draw show the single down image
            // instead of the parts.
            invincibleTimer = motionTimer = 9999;
            image = downImages[0];
            assembled = 0;
            actionFrame = 0;
            actionPhase = 1;
            setEventSignal(kSignalDefeated);
            playSound(1111);
            break;
        case 1: {  // a shake that dies down by frame 200
            actionFrame += 1;
            // The shake's size falls linearly from 5 to 0 at frame 200 (2.5 at frame 100) and
            // stays at 0 until frame 260. Its sign flips every 5 frames.
            const float s = std::max(0.0f, static_cast<float>(5.0 - 5.0 * actionFrame / 200.0));
            const float vx = actionFrame % 10 < 5 ? s : -s;
            setVelocity(FloatRect{vx, 0, vx, 0});
            if (actionFrame > 260) {
                actionFrame = 0;
                playSound(1107);
                addEffect(new Effect_ElderSandCloud(1, getPosition()));
                actionPhase = 2;
            }
            break;
        }
        case 2:  // collapsed
            image = downImages[1];
            actionFrame += 1;
            if (actionFrame > 200) {
                playSound(1103);
                actionPhase = 3;
                actionFrame = 0;
            }
            break;
        case 3:  // fading out
            opacity -= 2;
            // draw clamps opacity to 0 to 255, so the image is fully transparent as soon as
            // opacity goes below 0. The phase ends below -100, and the next phase sets dead.
            if (opacity < -100) actionPhase = 4;
            break;
        default: dead = 1; break;
    }
    return false;
}

FloatRect Enemy08::partSquare(const char* part, float extraX, float extraY) {
    const FloatRect p = getPosition();
    // The keys are read as Enemy08_<part>_X and _Y, for example Enemy08_Parts2_X, with the extra
    // offsets added on top.
    const std::string name = std::string("Enemy08_") + part;
    return squareAround(p.x1 + enemyKeys.boundedFloat(name + "_X") + extraX,
                        p.y1 + enemyKeys.boundedFloat(name + "_Y") + extraY);
}

void Enemy08::draw() {
    // Nothing is drawn here unless Camera_DrawCharacter is 1 and noDraw is 0. The hit rect and the
    // effects below are drawn either way.
    if (battleKeys.plain("Camera_DrawCharacter") == 1 && noDraw == 0) {
        const int alpha = std::clamp(opacity, 0, 255);
        auto blended = [alpha](FloatRect box, int handle) {
            SetBlendState(1, alpha);
            drawMyGraph(box, handle, kAsDrawn);
        };
        if (assembled) {
            // The turning plates look from the face plate's centre toward the player.
            const FloatRect face = partSquare("Parts1", 0, 0);
            const float fx = (face.x1 + face.x2) / 2, fy = (face.y1 + face.y2) / 2;
            const FloatRect player = target()->getPosition();
            const float a = std::atan2(player.y1 - fy, player.x1 - fx);
            const float look = enemyKeys.boundedFloat("Enemy08_Parts3_Scalar");
            // The two plates shift by Parts3_Scalar along the angle to the player. For example, a
            // scalar of 10 with the player straight to the right gives (10, 0).
            const float lookX = look * std::cos(a), lookY = look * std::sin(a);
            // The parts are drawn in the order right arm, face, both plates, base and left arm,
            // each over the ones before it.
            blended(squareAround(rightArmPosition.x1, rightArmPosition.y1), partsImages[0]);
            blended(face, partsImages[2]);
            blended(partSquare("Parts2", lookX, lookY), partsImages[3]);
            blended(partSquare("Parts3", lookX, lookY), partsImages[3]);
            blended(getRectAround(FloatRect{1000, 600, 1000, 600}), baseImage);
            blended(squareAround(leftArmPosition.x1, leftArmPosition.y1), partsImages[1]);
        } else {
            blended(getRectAround(FloatRect{1000, 600, 1000, 600}), image);
        }
        // The blend state goes back to 0, 0 once the parts are drawn.
        SetBlendState(0, 0);
    }
    drawHitRect(false);
    for (Effect* e : effects) e->draw(position, false);
}
