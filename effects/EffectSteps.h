// Steps and draws that many effects share: a frame count with an end, and the particle draws.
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

// Each particle with alpha blending at its alpha: one picture for all, angle 0, its scale.
void drawParticlesOfOnePicture(const Effect& e, int handle);

// Each particle with alpha blending at its alpha: cell sheet[picture] turned by angleRadians, at
// offset + the particle's point, with the particle's facing and scale.
void drawParticlesTurned(const Effect& e, const int* sheet, FloatRect offset, float angleRadians);
