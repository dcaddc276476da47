// Steps that many effects share: a frame count with an end, and a frame count before the particles.
#pragma once

#include <cstdint>

#include "effects/Effect.h"

// frame += 1; true once the frame has passed `last` (after last + 1 updates).
inline bool countFramesPast(Effect& e, int32_t last) {
    e.frame += 1;
    return e.frame > last;
}

// frame += 1, then the particles; true once none is left.
inline bool countFrameThenParticles(Effect& e) {
    e.frame += 1;
    return e.updateParticles();
}
