/*
 * Implements the trails, flashes and bursts of attacks and shots. Each constructor places the
 * effect and, for particle effects, spawns all its particles. update counts frames or steps the
 * particles and reports the end. draw sets a blend state for each picture from the effectGraphs
 * sheets and resets it afterwards. Effect_Force and Effect_PlasmaSmoke keep a growing offset that
 * offsetBy adds to a base rectangle, and Effect_Plasma2 makes its particles during draw, not
 * update.
 */
#include "effects/EffectsOfAttacks.h"

#include <cmath>

#include "core/Angles.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "effects/EffectGraphs.h"
#include "effects/ParticleDraw.h"
#include "platform/platform.h"

namespace {

// The float value of pi, widened: the angle a backwards direction adds.

FloatRect offsetBy(FloatRect r, FloatRect by) {
    // Adds corner by corner: by.x1, y1 shift the top-left and by.x2, y2 the bottom-right, so
    // unequal offsets stretch or squeeze the rectangle.
    return FloatRect{r.x1 + by.x1, r.y1 + by.y1, r.x2 + by.x2, r.y2 + by.y2};
}

}  // namespace

// ---- Nose-bleed wave ----

Effect_NoseBleed::Effect_NoseBleed(FloatRect at, bool waveFacing) {
    facing = waveFacing;
    position = at;
    position.x1 += waveFacing ? 90.0f : -90.0f;
    position.y1 += 10.0f;
    // Horizontal drift is 5 plus a random amount in the facing direction; vertical drift is a
    // negated random amount.
    driftX = static_cast<float>(waveFacing ? 5 + RandomUpTo(5) : -5 - RandomUpTo(5));
    driftY = static_cast<float>(-RandomUpTo(4));
}

bool Effect_NoseBleed::update() {
    frame += 1;
    position.x1 += driftX;
    position.y1 += driftY;
    // Finished on the 26th update.
    return frame > 25;
}

bool Effect_NoseBleed::draw(FloatRect, bool) {
    // The blend parameter starts at 190 at frame 1 and falls 10 a frame.
    SetBlendState(1, (20 - frame) * 10);
    // Scale grows 0.05 a frame from 0.5; for example, frame 10 draws at 1.0.
    drawMyGraph2(position, Degrees(0), effectGraphs.graphMoveWave[1], Facing(facing != 0),
                 static_cast<float>(frame * 0.05 + 0.5));
    SetBlendState(0, 0);
    return true;
}

// ---- Force trail ----

bool Effect_Force::update() {
    frame += 1;
    // Facing true moves the left edge left, otherwise the right edge right, so the trail stretches
    // behind the shot. The top moves down and the bottom up, flattening it.
    if (facing) position.x1 -= 3;
    else position.x2 += 3;
    position.y1 += 2;
    position.y2 -= 2;
    // Finished on the 61st update.
    return frame > 60;
}

bool Effect_Force::draw(FloatRect anchor, bool) {
    // (51 - frame) * 5 is 250 at frame 1 and falls 5 a frame.
    SetBlendState(2, (51 - frame) * 5);
    // A 300 x 300 box centred on the anchor, reshaped by the offset that update grows.
    drawMyGraph(offsetBy(FloatRect{anchor.x1 - 150, anchor.y1 - 150, anchor.x1 + 150, anchor.y1 + 150}, position),
                effectGraphs.graphMoveWave[2], Facing(facing != 0));
    SetBlendState(0, 0);
    return true;
}

// ---- Plasma trail ----

Effect_Plasma2::Effect_Plasma2(int32_t frames, FloatRect, double flightDirection) {
    lifeFrames = frames;
    direction = flightDirection;
    // position is zeroed; draw works from the anchor the owner passes in.
    position = FloatRect();
}

bool Effect_Plasma2::update() {
    frame += 1;
    // Expired particles are deleted here, but the result is ignored, so the trail lasts as long as
    // its shot.
    updateParticles();
    return false;
}

bool Effect_Plasma2::draw(FloatRect anchor, bool) {
    int base = 200;
    // Over the shot's last 30 frames the head's blend parameter drops by 200/30 a frame. Example:
    // lifeFrames 100 and frame 85 give 200 - 15 * 6.67, about 100 after truncation.
    if (frame > lifeFrames - 30) base = 200 - static_cast<int>((frame - lifeFrames + 30) * 6.666666666666667);

    // The particles come from the draw, at most one per frame value: a frozen battle keeps drawing
    // the same frame and must not pile them up.
    if (frame % 2 == 0 && frame != lastBatchFrame) {
        lastBatchFrame = frame;
        EffectObject* p = addParticle();
        const float x = anchor.x1 + static_cast<float>(RandomUpTo(20) - 10);
        const float y = anchor.y1 + static_cast<float>(RandomUpTo(20) - 10);
        p->setPosition(FloatRect{x, y, anchor.x2, anchor.y2});
        const float speed = static_cast<float>(RandomUpTo(30) + 10) / 5;
        p->picture = 3;
        // Each new particle starts at the head's current base and fades to 0, shrinking from 0.6
        // to 0, over its 30-frame life.
        p->alpha.set(static_cast<float>(base), 0, 30);
        p->scale.set(0.6f, 0, 30);
        // Adding pi reverses the flight direction, so particles drift backwards from the head.
        const double back = direction + kPiAsDouble;
        p->setVelocity(pointAt(static_cast<float>(speed * std::cos(back)), static_cast<float>(speed * std::sin(back))));
        p->lifetime = 30;
        p->facing = 1;
    }
    // Particles are drawn first, turned to the shot's direction, so the head drawn after them lies
    // on top.
    for (EffectObject* p : particles) {
        SetBlendState(11, static_cast<int>(p->alpha.current));
        drawMyGraph2_2(p->position, effectGraphs.graphMoveWave[p->picture], Facing(p->facing != 0),
                       Radians(static_cast<float>(direction)), p->scale.current);
        SetBlendState(0, 0);
    }
    // The head uses the same base, faded only in the shot's last 30 frames.
    SetBlendState(11, base);
    drawMyGraph2_2(anchor, effectGraphs.graphMoveWave[3], kAsDrawn, Radians(static_cast<float>(direction)), 0.7f);
    SetBlendState(0, 0);
    return true;
}

// ---- Plasma smoke ----

Effect_PlasmaSmoke::Effect_PlasmaSmoke(bool smokeFacing, FloatRect at) {
    facing = smokeFacing;
    // A 182 x 182 box from 91 left to 91 right of the point and from 161 above to 21 below it.
    position = FloatRect{at.x1 - 91, at.y1 - 161, at.x1 + 91, at.y1 + 21};
}

bool Effect_PlasmaSmoke::update() {
    frame += 1;
    // Facing true pushes the left edge right, otherwise the right edge left. The top rises 3 a
    // frame and the bottom 1, so the box narrows from one side, grows taller and climbs.
    if (facing) offset.x1 += 3;
    else offset.x2 -= 3;
    offset.y1 -= 3;
    offset.y2 -= 1;
    return frame > 60;
}

bool Effect_PlasmaSmoke::draw(FloatRect, bool) {
    SetBlendState(11, (51 - frame) * 5);
    drawMyGraph(offsetBy(position, offset), effectGraphs.graphMoveWave[4], Facing(facing != 0));
    SetBlendState(0, 0);
    return true;
}

// ---- Clip flash ----

Effect_Clip::Effect_Clip(FloatRect at, bool clipFacing) {
    facing = clipFacing;
    position = at;
    // Only x1 and y1 move; x2 and y2 keep the point's far corner.
    position.x1 += clipFacing ? 100.0f : -100.0f;
    position.y1 -= 50.0f;
}

bool Effect_Clip::update() {
    frame += 1;
    // Finished on the 31st update; the blend parameter below is 245 at frame 1 and 5 at frame 25.
    return frame > 30;
}

bool Effect_Clip::draw(FloatRect, bool) {
    SetBlendState(1, 255 - 10 * frame);
    drawMyGraph2(position, Degrees(0), effectGraphs.graphSlash02[8], Facing(facing != 0), 1.2f);
    SetBlendState(0, 0);
    return true;
}

// ---- Bomb burst ----

Effect_Bomb::Effect_Bomb(bool, FloatRect at) {
    // facing is always 1; the facing argument is ignored.
    facing = 1;
    position = at;
    // There is no update override, so the base update steps these ten particles. Each has lifetime
    // 40, so the effect finishes on the 41st update, when the last one is deleted.
    for (int i = 0; i < 10; ++i) {
        EffectObject* p = addParticle();
        const float x = at.x1 + static_cast<float>(RandomUpTo(30) - 15);
        // The vertical spread is twice the horizontal, in steps of 2.
        const float y = at.y1 + static_cast<float>(2 * RandomUpTo(30) - 30);
        p->setPosition(pointAt(x, y));
        p->alpha.set(200, 0, 40);
        p->scale.set(1.0f, 0.4f, 40);
        // Integer division truncates toward zero: if RandomUpTo gives 3, vx is -2 / 4 = 0; if it
        // gives 9, vx is 4 / 4 = 1.
        const int vx = (RandomUpTo(10) - 5) / 4;
        // vy is even and negative: a draw of 0 gives -2, and 2 gives -6.
        const int vy = (-1 - RandomUpTo(3)) * 2;
        p->setVelocity(pointAt(static_cast<float>(vx), static_cast<float>(vy)));
        p->lifetime = 40;
        p->picture = 1;
    }
}

bool Effect_Bomb::draw(FloatRect, bool) {
    int i = 0;
    for (EffectObject* p : particles) {
        // Particles 0, 3, 6 and 9 get a black tint. The tint is reset to white after every draw,
        // so only those four are dark.
        if (i++ % 3 == 0) SetDrawTint(0, 0, 0);
        SetBlendState(1, static_cast<int>(p->alpha.current));
        drawMyGraph2(p->position, Degrees(0), effectGraphs.graphMoveWave[p->picture], kAsDrawn, p->scale.current);
        SetBlendState(0, 0);
        SetDrawTint(255, 255, 255);
    }
    return true;
}

// ---- Heavy clip flash ----

Effect_HeavyClip::Effect_HeavyClip(bool clipFacing, FloatRect at) {
    facing = clipFacing;
    position = at;
    for (int i = 0; i < 3; ++i) {
        EffectObject* p = addParticle();
        const float y = at.y1 + 35 + static_cast<float>(RandomUpTo(30));
        // Each flare sits ahead of the point by 135 plus a random amount, and 35 plus a random
        // amount further down in y.
        const auto ahead = static_cast<float>(135 + RandomUpTo(30));
        p->setPosition(pointAt(clipFacing ? at.x1 + ahead : at.x1 - ahead, y));
        p->setVelocity(pointAt(clipFacing ? 1.8f : -1.8f, -1.5f));
        // Alpha tweens from 290 to 0 over 40 frames but the lifetime is 60, so for the last 20
        // frames alpha holds at 0.
        p->alpha.set(290, 0, 40);
        p->scale.set(1.0f, 2.0f, 40);
        p->lifetime = 60;
        p->facing = clipFacing;
    }
}

bool Effect_HeavyClip::draw(FloatRect, bool) {
    drawParticlesAs(particles, ParticleLook{.blendMode = 3, .sheet = effectGraphs.graphStardust, .cell = 5});
    return true;
}

// ---- Laser ----

Effect_Laser::Effect_Laser(FloatRect from, FloatRect, double beamDirection) {
    origin = from;
    direction = beamDirection;
    // cos and sin are computed once; every beam piece and spark steps along the same direction.
    const double c = std::cos(direction), s = std::sin(direction);

    // The beam: ten pieces 80 pixels apart; the farther a piece, the sooner it fades.
    const auto sx = static_cast<float>(80 * c), sy = static_cast<float>(80 * s);
    FloatRect at = origin;
    for (int k = 1; k <= 10; ++k) {
        at.x1 += sx;
        at.y1 += sy;
        EffectObject* p = addParticle();
        // Piece k fades over 60 - 3(k - 1) frames: the nearest over 60, the tenth over 33.
        p->alpha.set(255, 0, 60 - 3 * (k - 1));
        // From 1 to 1 the step is 0, so the tween arrives on its first advance and scale stays 1.
        p->scale.set(1.0f, 1.0f, 60);
        p->setPosition(at);
        p->setVelocity(FloatRect());
        p->lifetime = 60;
        p->facing = 1;
    }
    // The sparks: twenty, at random steps along the beam, rising slowly.
    FloatRect q = origin;
    q.y1 += 5;
    for (int i = 0; i < 20; ++i) {
        // Each spark is placed a further 15 plus a random amount along the beam from the previous
        // one, starting 5 below the origin, so they walk outward.
        const int d = RandomUpTo(25) + 15;
        q.x1 += static_cast<float>(d * c);
        q.y1 += static_cast<float>(d * s);
        EffectObject* p = addParticle();
        // The fade and shrink lengths are drawn separately, so a spark may shrink out before or
        // after it fades.
        const int frames = 45 + RandomUpTo(30);
        const int start = 255 + RandomUpTo(50);
        p->alpha.set(static_cast<float>(start), 0, frames);
        p->scale.set(1.5f, 0, 45 + RandomUpTo(30));
        p->setPosition(q);
        // Vertical speed is -0.1 for a draw of 0 and -0.4 for a draw of 3, in tenths of a pixel
        // per frame.
        p->setVelocity(pointAt(0, static_cast<float>((-1 - RandomUpTo(4)) / 10.0)));
        // Every particle lives 60 frames, so all expire together and update reports finished on
        // the 61st call.
        p->lifetime = 60;
        p->facing = 0;
    }
}

bool Effect_Laser::update() {
    frame += 1;
    return updateParticles();
}

bool Effect_Laser::draw(FloatRect, bool) {
    for (EffectObject* p : particles) {
        SetBlendState(11, static_cast<int>(p->alpha.current));
        // facing marks the particle's kind here: 1 for beam pieces (stardust cell 6), 0 for sparks
        // (cell 7).
        const int handle = p->facing ? effectGraphs.graphStardust[6] : effectGraphs.graphStardust[7];
        drawMyGraph2_2(p->position, handle, kAsDrawn, Radians(static_cast<float>(direction)), p->scale.current);
        SetBlendState(0, 0);
    }
    return true;
}
