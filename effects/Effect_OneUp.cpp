/*
 * The picture rises 2 pixels a frame for frames 1 to 39, then opacity falls 4 a frame from 255 and
 * reaches -1 after 64 steps. update therefore first reports finished at frame 103.
 */
#include "effects/Effect_OneUp.h"

#include "effects/EffectGraphs.h"
#include "core/Camera.h"
#include "platform/platform.h"

bool Effect_OneUp::update() {
    frame += 1;
    if (frame >= 40)
        opacity -= 4.0f;
    else
        rise -= 2.0f;
    return opacity <= 0.0f;
}

bool Effect_OneUp::draw(FloatRect anchor, bool) {
    SetBlendState(1, static_cast<int>(opacity));
    // rise is negative, so the picture is drawn up to 78 pixels above the anchor.
    const FloatRect at{anchor.x1, anchor.y1 + rise, anchor.x1, anchor.y1 + rise};
    drawMyGraph2(at, 0, effectGraphs.graphMurvex3[6], true, 0.5f);
    SetBlendState(0, 0);
    return true;
}
