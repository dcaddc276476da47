/*
 * Implements the tween, the two particle kinds and the base effect. Each particle update advances
 * its tweens, moves the particle and counts down its lifetime. Effect::update passes through
 * updateParticles to updateAndDeleteFinished, which deletes each particle as it expires.
 */
#include "effects/Effect.h"

#include "core/Camera.h"
#include "platform/platform.h"

// Starts at cell 0; nothing in this file changes it.
int32_t blowPictureCursor = 0;

void ParticleTween::set(float from, float to, int32_t overFrames) {
    start = from;
    target = to;
    frames = overFrames;
    current = from;
    counter = 0;
    if (overFrames == 0) {
        current = to;
        step = 0;
        active = false;
    } else {
        // Example: set(200, 0, 40) gives a step of -5, so current reaches 0 on the 40th advance.
        step = (to - from) / static_cast<float>(overFrames);
        active = true;
    }
}

void ParticleTween::advance() {
    if (!active) return;
    current += step;
    // Arrival is tested by the sign of step, so an overshoot is clamped to target. A zero step
    // (from equal to to, frames not zero) arrives on the first advance.
    const bool arrived = (step > 0 && current >= target) || (step <= 0 && current <= target);
    if (arrived) {
        current = target;
        active = false;
    } else {
        counter += 1;
    }
}

bool EffectObject::update() {
    alpha.advance();
    scale.advance();
    position.x1 += velocity.x1;
    position.y1 += velocity.y1;
    lifetime -= 1;
    return lifetime < 0;
}

bool EffectObject2::update() {
    alpha.advance();
    scale.advance();
    x.advance();
    y.advance();
    // This kind follows its x and y tweens; the inherited velocity is never applied.
    position.x1 = x.current;
    position.y1 = y.current;
    lifetime -= 1;
    return lifetime < 0;
}

Effect::~Effect() {
    // Copying is deleted in the header, so each owned particle is deleted only here, once.
    for (EffectObject* p : particles) delete p;
}

bool Effect::update() { return updateParticles(); }

bool Effect::updateParticles() { return updateAndDeleteFinished(particles); }

bool Effect::draw(FloatRect, bool) { return true; }

bool Effect::drawParticles(const int* graphHandles) {
    for (EffectObject* p : particles) {
        // Each particle gets its own blend parameter from its alpha tween, and the state is put
        // back to 0, 0 before the next one.
        SetBlendState(1, static_cast<int>(p->alpha.current));
        drawMyGraph2(p->position, Degrees(0), graphHandles[p->picture], kAsDrawn, p->scale.current);
        SetBlendState(0, 0);
    }
    return true;
}
