/*
 * Builds stage 2: fifty cube pictures, one for each y from 0 to 245 in steps of 5. Each gets a
 * random x, depth and size, and the list is then sorted farthest first.
 */
#include "stages/Stage_Cube.h"

#include "core/GraphCache.h"

void Stage_Cube::loadPictures(int& cube) { cube = loadImageCached("./Graphics/BG_Cube.png"); }

Stage_Cube::Stage_Cube() {
    fillGrid(50, 40);
    setFog(255, 255, 255, 300, 500);
    loadPictures(cube);
    for (int y = 0; y < 250; y += 5) {
        // Drawn in this order: x, then depth, then size.
        const int x = 250 - RandomUpTo(500);
        const int z = 40 + RandomUpTo(300);
        const int size = 50 + RandomUpTo(50);
        // Each cube is anchored at its centre and uses the same handle.
        addPicture(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 0.5f, 0.5f,
                   static_cast<float>(size), cube);
    }
    sortByDepth();
}
