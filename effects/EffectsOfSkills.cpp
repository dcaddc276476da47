/*
 * Builds the effects of the hero's skills: puff bursts, soul sparks and the curse trail as
 * particles, and single pictures held at the owner's anchor or at a fixed spot. Most end through
 * countFramesPast with a frame limit or through countFrameThenParticles. Each draws either through
 * drawParticlesAs or drawParticlesTurned, or with one drawMyGraph2 call between a blend state and
 * its reset. Pictures drawn at the anchor follow their owner; those drawn at position or spot stay
 * where they were made. The curse trail's update never returns true.
 */
#include "effects/EffectsOfSkills.h"

#include <cmath>

#include "effects/EffectGraphs.h"
#include "effects/EffectSteps.h"
#include "effects/ParticleDraw.h"
#include "core/Angles.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "platform/platform.h"

Effect_Force2::Effect_Force2(bool strikeFacing, FloatRect at) {
    facing = strikeFacing;
    for (int i = 0; i < 10; ++i) {
        EffectObject* p = addParticle();
        p->alpha.set(200, 0, 40);
        // (RandomUpTo(8) + 8) / 10 is integer division, so the end scale is 0 when RandomUpTo(8)
        // is below 2 and 1 otherwise.
        p->scale.set(0.3f, static_cast<float>((RandomUpTo(8) + 8) / 10), 40);
        // Puffs start 50 ahead on the facing side and 50 below the point.
        p->setPosition(pointAt(at.x1 + (facing ? 50.0f : -50.0f), at.y1 + 50));
        const int v = RandomUpTo(5) + 2;
        // The vertical speed is 0 unless RandomUpTo(10) reaches 10.
        const int vy = -RandomUpTo(10) / 10;
        p->setVelocity(pointAt(static_cast<float>(facing ? v : -v), static_cast<float>(vy)));
        p->lifetime = 40;
    }
}

bool Effect_Force2::update() { return countFrameThenParticles(*this); }

bool Effect_Force2::draw(FloatRect, bool) {
    drawParticlesAs(particles, ParticleLook{.sheet = effectGraphs.graphBomb, .cell = 8, .ownFacing = false});
    return true;
}

Effect_Vector::Effect_Vector(FloatRect at, int32_t frames, uint8_t period, uint8_t countdown, float signDirection)
    : spot(at), direction(signDirection), lifeFrames(frames), blinkPeriod(period), blinkCountdown(countdown) {}

bool Effect_Vector::update() {
    frame += 1;
    // Every 20 frames the countdown drops by one and wraps to blinkPeriod below 1. With period 3
    // and countdown 2 it goes 2, 1, 3, 2 at frames 0, 20, 40 and 60, showing graphWarp[8] while it
    // is 1.
    if (frame % 20 == 0) {
        blinkCountdown -= 1;
        if (blinkCountdown < 1) blinkCountdown = blinkPeriod;
    }
    return frame > lifeFrames;
}

bool Effect_Vector::draw(FloatRect, bool) {
    SetBlendState(1, 255);
    drawMyGraph2_2(spot, blinkCountdown == 1 ? effectGraphs.graphWarp[8] : effectGraphs.graphWarp[7], kAsDrawn,
                   Radians(direction), 0.5f);
    SetBlendState(0, 0);
    return true;
}

Effect_Saber::Effect_Saber(FloatRect at, bool bladeFacing) {
    position = at;
    facing = bladeFacing;
}

bool Effect_Saber::update() { return countFramesPast(*this, 60); }

bool Effect_Saber::draw(FloatRect anchor, bool) {
    SetBlendState(11, 255);
    // Drawn at the anchor, so the blade follows its owner; position is stored but not drawn.
    drawMyGraph2(anchor, Degrees(0), effectGraphs.graphSaber[0], Facing(facing != 0), 1.0f);
    SetBlendState(0, 0);
    return true;
}

Effect_Saber2::Effect_Saber2(FloatRect at, bool bladeFacing) {
    position = at;
    facing = bladeFacing;
}

bool Effect_Saber2::update() { return countFramesPast(*this, 30); }

bool Effect_Saber2::draw(FloatRect anchor, bool) {
    SetBlendState(11, 255);
    drawMyGraph2(anchor, Degrees(0), effectGraphs.graphSaber[1], Facing(facing != 0), 1.0f);
    // The sweep fades 10 per frame while the blade stays opaque; at frame 25 its alpha is 5.
    SetBlendState(11, 255 - 10 * frame);
    drawMyGraph2(anchor, Degrees(0), effectGraphs.graphSaber[2], Facing(facing != 0), 1.0f);
    SetBlendState(0, 0);
    return true;
}

Effect_Capture1::Effect_Capture1(FloatRect at) : spot(at) { facing = 1; }

bool Effect_Capture1::update() { return countFramesPast(*this, 180); }

bool Effect_Capture1::draw(FloatRect, bool) {
    SetBlendState(1, 255);
    // Scale grows 0.005 a frame, from 0 at frame 0 to 0.9 at frame 180.
    drawMyGraph2(spot, Degrees(0), effectGraphs.graphCapture[0], Facing(facing != 0),
                 static_cast<float>(0.005 * frame));
    SetBlendState(0, 0);
    return true;
}

Effect_Capture2::Effect_Capture2(FloatRect at, bool captureFacing) : spot(at) { facing = captureFacing; }

bool Effect_Capture2::update() { return countFramesPast(*this, 600); }

bool Effect_Capture2::draw(FloatRect, bool) {
    SetBlendState(1, 255);
    drawMyGraph2(spot, Degrees(0), effectGraphs.graphCapture[1], Facing(facing != 0), 1.0f);
    SetBlendState(0, 0);
    return true;
}

Effect_TalvrinDodge::Effect_TalvrinDodge(FloatRect at, bool dodgeFacing, uint8_t dodgeKind) : kind(dodgeKind) {
    position = at;
    if (kind == 0) {
        facing = dodgeFacing;
        picture = 0;
        lifeFrames = 30;
    } else if (kind <= 5) {
        facing = 1;
        picture = static_cast<int8_t>(kind);
        lifeFrames = 45;
    } else {
        facing = 0;
        picture = static_cast<int8_t>(kind - 5);
        lifeFrames = 45;
    }
}

bool Effect_TalvrinDodge::update() { return countFramesPast(*this, lifeFrames); }

bool Effect_TalvrinDodge::draw(FloatRect, bool) {
    // a is the share of life passed: with lifeFrames 45, frame 9 gives 51. Kind 0 fades in with a,
    // the others fade out with 255 - a. lifeFrames is always 30 or 45, so the division is safe
    // from zero.
    const int a = 255 * frame / lifeFrames;
    SetBlendState(1, kind == 0 ? a : 255 - a);
    drawMyGraph2(position, Degrees(0), effectGraphs.graphAttack15[picture], Facing(facing != 0), 1.0f);
    SetBlendState(0, 0);
    return true;
}

Effect_TalvrinDodgeEye::Effect_TalvrinDodgeEye(FloatRect at, bool eyeFacing) {
    position = at;
    facing = eyeFacing;
}

bool Effect_TalvrinDodgeEye::update() { return countFramesPast(*this, 10); }

bool Effect_TalvrinDodgeEye::draw(FloatRect anchor, bool) {
    // The eye is drawn only when RandomUpTo(10) is at most 5, so it flickers from draw to draw.
    if (RandomUpTo(10) <= 5) {
        SetBlendState(11, 200);
        drawMyGraph2(anchor, Degrees(0), effectGraphs.graphAttack15[6], Facing(facing != 0), 1.0f);
        SetBlendState(0, 0);
    }
    return true;
}

Effect_SoulAbsorb::Effect_SoulAbsorb() {
    for (int i = 0; i < 2; ++i) {
        const int life = RandomUpTo(10) + 30;
        const auto d = static_cast<float>(RandomUpTo(20) + 80);
        const float a = degreesToRadians(static_cast<float>(RandomUpTo(360)));
        // Each spark starts at a random angle, 80 plus RandomUpTo(20) pixels from (0, 0), and the
        // anchor is passed at draw. position keeps the second spark's offset.
        const float dx = d * std::cos(a), dy = d * std::sin(a);
        position = pointAt(dx, dy);
        EffectObject* p = addParticle();
        p->picture = 1;
        p->alpha.set(0, 255, life);
        p->scale.set(1.5f, 0.1f, life);
        p->setPosition(position);
        // The velocity is the offset divided by the life, reversed, so the spark reaches the
        // centre as its life ends. For example, d = 90 and life 30 give 3 pixels a frame.
        p->setVelocity(pointAt(-dx / static_cast<float>(life), -dy / static_cast<float>(life)));
        p->lifetime = life;
        p->facing = 1;
    }
}

bool Effect_SoulAbsorb::update() { return countFrameThenParticles(*this); }

bool Effect_SoulAbsorb::draw(FloatRect anchor, bool) {
    drawParticlesTurned(particles, effectGraphs.graphSoul, anchor, 0.0f);
    return true;
}

Effect_ScrewAttack::Effect_ScrewAttack(uint8_t screwSide) : side(screwSide) {}

bool Effect_ScrewAttack::update() {
    // Side 0 adds 20 degrees an update and side 1 subtracts 20; after 30 updates spin is 600 or
    // -600.
    spin += side == 0 ? 20 : -20;
    return countFramesPast(*this, 30);
}

bool Effect_ScrewAttack::draw(FloatRect anchor, bool) {
    SetBlendState(1, 200);
    drawMyGraph2_2(anchor, effectGraphs.graphSaber[3], Facing(side != 0),
                   Radians(degreesToRadians(static_cast<float>(spin))), 0.8f);
    SetBlendState(0, 0);
    return true;
}

Effect_CurseShot::Effect_CurseShot(double startSpin) : spin(startSpin) {
    position = FloatRect();
    picture = static_cast<int8_t>(RandomUpTo(1) + 3);
}

bool Effect_CurseShot::update() {
    frame += 1;
    updateParticles();
    // update never returns true, so the effect has to be removed from outside.
    return false;
}

bool Effect_CurseShot::draw(FloatRect anchor, bool) {
    // The core starts at 0.7 + 0.04 * 30 = 1.9 and shrinks to 0.7 at frame 30.
    const float s = frame < 30 ? static_cast<float>(baseScale + 0.04 * (30 - frame)) : baseScale;
    // spin grows 5 degrees per draw, not per update, so the turning speed follows how often the
    // trail is drawn.
    spin += 0.0872665;
    // lastPuffFrame stops repeated draws of the same frame from adding more than one puff.
    if (frame % 6 == 0 && frame != lastPuffFrame) {
        lastPuffFrame = frame;
        EffectObject* p = addParticle();
        const int dx = RandomUpTo(20) - 10;
        const int dy = RandomUpTo(20) - 10;
        p->setPosition(pointAt(anchor.x1 + static_cast<float>(dx), anchor.y1 + static_cast<float>(dy)));
        const int v = (RandomUpTo(30) + 10) / 5;
        p->picture = RandomUpTo(1) + 3;
        p->alpha.set(255, 0, 30);
        p->scale.set(0.6f, 0, 30);
        // Puffs fly opposite the spin angle at v pixels a frame; for example, RandomUpTo(30)
        // giving 10 makes v = 20 / 5 = 4.
        const double away = spin + kPi;
        p->setVelocity(pointAt(static_cast<float>(v * std::cos(away)), static_cast<float>(v * std::sin(away))));
        p->lifetime = 30;
        p->facing = 1;
    }
    // Puffs are drawn at their own positions with an empty anchor, and the core is drawn at the
    // anchor.
    drawParticlesTurned(particles, effectGraphs.graphSkyBattle, FloatRect(), static_cast<float>(spin));
    SetBlendState(11, 255);
    drawMyGraph2_2(anchor, effectGraphs.graphSkyBattle[picture], kAsDrawn, Radians(static_cast<float>(spin)), s);
    SetBlendState(0, 0);
    return true;
}
