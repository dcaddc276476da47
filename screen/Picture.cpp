/*
 * Runs one frame of a picture and predicts the next one. placementAfterStep works out the tween
 * step once, and both updateAndDraw (to move the picture) and coversScreenNext (to ask whether the
 * next frame hides all that is below) use it. rectAt turns a placement into screen corners from
 * the image size and the scale percent. getScreenRect applies rectAt to the current values.
 * updateAndDraw stores screenRect only on tween frames, then sets the blend and tint for its own
 * draw and puts both back afterwards.
 */
#include "screen/Picture.h"

#include <algorithm>

#include "platform/platform.h"
#include "screen/HiddenDraws.h"

void Picture::startTween(int frames, int x, int y, int scalePercent, int alphaTarget) {
    if (frames < 1) frames = 1;  // the steps divide by it, and 0 would never count down to 0
    const float n = static_cast<float>(frames);
    tweening = 1;
    tweenFrames = frames;
    tweenTarget[0] = x;
    tweenTarget[1] = y;
    tweenTarget[2] = scalePercent;
    tweenTarget[3] = alphaTarget;
    // Each step is measured from the values at the start of the tween. For example, x1 at 100 with
    // a target of 200 over 4 frames gives 25 per frame.
    tweenStep[0] = (static_cast<float>(x) - rect.x1) / n;
    tweenStep[1] = (static_cast<float>(y) - rect.y1) / n;
    tweenStep[2] = (static_cast<float>(scalePercent) - scale) / n;
    tweenStep[3] = (static_cast<float>(alphaTarget) - alpha) / n;
}

Picture::Placement Picture::placementAfterStep() const {
    if (!tweening) return Placement{rect.x1, rect.y1, scale, alpha};
    // The last frame lands exactly on the targets.
    if (tweenFrames - 1 <= 0)
        return Placement{static_cast<float>(tweenTarget[0]), static_cast<float>(tweenTarget[1]),
                         static_cast<float>(tweenTarget[2]), static_cast<float>(tweenTarget[3])};
    // Adds one step to the current values. Float steps added frame by frame can drift, which is
    // why the frame with one count left takes the targets instead.
    return Placement{rect.x1 + tweenStep[0], rect.y1 + tweenStep[1], scale + tweenStep[2], alpha + tweenStep[3]};
}

bool Picture::updateAndDraw() {
    if (vacant) return false;
    if (tweening) {
        const Placement next = placementAfterStep();
        // The count drops only after placementAfterStep has read it. A tween with 1 frame left
        // therefore lands on its targets and stops in the same call.
        tweenFrames -= 1;
        if (tweenFrames <= 0) tweening = 0;
        rect.x1 = next.x;
        rect.y1 = next.y;
        scale = next.scale;
        alpha = next.alpha;
        // screenRect is written only while a tween runs, not on still frames.
        getScreenRect(&screenRect[0], &screenRect[1], &screenRect[2], &screenRect[3]);
    }
    HiddenDraws::reached(this);
    // An occupied slot that is not visible still returns true: only vacant slots return false.
    if (visible != 1) return true;

    int x1, y1, x2, y2;
    getScreenRect(&x1, &y1, &x2, &y2);
    // Only modes 1 to 3 set a blend, and the float alpha is truncated to an int. Any other mode
    // draws unblended.
    if (blendMode == 1 || blendMode == 2 || blendMode == 3) SetBlendState(blendMode, static_cast<int>(alpha));
    SetDrawTint(tint[0], tint[1], tint[2]);
    // Mirroring swaps the left and right x, so the stretched draw runs from right to left.
    if (flip == 1) DrawImageStretched(x2, y1, x1, y2, handle, 1);
    else DrawImageStretched(x1, y1, x2, y2, handle, 1);
    // Puts back a white tint and no blend so that later draws are not affected.
    SetDrawTint(255, 255, 255);
    SetBlendState(0, 0);
    return true;
}

void Picture::getScreenRect(int* x1, int* y1, int* x2, int* y2) {
    rectAt(Placement{rect.x1, rect.y1, scale, alpha}, x1, y1, x2, y2);
}

void Picture::rectAt(const Placement& at, int* x1, int* y1, int* x2, int* y2) const {
    int w = 0, h = 0;
    QueryImageSize(handle, &w, &h);
    // The size is scaled as a percent: a 200-pixel-wide image at scale 150 gives 300.
    w = static_cast<int>(static_cast<float>(w) * at.scale / 100.0f);
    h = static_cast<int>(static_cast<float>(h) * at.scale / 100.0f);
    const float x = at.x, y = at.y;
    // The half sizes use integer division, so an odd width of 301 puts 150 on each side and covers
    // 300.
    if (centred) {
        *x1 = static_cast<int>(x - static_cast<float>(w / 2));
        *y1 = static_cast<int>(y - static_cast<float>(h / 2));
        *x2 = static_cast<int>(static_cast<float>(w / 2) + x);
        *y2 = static_cast<int>(static_cast<float>(h / 2) + y);
    } else {
        *x1 = static_cast<int>(x);
        *y1 = static_cast<int>(y);
        *x2 = static_cast<int>(static_cast<float>(w) + x);
        *y2 = static_cast<int>(static_cast<float>(h) + y);
    }
}

bool Picture::coversScreenNext(int width, int height) const {
    if (vacant || visible != 1) return false;
    // Additive and subtractive blends add to what is below; the alpha blend hides it only at full
    // opacity; any other mode draws unblended.
    const Placement next = placementAfterStep();
    if (blendMode == 2 || blendMode == 3) return false;
    // Tests the alpha the picture will have after the next tween step, not the current one.
    if (blendMode == 1 && static_cast<int>(next.alpha) < 255) return false;
    if (QueryImageOpaque(handle) != 1) return false;
    int x1, y1, x2, y2;
    rectAt(next, &x1, &y1, &x2, &y2);
    // The rectangle must reach or pass all four screen edges. min and max keep the test right when
    // a negative scale puts x2 left of x1.
    return std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 && std::max(x1, x2) >= width && std::max(y1, y2) >= height;
}
