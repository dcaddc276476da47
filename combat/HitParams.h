// The description of one hit that every attack carries. It travels by value: an attack keeps its
// own, MovingObject::receiveHit gets a copy, and the victim keeps a copy of every hit it recorded.
#pragma once

#include <cstdint>

#include "core/FloatRect.h"

struct HitParams {
    int32_t attackId = 0;          // identifies the attack for the score and the skill records
    int32_t duration = 0;          // remaining lifetime of the attack in frames
    FloatRect blow;                // knock-back velocity {x, y, x2, y2}
    uint8_t additiveBlow = 0;      // 1 = the blow is added to the victim's velocity
    int32_t blowTime = 0;          // knock-back steps (after the delay) while the blow acts, plus one
    int32_t blowDelay = 5;         // knock-back steps, plus one, during which half the blow is used
    int32_t stunTime = 0;          // frames of stun when the hit leaves the victim without stamina
    int32_t damage = 1;            // life lost (soul gained by a soul pickup)
    int32_t fatigue = 1;           // stamina lost
    int32_t hitGroup = 0;          // a victim holding a record of this group refuses the group's hits
    int32_t affiliationTime = 30;  // knock-back steps after the delay until the record leaves the victim
    uint8_t noGravity = 0;         // 1 = while the record is listed, the victim's no-gravity timer is held at 60
    int32_t bind = 0;              // frames without gravity for a victim that the hit stuns
    int32_t givesSoul = 0;         // 1 = a soul pickup: damage is added to the victim's soul, nothing else
};

// One frame off a lifetime or countdown read from a key: it may already stand at the int limit, so it
// only counts down to it, never past.
inline void countDown(int32_t& frames) {
    if (frames > INT32_MIN) frames -= 1;
}

// What MovingObject::receiveHit answers.
enum HitResult : int32_t {
    HitRefused = -1,
    HitGuarded = 0,
    HitTaken = 1,
    HitDodged = 2,
    HitCritical = 3,
};
