// The battle camera: which part of the world is on screen, the 3D backdrop camera that follows it,
// the screen flash, and the world-space draw wrappers every object and effect draws through.
#pragma once

#include <cstdint>

#include "core/Angles.h"
#include "core/Coordinate.h"
#include "core/FloatRect.h"
#include "core/IntRect.h"
#include "core/Tween.h"
#include "platform/platform.h"

class XYObject;

class Camera {
public:
    Camera() { init(); }

    // The closest zoom, in percent: the view keeps at least one world pixel each way. Closer, the
    // view would be none tall, and a picture drawn through it would stretch past what a screen
    // coordinate holds. Every zoom is held to it, whoever asks.
    static constexpr int kMaxMagnification = 60000;

    int baseMagnification = 100;  // percent; what reset() zooms back to
    int stageWidth = 0;           // in chips, copied from the stage by the scene
    int stageHeight = 0;
    // The followed point: the x1, y1 of the followed object's position. Null: the camera stays put.
    const FloatRect* followTarget = nullptr;
    const XYObject* followObject = nullptr;  // kept for the scenes; the camera never reads it
    FloatRect maxSpeed{10, 8, 10, 8};        // most the position moves a frame while catching up
    int8_t followMode = 0;                   // 0 both axes limited, 1 x limited, 2 y limited, 3 both snap, other: stay
    IntRect viewSize{800, 600, 800, 600};    // world width, height, width, height of the view
    int magnification = 100;                 // percent; 200 = twice as large
    IntRect slide;                           // x1, y1: offset of the view from the followed point
    IntRect shakeOffset;                     // x1: horizontal shake of this frame
    int8_t flashMode = 0;                    // 1, 2 dark red (1 also black silhouettes), 3 black, 4 white
    int flashFrames = 0;
    Tween slideXTween, slideYTween, shakeTween, zoomTween;
    IntRect viewRect;  // world rectangle on screen this frame
    int centerX = 0, centerY = 0;
    Vec3 eyePosition, eyeTarget;
    IntRect position;  // x1, y1: top-left of the 800 x 600 window around the followed point

    void init();
    void init3D();
    // A zoom of 0 or less is ignored (the view size divides by it); one above kMaxMagnification
    // goes to kMaxMagnification.
    void setMagnification(int percent);
    void zoomTo(int percent, int frames);
    void slideTo(IntRect target, int frames);
    void slideBack(int frames);
    void shake(int amplitude, int frames);
    void reset(int frames);
    IntRect getViewRect() const;
    IntRect screenToWorld(IntRect screenPoint) const;
    void update();
    void drawScreenFlash();
    void drawDebugAxes() const;

    // World to screen pixels under this frame's view (floats; callers truncate).
    float toScreenX(float worldX) const {
        return (worldX - static_cast<float>(viewRect.x1)) * 800.0f / static_cast<float>(viewSize.x1);
    }
    float toScreenY(float worldY) const {
        return (worldY - static_cast<float>(viewRect.y1)) * 600.0f / static_cast<float>(viewSize.y1);
    }

private:
    void applyZoom();  // magnification from the zoom tween, and the view size from it
};

extern Camera camera;

// Which way a world-space draw shows its picture: as drawn, or mirrored left-right. A type of its
// own, so it cannot trade places with a handle or an angle in a call.
struct Facing {
    bool asDrawn;
    constexpr explicit Facing(bool drawnAsIs) : asDrawn(drawnAsIs) {}
};
inline constexpr Facing kAsDrawn{true};
inline constexpr Facing kMirrored{false};

// World-space draws. Each restores blend state none and tint white after its one draw; a caller
// that wants blending or a tint sets it just before the call.
void drawMyGraph(FloatRect worldRect, int handle, Facing facing);
void drawMyGraph2(int handle, Facing facing, FloatRect point, Radians angle, float scale);
void drawMyGraph2(FloatRect point, Degrees angle, int handle, Facing facing, float scale);
void drawMyGraph2_2(FloatRect point, int handle, Facing facing, Radians angle, float scale);
void drawMyGraph3(int handle, Facing facing, FloatRect point, FloatRect pivot, float scaleX, float scaleY,
                  Radians angle);

// One-pixel world-space outlines for the debug overlays; they leave blend and tint alone.
void drawDebugRectGreen(FloatRect worldRect);
void drawDebugRectGray(FloatRect worldRect);
void drawDebugRectBlue(FloatRect worldRect);
void drawDebugRectRed(FloatRect worldRect);
