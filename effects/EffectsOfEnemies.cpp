/*
 * Runs the enemies' appearance, dig and bite. Effect_Spawn works in phases keyed on its frame: a
 * glow builds, sparks fly in, and at frame 150 the sparks are swapped for a burst of puffs while
 * the glow dies. Its draw puts the glow under the particles. Effect_Dig only seeds particles, and
 * Effect_Bite is one fading picture.
 */
#include "effects/EffectsOfEnemies.h"

#include <cmath>

#include "effects/EffectGraphs.h"
#include "core/Angles.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "platform/platform.h"

Effect_Spawn::Effect_Spawn(FloatRect at, bool spawnFacing) {
    position = at;
    facing = spawnFacing;
    glow = 0;
    glowPoint = at;
}

bool Effect_Spawn::update() {
    if (frame == 0) playSEAt(1053, position);
    frame += 1;
    // The glow rises 0.05 on each of frames 1 to 19, so it holds about 0.95 until the burst.
    if (frame < 20) glow = static_cast<float>(glow + 0.05);
    // On frames 20 to 140, in steps of 10, thirteen sparks are made while the glow point wanders.
    // Each spark starts 150 pixels out at a random angle and reaches the centre in 30 frames,
    // shrinking and fading on the way.
    if (frame >= 20 && frame <= 149 && frame % 10 == 0) {
        glowPoint.x1 += static_cast<float>(RandomUpTo(10) - 5);
        glowPoint.y1 += static_cast<float>(RandomUpTo(10) - 5);
        auto* p = addParticle<EffectObject2>();
        p->alpha.set(255, 0, 30);
        p->scale.set(1.0f, 0.2f, 30);
        const float a = static_cast<float>(RandomUpTo(360)) * kPi / 180;
        const float fromX = position.x1 + 150 * std::cos(a), fromY = position.y1 + 150 * std::sin(a);
        p->x.set(fromX, position.x1, 30);
        p->y.set(fromY, position.y1, 30);
        p->setPosition(pointAt(fromX, fromY));
        p->lifetime = 30;
        p->picture = 4;
    }
    if (frame >= 150) {
        if (frame == 150) {
            // The spark made on frame 140 is still alive here. Deleting every spark starts the
            // burst alone and makes the front particle a puff for draw's scale test.
            for (EffectObject* old : particles) delete old;
            particles.clear();
            for (int i = 0; i < 8; ++i) {
                auto* p = addParticle<EffectObject2>();
                p->alpha.set(255, 0, 30);
                p->scale.set(1.5f, 0, 30);
                // Even puffs fly right and odd puffs left; each starts 30 above or below the
                // centre line and returns to it.
                const float side = i % 2 == 0 ? 1.0f : -1.0f;
                const float toX = position.x1 + static_cast<float>(RandomUpTo(200) + 20) * side;
                const float s = RandomUpTo(2) % 2 == 0 ? 1.0f : -1.0f;
                const float fromY = position.y1 + 30 * s;
                p->x.set(position.x1, toX, 30);
                p->y.set(fromY, position.y1, 30);
                p->setPosition(pointAt(position.x1, fromY));
                p->lifetime = 40;
                p->picture = 4;
            }
        }
        glow = static_cast<float>(glow - 0.1);
        if (glow < 0) glow = 0;
    }
    const bool empty = updateParticles();
    // An empty particle list ends the effect only after frame 160.
    return frame <= 160 ? false : empty;
}

void Effect_Spawn::drawGlow() const {
    // A glow of 0.7 maps to alpha 255; the same glow is also the draw scale.
    SetBlendState(1, static_cast<int>(glow / 0.7 * 255));
    drawMyGraph2(glowPoint, Degrees(0), effectGraphs.graphSlash02[5], Facing(facing != 0), glow);
    SetBlendState(0, 0);
}

bool Effect_Spawn::draw(FloatRect, bool) {
    drawGlow();
    // Eight soft puffs up to one and a half times a 300-pixel cell, several bursts at once when a
    // wave comes in: while they are large, composed at a reduced resolution and laid over the
    // screen once. Small and spread apart, they cost less drawn straight than the layer laid.
    const bool reduced = !particles.empty() && particles.front()->scale.current >= kReducedFromScale &&
                         BeginReducedLayer(kPuffReduction) == 0;
    drawParticles(effectGraphs.graphSlash02);
    if (reduced) EndReducedLayer();
    return true;
}

Effect_Dig::Effect_Dig(bool digFacing, FloatRect at) {
    facing = digFacing;
    position = at;
    position.x1 += static_cast<float>(RandomUpTo(20) - 10);
    position.y1 += static_cast<float>(RandomUpTo(10) + 70);
    for (int i = 0; i < 3; ++i) {
        EffectObject* p = addParticle();
        p->alpha.set(200, 0, 20);
        p->scale.set(0.3f, 1.0f, 20);
        p->setPosition(position);
        const int rx = RandomUpTo(1);
        const int ry = RandomUpTo(2);
        // Dust is thrown against the facing and upwards.
        const float vx = facing ? static_cast<float>(-1 - rx) : static_cast<float>(1 + rx);
        p->setVelocity(pointAt(vx, static_cast<float>(-1 - ry)));
        p->lifetime = 30;
        p->picture = 3;
    }
}

bool Effect_Dig::draw(FloatRect, bool) { return drawParticles(effectGraphs.graphSmoke); }

Effect_Bite::Effect_Bite(FloatRect at, bool biteFacing) {
    position = at;
    facing = biteFacing;
}

bool Effect_Bite::update() {
    frame += 1;
    return frame > 20;
}

bool Effect_Bite::draw(FloatRect, bool) {
    // Alpha drops 10 each frame: 55 at frame 20.
    SetBlendState(1, 255 - 10 * frame);
    drawMyGraph2(position, Degrees(0), effectGraphs.graphSlash02[6], Facing(facing != 0), 1.0f);
    SetBlendState(0, 0);
    return true;
}
