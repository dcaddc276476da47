/*
 * Draws the hit marks. Effect_Blow and Effect_Critical share stepSpark and drawSpark, which widen
 * a 300-pixel square towards the facing and flatten it as it fades. The two differ in picture
 * sheet, sound and centre offset. Effect_Slash is one turned picture and Effect_Burst is one
 * particle.
 */
#include "effects/EffectsOfHits.h"

#include "effects/EffectGraphs.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "platform/platform.h"

Effect_Slash::Effect_Slash() { angle = RandomUpTo(180); }

bool Effect_Slash::update() {
    frame += 1;
    return frame > 10;
}

void Effect_Slash::drawSlash(FloatRect anchor, bool anchorFacing) const {
    // Alpha falls only 1 a frame, to 245 at frame 10.
    SetBlendState(1, 255 - frame);
    drawMyGraph2(anchor, Degrees(angle), effectGraphs.graphSlash01[0], Facing(anchorFacing), scale());
    SetBlendState(0, 0);
}

bool Effect_Slash::draw(FloatRect anchor, bool anchorFacing) {
    // A soft picture magnified two to three times covers much of the screen and holds no detail
    // finer than two pixels: composed at half the resolution and laid over the screen once.
    const bool reduced = scale() >= kReducedFromScale && BeginReducedLayer(2) == 0;
    drawSlash(anchor, anchorFacing);
    if (reduced) EndReducedLayer();
    return true;
}

Effect_Blow::Effect_Blow(bool sparkFacing, FloatRect at) {
    facing = sparkFacing;
    position = at;
    // Takes cell 4 plus the cursor, then advances the cursor, which goes 0, 1, 2 and wraps.
    handle = effectGraphs.graphSlash01[4 + blowPictureCursor];
    blowPictureCursor += 1;
    if (blowPictureCursor > 2) blowPictureCursor = 0;
}

void Effect_Blow::stepSpark() {
    frame += 1;
    // Each frame the edge on the facing side moves 6 outwards, the top moves 6 down and the bottom
    // 3 up. At frame 10 the square is 360 wide and 210 high.
    if (facing) offset.x2 += 6;
    else offset.x1 -= 6;
    offset.y1 += 6;
    offset.y2 -= 3;
}

void Effect_Blow::drawSpark(FloatRect anchor, float centreDX, float centreDY) {
    const float cx = anchor.x1 + centreDX, cy = anchor.y1 + centreDY;
    // Alpha is 355 less 15 a frame: 250 at frame 7 and 55 at frame 20.
    SetBlendState(1, 355 - 15 * frame);
    drawMyGraph(FloatRect{cx - 150 + offset.x1, cy - 150 + offset.y1, cx + 150 + offset.x2, cy + 150 + offset.y2},
                handle, Facing(facing != 0));
    SetBlendState(0, 0);
}

bool Effect_Blow::update() {
    if (frame == 0) {
        playSEAt(1054, position);
        playSEAt(1114, position);
    }
    stepSpark();
    return frame > 20;
}

bool Effect_Blow::draw(FloatRect anchor, bool) {
    drawSpark(anchor, 10, 0);
    return true;
}

Effect_Critical::Effect_Critical(bool sparkFacing, FloatRect at) {
    facing = sparkFacing;
    position = at;
    // Reads the same cursor as Effect_Blow but does not advance it.
    handle = effectGraphs.graphSlash01Critical[4 + blowPictureCursor];
}

bool Effect_Critical::update() {
    if (frame == 0) playSEAt(1127, position);
    stepSpark();
    return frame > 20;
}

bool Effect_Critical::draw(FloatRect anchor, bool) {
    drawSpark(anchor, 20, 10);
    return true;
}

Effect_Burst::Effect_Burst(bool burstFacing, FloatRect at) {
    facing = burstFacing;
    position = at;
    EffectObject* p = addParticle();
    // The fade runs 30 frames, the scale settles in 1, and the particle lives 45 frames, ending
    // the effect through updateParticles.
    p->alpha.set(500, 0, 30);
    p->scale.set(0.8f, 1.0f, 1);
    p->picture = 1 + RandomUpTo(1);
    p->setPosition(pointAt(at.x1, at.y1 + 20));
    p->setVelocity(FloatRect());
    p->lifetime = 45;
}

bool Effect_Burst::update() {
    if (frame == 0) playSEAt(1060, position);
    frame += 1;
    return updateParticles();
}

bool Effect_Burst::draw(FloatRect, bool) { return drawParticles(effectGraphs.graphSlash01); }
