/*
 * The base of every object that can be hit holds its velocity, its life, stamina and soul, a set
 * of countdown timers, its listed hits (blows), its per-attack cooldowns, and the effects and
 * attacks it owns. receiveHit decides what a hit does and lists it. updateBlows then turns the
 * listed hits into velocity each step, and updateCommon ticks the timers and drops expired
 * cooldowns. stepTimeline runs the current step of the action timeline. Many virtuals have trivial
 * defaults meant for subclasses to replace.
 */
#include "combat/MovingObject.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "combat/Attack.h"
#include "effects/Effect.h"
#include "core/Camera.h"
#include "core/Properties.h"

// Deleting an attack also deletes its effect lists, through the Attack destructor.
MovingObject::~MovingObject() {
    for (Effect* e : effects) delete e;
    for (Attack* a : attacks) delete a;
}

bool MovingObject::onDamaged() { return false; }
bool MovingObject::onDodge(HitParams) { return false; }
bool MovingObject::resetAction() { return true; }

// Looks only at the newest attack; hasAnyAttackHit checks all of them.
bool MovingObject::hasLastAttackHit() { return !attacks.empty() && !attacks.back()->contacts.empty(); }

bool MovingObject::hasAnyAttackHit() {
    return std::any_of(attacks.begin(), attacks.end(), [](Attack* a) { return !a->contacts.empty(); });
}

int32_t MovingObject::scaleDamage(bool, int32_t damage) { return damage; }
const OpponentList& MovingObject::getTargets() { return targets; }
void MovingObject::setTargets(OpponentList list) { targets = list; }
uint8_t MovingObject::getEventSignal() { return eventSignal; }
void MovingObject::setEventSignal(uint8_t value) { eventSignal = value; }

// Refused while any cooldown record carries the same attackId.
bool MovingObject::canBeHitBy(int32_t attackId) {
    return std::none_of(cooldowns.begin(), cooldowns.end(),
                        [attackId](const CooldownRecord& r) { return r.attackId == attackId; });
}

int32_t MovingObject::getType() { return typeId; }
bool MovingObject::isBlown() { return !blows.empty(); }
void MovingObject::setNonDraw(uint8_t value) { noDraw = value; }

// Writes the new x and y into all four fields and always returns an empty rect.
FloatRect MovingObject::accelerateBy(FloatRect delta) {
    const float vx = velocity.x1 + delta.x1;
    const float vy = velocity.y1 + delta.y1;
    setVelocity(FloatRect{vx, vy, vx, vy});
    return FloatRect();
}

bool MovingObject::update() { return false; }

// Only horizontal speed is clamped. Example: maxSpeed 10, vx -8, accelLeft 3 gives -11, clamped to
// -10. An unknown direction returns before setVelocity.
void MovingObject::accelerate(int32_t direction) {
    float vx = velocity.x1;
    float vy = velocity.y1;
    switch (direction) {
        case -1:
            vx = 0;
            vy = 0;
            break;
        case 0:
            vx -= accelLeft;
            if (vx <= -maxSpeed) vx = -maxSpeed;
            break;
        case 1: vy -= accelUp; break;
        case 2:
            vx += accelRight;
            if (vx >= maxSpeed) vx = maxSpeed;
            break;
        case 3: vy += accelDown; break;
        default: return;
    }
    setVelocity(FloatRect{vx, vy, vx, vy});
}

namespace {

// A wide result held inside int32: life, stamina and hit values from extreme keys saturate, never wrap.
int32_t saturated(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// value x magnification / 10, truncated toward zero (the product cannot overflow).
int32_t magnify(int32_t value, const char* key) {
    // Example: damage 15 with magnification 15 gives 225 / 10 = 22, and -15 gives -22.
    return saturated(static_cast<int64_t>(value) * battleKeys.plain(key) / 10);
}

}  // namespace

// Any listed hit with the same hitGroup blocks, including hits whose group is left at the default
// 0.
bool MovingObject::refusesHit(const HitParams& hit) const {
    if (invincibleTimer > 0) return true;
    for (const HitParams& r : blows) {
        if (r.hitGroup == hit.hitGroup) return true;
    }
    return false;
}

// receiveHit calls this after stamina has dropped, so a hit that empties stamina also stuns and
// binds. A guarded hit leaves stamina as it was.
void MovingObject::recordBlow(const HitParams& hit) {
    blows.push_back(hit);
    hangTimer = 0;
    if (superArmorTimer <= 0 && stamina <= 0) {
        motionTimer = hit.stunTime;
        noGravityTimer = hit.bind;
    }
}

// A dodged hit is still listed, so its group is refused later and its knock-back still flows
// through updateBlows, but it does no damage. A soul pickup is not listed, is capped at maxSoul,
// and skips onDamaged.
bool MovingObject::takenAsDodgeOrSoul(const HitParams& hit, HitResult& result) {
    if (dodgeTimer > 0) {
        blows.push_back(hit);
        onDodge(hit);
        result = HitDodged;
        return true;
    }
    if (hit.givesSoul != 0) {
        soul = std::min(saturated(int64_t{soul} + hit.damage), maxSoul);
        result = HitTaken;
        return true;
    }
    return false;
}

// Checks run in order: refusal, guard, dodge or soul, then damage. With the base guardHolds
// returning false, any guard points are dropped and the hit goes on. A critical hit uses up
// criticalTimer.
HitResult MovingObject::receiveHit(HitParams hit) {
    if (refusesHit(hit)) return HitRefused;
    if (guardPoints > 0) {
        if (guardHolds()) {
            recordBlow(hit);
            return HitGuarded;
        }
        guardPoints = 0;
    }
    HitResult result = HitTaken;
    if (takenAsDodgeOrSoul(hit, result)) return result;
    const bool critical = criticalTimer > 0;
    if (critical) {
        hit.damage = magnify(hit.damage, "CriticalMagnification_Life");
        hit.fatigue = magnify(hit.fatigue, "CriticalMagnification_Stamina");
        hit.stunTime = magnify(hit.stunTime, "CriticalMagnification_Stun");
        criticalTimer = 0;
    }
    // saturated keeps life and stamina at the int limits instead of letting them wrap when damage
    // is extreme.
    life = saturated(int64_t{life} - hit.damage);
    stamina = saturated(int64_t{stamina} - hit.fatigue);
    recordBlow(hit);
    onDamaged();
    return critical ? HitCritical : HitTaken;
}

bool MovingObject::guardHolds() { return false; }

bool MovingObject::addEffect(Effect* e) {
    effects.push_back(e);
    return true;
}

int32_t MovingObject::getSkillSetIndex() { return -1; }
int32_t MovingObject::getSkillStreamIndex() { return -1; }

// Each listed hit goes through a delay phase, then an active phase, then lingers until
// affiliationTime runs out. The pending velocity v is overwritten by each record in turn, while
// additive blows are summed. Records keep aging even when velocity is left alone below.
void MovingObject::updateBlows() {
    if (dying) return;
    FloatRect v = velocity;    // the pending velocity
    float sumX = 0, sumY = 0;  // the additive blows
    for (auto it = blows.begin(); it != blows.end();) {
        HitParams& r = *it;
        if (r.noGravity) noGravityTimer = 60;  // held for as long as the record is listed
        countDown(r.blowDelay);
        // With the default blowDelay of 5, the countdown gives 4, 3, 2, 1: four steps of half the
        // blow before the active phase starts. blowTime and affiliationTime are not counted during
        // the delay.
        if (r.blowDelay > 0) {
            const float hx = 0.5f * r.blow.x1, hy = 0.5f * r.blow.y1;
            v = FloatRect{hx, hy, hx, hy};
            ++it;
            continue;
        }
        countDown(r.blowTime);
        countDown(r.affiliationTime);
        if (r.blowTime > 0) {
            // After a wall bounce, the current horizontal speed is kept instead of the blow's.
            const float x = bouncedOffWall ? velocity.x1 : r.blow.x1;
            if (r.additiveBlow) {
                sumX += x;
                sumY += r.blow.y1;
            } else if (bouncedOffWall) {
                v = FloatRect{velocity.x1, r.blow.y1, velocity.x1, r.blow.y1};
            } else {
                v = r.blow;
            }
            blownUpward = r.blow.y1 < -5 ? 1 : 0;
        } else {
            // Once the blow has expired, the gravity timer and the bounce flag are cleared on
            // every step the record stays listed.
            noGravityTimer = 0;
            bouncedOffWall = 0;
        }
        // The erase already moves the iterator forward, so the increment is skipped.
        if (r.affiliationTime <= 0) {
            it = blows.erase(it);
            continue;
        }
        // The hang arms when the stun outlasts the blow by more than 5 and the blow was strongly
        // upward. When vertical speed is near zero it starts at 30. It is ticked by each
        // qualifying record, and vertical speed is held at 0 while the timer stays above 10.
        if (int64_t{r.stunTime} - r.blowTime > 5 && r.blow.y1 < -10) {  // the juggling hang
            if (velocity.y1 > -5 && velocity.y1 < 5 && hangTimer == 0) hangTimer = 30;
            if (hangTimer > 0) hangTimer -= 1;
            if (hangTimer > 10) v = FloatRect{velocity.x1, 0, velocity.x1, 0};
        }
        ++it;
    }

    // Under super armor the records still age, but velocity is left unchanged.
    if (superArmorTimer > 0) return;
    if (guardPoints > 0) {
        // Example with DefenceBlowReduce 50: a pending x of 10 becomes 5. Downward y is not
        // scaled, and the additive sums are divided by 10, not 100.
        const float d = static_cast<float>(battleKeys.bounded("DefenceBlowReduce"));
        v.x1 = d * v.x1 / 100;
        if (v.y1 < 0) v.y1 = d * v.y1 / 100;
        sumX = d * sumX / 10;
        sumY = d * sumY / 10;
        setVelocity(v);
        addVelocity(sumX, sumY, sumX, sumY);
    } else if (!(dodgeTimer > 0 || stamina > 0)) {
        setVelocity(v);
        addVelocity(sumX, sumY, sumX, sumY);
    }
    // Facing is turned against the motion: moving right gives facing 0.
    if (velocity.x1 != v.x1 || velocity.y1 != v.y1) {
        if (velocity.x1 > 0) facing = 0;
        else if (velocity.x1 < 0) facing = 1;
    }
}

void MovingObject::draw() {
    if (battleKeys.plain("Camera_DrawCharacter") == 1 && noDraw == 0) {
        // The image is drawn only when the camera key is 1 and noDraw is 0. The hit-rect overlay
        // and the effects are drawn either way.
        drawMyGraph(getRectAround(FloatRect{300, 300, 300, 300}), image, Facing(facing != 0));
    }
    drawHitRect(true);
    for (Effect* e : effects) e->draw(position, false);
}

void MovingObject::drawHitRect(bool critical) {
    if (battleKeys.plain("Camera_DrawObjectHitRect") != 1) return;
    const FloatRect r = getRect();
    // Gray while a motion timer runs, otherwise green. A running criticalTimer adds a blue outline
    // one pixel larger.
    if (motionTimer > 0) drawDebugRectGray(r);
    else drawDebugRectGreen(r);
    if (critical && criticalTimer > 0) drawDebugRectBlue(FloatRect{r.x1 - 1, r.y1 - 1, r.x2 + 1, r.y2 + 1});
}

void MovingObject::updateCommon() {
    frameCount += 1;
    // Wraps to 2, not 0, after 65535.
    if (frameCount > 65535) frameCount = 2;
    for (int32_t* timer : {&motionTimer, &criticalTimer, &invincibleTimer, &superArmorTimer, &noGravityTimer}) {
        if (*timer > 0) *timer -= 1;
    }
    // When the motion ends, the action resets to idle and empty stamina refills completely.
    if (motionTimer <= 0) {
        actionPhase = 0;
        actionFrame = 0;
        if (stamina <= 0) stamina = maxStamina;
    }
    // An object with stageCollision that falls below y 2000 or leaves past x 0 is put back at
    // (400, 500).
    if (stageCollision && (position.x1 < 0 || position.y1 > 2000)) setPosition(FloatRect{400, 500, 400, 500});
    for (auto it = cooldowns.begin(); it != cooldowns.end();) {
        countDown(it->framesLeft);
        if (it->framesLeft <= 0) it = cooldowns.erase(it);
        else ++it;
    }
    updateAndDeleteFinished(effects);
}

// actionPhase counts from 1, and 0 means no action runs. The step's action runs on every frame of
// that step, not just the first. Example with frames {3, 2}: step 1 runs 3 times, then step 2 runs
// every frame from then on, because the last step never advances.
void MovingObject::stepTimeline() {
    const auto steps = static_cast<int32_t>(timeline.size());
    if (steps == 0 || actionPhase < 1) return;
    if (actionPhase > steps) actionPhase = steps;  // the timeline stays at its last step

    // The action may clear or rebuild the timeline, so it runs from a local: the step's slot is
    // emptied while it runs and gets the action back only if the slot is still empty afterwards.
    const std::size_t index = static_cast<std::size_t>(actionPhase - 1);
    std::function<void()> action = std::move(timeline[index].action);
    timeline[index].action = nullptr;
    if (action) action();
    if (index < timeline.size() && !timeline[index].action) timeline[index].action = std::move(action);

    // The size is read again because the action may have changed the timeline.
    const auto stepsNow = static_cast<int32_t>(timeline.size());
    if (stepsNow == 0 || actionPhase < 1) return;
    if (actionPhase > stepsNow) actionPhase = stepsNow;
    actionFrame += 1;
    if (actionFrame >= timeline[static_cast<std::size_t>(actionPhase - 1)].frames) {
        actionFrame = 0;
        if (actionPhase < stepsNow) actionPhase += 1;
    }
}
