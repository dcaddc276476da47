// A screen-space sprite of the event layers: position, scale in percent, blend mode with its
// opacity, tint, mirror, and a linear tween that moves, scales and fades it over a number of frames.
// The event actions and triggers read and write these fields directly.
#pragma once

#include <cstdint>

#include "core/XYObject.h"

class Picture : public XYObject {
public:
    // The position is rect.x1 (x) and rect.y1 (y), screen pixels: the top-left corner, or the
    // centre when centred is 1.
    uint8_t vacant = 1;                             // 1: the slot holds no picture; neither updated nor drawn
    float scale = 0.0f;                             // percent of the image's own size
    int blendMode = 0;                              // 1 alpha, 2 additive, 3 subtractive, other values no blending
    float alpha = 0.0f;                             // blend parameter 0..255
    uint8_t flip = 0;                               // 1: mirrored left-right
    uint8_t centred = 0;                            // 1: the position is the centre
    uint8_t tweening = 0;                           // 1 while a tween runs
    int tweenFrames = 0;                            // frames the tween still runs
    int tweenTarget[4] = {0, 0, 0, 0};              // x, y, scale, alpha
    float tweenStep[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // per-frame change of x, y, scale, alpha
    int tint[3] = {255, 255, 255};                  // r, g, b multipliers 0..255
    uint8_t visible = 0;                            // 1: drawn
    int handle = -1;                                // image handle; -1 none
    int screenRect[4] = {0, 0, 0, 0};               // x1, y1, x2, y2 drawn; refreshed on every tween frame

    Picture() = default;
    ~Picture() override = default;

    // Starts a tween of `frames` frames (at least 1) from the current values to the targets;
    // it replaces a running tween.
    void startTween(int frames, int x, int y, int scalePercent, int alphaTarget);
    // One frame: advances the tween, then draws when visible. False for a vacant slot.
    bool updateAndDraw();
    // The rectangle the picture covers now.
    void getScreenRect(int* x1, int* y1, int* x2, int* y2);
    // True when the next updateAndDraw, after its tween step, lays the picture over the whole of a
    // width x height screen in opaque pixels that hide everything drawn before it: visible, an
    // image without a pixel that lets what is below show, and no blend that does.
    bool coversScreenNext(int width, int height) const;

private:
    // Position x, y, scale and alpha after one more frame of the running tween (as they are when
    // none runs).
    struct Placement {
        float x, y, scale, alpha;
    };
    Placement placementAfterStep() const;
    void rectAt(const Placement& at, int* x1, int* y1, int* x2, int* y2) const;
};
