/*
 * Keeps the one battle camera. Zoom, slide and shake each run as a tween that update() advances
 * once a frame. The follow rule then moves position toward the followed point, and getViewRect()
 * combines position, slide, zoom and shake into the world rectangle on screen. update() stores
 * that rectangle and its centre in viewRect, centerX and centerY, where the world-space draws read
 * it, and then places the 3D backdrop camera from the centre, the stage size and the 3DCamera
 * keys.
 */
#include "core/Camera.h"

#include <algorithm>
#include <cstdint>

#include "core/Properties.h"

// The constructor runs init(), so the fields hold their starting values before any scene touches
// them.
Camera camera;

namespace {

float asFloat(int v) { return static_cast<float>(v); }

// A position moved by a step, held inside the coordinate bound.
int moved(int from, int by) {
    // The sum is taken in 64 bits and clamped before narrowing, so a step from a position already
    // at the bound stays at the bound instead of overflowing int.
    return static_cast<int>(std::clamp<int64_t>(int64_t{from} + by, -kCoordinateIntLimit, kCoordinateIntLimit));
}

}  // namespace

// Leaves no shake, slide, flash or follow offset. viewRect is recomputed from these values so that
// a draw made before the first update() still has a view to map through.
void Camera::init() {
    magnification = baseMagnification = 100;
    zoomTween = Tween{100, 100, 100.0f, 0, 0, 0.0f, false};
    slideXTween = slideYTween = shakeTween = Tween{};
    slide = shakeOffset = position = IntRect{};
    followMode = 0;
    flashMode = 0;
    flashFrames = 0;
    maxSpeed = FloatRect{10, 8, 10, 8};
    viewSize = IntRect{800, 600, 800, 600};
    viewRect = getViewRect();
}

void Camera::init3D() {
    const float sx = asFloat(battleKeys.bounded("Camera_MaxSpeed_X"));
    const float sy = asFloat(battleKeys.bounded("Camera_MaxSpeed_Y"));
    maxSpeed = FloatRect{sx, sy, sx, sy};
    // The depth range of the backdrop is 1 to 1500.
    SetCameraDepthRange(1.0f, 1500.0f);
    eyePosition.z = asFloat(battleKeys.bounded("3DCamera_Z_Position"));
    eyeTarget = Vec3{asFloat(battleKeys.bounded("3DCamera_X_Target")), asFloat(battleKeys.bounded("3DCamera_Y_Target")),
                     asFloat(battleKeys.bounded("3DCamera_Z_Target"))};
}

void Camera::applyZoom() {
    magnification = static_cast<int>(zoomTween.current);
    // Out of range only through a hand-written tween.
    magnification = std::clamp(magnification, 1, kMaxMagnification);
    // The view spans 800 x 600 at 100 percent. At 200 it spans 400 x 300. At kMaxMagnification it
    // spans 80000 / 60000 = 1 by 60000 / 60000 = 1.
    viewSize = IntRect{80000 / magnification, 60000 / magnification, 80000 / magnification, 60000 / magnification};
}

void Camera::setMagnification(int percent) {
    // Zero or a negative percent is ignored because applyZoom() and getViewRect() divide by the
    // magnification.
    if (percent <= 0) return;
    percent = std::min(percent, kMaxMagnification);
    zoomTween = Tween{magnification, percent, asFloat(percent), 0, 0, 0.0f, false};
    // zoomTo() leaves baseMagnification alone, so only this call changes what reset() returns to.
    baseMagnification = percent;
    applyZoom();
}

void Camera::zoomTo(int percent, int frames) {
    if (percent <= 0) return;
    percent = std::min(percent, kMaxMagnification);
    zoomTween.begin(magnification, percent, frames);
    applyZoom();
}

// Only x1 and y1 of the target are used. slide takes the tweens' current values at once rather
// than waiting for the next update().
void Camera::slideTo(IntRect target, int frames) {
    slideXTween.begin(slide.x1, target.x1, frames);
    slideYTween.begin(slide.y1, target.y1, frames);
    slide.x1 = static_cast<int>(slideXTween.current);
    slide.y1 = static_cast<int>(slideYTween.current);
}

void Camera::slideBack(int frames) { slideTo(IntRect{}, frames); }

// The tween runs from the amplitude down to 0, so the shake fades out over the frames.
void Camera::shake(int amplitude, int frames) { shakeTween.begin(amplitude, 0, frames); }

void Camera::reset(int frames) {
    // The tweens restart from where they are now, so a slide that is still moving returns smoothly
    // to 0.
    slideXTween.begin(static_cast<int>(slideXTween.current), 0, frames);
    slideYTween.begin(static_cast<int>(slideYTween.current), 0, frames);
    followMode = 0;
    zoomTo(baseMagnification, frames);
    SetBlendState(0, 255);
    SetDrawTint(255, 255, 255);
    flashMode = 0;
    flashFrames = 0;
}

// The w x h view is centred in the 800 x 600 window at position, shifted by slide, and kept inside
// the stage, which is 25 world pixels per chip. Example: position.x1 1000 at magnification 200
// gives w 400 and left 1000 + 200 = 1200. On a 40-chip stage (1000 wide), 1200 + 400 >= 1000, so
// left becomes 600.
IntRect Camera::getViewRect() const {
    const int w = 80000 / magnification;
    const int h = 60000 / magnification;
    int left = position.x1 + (800 - w) / 2 + slide.x1;
    int top = position.y1 + (600 - h) / 2 + slide.y1;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (left + w >= stageWidth * 25) left = stageWidth * 25 - w;
    if (top + h >= stageHeight * 25) top = stageHeight * 25 - h;
    const int bottom = top + h;
    // Shake is added after the stage clamp, so a shaking view can pass the stage edge by the
    // amplitude.
    left += shakeOffset.x1;
    return IntRect{left, top, left + w, bottom};
}

// Only x1 and y1 are converted, and the other fields pass through. Example: a view from 1200 to
// 1600 maps screen x 400 to 400 × 0.5 + 1200 = 1400.
IntRect Camera::screenToWorld(IntRect p) const {
    const IntRect r = getViewRect();
    p.x1 = static_cast<int>(asFloat(r.x2 - r.x1) * (asFloat(p.x1) / 800.0f) + asFloat(r.x1));
    p.y1 = static_cast<int>(asFloat(r.y2 - r.y1) * (asFloat(p.y1) / 600.0f) + asFloat(r.y1));
    return p;
}

void Camera::update() {
    // Zoom runs first so that the getViewRect() call below sees this frame's magnification.
    zoomTween.advance();
    applyZoom();

    slideXTween.advance();
    slideYTween.advance();
    slide.x1 = static_cast<int>(slideXTween.current);
    slide.y1 = static_cast<int>(slideYTween.current);

    shakeTween.advance();
    const int a = static_cast<int>(shakeTween.current);
    if (a >= 1) {
        const int rapid = battleKeys.inRange("Camera_ShakeRapid", 1, kBoundedKeyLimit);
        // The sign flips every rapid frames of the tween's counter. With rapid 3, counts 0 to 2
        // give +a and 3 to 5 give -a. inRange keeps rapid at 1 or more, so the modulo never
        // divides by 0.
        shakeOffset.x1 = (shakeTween.counter % (2 * rapid)) < rapid ? a : -a;
    } else {
        shakeOffset.x1 = 0;
    }

    if (followTarget != nullptr) {
        const float fx = followTarget->x1;
        const float fy = followTarget->y1;
        // tx and ty are the window positions that would put the followed point at the window's
        // centre.
        const float tx = fx - 400.0f;
        const float ty = fy - 300.0f;
        // Mode 1 limits x and snaps y, mode 2 does the reverse, mode 3 snaps both, and any other
        // mode moves neither axis.
        const bool limitX = followMode == 0 || followMode == 1;
        const bool limitY = followMode == 0 || followMode == 2;
        const bool snapX = followMode == 2 || followMode == 3;
        const bool snapY = followMode == 1 || followMode == 3;
        if (limitX) {
            const int range = battleKeys.bounded("Camera_MoveRange_X");
            // Outside ±range the window only catches up by maxSpeed each frame. Inside it, the
            // window jumps to centre the point. Example: range 100, position.x1 0 and a point at x
            // 700 give tx 300 > 100, so position.x1 moves by 10.
            if (tx > asFloat(position.x1 + range)) {
                position.x1 = moved(position.x1, coordinateToInt(maxSpeed.x1));
            } else if (asFloat(position.x1 - range) > tx) {
                position.x1 = moved(position.x1, -coordinateToInt(maxSpeed.x1));
            } else {
                position.x1 = coordinateToInt(fx) - 400;
            }
        }
        if (limitY) {
            const int range = battleKeys.bounded("Camera_MoveRange_Y");
            if (ty > asFloat(position.y1 + range)) {
                position.y1 = coordinateToInt(asFloat(position.y1) + maxSpeed.y1);
            } else if (asFloat(position.y1 - range) > ty) {
                position.y1 = moved(position.y1, -coordinateToInt(maxSpeed.y1));
            } else {
                position.y1 = coordinateToInt(fy) - 300;
            }
        }
        if (snapX) position.x1 = coordinateToInt(fx) - 400;
        if (snapY) position.y1 = coordinateToInt(fy) - 300;
    }

    viewRect = getViewRect();
    centerX = (viewRect.x1 + viewRect.x2) / 2;
    centerY = (viewRect.y1 + viewRect.y2) / 2;

    // halfW and halfH are the stage centre in world pixels. The eye sits off that centre by the
    // view centre's offset, scaled by the correction keys read as percents.
    const int halfW = stageWidth * 25 / 2;
    const int halfH = stageHeight * 25 / 2;
    const float moveX = asFloat(battleKeys.bounded("3DCamera_X_MoveCorrection")) / 100.0f;
    const float moveY = asFloat(battleKeys.bounded("3DCamera_Y_MoveCorrection")) / 100.0f;
    const float moveZ = asFloat(battleKeys.bounded("3DCamera_Z_MoveCorrection")) / 100.0f;
    const int zPosition = battleKeys.bounded("3DCamera_Z_Position");
    eyePosition.x = moveX * asFloat(centerX - halfW);
    eyePosition.y = asFloat(battleKeys.bounded("3DCamera_Y_Correction")) + moveY * asFloat(halfH - centerY);
    // The eye's y is held at 0 or above, and its z is held at 0 or below.
    if (eyePosition.y < 0.0f) eyePosition.y = 0.0f;
    eyePosition.z = asFloat(battleKeys.bounded("3DCamera_Z_Correction")) +
                    (asFloat(zPosition) + moveZ * asFloat(magnification - zPosition));
    if (eyePosition.z > 0.0f) eyePosition.z = 0.0f;
    eyeTarget.x = eyePosition.x;
    eyeTarget.y = moveY * asFloat(centerY - halfH);
    PlaceCamera(eyePosition, eyeTarget);
}

void Camera::drawScreenFlash() {
    // Each draw covers the whole 800 x 600 screen and uses up one frame. A mode outside 1 to 4
    // draws nothing but still counts its frames down.
    if (flashFrames <= 0) return;
    switch (flashMode) {
        case 1:
        // Modes 1 and 2 paint the same dark red here; mode 1 also turns pictures black through the
        // draw wrappers.
        case 2: DrawRectangle(0, 0, 800, 600, MakeColorValue(80, 0, 0), 1); break;
        case 3: DrawRectangle(0, 0, 800, 600, MakeColorValue(0, 0, 0), 1); break;
        case 4: DrawRectangle(0, 0, 800, 600, MakeColorValue(255, 255, 255), 1); break;
        default: break;
    }
    flashFrames -= 1;
}

void Camera::drawDebugAxes() const {
    const Vec3 origin{0, 0, 0};
    // Red is x, green is y and blue is z, each drawn 500 units from the origin.
    DrawSpaceLine(origin, Vec3{500, 0, 0}, MakeColorValue(255, 0, 0));
    DrawSpaceLine(origin, Vec3{0, 500, 0}, MakeColorValue(0, 255, 0));
    DrawSpaceLine(origin, Vec3{0, 0, 500}, MakeColorValue(0, 0, 255));
}
