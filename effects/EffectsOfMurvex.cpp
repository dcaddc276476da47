/*
 * Builds the pieces of a long darkness effect: a shadow with wisps, a rising sky picture, sweeping
 * beams, marching spark columns and full-screen fades. Each piece runs on its frame counter until
 * frame passes 1800 or its own limit, and its draw uses frame to tint, fade or move it. The
 * appearance therefore follows directly from how many updates have run. The screen fill keeps its
 * fade logic in Effect_Murvex05, and Effect_WhiteOut reuses it with other timings and a white
 * fill.
 */
#include "effects/EffectsOfMurvex.h"

#include <cmath>

#include "effects/EffectGraphs.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "core/SoundTable.h"
#include "platform/platform.h"

Effect_Murvex01::Effect_Murvex01(FloatRect at, bool shadowFacing) : spot(at) { facing = shadowFacing; }

bool Effect_Murvex01::update() {
    // Every 20th frame two wisps are made. facing is flipped after each one, so the pair drift
    // apart at 0.5 pixels a frame. Two flips cancel, so every pair starts with the same facing.
    if (frame % 20 == 0) {
        for (int i = 0; i < 2; ++i) {
            EffectObject* p = addParticle();
            p->alpha.set(0, 150, 300);
            p->scale.set(0.5f, 2.0f, 300);
            p->setPosition(pointAt(spot.x1, spot.y1 + 80));
            p->setVelocity(pointAt(facing ? 0.5f : -0.5f, -0.02f));
            p->lifetime = 600;
            p->picture = RandomUpTo(2) + 3;
            facing = !facing;
        }
    }
    // The check comes before the increment, so the effect ends on the update that sees frame 1801.
    if (frame > 1800) return true;
    frame += 1;
    updateParticles();
    return false;
}

bool Effect_Murvex01::draw(FloatRect, bool) {
    if (frame > 300) {
        // From frame 300 the shadow's grey falls one step a frame from 255; at frame 555 it
        // reaches 0.
        const int g = 255 - (frame - 300);
        SetDrawTint(g, g, g);
        drawMyGraph2(spot, Degrees(0), effectGraphs.graphMurvex3[0], Facing(facing != 0), 1.0f);
        SetDrawTint(255, 255, 255);
    }
    return drawParticles(effectGraphs.graphMurvex3);
}

Effect_Murvex02::Effect_Murvex02(FloatRect at, bool skyFacing) : spot(at), picturePoint(at) {
    facing = skyFacing;
    picturePoint.y1 += 400;
}

bool Effect_Murvex02::update() {
    // The sky climbs 2 pixels an update from 400 below the spot until it is 200 above it, which
    // takes 300 updates.
    if (picturePoint.y1 > spot.y1 - 200) picturePoint.y1 -= 2;
    if (frame > 1800) return true;
    frame += 1;
    return false;
}

bool Effect_Murvex02::draw(FloatRect, bool) {
    // The grey level is frame - 200, so it brightens one step a frame and reaches 255 at frame
    // 455.
    const int g = frame - 200;
    SetDrawTint(g, g, g);
    drawMyGraph2(picturePoint, Degrees(0), effectGraphs.graphMurvex, Facing(facing != 0), 1.0f);
    SetDrawTint(255, 255, 255);
    return true;
}

Effect_Murvex03::Effect_Murvex03(int8_t beam, FloatRect at) : beamIndex(beam) {
    // Beams 0 and 1 end 300 left of the point and 2 and 3 end 300 right. Even beams start 150
    // left, odd ones 150 right, both 340 above. For example, beam 1 runs from (x + 150, y - 340)
    // to (x - 300, y + 100).
    endPoint = pointAt(beamIndex < 2 ? at.x1 - 300 : at.x1 + 300, at.y1 + 100);
    origin = pointAt(beamIndex % 2 == 0 ? at.x1 - 150 : at.x1 + 150, at.y1 - 340);
    direction = std::atan2(endPoint.y1 - origin.y1, endPoint.x1 - origin.x1);
}

bool Effect_Murvex03::update() {
    // For the first 60 frames the beam only thickens, to 0.6. After that its end slides 10 pixels
    // a frame toward the other side.
    if (frame < 60) thickness += 0.01f;
    else endPoint.x1 += beamIndex < 2 ? 10.0f : -10.0f;
    if (frame == 0) playSEAt(1116, origin);
    if (frame > 150) beamAlpha -= 2;
    // direction is recomputed each update so the picture turns to follow the moving end.
    direction = std::atan2(endPoint.y1 - origin.y1, endPoint.x1 - origin.x1);
    if (frame > 300) return true;
    frame += 1;
    updateParticles();
    return false;
}

bool Effect_Murvex03::draw(FloatRect, bool) {
    SetBlendState(1, beamAlpha);
    drawMyGraph3(effectGraphs.graphUFOBlastX[1], kAsDrawn, origin, pointAt(0, 150), 1.0f, thickness,
                 Radians(static_cast<float>(direction)));
    SetBlendState(0, 0);
    return true;
}

Effect_Murvex04::Effect_Murvex04(FloatRect at, uint8_t columnSide) : side(columnSide) {
    position = at;
    if (side == 0) position.x1 -= 200;
    if (side == 1) position.x1 += 200;
}

bool Effect_Murvex04::update() {
    // Every 15th frame, ten sparks are made around the column. The column then steps 75 pixels
    // toward the side it marches to.
    if (frame % 15 == 0) {
        const FloatRect listener(static_cast<float>(camera.centerX), static_cast<float>(camera.centerY));
        for (int i = 0; i < 10; ++i) {
            EffectObject* p = addParticle();
            const int dx = RandomUpTo(30) - 15;
            const int dy = 2 * RandomUpTo(30) - 30;
            p->setPosition(pointAt(position.x1 + static_cast<float>(dx), position.y1 + static_cast<float>(dy)));
            p->alpha.set(200, 0, 80);
            p->scale.set(1.5f, 1.0f, 80);
            // Integer division truncates toward zero: RandomUpTo(10) giving 0 makes -5 / 4 = -1,
            // giving 5 makes 0.
            const int vx = (RandomUpTo(10) - 5) / 4;
            const int vy = -3 * (1 + RandomUpTo(3));
            p->setVelocity(pointAt(static_cast<float>(vx), static_cast<float>(vy)));
            p->lifetime = 80;
            p->picture = RandomUpTo(1) + 1;
            // The sound is played once per spark, ten times a burst, heard from the camera's
            // centre.
            playSE(1129, 180, position, listener);
        }
        if (side == 0) position.x1 += 75;
        if (side == 1) position.x1 -= 75;
    }
    frame += 1;
    updateParticles();
    return frame > 1800;
}

bool Effect_Murvex04::draw(FloatRect, bool) {
    int i = 0;
    for (const EffectObject* p : particles) {
        // Every third particle in list order is drawn tinted black; the tint goes back to white
        // after each draw.
        if (i % 3 == 0) SetDrawTint(0, 0, 0);
        SetBlendState(1, static_cast<int>(p->alpha.current));
        drawMyGraph2(p->position, Degrees(0), effectGraphs.graphMurvex3[p->picture], kAsDrawn, p->scale.current);
        SetBlendState(0, 0);
        SetDrawTint(255, 255, 255);
        ++i;
    }
    return true;
}

Effect_Murvex05::Effect_Murvex05(int32_t fadeIn, int32_t fadeOutFrom)
    : fadeInFrames(fadeIn), fadeOutStart(fadeOutFrom) {
    // The tween fades from 0 to 255 over fadeInFrames.
    shade.set(0, 255, fadeInFrames);
}

bool Effect_Murvex05::update() {
    shade.advance();
    // advance runs before the switch, so at fadeOutStart the fade-out tween is set but first
    // advances on the next update. The effect ends once frame passes fadeOutStart + 60.
    if (frame == fadeOutStart) shade.set(255, 0, fadeOutFrames);
    if (frame > fadeOutStart + fadeOutFrames) return true;
    frame += 1;
    return false;
}

void Effect_Murvex05::fillScreen(int red, int green, int blue) const {
    SetBlendState(1, static_cast<int>(shade.current));
    // Fills an 800 by 600 rectangle from the origin, with the shade's current value as alpha.
    DrawRectangle(0, 0, 800, 600, MakeColorValue(red, green, blue), 1);
    SetBlendState(0, 0);
}

bool Effect_Murvex05::draw(FloatRect, bool) {
    fillScreen(0, 0, 0);
    return true;
}

// Fades in over 120 frames and starts fading out at frame 300.
Effect_WhiteOut::Effect_WhiteOut() : Effect_Murvex05(120, 300) {}

bool Effect_WhiteOut::draw(FloatRect, bool) {
    fillScreen(255, 255, 255);
    return true;
}
