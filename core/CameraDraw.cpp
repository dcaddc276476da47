// The world-space draw wrappers and debug outlines of the camera.
#include "core/Angles.h"
#include "core/Camera.h"
#include "core/Properties.h"

namespace {

// The result saturates through coordinateToInt, so an object far off screen still gives a usable
// int.
int screenX(float worldX) { return coordinateToInt(camera.toScreenX(worldX)); }
int screenY(float worldY) { return coordinateToInt(camera.toScreenY(worldY)); }

// Silhouettes while a mode-1 flash runs.
void applyFlashTint() {
    // The black tint applies only while a mode-1 flash has frames left. restoreDrawState() clears
    // it after each draw.
    if (camera.flashFrames > 0 && camera.flashMode == 1) SetDrawTint(0, 0, 0);
}

// Every wrapper leaves the draw state plain, whatever the draw did.
void restoreDrawState() {
    SetBlendState(0, 255);
    SetDrawTint(255, 255, 255);
}

// Failures are printed only when debug_LogPrint is exactly 1.
bool logFailures() { return battleKeys.plain("debug_LogPrint") == 1; }

int effectMagnification() { return battleKeys.bounded("Camera_EffectMagnification"); }

float effectZoom() {
    // Both percents multiply together: a key of 100 and a camera magnification of 200 give 1.0 ×
    // 2.0 = 2.0.
    return (static_cast<float>(effectMagnification()) / 100.0f) * (static_cast<float>(camera.magnification) / 100.0f);
}

// Rotated draw about the middle of the picture; shared by the drawMyGraph2 family.
int drawRotatedAboutMiddle(int handle, bool facing, FloatRect point, float angle, float scale) {
    int w = 0, h = 0;
    QueryImageSize(handle, &w, &h);
    // The pivot is the picture's middle. The final argument is 1 to mirror when the facing is not
    // asDrawn.
    return DrawImageRotatedAboutPoint(screenX(point.x1), screenY(point.y1), w / 2, h / 2, scale, angle, handle, 1,
                                      facing ? 0 : 1);
}

// The drawMyGraph2 family after its scale rule: nothing unless s > 0, else one draw in the
// flash tint. Returns the platform's result, 0 when nothing was to be drawn.
int drawScaledAboutMiddle(int handle, bool facing, FloatRect point, float angle, float s) {
    int result = 0;
    // A zero, negative or NaN scale fails this test, so nothing is drawn and 0 comes back, which
    // is never logged as an error.
    if (s > 0.0f) {
        applyFlashTint();
        result = drawRotatedAboutMiddle(handle, facing, point, angle, s);
    }
    restoreDrawState();
    return result;
}

void outline(FloatRect r, ColorValue color) {
    DrawRectangle(screenX(r.x1), screenY(r.y1), screenX(r.x2), screenY(r.y2), color, 0);
}

}  // namespace

void drawMyGraph(FloatRect worldRect, int handle, Facing facing) {
    const int x1 = screenX(worldRect.x1), y1 = screenY(worldRect.y1);
    const int x2 = screenX(worldRect.x2), y2 = screenY(worldRect.y2);
    applyFlashTint();
    const int result =
        facing.asDrawn ? DrawImageStretched(x1, y1, x2, y2, handle, 1) : DrawImageStretched(x2, y1, x1, y2, handle, 1);
    restoreDrawState();
    if (result == -1 && logFailures()) PrintToScreenLog("Err::drawMyGraph GHandle=%d\n", handle);
}

void drawMyGraph2(int handle, Facing facing, FloatRect point, Radians angle, float scale) {
    // This overload follows the camera zoom alone and ignores the effect key: magnification 150
    // and scale 2 draw at 3.0.
    const float s = static_cast<float>(camera.magnification) * scale / 100.0f;
    if (drawScaledAboutMiddle(handle, facing.asDrawn, point, angle.value, s) == -1 && logFailures())
        PrintToScreenLog("Err::drawMyGraph2\n");
}

void drawMyGraph2(FloatRect point, Degrees angle, int handle, Facing facing, float scale) {
    const float s = effectZoom() * scale;
    // The angle arrives in degrees and is turned into radians only for the platform call.
    if (drawScaledAboutMiddle(handle, facing.asDrawn, point, angle.toRadians().value, s) == -1 && logFailures())
        PrintToScreenLog("Err::drawMyGraph2[%f][%d]\n", s, angle.value);
}

void drawMyGraph2_2(FloatRect point, int handle, Facing facing, Radians angle, float scale) {
    const float s = effectZoom() * scale;
    if (drawScaledAboutMiddle(handle, facing.asDrawn, point, angle.value, s) == -1 && logFailures())
        PrintToScreenLog("Err::drawMyGraph2_2[%f][%f]\n", s, angle.value);
}

void drawMyGraph3(int handle, Facing facing, FloatRect point, FloatRect pivot, float scaleX, float scaleY,
                  Radians angle) {
    // Here the two percents are averaged instead of multiplied: a key of 100 and a magnification
    // of 200 give (100 + 200) / 200 = 1.5.
    const float zoom = (static_cast<float>(effectMagnification()) + static_cast<float>(camera.magnification)) / 200.0f;
    const float sx = zoom * scaleX, sy = zoom * scaleY;
    // If either axis scale is not positive, no draw is made, but the draw state is still reset.
    if (!(sx > 0.0f && sy > 0.0f)) {
        restoreDrawState();
        return;
    }
    applyFlashTint();
    const int result =
        DrawImageRotatedScaledXY(screenX(point.x1), screenY(point.y1), static_cast<int>(pivot.x1),
                                 static_cast<int>(pivot.y1), sx, sy, angle.value, handle, 1, facing.asDrawn ? 0 : 1);
    restoreDrawState();
    if (result == -1 && logFailures()) PrintToScreenLog("Err::drawMyGraph3\n");
}

void drawDebugRectGreen(FloatRect r) { outline(r, MakeColorValue(0, 255, 0)); }
void drawDebugRectGray(FloatRect r) { outline(r, MakeColorValue(150, 150, 150)); }
void drawDebugRectBlue(FloatRect r) { outline(r, MakeColorValue(0, 0, 255)); }
void drawDebugRectRed(FloatRect r) { outline(r, MakeColorValue(255, 30, 70)); }
