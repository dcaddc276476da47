// The base of every hit box and projectile: an XYObject whose rectangle is the hit box, with the
// HitParams of what a hit does, a lifetime (hitParams.duration), an optional attachment to the
// owner's position, the record of where it touched something and two owned effect lists.
// A moving object owns its attacks; the battle steps them (update), tests the live ones against
// the owner's opponents on every second frame, calls the hit callbacks and deletes an attack
// whose update returns false.
#pragma once

#include <cstdint>
#include <list>

#include "combat/HitParams.h"
#include "core/FloatRect.h"
#include "core/XYObject.h"

class Effect;

class Attack : public XYObject {
public:
    int32_t frame = 0;     // frame counter of the subclasses
    uint8_t attached = 0;  // 1 = follows ownerPosition; position is then the offset from it
    const FloatRect* ownerPosition = nullptr;
    uint8_t hasHit = 0;             // set by the battle after a hit or critical hit
    uint8_t finished = 0;           // 1 = not tested against targets any more
    HitParams hitParams;            // hitParams.duration is the remaining lifetime
    std::list<FloatRect> contacts;  // contact point of every test with a result >= 0
    FloatRect lastContact;          // contact point of the latest overlap, whatever its result
    std::list<Effect*> hitEffects;  // effects of the hit callbacks; owned
    std::list<Effect*> ownEffects;  // the attack's own trails and glows; owned
    // Never given to another attack in the same run, so a holder can tell the attack it made from a
    // later one that the allocator placed at the same address.
    const uint64_t serial = nextSerial();

    Attack() = default;
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;

    // Attached: the hit box around ownerPosition + offset. Otherwise the stored rect.
    FloatRect getRect() override;
    // Stores the position (the offset when attached) and rebuilds rect from the extents.
    void setPosition(FloatRect p) override;
    // Attached: ownerPosition + offset in x1, y1. Otherwise the stored position.
    FloatRect getPosition() override;

    // Steps every hit effect, then every own effect, deleting the finished ones; true.
    virtual bool updateEffects();
    // Deletes every hit effect, then every own effect.
    virtual ~Attack();
    // A blow spark and a slash for a taken hit; true.
    virtual bool onHit(uint8_t attackerFacing);
    // The spark of a critical hit (after onHit); true.
    virtual bool onCriticalHit(uint8_t attackerFacing);
    // The spark of a guarded hit; true.
    virtual bool onGuarded(uint8_t targetFacing);
    // One frame; false = delete me. Base: the lifetime rule.
    virtual bool update();
    // Base: the own effects at the attack's position; true.
    virtual bool draw();
    // Follows the owner's position from now on (the stored position becomes the offset).
    virtual void attachTo(const FloatRect* owner);

    // The knock-back of the hit; x1 negated when facing is 0 (left).
    void setBlow(FloatRect blow, uint8_t facing);
    // Attached: delta becomes the offset; otherwise the attack moves by delta. delta.x1 is negated
    // when facing is 0.
    void moveRelative(uint8_t facing, FloatRect delta);
    // Every own effect at the attack's position, facing true; true.
    bool drawOwnEffects();

protected:
    // 1, 2, 3, ... (0 is never given).
    static uint64_t nextSerial();
    // duration -= 1; while > 0 the effects step and true. Then finished = 1 (unless told not to) and
    // the attack lives on only while hit effects play.
    bool lifetimeRule(bool setFinished = true);
    // duration -= 1; at 0 or less false, even while hit effects play (they go with the attack);
    // otherwise the effects step, frame += 1 and true.
    bool ageWithoutGrace();
    // Moves the stored position (the offset, when attached) and the hit box by (dx, dy).
    void moveBy(float dx, float dy);
    // Appends the blow spark of a hit at the attack's position.
    void addBlowEffect(uint8_t attackerFacing);
};
