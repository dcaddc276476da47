#include "screen/Picture.h"

#include "platform/platform.h"

void Picture::startTween(int frames, int x, int y, int scalePercent, int alphaTarget) {
    if (frames < 1) frames = 1;  // the steps divide by it, and 0 would never count down to 0
    const float n = static_cast<float>(frames);
    tweening = 1;
    tweenFrames = frames;
    tweenTarget[0] = x;
    tweenTarget[1] = y;
    tweenTarget[2] = scalePercent;
    tweenTarget[3] = alphaTarget;
    tweenStep[0] = (static_cast<float>(x) - rect.x1) / n;
    tweenStep[1] = (static_cast<float>(y) - rect.y1) / n;
    tweenStep[2] = (static_cast<float>(scalePercent) - scale) / n;
    tweenStep[3] = (static_cast<float>(alphaTarget) - alpha) / n;
}

bool Picture::updateAndDraw() {
    if (vacant) return false;
    if (tweening) {
        tweenFrames -= 1;
        if (tweenFrames <= 0) {
            // The last frame lands exactly on the targets.
            rect.x1 = static_cast<float>(tweenTarget[0]);
            rect.y1 = static_cast<float>(tweenTarget[1]);
            scale = static_cast<float>(tweenTarget[2]);
            alpha = static_cast<float>(tweenTarget[3]);
            tweening = 0;
        } else {
            rect.x1 += tweenStep[0];
            rect.y1 += tweenStep[1];
            scale += tweenStep[2];
            alpha += tweenStep[3];
        }
        getScreenRect(&screenRect[0], &screenRect[1], &screenRect[2], &screenRect[3]);
    }
    if (visible != 1) return true;

    int x1, y1, x2, y2;
    getScreenRect(&x1, &y1, &x2, &y2);
    if (blendMode == 1 || blendMode == 2 || blendMode == 3) SetBlendState(blendMode, static_cast<int>(alpha));
    SetDrawTint(tint[0], tint[1], tint[2]);
    if (flip == 1)
        DrawImageStretched(x2, y1, x1, y2, handle, 1);
    else
        DrawImageStretched(x1, y1, x2, y2, handle, 1);
    SetDrawTint(255, 255, 255);
    SetBlendState(0, 0);
    return true;
}

void Picture::getScreenRect(int* x1, int* y1, int* x2, int* y2) {
    int w = 0, h = 0;
    QueryImageSize(handle, &w, &h);
    w = static_cast<int>(static_cast<float>(w) * scale / 100.0f);
    h = static_cast<int>(static_cast<float>(h) * scale / 100.0f);
    const float x = rect.x1, y = rect.y1;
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
