/*
 * Implements the boss effects. Most count frames, through countFramesPast or by hand, and draw one
 * or a few pictures from effectGraphs. Their scale and blend parameter come from frame or from a
 * pulse member stepped each update. Effect_TakeshiBlast runs a beam through four stages: charge,
 * sweep, fade and done.
 */
#include "effects/EffectsOfBosses.h"

#include <algorithm>

#include "effects/EffectGraphs.h"
#include "effects/EffectSteps.h"
#include "core/Angles.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "platform/platform.h"

Effect_TakeshiWarp::Effect_TakeshiWarp(FloatRect at, uint8_t isAppearing, bool warpFacing) : appearing(isAppearing) {
    position = at;
    facing = warpFacing;
}

// Finished on the 31st update.
bool Effect_TakeshiWarp::update() { return countFramesPast(*this, 30); }

bool Effect_TakeshiWarp::draw(FloatRect, bool) {
    // Appearing grows from 0.05 at frame 1 to 1.5 at frame 30; otherwise it shrinks from 2.9 to 0.
    const float scale = appearing ? static_cast<float>(0.05 * frame) : static_cast<float>(3.0 - 0.1 * frame);
    // The blend parameter is 102 at frame 1 and rises 2 a frame to 160 at frame 30.
    SetBlendState(2, 2 * frame + 100);
    drawMyGraph2(position, Degrees(0), effectGraphs.graphCapture[2], Facing(facing != 0), scale);
    SetBlendState(0, 0);
    return true;
}

Effect_TakeshiAdvent::Effect_TakeshiAdvent(FloatRect at, bool figureFacing) : picturePoint(at) {
    position = at;
    facing = figureFacing;
    // The picture point starts 200 above the anchor and sinks 0.3 a frame against the position's
    // 0.25, closing the gap by 0.05 a frame.
    picturePoint.y1 -= 200;
}

bool Effect_TakeshiAdvent::update() {
    frame += 1;
    picturePoint.y1 += 0.3f;
    position.y1 += 0.25f;
    // Finished on the 6001st update.
    return frame > 6000;
}

bool Effect_TakeshiAdvent::draw(FloatRect, bool) {
    // frame / 3 is integer division, so the glow brightens one step every three frames.
    SetBlendState(2, frame / 3);
    drawMyGraph2(position, Degrees(0), effectGraphs.graphCapture[6], kAsDrawn, 3.0f);
    // The star goes without blending: the draw before it left the blend mode at none.
    drawMyGraph2(pointAt(position.x1, position.y1 - 150), Degrees(0), effectGraphs.graphStardust[3], kAsDrawn, 5.0f);
    SetBlendState(0, 0);
    drawMyGraph2(picturePoint, Degrees(0), effectGraphs.graphCapture[5], Facing(facing != 0), 1.0f);
    // After frame 720 a second picture is laid over the figure. Its blend parameter starts at (721
    // - 610) * 1.5, which truncates to 166.
    if (frame > 720) {
        SetBlendState(1, static_cast<int>((frame - 610) * 1.5));
        drawMyGraph2(picturePoint, Degrees(0), effectGraphs.graphCapture[4], Facing(facing != 0), 1.0f);
        SetBlendState(0, 0);
    }
    return true;
}

Effect_StarCall::Effect_StarCall(FloatRect at, bool callFacing) {
    position = at;
    facing = callFacing;
}

bool Effect_StarCall::update() {
    frame += 1;
    pulse.step();
    // Finished on the 51st update.
    return frame > 50;
}

bool Effect_StarCall::draw(FloatRect, bool) {
    // pulse.value drives both the blend parameter and the scale; value 10 gives blend 200 and
    // scale 1.0. The picture turns one degree per frame.
    SetBlendState(2, 10 * (pulse.value + 10));
    drawMyGraph2_2(position, effectGraphs.graphSkyBattle[0], kAsDrawn,
                   Radians(degreesToRadians(static_cast<float>(frame))), static_cast<float>(pulse.value) / 10.0f);
    SetBlendState(0, 0);
    return true;
}

Effect_GodBless::Effect_GodBless(FloatRect at) { position = at; }

bool Effect_GodBless::update() {
    frame += 1;
    pulse.step();
    // Finished on the 661st update.
    return frame > 660;
}

bool Effect_GodBless::draw(FloatRect, bool) {
    SetBlendState(1, 150);
    // Darkens the 800 x 600 rectangle from the origin before the light is drawn.
    DrawRectangle(0, 0, 800, 600, MakeColorValue(0, 0, 0), 1);
    const float x = position.x1, y = position.y1 - 50;
    const int v = pulse.value;
    const struct {
        float dx;
        int light;
    } copies[] = {{0, 3 * (v + 40)}, {10, 3 * (40 - v)}, {-10, 3 * (40 - v)}};
    for (const auto& c : copies) {
        SetBlendState(2, c.light);
        drawMyGraph2_2(pointAt(x + c.dx, y), effectGraphs.graphSkyBattle[5], kAsDrawn, Radians(0.0f), 2.0f);
    }
    SetBlendState(0, 0);
    return true;
}

Effect_TakeshiBlast::Effect_TakeshiBlast(FloatRect from, int32_t charge, int32_t sweep, int32_t fade, float fromAngle,
                                         float toAngle)
    : origin(from),
      startAngle(fromAngle),
      endAngle(toAngle),
      chargeFrames(charge),
      sweepFrames(sweep),
      fadeFrames(fade),
      direction(fromAngle) {
    // max(1, ...) keeps a sweep of 0 from dividing by zero; the whole turn is then taken in one
    // step. The sweep stage runs from frame chargeFrames + 2 to chargeFrames + sweepFrames + 1,
    // which is sweepFrames steps, so direction ends at endAngle.
    angleStep = (endAngle - startAngle) / static_cast<float>(std::max(1, sweepFrames));
}

bool Effect_TakeshiBlast::update() {
    switch (beamStage) {
        case 0:
            thickness += 0.03f;
            // Stage 0 thickens the beam 0.03 a frame and leaves after the update where frame first
            // passes chargeFrames.
            if (frame > chargeFrames) beamStage = 1;
            break;
        case 1:
            direction += angleStep;
            // Shakes the camera every tenth frame of the sweep.
            if (frame % 10 == 0) camera.shake(10, 30);
            if (frame > chargeFrames + sweepFrames) beamStage = 2;
            break;
        case 2:
            if (thickness > 0) thickness -= 0.03f;
            if (frame > chargeFrames + sweepFrames + fadeFrames) beamStage = 3;
            break;
        // Stage 3 reports finished without stepping the particles or the frame.
        default: return true;
    }
    updateParticles();
    // frame is counted after the stage checks, so each check sees the value from before this
    // update.
    frame += 1;
    return false;
}

bool Effect_TakeshiBlast::draw(FloatRect, bool) {
    SetBlendState(2, beamAlpha);
    drawMyGraph3(effectGraphs.graphUFOBlastX[2], kAsDrawn, origin, pointAt(20, 150), 3.0f, thickness,
                 Radians(direction));
    SetBlendState(0, 0);
    return true;
}

Effect_AngelTakeshiDown::Effect_AngelTakeshiDown(FloatRect at) { position = at; }

// Finished on the 421st update.
bool Effect_AngelTakeshiDown::update() { return countFramesPast(*this, 420); }

bool Effect_AngelTakeshiDown::draw(FloatRect anchor, bool) {
    // The blend parameter equals frame. The rotation uses frame / 6 in integer division, so it
    // turns one degree every six frames.
    SetBlendState(1, frame);
    drawMyGraph2_2(anchor, effectGraphs.graphMurvex3[8], kAsDrawn,
                   Radians(degreesToRadians(static_cast<float>(frame / 6))), 5.0f);
    SetBlendState(0, 0);
    return true;
}

Effect_ShieldBreak::Effect_ShieldBreak() = default;

bool Effect_ShieldBreak::update() {
    // opacity drops 20 and zoom grows 0.1 a frame; finished on the 31st update.
    opacity -= 20;
    frame += 1;
    zoom += 0.1f;
    return frame > 30;
}

bool Effect_ShieldBreak::draw(FloatRect anchor, bool) {
    // Cells 7 and 8 are drawn over each other at the same anchor, zoom and blend parameter.
    for (int cell : {7, 8}) {
        SetBlendState(1, static_cast<int>(opacity));
        drawMyGraph2(anchor, Degrees(0), effectGraphs.graphSkyBattle[cell], kAsDrawn, zoom);
    }
    SetBlendState(0, 0);
    return true;
}
