/*
 * Draws the dimension attack's cut and its glint. Effect_Dimension2 seeds its two particles once
 * and leaves updating to the base Effect; each particle is drawn at its own current alpha.
 * Effect_DimGlitter keeps its position as an offset: driftUpdate moves it, and draw adds it to the
 * anchor.
 */
#include "effects/EffectsOfDimension.h"

#include "effects/EffectGraphs.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "platform/platform.h"

Effect_Dimension2::Effect_Dimension2(int32_t cutAngle, bool cutFacing, FloatRect from, FloatRect to) {
    // The picture is drawn turned 45 degrees past the cut's angle.
    rotation = cutAngle + 45;
    facing = cutFacing;
    struct Copy {
        float alphaFrom, alphaTo;
        int32_t alphaFrames;
        float scaleFrom, scaleTo;
        int32_t scaleFrames, moveFrames, lifetime;
    };
    // A solid copy that dims to 180, and a faint copy that swells towards twice its size and is
    // gone after 10 frames; both slide to `to`.
    for (const Copy& s : {Copy{255, 180, 10, 1.0f, 1.0f, 10, 10, 15}, Copy{100, 0, 10, 1.2f, 2.0f, 8, 8, 10}}) {
        auto* p = addParticle<EffectObject2>();
        p->picture = 1;
        p->setPosition(from);
        p->setVelocity(FloatRect());
        p->alpha.set(s.alphaFrom, s.alphaTo, s.alphaFrames);
        p->scale.set(s.scaleFrom, s.scaleTo, s.scaleFrames);
        p->x.set(from.x1, to.x1, s.moveFrames);
        p->y.set(from.y1, to.y1, s.moveFrames);
        p->lifetime = s.lifetime;
    }
}

bool Effect_Dimension2::draw(FloatRect, bool) {
    for (EffectObject* p : particles) {
        SetBlendState(1, static_cast<int>(p->alpha.current));
        drawMyGraph2(p->position, Degrees(rotation), effectGraphs.graphSlash02[p->picture], kAsDrawn, p->scale.current);
        SetBlendState(0, 0);
    }
    return true;
}

Effect_DimGlitter::Effect_DimGlitter(bool ownerFacing) { facing = ownerFacing; }

bool driftUpdate(Effect& e) {
    e.frame += 1;
    e.position.x1 += e.facing ? 1.0f : -1.0f;
    return e.frame > 15;
}

bool Effect_DimGlitter::update() { return driftUpdate(*this); }

bool Effect_DimGlitter::draw(FloatRect anchor, bool) {
    // Full light through frame 7, then 20 less each frame: 235 at frame 8 and 95 at frame 15. The
    // formula also gives 255 at frame 7, so the fade starts without a jump.
    SetBlendState(1, frame <= 7 ? 255 : 395 - 20 * frame);
    drawMyGraph2(pointAt(anchor.x1 + position.x1, anchor.y1 + position.y1), Degrees(0), effectGraphs.graphSlash02[0],
                 Facing(facing != 0), 1.0f);
    SetBlendState(0, 0);
    return true;
}
