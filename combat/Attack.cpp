/*
 * The base hit box keeps its place in one of two ways: as a stored position, or as an offset that
 * follows an owner's rectangle. It counts its lifetime down in hitParams.duration and steps two
 * lists of effects that it owns. The hit callbacks add their sparks to hitEffects, and
 * lifetimeRule keeps the attack alive past its duration until those sparks finish. The destructor
 * deletes every effect left in either list.
 */
#include "combat/Attack.h"

#include <climits>

#include "effects/EffectsOfSouls.h"
#include "effects/EffectsOfHits.h"
#include "core/FloatPoint.h"
#include "platform/platform.h"

uint64_t Attack::nextSerial() {
    static uint64_t last = 0;
    return ++last;
}

Attack::~Attack() {
    for (Effect* e : hitEffects) delete e;
    for (Effect* e : ownEffects) delete e;
}

// Only the owner's x1 and y1 are read. Example: owner at (100, 200), offset (10, 0), extentLeft 5,
// extentUp 20 gives a left edge of 105 and a top of 180.
FloatRect Attack::getRect() {
    if (!attached) return rect;
    const float x = ownerPosition->x1 + position.x1, y = ownerPosition->y1 + position.y1;
    return FloatRect{x - static_cast<float>(extentLeft), y - static_cast<float>(extentUp),
                     x + static_cast<float>(extentRight), y + static_cast<float>(extentDown)};
}

void Attack::setPosition(FloatRect p) { XYObject::setPosition(p); }

FloatRect Attack::getPosition() {
    if (!attached) return position;
    return pointAt(ownerPosition->x1 + position.x1, ownerPosition->y1 + position.y1);
}

bool Attack::updateEffects() {
    updateAndDeleteFinished(hitEffects);
    updateAndDeleteFinished(ownEffects);
    return true;
}

// Both effects go to hitEffects, so under lifetimeRule they keep the attack alive after its
// duration runs out.
bool Attack::onHit(uint8_t attackerFacing) {
    addBlowEffect(attackerFacing);
    hitEffects.push_back(new Effect_Slash());
    return true;
}

bool Attack::onCriticalHit(uint8_t attackerFacing) {
    hitEffects.push_back(new Effect_Critical(attackerFacing != 0, getPosition()));
    return true;
}

bool Attack::onGuarded(uint8_t targetFacing) {
    hitEffects.push_back(new Effect_Defence(targetFacing != 0, getPosition()));
    return true;
}

bool Attack::update() { return lifetimeRule(); }

bool Attack::draw() { return drawOwnEffects(); }

void Attack::attachTo(const FloatRect* owner) {
    ownerPosition = owner;
    attached = 1;
}

void Attack::setBlow(FloatRect blow, uint8_t facing) {
    if (facing == 0) blow.x1 = -blow.x1;
    hitParams.blow = blow;
}

void Attack::moveRelative(uint8_t facing, FloatRect delta) {
    if (facing == 0) delta.x1 = -delta.x1;
    // When attached, the mirrored delta replaces the offset instead of being added to it.
    if (attached) {
        setPosition(delta);
        return;
    }
    moveBy(delta.x1, delta.y1);
}

bool Attack::drawOwnEffects() {
    const FloatRect at = getPosition();
    for (Effect* e : ownEffects) e->draw(at, true);
    return true;
}

// Trace with duration 1: countDown makes it 0, finished is set, and the call returns false at once
// if no hit effect is left. The duration goes on dropping on each later call but stops at
// INT32_MIN.
bool Attack::lifetimeRule(bool setFinished) {
    countDown(hitParams.duration);
    if (hitParams.duration > 0) {
        updateEffects();
        return true;
    }
    if (setFinished) finished = 1;
    if (hitEffects.empty()) return false;
    updateEffects();
    return true;
}

void Attack::moveBy(float dx, float dy) { setPosition(pointAt(position.x1 + dx, position.y1 + dy)); }

// Unlike lifetimeRule, this never sets finished, and frame advances only on frames the attack
// survives.
bool Attack::ageWithoutGrace() {
    countDown(hitParams.duration);
    if (hitParams.duration <= 0) return false;
    updateEffects();
    frame += 1;
    return true;
}

void Attack::addBlowEffect(uint8_t attackerFacing) {
    hitEffects.push_back(new Effect_Blow(attackerFacing != 0, getPosition()));
}
