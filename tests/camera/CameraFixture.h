// A camera test starts from a freshly initialised global camera on a 50 x 40 stage, following a
// point the test moves, with the camera keys set to known values.
#pragma once

#include <gtest/gtest.h>

#include "core/Camera.h"
#include "core/Properties.h"

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedBattle = battleProperties;
        battleProperties["Camera_MaxSpeed_X"] = 10;
        battleProperties["Camera_MaxSpeed_Y"] = 8;
        battleProperties["Camera_MoveRange_X"] = 60;
        battleProperties["Camera_MoveRange_Y"] = 40;
        battleProperties["Camera_ShakeRapid"] = 2;
        battleProperties["Camera_EffectMagnification"] = 100;
        camera.init();
        camera.stageWidth = 50;
        camera.stageHeight = 40;
        camera.followTarget = &target;
    }
    void TearDown() override {
        camera.followTarget = nullptr;
        camera.init();
        battleProperties = savedBattle;
    }

    // Follows (x, y) with both axes snapped, so the view sits exactly around the point.
    void snapTo(float x, float y) {
        target = FloatRect{x, y, x, y};
        camera.followMode = 3;
        camera.update();
    }

    FloatRect target;
    IntProperties savedBattle;
};
