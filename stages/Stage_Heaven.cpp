/*
 * Builds stage 7 and, through the same constructor with other arguments, stage 8: the grid size
 * and the cloud motion differ. Every backdrop object is a BackGroundObject_Extend. Clouds drift
 * (kind 1) or sink (kind 3), and lights pulse (kind 2). There is no sortByDepth, so all clouds are
 * drawn before the lights.
 */
#include "stages/Stage_Heaven.h"

#include "core/GraphCache.h"

namespace {

// Pushes directly because addPicture makes only plain, unmoving objects.
void addMoving(Stage& stage, int8_t kind, float x, float y, float z, float centerX, float centerY, float size,
               uint8_t blend, float alpha, int image) {
    stage.backgroundObjects.push_back(
        std::make_unique<BackGroundObject_Extend>(kind, x, y, z, centerX, centerY, size, blend, alpha, image));
}

float f(int v) { return static_cast<float>(v); }

}  // namespace

// Stage 7: a 40 x 30 grid with drifting clouds.
Stage_Heaven::Stage_Heaven() : Stage_Heaven(40, 30, Clouds::Drifting) {}

void Stage_Heaven::loadPictures(int* light, int* cloud) {
    loadImageGridCached(9, 3, 3, 300, 300, light, "./Graphics/BG_Heaven_Light.png");
    loadImageGridCached(9, 3, 3, 300, 300, cloud, "./Graphics/BG_Heaven_Cloud.png");
}

// Stage 8: a 40 x 40 grid with sinking clouds.
Stage_PreHeaven::Stage_PreHeaven() : Stage_Heaven(40, 40, Clouds::Sinking) {}

Stage_Heaven::Stage_Heaven(int gridWidth, int gridHeight, Clouds clouds) {
    fillGrid(gridWidth, gridHeight);
    setFog(0, 0, 0, 550, 700);
    loadPictures(light, cloud);
    addClouds(clouds);
    addLights();
}

// Each value is drawn from the generator in the order written.
void Stage_Heaven::addClouds(Clouds clouds) {
    // Fifteen clouds, one at each depth from 0 to 280 in steps of 20.
    for (int z = 0; z <= 280; z += 20) {
        if (clouds == Clouds::Drifting) {
            // x is a multiple of 10, spread around 0.
            const int x = (RandomUpTo(180) - 90) * 10;
            const int y = RandomUpTo(200) - 250;
            const int image = cloud[RandomUpTo(5)];
            const int alpha = 100 + RandomUpTo(150);
            const int size = 300 + RandomUpTo(100);
            addMoving(*this, 1, f(x), f(y), f(z), 0.5f, 0.5f, f(size), 3, f(alpha), image);
        } else {
            // Sinking clouds also spread y widely around 0 and are drawn larger, from 400.
            const int x = (RandomUpTo(180) - 90) * 10;
            const int y = (RandomUpTo(180) - 90) * 10;
            const int image = cloud[RandomUpTo(5)];
            const int alpha = 100 + RandomUpTo(150);
            const int size = 400 + RandomUpTo(200);
            addMoving(*this, 3, f(x), f(y), f(z), 0.5f, 0.5f, f(size), 3, f(alpha), image);
        }
    }
}

void Stage_Heaven::addLights() {
    // Seven lights, one at each depth from 0 to 120 in steps of 20.
    for (int z = 0; z <= 120; z += 20) {
        const int x = RandomUpTo(600) - 300;
        const int image = light[RandomUpTo(4)];
        const int alpha = 50 + RandomUpTo(150);
        const int size = 200 + RandomUpTo(150);
        // Lights all sit at y 200, anchored at 0.7 of their height.
        addMoving(*this, 2, f(x), 200, f(z), 0.5f, 0.7f, f(size), 2, f(alpha), image);
    }
}

void Stage_Heaven::draw() {
    // A dark red box over the whole width, with no ground.
    drawScreenBox(800, 80, 0, 0);
    drawCommon();
}
