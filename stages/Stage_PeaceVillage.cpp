/*
 * Builds the quiet village stage: three building sheets are loaded into the handle arrays. The
 * shared house placements and a few extra buildings become pictures, sorted by depth once. Each
 * frame draws a white screen box, a grey ground and the common stage parts.
 */
#include "stages/Stage_PeaceVillage.h"

#include "core/GraphCache.h"
#include "stages/VillageLayout.h"

void Stage_PeaceVillage::loadPictures(int* village01, int* village02, int* village03) {
    loadImageGridCached(5, 5, 1, 300, 600, village01, "./Graphics/BG_Village01.png");
    loadImageGridCached(2, 2, 1, 600, 600, village02, "./Graphics/BG_Village02.png");
    loadImageGridCached(4, 4, 1, 300, 600, village03, "./Graphics/BG_Village03.png");
}

Stage_PeaceVillage::Stage_PeaceVillage() {
    fillGrid(50, 40);
    setFog(0, 0, 0, 550, 700);
    loadPictures(village01, village02, village03);
    // Placements on sheet 1 take their cell from village01, and every other sheet takes it from
    // village02, so a placement's cell must be in range for its sheet.
    for (const VillagePlacement& p : kVillageHouses)
        addPicture(p.x, p.y, p.z, 0.0f, 0.3f, p.size, p.sheet == 1 ? village01[p.cell] : village02[p.cell]);
    addPicture(0, 20, 30, 0.0f, 0.3f, 60, village03[0]);
    addPicture(50, 20, 30, 0.0f, 0.3f, 60, village03[0]);
    addPicture(120, 20, 30, 0.0f, 0.3f, 60, village03[1]);
    addPicture(-450, 270, 500, 0.0f, 0.3f, 300, village02[1]);
    sortByDepth();
}

void Stage_PeaceVillage::draw() {
    drawScreenBox(800, 255, 255, 255);
    drawGround(100, 100, 100);
    drawCommon();
}
