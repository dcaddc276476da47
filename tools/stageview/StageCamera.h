// Points the global camera at a stage the way a battle does when it builds one (3D set-up, zoom,
// stage size), centred on a world point that the caller keeps alive while the camera follows it.
// Shared by the stage-view tool, the stage tests and the stage benchmark.
#pragma once

#include "core/Camera.h"
#include "stages/Stage.h"

inline void aimCameraAtStage(const Stage& stage, const FloatRect* point, int zoom) {
    camera.init();
    camera.stageWidth = stage.width;
    camera.stageHeight = stage.height;
    camera.init3D();
    camera.setMagnification(zoom);
    camera.followTarget = point;
    camera.followMode = 3;
    camera.update();
}
