// The final boss's seven attacks, each a timeline of (frames, picture cell, step action):
// attack01 the arrow, attack02 the dash, attack03 the torpedo barrage, attack04 the star rain,
// attack05 the arrow fan, attack06 the flight and the sweeping blast, attack07 the torpedo ring.
#include <cmath>
#include <string>

#include "core/Angles.h"
#include "combat/Attack.h"
#include "combat/EnemyAttacks.h"
#include "combat/ShotAttack.h"
#include "combat/ShotAttack_Plasma.h"
#include "core/Properties.h"
#include "effects/EffectsOfBosses.h"
#include "enemies/Enemy12/Enemy12.h"
#include "platform/platform.h"

namespace {

// The most attacks one volley makes (stars of the rain, boxes of the blast).
constexpr int kMostVolleyAttacks = 100;
// Reads a volley's count, kept between 0 and `kMostVolleyAttacks` by `inRange`.
int volleyKey(const char* name) { return enemyAttackKeys.inRange(name, 0, kMostVolleyAttacks); }

}  // namespace

// Registers a hit with the boss: its keys and hit group, damage scaled by `scaleDamage` and
// affiliation time. It moves the hit by the relative offset, mirrored by `facing`, and appends it
// to `attacks`, which holds it from then on.
Attack* Enemy12::addHit(Attack* hit, const std::string& prefix, bool keepPlace) {
    fillHitKeys(hit, prefix, kHitGroup);
    hit->hitParams.damage = scaleDamage(false, attackKey(prefix + "_Damage"));
    hit->hitParams.affiliationTime = attackKey(prefix + "_AffiliationTime");
    // `keepPlace` keeps a position the caller already set, such as a star's random point, so only
    // the relative offset moves it.
    if (!keepPlace) hit->setPosition(getPosition());
    const float relX = static_cast<float>(attackKey(prefix + "_Relative_X"));
    const float relY = static_cast<float>(attackKey(prefix + "_Relative_Y"));
    hit->moveRelative(facing, FloatRect{relX, relY, relX, relY});
    attacks.push_back(hit);
    return hit;
}

void Enemy12::windUp(const std::string& prefix, bool facePlayer, int sound) {
    if (facePlayer) {
        facing = isTargetOnRight() ? 1 : 0;
    } else {
        // Facing the middle: a boss right of the centre key faces left (0), otherwise right (1).
        facing = getPosition().x1 > static_cast<float>(attackKey(prefix + "_CenterX")) ? 0 : 1;
    }
    stopMoving();
    // The attack's delay holds the selection busy until `closingStep` clears it.
    motionTimer = attackKey(prefix + "_Delay");
    criticalTimer = attackKey(prefix + "_Critical");
    playSound(sound);
}

// The arrow uses the same prefix for its hit keys as the attack that fires it.
void Enemy12::fireArrow(float angle, const std::string& prefix) { addHit(new ShotAttack_Arrow(angle), prefix); }

bool Enemy12::attackAction() {
    if (startTimeline()) {
        // The steps last 1+7+8+10 frames before the arrow, so it flies on the 27th frame. Its
        // angle is 0 when facing right and pi when facing left; the whole attack lasts 42 frames.
        timeline.emplace_back(1, 0, [this] { windUp("e12_attack01", true, 1142); });
        timeline.emplace_back(7, 0, nullptr);
        timeline.emplace_back(8, 1, nullptr);
        timeline.emplace_back(10, 2, [this] { shiver4(); });
        timeline.emplace_back(1, 3, [this] {
            playSound(1143);
            stopMoving();
            fireArrow(facing ? 0.0f : kPi, "e12_attack01");
        });
        timeline.emplace_back(10, 4, nullptr);
        timeline.emplace_back(5, 4, [this] { closingStep(); });
        actionPhase = 1;
    }
    stepTimelineWithPicture(attack02Images);
    return false;
}

bool Enemy12::attack02() {
    if (startTimeline()) {
        timeline.emplace_back(1, 0, [this] {
            const bool rightHalf = getPosition().x1 > enemyAttackKeys.boundedFloat("e12_attack02_CenterX");
            // The boss faces away from its own half, and `dashDirection` remembers that, so the
            // dash crosses the arena even while `dashStep` turns the boss round.
            facing = rightHalf ? 0 : 1;
            dashDirection = facing;
            stopMoving();
            motionTimer = enemyAttackKeys.bounded("e12_attack02_Delay");
            criticalTimer = enemyAttackKeys.bounded("e12_attack02_Critical");
            playSound(1144);
        });
        timeline.emplace_back(30, 0, [this] {
            // During the 30-frame wind-up the boss drifts 1 per frame backward.
            const float vx = facing == 0 ? 1.0f : -1.0f;  // drifts back, away from the dash
            setVelocity(FloatRect{vx, 0, vx, 0});
        });
        timeline.emplace_back(1, 1, [this] {
            playSound(1145);
            stopMoving();
            // The riding strike takes its own affiliation time key.
            addRidingStrike("e12_attack02", kHitGroup)->hitParams.affiliationTime =
                enemyAttackKeys.bounded("e12_attack02_AffiliationTime");
        });
        timeline.emplace_back(60, 1, [this] { dashStep(); });
        timeline.emplace_back(5, 0, [this] { closingStep(); });
        actionPhase = 1;
    }
    stepTimelineWithPicture(attack03Images);
    return false;
}

void Enemy12::dashStep() {
    FloatRect v = getVelocity();
    const bool fast = isLifeAtMostPercent(enemyKeys.bounded("Enemy12_attack02Up_Activate_Ratio"));
    const float speed = enemyAttackKeys.boundedFloat(fast ? "e12_attack02_MoveSpeed_Up" : "e12_attack02_MoveSpeed");
    // The key is read in tenths. For example, a value of 15 brakes by 1.5 per frame.
    const float brake =
        enemyAttackKeys.boundedFloat(fast ? "e12_attack02_Deceleration_Up" : "e12_attack02_Deceleration") / 10.0f;
    const float x = getPosition().x1;
    // This step's own entry is changed, so its picture cell switches to 0 once braking starts; the
    // timeline is rebuilt on the next attack.
    TimelineStep& step = timeline[static_cast<std::size_t>(actionPhase - 1)];
    if (dashDirection == 1) {
        if (x > enemyAttackKeys.boundedFloat("e12_attack02_RightLimitX")) {
            // Past the limit the boss brakes instead of dashing. For example, 6 per frame with a
            // 1.5 brake goes 4.5, 3, 1.5, 0, and the next frame would go below 0, so it is held at
            // 0 and the step ends.
            v.x1 -= brake;
            if (v.x1 < 0) {
                v.x1 = 0;
                actionFrame = 9999;  // the closing step follows
            }
            setVelocity(FloatRect{v.x1, v.y1, v.x1, v.y1});
            facing = 0;
            step.image = 0;
        } else {
            setVelocity(FloatRect{speed, 0, speed, 0});
        }
    } else {
        if (x < enemyAttackKeys.boundedFloat("e12_attack02_LeftLimitX")) {
            v.x1 += brake;
            if (v.x1 > 0) {
                v.x1 = 0;
                actionFrame = 9999;
            }
            setVelocity(FloatRect{v.x1, v.y1, v.x1, v.y1});
            facing = 1;
            step.image = 0;
        } else {
            setVelocity(FloatRect{-speed, 0, -speed, 0});
        }
    }
}

bool Enemy12::attack03() {
    if (startTimeline()) {
        // The barrage faces the middle of the arena, not the player.
        timeline.emplace_back(1, 2, [this] { windUp("e12_attack03", false, 1146); });
        timeline.emplace_back(30, 2, [this] { shiver4(); });
        timeline.emplace_back(60, 3, [this] { barrageStep(); });
        timeline.emplace_back(20, 3, nullptr);
        timeline.emplace_back(1, 3, [this] { closingStep(); });
        actionPhase = 1;
    }
    stepTimelineWithPicture(attack03Images);
    return false;
}

void Enemy12::barrageStep() {
    stopMoving();
    const bool fast = isLifeAtMostPercent(enemyKeys.bounded("Enemy12_attack03Up_Activate_Ratio"));
    const int every = enemyAttackKeys.atLeast1(fast ? "e12_attack03_Rapid_Up" : "e12_attack03_Rapid");
    // Fires only on every `every`th frame of the step; `atLeast1` keeps the modulo defined.
    if (actionFrame % every != 0) return;
    playSound(1148);
    MovingObject& player = *target();
    const FloatRect p = player.getPosition(), v = player.getVelocity(), own = getPosition();
    // Leads the player by 80 frames of its current velocity. For example, a player at x 400 moving
    // 2 per frame is aimed at x 560.
    const float aimX = p.x1 + 80 * v.x1, aimY = p.y1 + 80 * v.y1;
    const double angle = std::atan2(aimY - own.y1, aimX - own.x1);
    addHit(new ShotAttack_PhotonTorpedo(FloatRect{aimX, aimY, aimX, aimY}, angle), "e12_attack03");
}

bool Enemy12::attack04() {
    if (startTimeline()) {
        // The star rain has no wind-up turn, so it keeps the facing the boss already had.
        timeline.emplace_back(1, 0, [this] {
            motionTimer = enemyAttackKeys.bounded("e12_attack04_Delay");
            criticalTimer = enemyAttackKeys.bounded("e12_attack04_Critical");
        });
        timeline.emplace_back(1, 5, [this] {
            stopMoving();
            FloatRect above = getPosition();
            above.y1 -= 100;
            above.y2 -= 100;
            addEffect(new Effect_StarCall(above, facing != 0));
            playSound(1154);
        });
        timeline.emplace_back(30, 5, nullptr);
        timeline.emplace_back(1, 5, [this] { starRain(); });
        timeline.emplace_back(60, 5, nullptr);
        timeline.emplace_back(1, 5, [this] { closingStep(); });
        actionPhase = 1;
    }
    stepTimelineWithPicture(attack02Images);
    return false;
}

void Enemy12::starRain() {
    // Each star lands at a random point and gets a growing delay. For example, `Rapid` 5 and
    // `StarFallDelay` 20 give 20, 25, 30 and so on.
    for (int i = 0; i < volleyKey("e12_attack04_NumberOfStar"); ++i) {
        const float x = static_cast<float>(RandomUpTo(950));
        const float y = static_cast<float>(RandomUpTo(700));
        const int32_t delay =
            i * enemyAttackKeys.bounded("e12_attack04_Rapid") + enemyAttackKeys.bounded("e12_attack04_StarFallDelay");
        addHit(new ShotAttack_StardustEnemy(facing, FloatRect{x, y, x, y}, delay), "e12_attack04", true);
    }
}

bool Enemy12::attack05() {
    if (startTimeline()) {
        timeline.emplace_back(1, 0, [this] { windUp("e12_attack05", true, 1142); });
        timeline.emplace_back(10, 0, nullptr);
        timeline.emplace_back(10, 1, nullptr);
        timeline.emplace_back(10, 2, [this] { shiver4(); });
        timeline.emplace_back(1, 6, [this] {
            playSound(1142);
            shiver2();
        });
        timeline.emplace_back(8, 6, [this] { shiver2(); });
        timeline.emplace_back(1, 3, [this] {
            playSound(1143);
            stopMoving();
            const float a = facing ? 0.0f : kPi;
            const float spread = 20 * kPi / 180;
            // Three arrows: straight ahead and 20 degrees to either side.
            for (float angle : {a, a + spread, a - spread}) fireArrow(angle, "e12_attack05");
        });
        timeline.emplace_back(10, 4, nullptr);
        timeline.emplace_back(5, 4, [this] { closingStep(); });
        actionPhase = 1;
    }
    stepTimelineWithPicture(attack02Images);
    return false;
}

bool Enemy12::attack06() {
    if (startTimeline()) {
        // The flight is divided over its frames: a 0 would send the boss to infinity.
        const int flightFrames = enemyAttackKeys.atLeast1("e12_attack04_MoveFrame");
        timeline.emplace_back(1, 0, [this] { flightStart(); });
        // The flight lasts as many frames as `flightStart` divides the move over, so it ends when
        // the boss reaches its target. The hover picture shows meanwhile.
        timeline.emplace_back(flightFrames, 0, [this] {
            hoverPicture();
            stepImageSet = 1;
        });
        timeline.emplace_back(1, 0, [this] { playSound(1149); });
        timeline.emplace_back(60, 2, [this] { shiver4(); });
        timeline.emplace_back(1, 3, [this] { blast(); });
        timeline.emplace_back(400, 3, nullptr);
        timeline.emplace_back(1, 3, [this] { closingStep(); });
        actionPhase = 1;
    }
    stepTimeline();
    const auto steps = static_cast<int32_t>(timeline.size());
    // Steps that did not set `stepImageSet` this frame show their cell from the third sheet.
    if (stepImageSet == 0 && actionPhase >= 1 && actionPhase <= steps) {
        image = attack03Images[timeline[static_cast<std::size_t>(actionPhase - 1)].image];
    }
    return false;
}

void Enemy12::flightStart() {
    FloatRect to{};
    // Picks the target on the side opposite the boss's half and faces back toward the middle.
    if (getPosition().x1 > enemyAttackKeys.boundedFloat("e12_attack04_CenterX")) {
        facing = 0;
        to = FloatRect{enemyAttackKeys.boundedFloat("e12_attack04_MoveTargetX"),
                       enemyAttackKeys.boundedFloat("e12_attack04_MoveTargetY"), 0, 0};
    } else {
        facing = 1;
        to = FloatRect{enemyAttackKeys.boundedFloat("e12_attack04_MoveTargetX2"),
                       enemyAttackKeys.boundedFloat("e12_attack04_MoveTargetY"), 0, 0};
    }
    to.x2 = to.x1;
    to.y2 = to.y1;
    // The velocity covers the distance to `to` in `e12_attack04_MoveFrame` frames, the same count
    // that `attack06` uses for the flight step.
    setVelocity(getVelocityTo(to, getPosition(), enemyAttackKeys.atLeast1("e12_attack04_MoveFrame")));
    motionTimer = enemyAttackKeys.bounded("e12_attack04_Delay");
    criticalTimer = enemyAttackKeys.bounded("e12_attack04_Critical");
    stepImageSet = 1;
    image = attack02Images[0];
}

void Enemy12::blast() {
    playSound(1150);
    playSound(1157);
    stopMoving();
    const bool right = facing == 1;
    // Facing right uses the first angle pair and facing left the `_2` pair, read in degrees.
    const float b =
        degreesToRadians(enemyAttackKeys.boundedFloat(right ? "e12_attack06_BAngle" : "e12_attack06_BAngle_2"));
    const float e =
        degreesToRadians(enemyAttackKeys.boundedFloat(right ? "e12_attack06_EAngle" : "e12_attack06_EAngle_2"));
    const int hold1 = enemyAttackKeys.bounded("e12_attack06_StopFrame1");
    // The sweep's angle step is divided by its frames: read as at least 1.
    const int sweep = enemyAttackKeys.atLeast1("e12_attack06_MoveFrame");
    const int hold2 = enemyAttackKeys.bounded("e12_attack06_StopFrame2");
    const FloatRect at = getPosition();
    addEffect(new Effect_TakeshiBlast(at, hold1, sweep, hold2, b, e));
    for (int i = 0; i < volleyKey("e12_attack06_RectNum"); ++i) {
        auto* box = new ShotAttack_TakeshiBlast();
        box->centre = at;
        // The boxes stand in a line outward from the boss: box i sits at i times `OneRadius`, the
        // first at the centre.
        box->radius = static_cast<float>(i) * enemyAttackKeys.boundedFloat("e12_attack06_OneRadius");
        box->stopFrames1 = hold1;
        box->moveFrames = sweep;
        box->stopFrames2 = hold2;
        box->angle = b;
        // The sweep from b to e is spread evenly. For example, 0 to 90 degrees over 30 frames
        // turns 3 degrees per frame.
        box->angleStep = (e - b) / static_cast<float>(sweep);
        box->state = 0;
        box->frame = 0;
        addHit(box, "e12_attack06");
    }
}

bool Enemy12::attack07() {
    if (startTimeline()) {
        // The ring faces the middle of the arena, like the barrage.
        timeline.emplace_back(1, 2, [this] { windUp("e12_attack07", false, 1146); });
        timeline.emplace_back(30, 2, [this] { shiver4(); });
        timeline.emplace_back(1, 3, [this] { ring(); });
        timeline.emplace_back(60, 3, nullptr);
        timeline.emplace_back(1, 3, [this] { closingStep(); });
        actionPhase = 1;
    }
    stepTimelineWithPicture(attack03Images);
    return false;
}

void Enemy12::ring() {
    playSound(1148);
    stopMoving();
    // Eight torpedoes, 45 degrees apart and 500 from the boss, with the whole ring turned by a
    // random starting offset.
    const int d0 = RandomUpTo(45);
    const FloatRect own = getPosition();
    for (int k = 0; k < 8; ++k) {
        const float angle = degreesToRadians(static_cast<float>(d0 + 45 * k));
        const float x = own.x1 + 500 * std::cos(angle), y = own.y1 + 500 * std::sin(angle);
        addHit(new ShotAttack_PhotonTorpedo_Straight(FloatRect{x, y, x, y}, angle), "e12_attack07");
    }
}
