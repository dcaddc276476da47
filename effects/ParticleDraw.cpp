/*
 * Draws each particle in list order as one picture. Before each picture the blend state is set to
 * the given mode with the particle's current opacity, and right after it the state is set back to
 * (0, 0), so no blend state carries over between particles or past the call.
 */
#include "effects/ParticleDraw.h"

#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "platform/platform.h"

void drawParticlesAs(const std::list<EffectObject*>& particles, const ParticleLook& look) {
    for (const EffectObject* p : particles) {
        SetBlendState(look.blendMode, static_cast<int>(p->alpha.current));
        // A negative cell uses each particle's own picture index into the sheet; any other value
        // gives every particle that same cell.
        const int handle = look.sheet[look.cell < 0 ? p->picture : look.cell];
        // When ownFacing is false, every particle is drawn with facing true.
        const bool facing = look.ownFacing ? p->facing != 0 : true;
        drawMyGraph2(pointAt(p->position.x1 + look.dx, p->position.y1 + look.dy), Degrees(0), handle, Facing(facing),
                     p->scale.current);
        SetBlendState(0, 0);
    }
}

void drawParticlesTurned(const std::list<EffectObject*>& particles, const int* sheet, FloatRect offset,
                         float angleRadians) {
    for (const EffectObject* p : particles) {
        SetBlendState(1, static_cast<int>(p->alpha.current));
        drawMyGraph2_2(pointAt(offset.x1 + p->position.x1, offset.y1 + p->position.y1), sheet[p->picture],
                       Facing(p->facing != 0), Radians(angleRadians), p->scale.current);
        SetBlendState(0, 0);
    }
}
