/*
 * Sets up the wheat field stage: one wheat picture sits at the centre and six pairs flank it 150
 * to either side, with a barn further back. All pictures are sorted by depth, and each frame draws
 * them over dark grey with a darker ground.
 */
#include "stages/Stage_WheatFields.h"

#include "core/GraphCache.h"

void Stage_WheatFields::loadPictures(int& wheat, int& barn) {
    wheat = loadImageCached("./Graphics/BG_Wheat.png");
    barn = loadImageCached("./Graphics/BG_Barn.png");
}

Stage_WheatFields::Stage_WheatFields() {
    fillGrid(50, 40);
    setFog(30, 30, 30, 700, 1000);
    loadPictures(wheat, barn);
    addPicture(0, -25, 0, 0.5f, 0.0f, 350, wheat);
    // z takes 60, 120, and so on up to 360, which makes six rows on each side.
    for (int z = 60; z <= 360; z += 60) {
        addPicture(150, -25, static_cast<float>(z), 0.5f, 0.0f, 350, wheat);
        addPicture(-150, -25, static_cast<float>(z), 0.5f, 0.0f, 350, wheat);
    }
    addPicture(170, -25, 500, 0.5f, 0.0f, 350, barn);
    sortByDepth();
}

void Stage_WheatFields::draw() {
    drawScreenBox(800, 30, 30, 30);
    drawGround(50, 50, 50);
    drawCommon();
}
