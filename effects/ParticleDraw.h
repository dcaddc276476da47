// The common way an effect draws its particles: one picture each at the particle's position,
// angle 0, its own scale, under a blend mode whose parameter is the particle's opacity.
#pragma once

#include <list>

#include "effects/Effect.h"

struct ParticleLook {
    int blendMode = 1;
    const int* sheet = nullptr;
    int cell = -1;          // -1: each particle's own picture
    bool ownFacing = true;  // the particle's facing; false draws every particle unmirrored
    float dx = 0;           // added to every particle's position (effects whose particles keep offsets)
    float dy = 0;
};

void drawParticlesAs(const std::list<EffectObject*>& particles, const ParticleLook& look);

// The same with the radians wrapper (drawMyGraph2_2): each particle's cell of `sheet` with its own
// facing, turned by angleRadians, at offset + its position.
void drawParticlesTurned(const std::list<EffectObject*>& particles, const int* sheet, FloatRect offset,
                         float angleRadians);
