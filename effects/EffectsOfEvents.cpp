/*
 * Runs the event effects. The heart effects seed graphHeart particles, some through
 * setIncomingHeart, and leave their lives to countFrameThenParticles or updateParticles.
 * Effect_PrayHeart also resets its frame to mark each stage. Effect_OneUp and Effect_ThrowDrug
 * each move a single picture with their own fields and end on their own counts.
 */
#include "effects/EffectsOfEvents.h"

#include <cmath>

#include "effects/EffectGraphs.h"
#include "effects/EffectSteps.h"
#include "effects/ParticleDraw.h"
#include "core/Angles.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "platform/platform.h"

namespace {

// The hearts of this family: each particle's cell of graphHeart with its facing, unturned.
void drawHearts(const Effect& e) { drawParticlesTurned(e.particles, effectGraphs.graphHeart, FloatRect(), 0.0f); }

// Sets a heart that flies from (fromX, fromY) to the point `to` over `frames`, fading in; it expires
// on arrival.
void setIncomingHeart(EffectObject2* p, int cell, float fromScale, float toScale, float fromX, float fromY,
                      FloatRect to, int frames) {
    p->picture = cell;
    p->alpha.set(0, 255, frames);
    p->scale.set(fromScale, toScale, frames);
    p->x.set(fromX, to.x1, frames);
    p->y.set(fromY, to.y1, frames);
    p->setPosition(pointAt(fromX, fromY));
    p->lifetime = frames;
    p->facing = 1;
}

}  // namespace

bool Effect_OneUp::update() {
    frame += 1;
    // On frames 1 to 39 the picture rises 2 pixels each. From frame 40 it loses 4 of opacity a
    // frame, so the opacity reaches 0 or below on frame 103.
    if (frame >= 40) opacity -= 4.0f;
    else rise -= 2.0f;
    return opacity <= 0.0f;
}

bool Effect_OneUp::draw(FloatRect anchor, bool) {
    SetBlendState(1, static_cast<int>(opacity));
    drawMyGraph2(pointAt(anchor.x1, anchor.y1 + rise), Degrees(0), effectGraphs.graphMurvex3[6], kAsDrawn, 0.5f);
    SetBlendState(0, 0);
    return true;
}

Effect_PrayHeart::Effect_PrayHeart(FloatRect at) {
    position = at;
    EffectObject* p = addParticle();
    p->picture = 0;
    p->alpha.set(0, 255, 120);
    p->scale.set(0, 0.4f, 120);
    p->setPosition(at);
    p->setVelocity(pointAt(0, -0.8f));
    p->lifetime = 400;
    p->facing = 1;
}

bool Effect_PrayHeart::update() {
    // Once frame passes 120, the heart stops (stage 0 to 1) or flies up at 5 a frame (stage 1 to
    // 2). Frame restarts at 0 so each stage is counted anew; stage 2 never changes again.
    if (flightStage < 2 && frame > 120) {
        if (!particles.empty()) particles.front()->setVelocity(pointAt(0, flightStage == 0 ? 0.0f : -5.0f));
        frame = 0;
        flightStage += 1;
    }
    return countFrameThenParticles(*this);
}

bool Effect_PrayHeart::draw(FloatRect, bool) {
    drawHearts(*this);
    return true;
}

Effect_HeartBeat::Effect_HeartBeat(FloatRect at) {
    position = at;
    EffectObject* p = addParticle();
    p->picture = 6;
    p->alpha.set(180, 0, 60);
    p->scale.set(1.0f, 1.5f, 60);
    p->setPosition(at);
    p->setVelocity(FloatRect());
    p->lifetime = 120;
    p->facing = 1;
}

// No frame is counted here; the effect ends when its one particle's 120 frames are over, 60 frames
// after it has faded.
bool Effect_HeartBeat::update() { return updateParticles(); }

bool Effect_HeartBeat::draw(FloatRect, bool) {
    drawHearts(*this);
    return true;
}

Effect_PrayHeart_InComing::Effect_PrayHeart_InComing(FloatRect at) {
    position = at;
    // Degrees 0 to 306 in steps of 51 give seven hearts, each 800 pixels out.
    for (int degrees = 0; degrees <= 306; degrees += 51) {
        const float a = degreesToRadians(static_cast<float>(degrees));
        setIncomingHeart(addParticle<EffectObject2>(), 0, 0.4f, 0.4f, at.x1 + 800 * std::cos(a),
                         at.y1 + 800 * std::sin(a), at, 180);
    }
}

bool Effect_PrayHeart_InComing::update() { return countFrameThenParticles(*this); }

bool Effect_PrayHeart_InComing::draw(FloatRect, bool) {
    drawHearts(*this);
    return true;
}

Effect_EnergyCharge::Effect_EnergyCharge(FloatRect at) { position = at; }

bool Effect_EnergyCharge::update() {
    // Frames 0 to 290 in steps of 10 give thirty sparks.
    if (frame % 10 == 0 && frame < 300) {
        const float a = degreesToRadians(static_cast<float>(RandomUpTo(360)));
        const float b = degreesToRadians(static_cast<float>(RandomUpTo(360)));
        // Separate random angles for x and y put the start anywhere in the square, not only on the
        // circle.
        setIncomingHeart(addParticle<EffectObject2>(), 5, 2.0f, 1.0f, position.x1 + 800 * std::cos(a),
                         position.y1 + 800 * std::sin(b), position, 90);
    }
    return countFrameThenParticles(*this);
}

bool Effect_EnergyCharge::draw(FloatRect, bool) {
    drawHearts(*this);
    return true;
}

Effect_ThrowDrug::Effect_ThrowDrug(FloatRect at) {
    position = pointAt(at.x1 + 20, at.y1 - 20);
    drugPoint = position;
    drugVelocity = pointAt(1.8f, -5.0f);
}

bool Effect_ThrowDrug::update() {
    // The floor is 70 below position, which lies 20 above the given point, so the floor is 50
    // below that point.
    const float floor = position.y1 + 70;
    drugVelocity.y1 += 0.35f;
    if (drugPoint.y1 > floor) {
        bounces += 1;
        // On the first crossing the bottle is put back on the floor and sent up. It crosses on
        // update 40 falling about 9 a frame and leaves rising about 4, with its sideways speed cut
        // from 1.8 to 1.26.
        if (bounces == 1) {
            drugPoint.y1 = floor;
            drugVelocity.x1 *= 0.7f;
            drugVelocity.y1 = 5.0f - drugVelocity.y1;
            playSEAt(620, drugPoint);
        } else {
            // Any later crossing stops the bottle where it is, just below the floor.
            drugVelocity.x1 = 0;
            drugVelocity.y1 = 0;
        }
    }
    drugPoint.x1 += drugVelocity.x1;
    drugPoint.y1 += drugVelocity.y1;
    const bool finished = frame > 120;
    frame += 1;
    return finished;
}

bool Effect_ThrowDrug::draw(FloatRect, bool) {
    SetBlendState(1, 4 * (80 - frame));
    drawMyGraph2_2(drugPoint, effectGraphs.graphHeart[8], kAsDrawn, Radians(0.0f), 1.0f);
    SetBlendState(0, 0);
    return true;
}
