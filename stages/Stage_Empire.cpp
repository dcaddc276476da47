/*
 * Builds stage 10 from four picture sources. The house layout comes from kVillageHouses, where a
 * sheet of 1 picks an empire01 cell and any other sheet an empire02 cell. A few extra pictures are
 * added and the whole list is sorted by depth. draw uses a black box and dark grey ground.
 */
#include "stages/Stage_Empire.h"

#include "core/GraphCache.h"
#include "stages/VillageLayout.h"

void Stage_Empire::loadPictures(int* empire01, int* empire02, int* empire03, int& empire04) {
    loadImageGridCached(5, 5, 1, 300, 600, empire01, "./Graphics/BG_Empire01.png");
    loadImageGridCached(2, 2, 1, 600, 600, empire02, "./Graphics/BG_Empire02.png");
    loadImageGridCached(4, 4, 1, 300, 600, empire03, "./Graphics/BG_Empire03.png");
    empire04 = loadImageCached("./Graphics/BG_Empire04.png");
}

Stage_Empire::Stage_Empire() {
    fillGrid(50, 40);
    setFog(0, 0, 0, 550, 700);
    loadPictures(empire01, empire02, empire03, empire04);
    addPicture(85, -5, -35, 0.0f, 0.3f, 30, empire03[2]);
    for (const VillagePlacement& p : kVillageHouses)
        addPicture(p.x, p.y, p.z, 0.0f, 0.3f, p.size, p.sheet == 1 ? empire01[p.cell] : empire02[p.cell]);
    addPicture(-160, 20, 30, 0.0f, 0.3f, 60, empire03[0]);
    addPicture(-100, 20, 30, 0.0f, 0.3f, 60, empire03[0]);
    addPicture(50, 20, 30, 0.0f, 0.3f, 60, empire03[0]);
    addPicture(120, 20, 30, 0.0f, 0.3f, 60, empire03[1]);
    addPicture(-50, 20, 300, 0.5f, 0.2f, 300, empire04);
    addPicture(-450, 270, 500, 0.0f, 0.3f, 300, empire02[1]);
    // Sorts after all additions, so the order of the calls above matters only among equal depths.
    sortByDepth();
}

void Stage_Empire::draw() {
    drawScreenBox(800, 0, 0, 0);
    drawGround(50, 50, 50);
    drawCommon();
}
