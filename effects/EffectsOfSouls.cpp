#include "effects/EffectsOfSouls.h"

#include <cmath>

#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "effects/EffectGraphs.h"
#include "effects/ParticleDraw.h"
#include "platform/platform.h"

// ---- Soul orb ----

Effect_Soul::Effect_Soul(FloatRect at) : pulse(std::make_unique<PingPongCounter>(true, 20, 0)) {
    // Builds the soul effects: a pulsing orb, falling trail sparks, the pickup flash, rising or
    // falling conversion sparks, a guard flash and a circling ghost. The orb and ghost never end
    // by themselves, and they take their pulse or bob from a PingPongCounter that their updates
    // step. The conversion, life and guard effects share Effect_ShiftCure's particle draw. The
    // conversion and life effects also use its spark maker, and each counts its own tick to time
    // its batches.
    position = at;
    facing = 1;
}

bool Effect_Soul::update() {
    pulse->step();
    // Always returns false, so the orb lasts until removed from outside.
    return false;
}

bool Effect_Soul::draw(FloatRect anchor, bool) {
    // Alpha is (value + 5) * 10; a pulse value of 20 gives 250.
    SetBlendState(1, (pulse->value + 5) * 10);
    drawMyGraph2(anchor, Degrees(0), effectGraphs.graphSoul[1], Facing(facing != 0), 0.8f);
    SetBlendState(0, 0);
    return true;
}

// ---- Soul trail ----

Effect_SoulTrail::Effect_SoulTrail(bool, FloatRect at) {
    // Two sparks jittered around the point, falling 1.5 pixels a frame while shrinking and fading
    // over 30 frames.
    for (int i = 0; i < 2; ++i) {
        EffectObject* p = addParticle();
        const float x = at.x1 + static_cast<float>(RandomUpTo(16) - 8);
        const float y = at.y1 + static_cast<float>(RandomUpTo(10) - 5);
        p->setPosition(pointAt(x, y));
        p->picture = 2;
        p->alpha.set(200, 0, 30);
        p->scale.set(1.0f, 0.6f, 30);
        p->setVelocity(pointAt(0, 1.5f));
        p->lifetime = 30;
        p->facing = 0;
    }
}

bool Effect_SoulTrail::draw(FloatRect, bool) {
    drawParticlesAs(particles, ParticleLook{.blendMode = 1, .sheet = effectGraphs.graphSoul});
    return true;
}

// ---- Soul pickup ----

bool Effect_GetSoul::update() {
    frame += 1;
    return frame > 40;
}

bool Effect_GetSoul::draw(FloatRect, bool) {
    const float x = position.x1, y = position.y1, f = static_cast<float>(frame);
    SetBlendState(1, 250 - 6 * frame);
    // The box narrows 3 pixels a side and rises each frame: at frame 10 it spans x - 120 to x +
    // 120 and y - 140 to y + 140, with alpha 190.
    drawMyGraph(FloatRect{x - 150 + 3 * f, y - 90 - 5 * f, x + 150 - 3 * f, y + 150 - f}, effectGraphs.graphSoul[0],
                Facing(facing != 0));
    SetBlendState(0, 0);
    return true;
}

// ---- Conversions ----

Effect_ShiftCure::Effect_ShiftCure(FloatRect at) { position = at; }

void Effect_ShiftCure::addSpark(int spread, int up, int cell, float vy) {
    EffectObject* p = addParticle();
    // x is spread across spread pixels centred on the position; y is RandomUpTo(40) - up from it.
    const float x = position.x1 + static_cast<float>(RandomUpTo(spread) - spread / 2);
    const float y = position.y1 + static_cast<float>(RandomUpTo(40) - up);
    p->setPosition(pointAt(x, y));
    p->picture = cell;
    p->alpha.set(300, 0, 30);
    p->scale.set(1.0f + static_cast<float>(RandomUpTo(10)) / 10.0f, 1.0f, 30);
    p->setVelocity(pointAt(0, vy));
    p->lifetime = 30;
    p->facing = 0;
}

bool Effect_ShiftCure::update() {
    // One spark at each of ticks 0, 15 and 30, using cell 3 and rising 5 pixels a frame.
    if (tick == 0 || tick == 15 || tick == 30) addSpark(60, 30, 3, -5.0f);
    tick += 1;
    return updateParticles();
}

bool Effect_ShiftCure::draw(FloatRect, bool) {
    drawParticlesAs(particles, ParticleLook{.blendMode = 2, .sheet = effectGraphs.graphSoul});
    return true;
}

Effect_LifeCtrl::Effect_LifeCtrl(FloatRect at) : Effect_ShiftCure(at) {}

bool Effect_LifeCtrl::update() {
    // Sparks at ticks 0, 10 and 20, using cell 2 and falling 3 pixels a frame, in a narrower
    // 40-pixel spread.
    if (ownTick == 0 || ownTick == 10 || ownTick == 20) addSpark(40, 20, 2, 3.0f);
    ownTick += 1;
    return updateParticles();
}

// ---- Guard flash ----

Effect_Defence::Effect_Defence(bool guardFacing, FloatRect at) : Effect_ShiftCure(at) {
    // Two guard pictures at (0, 0), one growing to 1.3; the draw passes the anchor as dx and dy.
    for (float grow : {1.0f, 1.3f}) {
        EffectObject* p = addParticle();
        p->setPosition(FloatRect());
        p->setVelocity(FloatRect());
        p->picture = 4;
        p->facing = guardFacing;
        p->alpha.set(200, 0, 30);
        p->scale.set(1.0f, grow, 30);
        p->lifetime = 30;
    }
}

bool Effect_Defence::update() {
    // The guard sound plays only on the first update.
    if (ownTick == 0) playSEAt(1057, position);
    ownTick += 1;
    return updateParticles();
}

bool Effect_Defence::draw(FloatRect anchor, bool) {
    drawParticlesAs(
        particles,
        ParticleLook{.blendMode = 1, .sheet = effectGraphs.graphSoul, .cell = 4, .dx = anchor.x1, .dy = anchor.y1});
    SetDrawTint(255, 255, 255);
    return true;
}

// ---- Ghost ----

Effect_Ghost::Effect_Ghost(FloatRect at) : bob(std::make_unique<PingPongCounter>(true, 10, 0)) {
    position = at;
    facing = 1;
}

bool Effect_Ghost::update() {
    frame += 1;
    // One degree per update, so the ghost circles the point at radius 20 once every 360 updates.
    phase += 0.01745329238474369;  // one degree
    // The bob steps only every 5th frame, slowing its sway.
    if (frame % 5 == 0) bob->step();
    return false;
}

bool Effect_Ghost::draw(FloatRect, bool) {
    const auto x = static_cast<float>(position.x1 + 20 * std::cos(phase));
    // The bob value minus 5 sways the ghost up and down, and the final -50 raises it above the
    // point.
    const auto y = static_cast<float>(position.y1 + 20 * std::sin(phase) + (bob->value - 5) - 50);
    SetBlendState(1, 255);
    drawMyGraph2(pointAt(x, y), Degrees(0), effectGraphs.graphMoveWave[8], Facing(facing != 0), 1.0f);
    SetBlendState(0, 0);
    return true;
}
