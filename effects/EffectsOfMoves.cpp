/*
 * Builds the effects of the hero's moves. The warp and jump dust are particle sets made in the
 * constructor. The dash dust is emitted in batches during update. The punch, shot and flash
 * effects are single pictures that move or fade by their frame counter. Particle effects draw
 * through drawParticles or their own loop, while the single-picture ones draw one cell of an
 * effectGraphs sheet with an alpha that falls as frame grows. Each draw sets a blend state and
 * puts SetBlendState(0, 0) back afterwards.
 */
#include "effects/EffectsOfMoves.h"

#include "effects/EffectGraphs.h"
#include "effects/EffectsOfDimension.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "platform/platform.h"

Effect_Warp::Effect_Warp(FloatRect at) {
    float y = at.y1;
    // Stacks the three particles 10 pixels apart below the point, at y1 + 10, + 20 and + 30, each
    // fading from 200 and growing from 0.8 to 1.4.
    for (int k = 0; k < 3; ++k) {
        EffectObject* p = addParticle();
        p->alpha.set(200, 0, 25 + RandomUpTo(10));
        p->scale.set(0.8f, 1.4f, 25 + RandomUpTo(10));
        y += 10;
        p->setPosition(pointAt(at.x1, y));
        // Integer division truncates toward zero: RandomUpTo(40) giving 0 makes 2, giving 35 makes
        // (20 - 35) / 10 = -1, so each axis drifts only a pixel or two a frame.
        const int vx = (20 - RandomUpTo(40)) / 10;
        const int vy = (20 - RandomUpTo(40)) / 10;
        p->setVelocity(pointAt(static_cast<float>(vx), static_cast<float>(vy)));
        p->lifetime = 45;
    }
}

bool Effect_Warp::draw(FloatRect, bool) {
    int k = 0;
    // k counts the particle's place in the list and picks the matching graphWarp cell; alpha and
    // scale come from each particle's own tweens.
    for (EffectObject* p : particles) {
        SetBlendState(1, static_cast<int>(p->alpha.current));
        drawMyGraph2(p->position, Degrees(0), effectGraphs.graphWarp[k], kAsDrawn, p->scale.current);
        SetBlendState(0, 0);
        ++k;
    }
    return true;
}

Effect_Punch::Effect_Punch(FloatRect at, bool punchFacing) {
    position = at;
    facing = punchFacing;
}

bool Effect_Punch::update() { return driftUpdate(*this); }

bool Effect_Punch::draw(FloatRect, bool) {
    // Alpha falls 10 per frame, from 255 at frame 0 to 105 at frame 15.
    SetBlendState(1, 255 - 10 * frame);
    drawMyGraph2(position, Degrees(0), effectGraphs.graphSlash01[8], Facing(facing != 0), 0.7f);
    SetBlendState(0, 0);
    return true;
}

Effect_Jump::Effect_Jump(bool, FloatRect at) {
    // Three smoke cells for each direction, six particles in all, all starting 50 below the point.
    for (float vx : {2.0f, -2.0f}) {
        for (int cell = 0; cell < 3; ++cell) {
            EffectObject* p = addParticle();
            p->setVelocity(pointAt(vx, 0));
            p->picture = cell;
            p->alpha.set(200, 0, 25);
            p->scale.set(0.3f, 0.8f, 25);
            p->setPosition(pointAt(at.x1, at.y1 + 50));
            p->lifetime = 45;
        }
    }
}

bool Effect_Jump::draw(FloatRect, bool) { return drawParticles(effectGraphs.graphSmoke); }

Effect_Quick::Effect_Quick(FloatRect at, bool dashFacing) {
    emitPoint = at;
    facing = dashFacing;
}

bool Effect_Quick::update() {
    // emitPoint is pushed 70 down on every update, but draw resets it to the anchor, so each batch
    // starts 70 below wherever the owner was last drawn.
    emitPoint.y1 += 70;
    // Batches come on frames 0, 2, 4, 6 and 8, four particles each. The end scale shrinks with
    // frame: 0.7 at frame 0, 0.3 at frame 8.
    if (frame % 2 == 0 && frame < 10) {
        for (int i = 0; i < 4; ++i) {
            EffectObject* p = addParticle();
            p->alpha.set(200, 0, 20);
            p->scale.set(0.3f, 0.7f - static_cast<float>(frame) / 20.0f, 20);
            p->setPosition(emitPoint);
            const int rx = RandomUpTo(2);
            const int ry = RandomUpTo(2);
            // Dust is thrown against the facing and upwards, 3 to 5 pixels a frame sideways.
            const float vx = facing ? static_cast<float>(-3 - rx) : static_cast<float>(3 + rx);
            p->setVelocity(pointAt(vx, static_cast<float>(-2 - ry)));
            p->lifetime = 45;
            p->picture = RandomUpTo(2);
        }
    }
    frame += 1;
    // The frame is counted before the particles move, and the result of updateParticles decides
    // when the effect ends.
    return updateParticles();
}

bool Effect_Quick::draw(FloatRect anchor, bool) {
    emitPoint = anchor;
    return drawParticles(effectGraphs.graphSmoke);
}

Effect_Vulcan::Effect_Vulcan(FloatRect at, bool shotFacing) {
    facing = shotFacing;
    position = at;
    // Vertical jitter of RandomUpTo(10) - 5. The flash then starts 50 plus RandomUpTo(10) pixels
    // ahead on the facing side.
    position.y1 += static_cast<float>(RandomUpTo(10) - 5);
    const int r = RandomUpTo(10);
    if (facing) position.x1 += static_cast<float>(r + 50);
    else position.x1 -= static_cast<float>(r + 50);
}

bool Effect_Vulcan::update() {
    frame += 1;
    // The sound plays only on the first update, at the start position.
    if (frame == 1) playSEAt(1009, position);
    position.x1 += facing ? 20.0f : -20.0f;
    // Ends once frame passes 13, having moved 20 pixels per update.
    return frame > 13;
}

bool Effect_Vulcan::draw(FloatRect, bool) {
    SetBlendState(1, 255 - 10 * frame);
    drawMyGraph2(position, Degrees(0), effectGraphs.graphSlash02[3], Facing(facing != 0), 0.8f);
    SetBlendState(0, 0);
    return true;
}

Effect_Phi::Effect_Phi(FloatRect at, bool flashFacing) {
    position = at;
    facing = flashFacing;
}

bool Effect_Phi::update() {
    frame += 1;
    return frame > 60;
}

bool Effect_Phi::draw(FloatRect, bool) {
    // Scale shrinks 0.005 a frame: 1.0 at frame 0, 0.7 at frame 60.
    const auto scale = static_cast<float>(1 - 0.005 * frame);
    // The copies turn by frame and by -frame degrees. In C++ (-frame) % 360 keeps the sign, so the
    // second copy turns the opposite way.
    for (int turn : {frame % 360, (-frame) % 360}) {
        SetBlendState(2, 255 - 7 * frame);
        drawMyGraph2(position, Degrees(turn), effectGraphs.graphSlash02[7], kAsDrawn, scale);
        SetBlendState(0, 0);
    }
    return true;
}
