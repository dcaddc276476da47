/*
 * Draws an effect's particles in two shared ways. One uses a single picture handle for all; the
 * other takes each particle's cell from a sheet, shifts it by an offset and turns it by one angle.
 * Both set each particle's blend parameter from its alpha tween around its draw.
 */
#include "effects/EffectSteps.h"

#include "combat/FloatPoint.h"
#include "core/Camera.h"
#include "platform/platform.h"

void drawParticlesOfOnePicture(const Effect& e, int handle) {
    for (const EffectObject* p : e.particles) {
        SetBlendState(1, static_cast<int>(p->alpha.current));
        drawMyGraph2(p->position, 0, handle, true, p->scale.current);
        SetBlendState(0, 0);
    }
}

void drawParticlesTurned(const Effect& e, const int* sheet, FloatRect offset, float angleRadians) {
    for (const EffectObject* p : e.particles) {
        SetBlendState(1, static_cast<int>(p->alpha.current));
        // Particle positions are taken as relative to offset.x1, y1, and any nonzero particle
        // facing is passed as true.
        drawMyGraph2_2(pointAt(offset.x1 + p->position.x1, offset.y1 + p->position.y1), sheet[p->picture],
                       p->facing != 0, angleRadians, p->scale.current);
        SetBlendState(0, 0);
    }
}
