#include "effects/ParticleDraw.h"

#include "combat/FloatPoint.h"
#include "core/Camera.h"
#include "platform/platform.h"

void drawParticlesAs(const std::list<EffectObject*>& particles, const ParticleLook& look) {
    for (const EffectObject* p : particles) {
        SetBlendState(look.blendMode, static_cast<int>(p->alpha.current));
        const int handle = look.sheet[look.cell < 0 ? p->picture : look.cell];
        const bool facing = look.ownFacing ? p->facing != 0 : true;
        drawMyGraph2(pointAt(p->position.x1 + look.dx, p->position.y1 + look.dy), 0, handle, facing,
                     p->scale.current);
        SetBlendState(0, 0);
    }
}
