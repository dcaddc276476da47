// Hit boxes of the player's skills that move, orbit, grow or wait by their own rules.
#pragma once

#include <memory>

#include "combat/ShotAttack.h"
#include "core/IntRect.h"

class Effect_Dimension2;

// attack17's wave: slides sideways, leaving a trail every "attack17_EffectRapid" frames. It stays
// hit-tested while its hit effects play.
class ShotAttack_Force : public ShotAttack {
public:
    uint8_t facing = 1;

    explicit ShotAttack_Force(uint8_t ownerFacing);
    bool update() override;
    bool updateEffects() override;  // the base rule
};

// attack23's clip: circles its attached owner; it stops hitting once it has hit more than maxHits
// times. A clip that is not attached ends at once.
class Attack_ClipTrick : public ShotAttack {
public:
    uint8_t facing = 1;
    uint8_t hits = 0;
    uint8_t maxHits = 0;

    Attack_ClipTrick(uint8_t ownerFacing, double startAngle, uint8_t hitLimit);
    bool update() override;
    bool updateEffects() override;  // the base rule
    bool onHit(uint8_t attackerFacing) override;
    bool draw() override;
};

// attack36's cursed shot: leaves backwards along angle + pi and homes on its target for 30 updates.
// The creator places it. It is deleted when its lifetime ends, effects or not.
class Attack_AirShot : public ShotAttack {
public:
    FloatRect target;

    Attack_AirShot(FloatRect unusedOrigin, IntRect targetPoint, float launchAngle);
    bool update() override;
    bool updateEffects() override;  // the base rule

protected:
    Attack_AirShot() = default;
};

// attack36 without enough soul: flies straight ahead.
class Attack_AirShot_LessSoul : public Attack_AirShot {
public:
    Attack_AirShot_LessSoul(uint8_t ownerFacing, FloatRect startPosition);
    bool update() override;
};

// attack29's capture shot: not hit-tested during its first 60 frames; deleted on the update after
// its first contact.
class Attack_Capture1 : public Attack {
public:
    Attack_Capture1();
    bool update() override;
    bool onHit(uint8_t attackerFacing) override;  // nothing
};

// attack33's darkness: its hit box widens by one pixel a side each frame, up to 300 frames.
// It is deleted when its lifetime ends, effects or not.
class Attack_Darkness : public Attack {
public:
    Attack_Darkness();
    bool update() override;
    bool onHit(uint8_t attackerFacing) override;  // nothing
};

// attack08's cut, drawn by the effect it owns.
class DimensionAttack2 : public Attack {
public:
    std::unique_ptr<Effect_Dimension2> dimension;

    DimensionAttack2(int32_t cutAngle, uint8_t ownerFacing, FloatRect from, FloatRect to);
    ~DimensionAttack2() override;
    bool update() override;
    bool draw() override;
};
