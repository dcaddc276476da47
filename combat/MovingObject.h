// The base of everything in the battle that moves, takes hits and acts: the player and its
// variants, every enemy, boss, soul orb, pot and stage door. It adds to XYObject the physical
// state, life, stamina and soul, the frame timers, the knock-back records of received hits, the
// attacks and effects it owns and a timeline of steps that scripted motions run, and it holds
// the damage rule of the game (receiveHit) and the knock-back step (updateBlows).
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "combat/HitParams.h"
#include "combat/OpponentList.h"
#include "core/FloatRect.h"
#include "core/XYObject.h"

class Attack;
class Effect;

// One step of a scripted motion: it lasts `frames` frames (a step of 0 frames lasts one call), shows
// picture `image` (read back by the builder's own code) and runs `action` on every frame while current.
struct TimelineStep {
    int32_t frames = 0;
    int8_t image = 0;
    std::function<void()> action;

    TimelineStep(int32_t stepFrames, int8_t stepImage, std::function<void()> stepAction)
        : frames(stepFrames), image(stepImage), action(std::move(stepAction)) {}
};

// While an object holds a record for an attack id, canBeHitBy answers false for that id.
struct CooldownRecord {
    int32_t attackId = 0;
    int32_t framesLeft = 0;
};

class MovingObject : public XYObject {
public:
    int32_t typeId = 0;  // kind of object (getType); the enemy kinds are set by the enemies
    uint8_t dead = 0;    // 1 = finished: update returns it and the battle removes the object
    uint8_t dying = 0;   // 1 while a death sequence runs; updateBlows does nothing then
    uint8_t noDraw = 0;  // 1 = the character picture is not drawn
    float maxSpeed = 0;  // horizontal speed limit of accelerate
    float accelLeft = 0, accelUp = 0, accelRight = 0, accelDown = 0;
    int32_t jumpCount = 0;
    int32_t frameCount = 0;       // frames lived; past 65535 it goes back to 2
    int32_t image = 0;            // platform image handle of the character picture
    float drawAngle = 0;          // radians
    int32_t invincibleTimer = 0;  // frames; while > 0 every hit is refused
    int32_t superArmorTimer = 0;  // frames; while > 0 a hit neither stuns nor moves the object
    // A flag, not a timer: while > 0 a hit is dodged. Whoever opens it closes it; updateCommon leaves it.
    int32_t dodgeTimer = 0;
    uint8_t eventSignal = 0;    // raised by bosses for the event scripts
    int32_t actionPhase = 0;    // phase of the current action; for a timeline the 1-based step; 0 = none
    int32_t actionFrame = 0;    // frames counted inside the phase or step
    int32_t actionImage = 0;    // cell of the current action's picture sheet
    int32_t motionTimer = 0;    // frames the current action (or stun) still runs
    int32_t criticalTimer = 0;  // frames; while > 0 the next hit taken is critical
    std::list<CooldownRecord> cooldowns;
    uint8_t wasOnGround = 0;
    int32_t hangTimer = 0;       // juggling hang counter of updateBlows
    uint8_t blownUpward = 0;     // 1 while the acting knock-back record has a blow y below -5
    OpponentList targets;        // the other side's list, handed over by the battle (never owned)
    std::list<HitParams> blows;  // knock-back records of received hits, newest last
    std::list<Effect*> effects;  // effects that follow the object; owned
    std::vector<TimelineStep> timeline;
    int32_t life = 0, maxLife = 0;
    int32_t stamina = 0, maxStamina = 0;
    int32_t soul = 0, maxSoul = 0;
    uint8_t stageCollision = 1;  // 1 = collides with the stage grid and is kept inside the world
    uint8_t bouncedOffWall = 0;  // set by the battle when a wall reflected the blown object
    uint8_t noWallBounce = 0;    // 1 = a wall stops a blown object instead of reflecting it
    uint8_t facing = 1;          // 1 = right, 0 = left
    uint8_t onGround = 0;
    int32_t noGravityTimer = 0;  // frames; while > 0 the battle applies no gravity
    float gravityScale = 1.0f;
    float friction = 0.0f;       // added to the battle's ground friction
    int32_t guardPoints = 0;     // > 0 = guarding
    std::list<Attack*> attacks;  // live attacks; owned; the battle resolves them against targets

    MovingObject() = default;
    MovingObject(const MovingObject&) = delete;
    MovingObject& operator=(const MovingObject&) = delete;

    // Reaction after a taken hit; base: nothing, false.
    virtual bool onDamaged();
    // Reaction to a dodged hit; base: nothing, false.
    virtual bool onDodge(HitParams hit);
    // The knock-back step, once a frame right after updateCommon.
    virtual void updateBlows();
    virtual bool resetAction();
    // True when the newest attack has touched something.
    virtual bool hasLastAttackHit();
    // True when any own attack has touched something.
    virtual bool hasAnyAttackHit();
    // Damage of an attack the object launches; base: unchanged.
    virtual int32_t scaleDamage(bool unscaled, int32_t damage);
    // Deletes every effect, then every attack.
    virtual ~MovingObject();
    virtual const OpponentList& getTargets();
    virtual void setTargets(OpponentList list);
    virtual uint8_t getEventSignal();
    virtual void setEventSignal(uint8_t value);
    // False while a cooldown record for this attack id is held.
    virtual bool canBeHitBy(int32_t attackId);
    virtual int32_t getType();
    // True while a knock-back record is held.
    virtual bool isBlown();
    virtual void setNonDraw(uint8_t value);
    // Adds delta's x1, y1 to the velocity; returns {0, 0, 0, 0}.
    virtual FloatRect accelerateBy(FloatRect delta);
    // The class's frame; true = the battle removes the object. Base: false.
    virtual bool update();
    // -1 stop, 0 left, 1 up, 2 right, 3 down (horizontal speed limited to maxSpeed).
    virtual void accelerate(int32_t direction);
    // The damage rule: refused, guarded, dodged, taken or taken as a critical hit.
    virtual HitResult receiveHit(HitParams hit);
    // Asked while guardPoints > 0: true when the guard stops the hit. Base: false.
    virtual bool guardHolds();
    // Takes ownership of e; true.
    virtual bool addEffect(Effect* e);
    virtual void draw();
    virtual int32_t getSkillSetIndex();
    virtual int32_t getSkillStreamIndex();

    // First thing in every derived update: counts the frame, the timers and the cooldowns, ends a
    // finished action (or stun), keeps the object inside the world and steps the own effects.
    void updateCommon();
    // Runs the current step of the timeline and moves on by its frame count; the last step repeats.
    // The builder sets actionPhase to 1 after filling the timeline; a phase outside the timeline
    // ends it (actionPhase and actionFrame go back to 0).
    void stepTimeline();

protected:
    // Steps of the damage rule, shared with the receivers that replace it.
    // True when the hit is refused: invincible, or a blow of the same hit group is still held.
    bool refusesHit(const HitParams& hit) const;
    // Lists the blow for its knock-back and, unless armoured or with stamina left, stuns.
    void recordBlow(const HitParams& hit);
    // Takes the hit as a dodge (dodge timer open) or as a soul gift; false when neither applies.
    bool takenAsDodgeOrSoul(const HitParams& hit, HitResult& result);
    // Under Camera_DrawObjectHitRect: the hit rectangle's outline, grey while an action holds the
    // object and green when it is free, and with `critical` the blue frame of an open critical window.
    void drawHitRect(bool critical);
};
