/*
 * Builds the two landings and the stage door's glow. Both landings go through one constructor that
 * takes a Waves set, and they only seed particles. Effect_StageDoor renews its glow on its own
 * frame count, steps its pulse on each update and never reports finished.
 */
#include "effects/EffectsOfGround.h"

#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "effects/EffectGraphs.h"
#include "effects/ParticleDraw.h"
#include "platform/platform.h"

// ---- Landings ----

Effect_Landing::Effect_Landing(bool landingFacing, FloatRect at)
    : Effect_Landing(landingFacing, at, Waves{0, 260, 1.0f, 1.8f, 0.5f, 360}) {}

// The default waves lie level with the point, start at alpha 260 and grow from 1 to 1.8. They
// slide 0.5 a frame for 360 frames and end 220 pixels from the point.
Effect_Landing::Effect_Landing(bool landingFacing, FloatRect at, const Waves& waves) {
    facing = landingFacing;
    position = at;
    for (float side : {1.0f, -1.0f}) {
        EffectObject* p = addParticle();
        p->alpha.set(waves.alphaFrom, 0, waves.frames);
        p->scale.set(waves.scaleFrom, waves.scaleTo, waves.frames);
        p->lifetime = waves.frames;
        p->setPosition(pointAt(at.x1 + 40 * side, at.y1 + waves.dy));
        p->setVelocity(pointAt(waves.speed * side, 0));
        p->facing = side > 0;
    }
}

bool Effect_Landing::draw(FloatRect, bool) {
    drawParticlesAs(particles, ParticleLook{.blendMode = 1, .sheet = effectGraphs.graphWarp, .cell = 3});
    return true;
}

// These waves lie 20 below the point, grow from 0.6 to 1.0 and slide 1 a frame for 80 frames.
Effect_Landing2::Effect_Landing2(bool landingFacing, FloatRect at)
    : Effect_Landing(landingFacing, at, Waves{20, 260, 0.6f, 1.0f, 1.0f, 80}) {}

// ---- Stage door ----

Effect_StageDoor::Effect_StageDoor(FloatRect at, bool doorFacing)
    : pulse(std::make_unique<PingPongCounter>(true, 50, 0)) {
    position = at;
    facing = doorFacing;
}

bool Effect_StageDoor::update() {
    // A glow lives 120 frames and the next is made in the update that ends it: always exactly one.
    if (frame % 120 == 0) {
        EffectObject* p = addParticle();
        p->setPosition(position);
        p->alpha.set(255, 255, 120);
        p->scale.set(1.0f, 1.0f, 120);
        p->setVelocity(FloatRect());
        p->lifetime = 120;
        p->facing = 1;
        playSEAt(1055, position);
    }
    frame += 1;
    pulse->step();
    updateParticles();
    return false;
}

bool Effect_StageDoor::draw(FloatRect, bool) {
    drawParticlesAs(particles, ParticleLook{.blendMode = 1, .sheet = effectGraphs.graphStardust, .cell = 2});
    // Blend mode 2 at three times the pulse, up to 150 at its limit of 50.
    SetBlendState(2, pulse->value * 3);
    // Integer halving turns the shine one degree every two frames, a full turn every 720 frames:
    // frame 300 is 150 degrees.
    drawMyGraph2(position, Degrees((frame % 720) / 2), effectGraphs.graphStardust[3], kAsDrawn, 2.0f);
    SetBlendState(0, 0);
    return true;
}
