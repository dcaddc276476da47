/*
 * Builds stage 4 from three picture sheets. It places one picture of the third sheet near the
 * front, three bands of grass tufts of sizes 80, 60 and 50, a row of flowers and two far pictures,
 * then sorts them by depth. Only pictures of equal depth keep the order written. draw replaces the
 * base backdrop with a black box over the left 400 pixels and three flat triangles in grey and
 * white.
 */
#include "stages/Stage_Countryside.h"

#include "core/GraphCache.h"

namespace {

// One picture: its x, its depth and its cell in the sheet.
struct Tuft {
    float x, z;
    int cell;
};

}  // namespace

void Stage_Countryside::loadPictures(int* grass, int* flower, int* other) {
    loadImageGridCached(5, 1, 5, 200, 90, grass, "./Graphics/BG_Countryside_Grass.png");
    loadImageGridCached(6, 6, 1, 120, 120, flower, "./Graphics/BG_Countryside_Flower.png");
    loadImageGridCached(3, 3, 1, 500, 500, other, "./Graphics/BG_Countryside_Other.png");
}

Stage_Countryside::Stage_Countryside() {
    fillGrid(50, 40);
    setFog(0, 0, 0, 550, 700);
    loadPictures(grass, flower, other);

    addPicture(0, 10, 35, 0.0f, 0.3f, 190, other[2]);

    static constexpr Tuft kGrass80[] = {{-180, 80, 1}, {10, 70, 1},  {-200, 60, 2},
                                        {-60, 60, 2},  {-90, 50, 2}, {-140, 40, 0}};
    static constexpr Tuft kGrass60[] = {{110, 30, 2}, {-80, 30, 2},  {-170, 30, 0}, {40, 25, 2}, {-50, 25, 1},
                                        {170, 24, 1}, {-130, 23, 1}, {70, 22, 0},   {0, 20, 0}};
    static constexpr Tuft kGrass50[] = {{150, 6, 2},  {0, 6, 2},    {30, 8, 2},    {-120, 11, 0}, {80, 12, 1},
                                        {120, 13, 0}, {-30, 13, 1}, {-160, 14, 2}, {-70, 15, 0}};
    // Every tuft stands at y -20 and uses only cells 0 to 2 of the five grass cells.
    for (const Tuft& t : kGrass80) addPicture(t.x, -20, t.z, 0.0f, 0.0f, 80, grass[t.cell]);
    for (const Tuft& t : kGrass60) addPicture(t.x, -20, t.z, 0.0f, 0.0f, 60, grass[t.cell]);
    for (const Tuft& t : kGrass50) addPicture(t.x, -20, t.z, 0.0f, 0.0f, 50, grass[t.cell]);

    static constexpr Tuft kFlowers[] = {{0, 25, 2},    {-10, 27, 2},  {-50, 30, 0}, {-70, 26, 1},
                                        {-100, 35, 0}, {-110, 22, 2}, {-140, 23, 1}};
    // Flowers stand at y 0, a size of 30, anchored at half their height.
    for (const Tuft& t : kFlowers) addPicture(t.x, 0, t.z, 0.0f, 0.5f, 30, flower[t.cell]);

    addPicture(200, 200, 400, 0.0f, 0.3f, 300, other[0]);
    addPicture(-300, 200, 400, 0.0f, 0.3f, 190, other[1]);
    // Sorts once, after everything has been added. Pictures at equal depth, such as the several at
    // z 30, keep their table order.
    sortByDepth();
}

void Stage_Countryside::draw() {
    drawScreenBox(400, 0, 0, 0);  // the left half only
    // The first triangle matches drawGround's first one. The second starts at x 600 instead of
    // 1000, and the third is a white triangle between depths 300 and 600.
    DrawSpaceTriangle(Vec3{-1000, -50, -200}, Vec3{-1000, 0, 1000}, Vec3{1000, -50, -200},
                      MakeColorValue(100, 100, 100), 1);
    DrawSpaceTriangle(Vec3{600, -50, -200}, Vec3{1000, 0, 1000}, Vec3{-1000, 0, 1000}, MakeColorValue(250, 250, 250),
                      1);
    DrawSpaceTriangle(Vec3{500, 500, 300}, Vec3{-500, 0, 600}, Vec3{1000, 0, 600}, MakeColorValue(255, 255, 255), 1);
    drawCommon();
}
