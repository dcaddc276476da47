/*
 * Runs the rival boss frame by frame. update does the shared upkeep, counts down the walk
 * cooldown, lets select advance the aiState machine, then calls the member held in currentAction.
 * In Busy the machine waits until motionTimer and coolDown are both 0. It then either continues a
 * chain through followUp (when comboStep is not 0) or rolls a new move through choose; each choice
 * state sets followUpKind and currentAction and falls back to Busy. Moves are built as timelines
 * through beginTimeline and runTimeline, and draw ends with drawHook so an attack can draw over
 * the body.
 */
#include "enemies/Enemy10/Enemy10.h"

#include <algorithm>

#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "effects/Effect.h"
#include "platform/platform.h"

Enemy10::Enemy10(FloatRect at) {
    typeId = KindEnemy10;
    std::fill(std::begin(attack01Images), std::end(attack01Images), -1);
    std::fill(std::begin(attack02Images), std::end(attack02Images), -1);
    std::fill(std::begin(attack03Images), std::end(attack03Images), -1);
    std::fill(std::begin(wingImages), std::end(wingImages), -1);
    loadSheet("./Graphics/C_Enemy10_Stand.png", standImages);
    loadSheet("./Graphics/C_Enemy10_Walk.png", walkImages);
    loadSheet("./Graphics/C_Enemy10_Attack01.png", attack01Images);
    loadSheet("./Graphics/C_Enemy10_Attack02.png", attack02Images);
    loadSheet("./Graphics/C_Enemy12_Attack03.png", attack03Images);
    // The hero's sheet, one column of three cells: cut as the hero cuts it, so the cells are the same
    // whichever of the two loads it first.
    loadImageGridCached(3, 1, 3, 600, 300, wingImages, "./Graphics/C_Talvrin_And_Takeshi_Wing.png");
    setStatsFromKeys("Enemy10");
    setVelocity(FloatRect{});
    setPosition(at);
    image = standImages[0];
    facing = 0;
    onGround = 0;
    jumpCount = 0;
    standCounter = std::make_unique<PingPongCounter>(true, 3, 0);
    motionTimer = 5;
    currentAction = &Enemy10::spawnAction;
}

bool Enemy10::near(const char* rangeKey) { return isTargetNear(enemyKeys.bounded(rangeKey)); }

bool Enemy10::update() {
    updateCommon();
    updateBlows();
    if (coolDown > 0) coolDown -= 1;
    select();
    // The dying check comes after select, so it overrides whatever select picked this frame;
    // currentAction is set in the constructor before the first call.
    if (dying) currentAction = &Enemy10::deathAction;
    (this->*currentAction)();
    return dead != 0;
}

void Enemy10::select() {
    switch (aiState) {
        case Busy:
            // Busy holds while either the motion lock or the walk cooldown remains; a pending
            // chain step is taken before any fresh choice.
            if (motionTimer > 0 || coolDown > 0) return;
            if (comboStep != 0) {
                aiState = FollowUp;
                followUp();
                return;
            }
            aiState = Choose;
            choose();
            return;
        case Choose: choose(); return;
        case WalkIn:
            // The walk lasts 60 frames plus a roll bounded by 240; walk clears it early once the
            // player is inside the first ring.
            coolDown = RandomUpTo(240) + 60;
            currentAction = &Enemy10::walk;
            aiState = Busy;
            return;
        case NearChoice:
            // Rolls of 3 or more warp above the player for the impact; lower rolls open the close
            // combo with the first cut.
            if (RandomUpTo(4) >= 3) {
                followUpKind = WarpThenImpact;
                currentAction = &Enemy10::warp;
            } else {
                followUpKind = CloseCombo;
                currentAction = &Enemy10::attackAction;
            }
            aiState = Busy;
            return;
        case FarChoice:
            if (RandomUpTo(2) == 0) {
                followUpKind = WarpThenGun;
                currentAction = &Enemy10::warp;
            } else {
                followUpKind = DashSlash;
                currentAction = &Enemy10::attack05;
            }
            aiState = Busy;
            return;
        case FollowUp: followUp(); return;
        case MiddleChoice:
            followUpKind = RandomUpTo(4) < 2 ? WarpThenGun : WarpThenImpact;
            currentAction = &Enemy10::warp;
            aiState = Busy;
            return;
        default: return;
    }
}

void Enemy10::choose() {
    currentAction = &Enemy10::stand;
    const int r = RandomUpTo(3000);
    // The rings are tried in order, so the first that holds decides. With r = 70, being inside the
    // second ring gives MiddleChoice and being inside only the third gives FarChoice. r = 30 walks
    // in from either ring, and r of 100 or more leaves the state at Choose for another roll next
    // frame.
    if (near("Enemy10_Attack_Range_1")) {
        aiState = NearChoice;
    } else if (near("Enemy10_Attack_Range_2")) {
        if (r < 50) aiState = WalkIn;
        else if (r < 100) aiState = MiddleChoice;
    } else if (near("Enemy10_Attack_Range_3")) {
        if (r < 20) aiState = WalkIn;
        else if (r < 100) aiState = FarChoice;
    }
}

void Enemy10::followUp() {
    // A landed first cut leaves comboStep 1, so the second cut runs with step 1 and keeps the
    // chain only if it lands (step 2). The third cut then runs with step 3, which nothing clears,
    // followed by the warp with step 4 and the impact with step 0.
    if (followUpKind == CloseCombo && comboStep >= 1 && comboStep <= 4) {
        static constexpr EnemyActionOf<Enemy10> kNext[] = {&Enemy10::attack02, &Enemy10::attack03, &Enemy10::warp,
                                                           &Enemy10::attack06};
        static constexpr int8_t kStepAfter[] = {1, 3, 4, 0};
        currentAction = kNext[comboStep - 1];
        comboStep = kStepAfter[comboStep - 1];
    } else if (followUpKind == WarpThenGun && comboStep == 1) {
        currentAction = &Enemy10::attack04;
        comboStep = 0;
    } else if (followUpKind == WarpThenImpact) {
        currentAction = &Enemy10::attack06;
        // A nonzero roll ends the chain; a roll of 0 keeps comboStep at 1 and queues another warp
        // and impact through ImpactAgain.
        if (RandomUpTo(enemyKeys.bounded("Enemy10_Attack_Impact_Rand")) != 0) comboStep = 0;
        else followUpKind = ImpactAgain;
    } else if (followUpKind == ImpactAgain) {
        currentAction = &Enemy10::warp;
        followUpKind = WarpThenImpact;
    } else {
        return;  // nothing due for this pair: the state stays
    }
    aiState = Busy;
}

bool Enemy10::stand() {
    if (frameCount % 10 == 0) standCounter->step();
    image = standImages[standCounter->value];
    return false;
}

bool Enemy10::walk() {
    if (target()->getPosition().x1 > getPosition().x1) {
        facing = 1;
        accelerate(2);
    } else {
        facing = 0;
        accelerate(0);
    }
    if (near("Enemy10_Attack_Range_1")) coolDown = 0;
    if (frameCount % 5 == 0) {
        walkCell += 1;
        if (walkCell > 5) walkCell = 0;
    }
    image = walkImages[walkCell];
    return false;
}

bool Enemy10::onDamaged() {
    switch (commonDamageReaction()) {
        case DamageReaction::Death:
            motionTimer = 60;
            currentAction = &Enemy10::deathAction;
            comboStep = 0;
            aiState = Busy;
            break;
        case DamageReaction::Stun:
            currentAction = &Enemy10::stunAction;
            // The stun drops any gun-arm hook, and both reactions clear the chain, so Busy makes a
            // fresh choice afterwards instead of resuming a stale one.
            drawHook = &Enemy10::drawNothing;
            comboStep = 0;
            aiState = Busy;
            break;
        case DamageReaction::None: break;
    }
    return false;
}

bool Enemy10::stunAction() {
    if (!blows.empty()) image = standImages[blownUpward ? 5 : 4];
    return false;
}

bool Enemy10::guardAction() { return guardFacingThePlayer(); }

bool Enemy10::spawnAction() {
    if (actionPhase == 0) {
        motionTimer = enemyKeys.bounded("EnemyAll_SpawnDelay");
        noDraw = 1;
        noGravityTimer = 0;
        invincibleTimer = 30;
        image = standImages[0];
        actionPhase = 1;
        actionFrame = 1;
        return true;
    }
    return revealFromFrame20(FloatRect{});
}

bool Enemy10::drawNothing() { return true; }

void Enemy10::draw() {
    if (battleKeys.plain("Camera_DrawCharacter") == 1 && noDraw == 0) {
        SetBlendState(1, 255);
        drawMyGraph2(image, Facing(facing != 0), getPosition(), Radians(drawAngle), 1.0f);
        SetBlendState(0, 0);
    }
    drawHitRect(true);
    for (Effect* e : effects) e->draw(position, false);
    // The hook runs after the body so it draws on top; once it reports true it is replaced by the
    // no-op.
    if ((this->*drawHook)()) drawHook = &Enemy10::drawNothing;
}

void Enemy10::beginTimeline(std::vector<TimelineStep> steps) {
    timeline = std::move(steps);
    actionFrame = 0;
    actionImage = 0;
    actionPhase = 1;
}

void Enemy10::runTimeline(const int32_t* sheet) {
    stepTimeline();
    if (!sheet || actionPhase < 1 || timeline.empty()) return;
    // The step index is clamped to the last step: with 5 steps and actionPhase 7 it is 4, so the
    // last step's cell stays shown.
    const auto i = std::min(static_cast<std::size_t>(actionPhase - 1), timeline.size() - 1);
    image = sheet[timeline[i].image];
}
