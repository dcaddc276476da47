/*
 * Sets up the skyscraper stage: four building pictures are loaded by number and placed one behind
 * another, with no depth sort, over a black screen box.
 */
#include "stages/Stage_Skyscraper.h"

#include <string>

#include "core/GraphCache.h"

void Stage_Skyscraper::loadPictures(int* buildings) {
    // Builds the names BG_Building00 to BG_Building03 from the loop index.
    for (int i = 0; i < 4; ++i) buildings[i] = loadImageCached("./Graphics/BG_Building0" + std::to_string(i) + ".png");
}

Stage_Skyscraper::Stage_Skyscraper() {
    fillGrid(50, 40);
    setFog(0, 0, 0, 300, 500);
    loadPictures(buildings);
    // Created farthest first.
    addPicture(0, -30, 200, 0.5f, 0.0f, 500, buildings[3]);
    addPicture(0, -35, 160, 0.5f, 0.0f, 500, buildings[2]);
    addPicture(0, -40, 100, 0.5f, 0.0f, 500, buildings[1]);
    addPicture(0, -60, 20, 0.5f, 0.0f, 420, buildings[0]);
}

void Stage_Skyscraper::draw() {
    drawScreenBox(800, 0, 0, 0);
    drawCommon();
}
