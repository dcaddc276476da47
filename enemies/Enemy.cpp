/*
 * Base enemy behaviour shared by the concrete enemies: construction defaults, stats read from keys
 * and scaled by difficulty, queries about the first target, and reusable action steps for
 * spawning, dying, guarding, scripted poses and attacks. Action steps follow one pattern: phase 0
 * sets up and moves to phase 1, later calls advance actionFrame, and motionTimer holds how long
 * the enemy stays locked in the action. Difficulty levels 1 to 3 scale life, stamina and damage by
 * tenths read from battle keys; any other level leaves them unscaled. The destructor deletes every
 * effect and attack the enemy holds.
 */
#include "enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/Attack.h"
#include "effects/Effect.h"
#include "effects/EffectsOfEvents.h"
#include "effects/EffectsOfEnemies.h"
#include "effects/EffectsOfHits.h"
#include "core/SoundAt.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "platform/platform.h"

namespace {

// The motion timer every enemy constructor starts with: the frames before its first selection.
constexpr int32_t kConstructionLock = 5;

// trunc(rate / 10 x value) in single precision, kept inside the int range.
int32_t scaleByTenths(int rate, int32_t value) {
    // For example, rate 15 and value 200 give 1.5 × 200 = 300. The negated comparisons also catch
    // NaN, which maps to 0, and results beyond either int limit are clamped to that limit.
    const float scaled = static_cast<float>(rate) / 10.0f * static_cast<float>(value);
    if (!(scaled < static_cast<float>(std::numeric_limits<int32_t>::max()))) {
        return std::isnan(scaled) ? 0 : std::numeric_limits<int32_t>::max();
    }
    if (!(scaled > static_cast<float>(std::numeric_limits<int32_t>::min()))) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

const char* const kLifeRateKeys[] = {"EnemyLife_Difficult_Rate_Level_1", "EnemyLife_Difficult_Rate_Level_2",
                                     "EnemyLifk_Difficult_Rate_Level_3"};
const char* const kStaminaRateKeys[] = {"EnemyStamina_Difficult_Rate_Level_1", "EnemyStamina_Difficult_Rate_Level_2",
                                        "EnemyStamina_Difficult_Rate_Level_3"};
const char* const kDamageRateKeys[] = {"EnemyAttack_Difficult_Rate_Level_1", "EnemyAttack_Difficult_Rate_Level_2",
                                       "EnemyAttack_Difficult_Rate_Level_3"};

// Levels outside 1 to 3, including 0, are not scaled and never index the rate tables.
bool scaledLevel(uint8_t level) { return level >= 1 && level <= 3; }

}  // namespace

Enemy::Enemy() {
    std::fill(std::begin(standImages), std::end(standImages), -1);
    std::fill(std::begin(walkImages), std::end(walkImages), -1);
    std::fill(std::begin(attackImages), std::end(attackImages), -1);
    typeId = KindEnemy;
    blownUpward = 0;
    bouncedOffWall = 0;
    // The starting difficulty comes from a debug key. setDifficulty replaces it and applies the
    // scaling.
    difficulty = static_cast<uint8_t>(battleKeys.plain("debug_Enemy_Difficulty"));
    actionPhase = 0;
    actionFrame = 0;
    actionImage = 0;
}

Enemy::~Enemy() {
    for (Effect* e : effects) delete e;
    effects.clear();
    for (Attack* a : attacks) delete a;
    attacks.clear();
}

void Enemy::setStats(int sizeX, int sizeY, int sizeX2, int sizeY2, int maxSpeedValue, int accX, int accY, int accX2,
                     int accY2, int maxLifeValue, int maxStaminaValue, int maxSoulValue) {
    extentLeft = sizeX;
    extentUp = sizeY;
    extentRight = sizeX2;
    extentDown = sizeY2;
    maxSpeed = static_cast<float>(maxSpeedValue);
    // Accelerations are given in tenths; for example, a key value of 15 becomes 1.5.
    accelLeft = static_cast<float>(accX / 10.0);
    accelUp = static_cast<float>(accY / 10.0);
    accelRight = static_cast<float>(accX2 / 10.0);
    accelDown = static_cast<float>(accY2 / 10.0);
    // Current life, stamina and soul all start full.
    life = maxLife = maxLifeValue;
    stamina = maxStamina = maxStaminaValue;
    soul = maxSoul = maxSoulValue;
}

void Enemy::setStatsFromKeys(const std::string& name) {
    // Each stat key is the enemy's name followed by a suffix, such as "<name>_MaxLife".
    auto key = [&](const char* suffix) { return enemyKeys.bounded((name + suffix).c_str()); };
    setStats(key("_Size_X"), key("_Size_Y"), key("_Size_X2"), key("_Size_Y2"), key("_MaxSpeed"), key("_Acceleration_X"),
             key("_Acceleration_Y"), key("_Acceleration_X2"), key("_Acceleration_Y2"), key("_MaxLife"),
             key("_MaxStamina"), key("_MaxSoul"));
}

// Scaling multiplies whatever maxLife and maxStamina hold at the time of the call, so this must
// follow setStats. Life and stamina are then refilled to the new maxima.
void Enemy::setDifficulty(uint8_t level) {
    difficulty = level;
    if (scaledLevel(level)) {
        maxLife = scaleByTenths(battleKeys.plain(kLifeRateKeys[level - 1]), maxLife);
        maxStamina = scaleByTenths(battleKeys.plain(kStaminaRateKeys[level - 1]), maxStamina);
    }
    life = maxLife;
    stamina = maxStamina;
}

bool Enemy::resetAction() {
    actionPhase = 0;
    actionFrame = 0;
    actionImage = 0;
    return true;
}

int32_t Enemy::scaleDamage(bool unscaled, int32_t damage) {
    if (unscaled || !scaledLevel(difficulty)) return damage;
    return scaleByTenths(battleKeys.plain(kDamageRateKeys[difficulty - 1]), damage);
}

// Facing 1 means facing right, so the guard holds only while the enemy faces its target.
bool Enemy::guardHolds() { return facing == (isTargetOnRight() ? 1 : 0); }
int32_t Enemy::getSkillSetIndex() { return -1; }
int32_t Enemy::getSkillStreamIndex() { return -1; }

// Every target query uses the first target, so targets must not be empty.
MovingObject* Enemy::target() { return targets.front(); }

bool Enemy::isTargetOnRight() { return target()->getPosition().x1 > getPosition().x1; }

bool Enemy::isTargetInFront(int distance) {
    const float d = target()->getPosition().x1 - getPosition().x1;
    const float ahead = facing ? d : -d;
    // Both bounds are strict: a target at exactly the same x, or exactly `distance` ahead, is not
    // in front.
    return 0 < ahead && ahead < static_cast<float>(distance);
}

bool Enemy::isTargetNear(int distance) {
    const float d = std::fabs(target()->getPosition().x1 - getPosition().x1);
    return 0 < d && d < static_cast<float>(distance);
}

FloatRect Enemy::getVelocityTo(FloatRect to, FloatRect from, int frames) {
    // A length of 0 frames (or less) arrives in one frame instead of dividing by zero.
    const float n = static_cast<float>(std::max(frames, 1));
    const float vx = (to.x1 - from.x1) / n;
    const float vy = (to.y1 - from.y1) / n;
    // For example, from (0, 0) to (30, -60) over 10 frames gives (3, -6), stored in both corners
    // of the rect.
    return FloatRect{vx, vy, vx, vy};
}

// True when the target faces the same way as the line from the enemy to it, which means it is
// looking away from the enemy.
bool Enemy::isTargetFacingAway() { return target()->facing == (isTargetOnRight() ? 1 : 0); }

bool Enemy::stunAction() { return false; }
bool Enemy::guardAction() { return false; }
bool Enemy::attackAction() { return false; }

// Phase 0 starts the fall. On later calls the enemy shakes while visible from frame 21, its
// gravity weakens to 0.2 at frame 30, a burst effect replaces its body at frame 40, and it is
// marked dead after frame 70. The method always returns false.
bool Enemy::deathAction() {
    if (actionPhase == 0) {
        beginFall(-8);
        actionPhase = 1;
        return false;
    }
    actionFrame += 1;
    if (actionFrame > 20) shakeWhileShown();
    if (actionFrame == 30) gravityScale = 0.2f;
    if (actionFrame == 40) {
        addEffect(new Effect_Burst(facing != 0, getPosition()));
        noDraw = 1;
    }
    if (actionFrame > 70) dead = 1;
    return false;
}

// Sets the motion, invincibility and super armour timers to 999 and gravity to 0.5. Only if a blow
// has been recorded does it set a velocity: 2 pixels horizontally, away in the direction of the
// last blow's x, with riseSpeed as the vertical speed.
void Enemy::beginFall(float riseSpeed) {
    motionTimer = invincibleTimer = superArmorTimer = 999;
    noGravityTimer = 0;
    actionFrame = 0;
    gravityScale = 0.5f;
    if (!blows.empty()) {
        const float vx = blows.back().blow.x1 > 0 ? 2.0f : -2.0f;
        setVelocity(FloatRect{vx, riseSpeed, vx, riseSpeed});
    }
}

void Enemy::shakeWhileShown() {
    if (noDraw != 0) return;
    // Even frames move the enemy 5 pixels right and odd frames 5 left, so each pair of frames
    // cancels out.
    const float dx = actionFrame % 2 == 0 ? 5.0f : -5.0f;
    FloatRect p = getPosition();
    p.x1 += dx;
    p.x2 += dx;
    setPosition(p);
}

void Enemy::moveAhead(float speedX, float vy) {
    const float vx = facing ? speedX : -speedX;
    setVelocity(FloatRect{vx, vy, vx, vy});
}

// Moves `cell` back and forth between 0 and `last`, turning at each end. For example, with last 3,
// rising from 2 gives 3 and turns to falling, then 2, 1, 0, where it turns back to rising.
void Enemy::bounceCell(int32_t& rising, int32_t& cell, int32_t last) {
    if (rising == 0) {
        cell -= 1;
        if (cell <= 0) {
            cell = 0;
            rising = 1;
        }
    } else {
        cell += 1;
        if (cell >= last) {
            cell = last;
            rising = 0;
        }
    }
}

// The enemy faces the target and guards for 60 frames plus a random amount up to about 180. Guard
// points drop to 0 on the call where motionTimer reads 1.
bool Enemy::guardFacingThePlayer() {
    if (actionPhase == 0) {
        facing = isTargetOnRight() ? 1 : 0;
        actionFrame = 0;
        guardPoints = 100;
        actionPhase = 1;
        motionTimer = RandomUpTo(180) + 60;
    } else if (motionTimer == 1) {
        guardPoints = 0;
    }
    // Stand picture 6 is shown on every guarding call.
    image = standImages[6];
    return true;
}

bool Enemy::deathInHurtPose() {
    if (actionPhase == 0) image = standImages[4];
    return Enemy::deathAction();
}

bool Enemy::spawnAction() { return commonSpawn(enemyKeys.bounded("EnemyAll_SpawnDelay"), 30, standImages[0]); }

namespace {

// A delay added before the first frame (a script's AddEnemyDelay right after AddEnemy) is what the
// timer holds beyond the construction lock; the appearance keeps it on top of its own lock.
int32_t lockWithAddedDelay(int32_t timerNow, int lockFrames) {
    // For example, a timer still at the construction lock of 5 gives lockFrames + 1, and a script
    // that added 20 gives lockFrames + 21.
    return lockFrames + std::max(0, timerNow - (kConstructionLock - 1));
}

}  // namespace

// Phase 0 hides the enemy, starts the spawn effect and sets actionFrame to 1; later calls reveal
// it from frame 20 on.
bool Enemy::commonSpawn(int lockFrames, int invincibleFrames, int spawnImage, FloatRect hop) {
    if (actionPhase == 0) {
        motionTimer = lockWithAddedDelay(motionTimer, lockFrames);
        noDraw = 1;
        noGravityTimer = 0;
        invincibleTimer = invincibleFrames;
        image = spawnImage;
        addEffect(new Effect_Spawn(getPosition(), facing != 0));
        actionPhase = 1;
        actionFrame = 1;
        return true;
    }
    return revealFromFrame20(hop);
}

bool Enemy::revealFromFrame20(FloatRect hop) {
    // From frame 20 on, each call shows the enemy and clears the gravity timer; only frame 20
    // itself applies the hop velocity.
    if (actionFrame >= 20) {
        noDraw = 0;
        noGravityTimer = 0;
        if (actionFrame == 20) setVelocity(hop);
    }
    actionFrame += 1;
    return true;
}

// Unlike commonSpawn, this sets the velocity at once, forces facing to 0 and shows the enemy from
// frame 10.
bool Enemy::quietSpawn(int lockFrames, int invincibleFrames, int spawnImage, FloatRect startVelocity) {
    if (actionPhase == 0) {
        actionFrame = 0;
        motionTimer = lockWithAddedDelay(motionTimer, lockFrames);
        noDraw = 1;
        invincibleTimer = invincibleFrames;
        image = spawnImage;
        addEffect(new Effect_Spawn(getPosition(), facing != 0));
        actionPhase = 1;
        facing = 0;
        setVelocity(startVelocity);
    } else if (actionFrame >= 10) {
        noDraw = 0;
    }
    actionFrame += 1;
    return true;
}

void Enemy::dropMoveForScript() {
    superArmorTimer = 0;
    guardPoints = 0;
}

// Setup runs only in phase 0; a motionTimer of 6000 keeps the pose.
bool Enemy::holdFrozenPose(uint8_t poseFacing, int32_t poseImage) {
    if (actionPhase == 0) {
        dropMoveForScript();
        facing = poseFacing;
        image = poseImage;
        motionTimer = 6000;
        actionFrame = 0;
        actionPhase = 1;
    }
    return true;
}

// Phase 0 replaces the timeline with three entries, each holding a count read from keys or a count
// of 1, a cell, and an action: face the given way in stand picture 0 (with gravity 0 when
// weightless), add a prayer heart and show prayCell, then show heldCell. Every call steps the
// timeline.
bool Enemy::prayByTimeline(uint8_t prayFacing, int8_t prayCell, const int32_t* praySheet, bool weightless,
                           int8_t holdCell) {
    const int8_t heldCell = holdCell >= 0 ? holdCell : prayCell;
    if (actionPhase == 0) {
        dropMoveForScript();
        timeline.clear();
        timeline.emplace_back(enemyKeys.bounded("EnemyAll_PrayForTakeshi01"), 0, [this, prayFacing, weightless] {
            facing = prayFacing;
            image = standImages[0];
            if (weightless) gravityScale = 0;
        });
        timeline.emplace_back(1, prayCell, [this, prayCell, praySheet] {
            addEffect(new Effect_PrayHeart(getPosition()));
            image = praySheet[prayCell];
        });
        timeline.emplace_back(enemyKeys.bounded("EnemyAll_PrayForTakeshi02"), heldCell,
                              [this, heldCell, praySheet] { image = praySheet[heldCell]; });
        actionPhase = 1;
        actionFrame = 0;
        actionImage = 0;
        motionTimer = 6000;
    }
    stepTimeline();
    return true;
}

bool Enemy::isLifeAtMostPercent(int percent) {
    // For example, life 30 of 120 is a share of 25%, so any percent of 25 or more gives true. With
    // maxLife at 0 or below the share counts as 0, so any non-negative percent gives true.
    const float share = maxLife > 0 ? static_cast<float>(life) / static_cast<float>(maxLife) * 100.0f : 0.0f;
    return static_cast<float>(percent) >= share;
}

// Zeroes maxSoul before marking the enemy dead.
bool Enemy::vanish() {
    maxSoul = 0;
    dead = 1;
    return true;
}

void Enemy::runEventMethod(int) {}

void Enemy::addDelay(int frames) { motionTimer += frames; }

// Death is checked first and resets the action counters so the death action starts at phase 0.
// Stun applies only when stamina is spent and no super armour is active.
Enemy::DamageReaction Enemy::commonDamageReaction() {
    if (life < 1) {
        dying = 1;
        actionPhase = 0;
        actionFrame = 0;
        return DamageReaction::Death;
    }
    if (superArmorTimer < 1 && stamina < 1) return DamageReaction::Stun;
    return DamageReaction::None;
}

int Enemy::attackKey(const std::string& key) { return enemyAttackKeys.bounded(key.c_str()); }

// On difficulty 3 "_Hard" is appended to the key, so "X_Damage" becomes "X_Damage_Hard".
int Enemy::attackKeyHardAware(const std::string& key) { return attackKey(difficulty == 3 ? key + "_Hard" : key); }

// The blow, hit timings and hitbox extents all come from "<prefix>_…" keys, and the blow is passed
// to setBlow together with the enemy's facing.
void Enemy::fillHitKeys(Attack* attack, const std::string& prefix, int hitGroup) {
    const float blowX = static_cast<float>(attackKey(prefix + "_BlowX"));
    const float blowY = static_cast<float>(attackKey(prefix + "_BlowY"));
    attack->setBlow(FloatRect{blowX, blowY, blowX, blowY}, facing);
    HitParams& hit = attack->hitParams;
    hit.attackId = attackKey(prefix + "_AttackID");
    hit.blowTime = attackKey(prefix + "_BlowTime");
    hit.duration = attackKey(prefix + "_Duration");
    hit.stunTime = attackKey(prefix + "_StunTime");
    hit.hitGroup = hitGroup;
    attack->extentLeft = attackKey(prefix + "_XYSize_X1");
    attack->extentUp = attackKey(prefix + "_XYSize_Y1");
    attack->extentRight = attackKey(prefix + "_XYSize_X2");
    attack->extentDown = attackKey(prefix + "_XYSize_Y2");
}

Attack* Enemy::addStrike(const std::string& prefix, int hitGroup) {
    return addStrikeAs(new Attack(), prefix, hitGroup);
}

Attack* Enemy::addStrikeAs(Attack* attack, const std::string& prefix, int hitGroup) {
    fillHitKeys(attack, prefix, hitGroup);
    // Only the damage is scaled by difficulty. The box starts at the enemy's position and is then
    // moved by the relative offset for the enemy's facing.
    attack->hitParams.damage = scaleDamage(false, attackKey(prefix + "_Damage"));
    attack->setPosition(getPosition());
    const float relX = static_cast<float>(attackKey(prefix + "_Relative_X"));
    const float relY = static_cast<float>(attackKey(prefix + "_Relative_Y"));
    attack->moveRelative(facing, FloatRect{relX, relY, relX, relY});
    attacks.push_back(attack);
    return attack;
}

Attack* Enemy::addRidingStrike(const std::string& prefix, int hitGroup) {
    Attack* hit = addStrike(prefix, hitGroup);
    hit->attachTo(&position);
    const float relX = static_cast<float>(attackKey(prefix + "_Relative_X"));
    const float relY = static_cast<float>(attackKey(prefix + "_Relative_Y"));
    hit->moveRelative(facing, FloatRect{relX, relY, relX, relY});
    return hit;
}

void Enemy::playSound(int id) { playSEAt(id, getPosition()); }

void Enemy::loadSheet(const char* path, int32_t* cells) { loadImageGridCached(kCells, 3, 3, 300, 300, cells, path); }
