/*
 * Builds stage 1: the full 50 x 40 grid, white fog from 300 to 500, and eight copies of one
 * apartment picture at y -5 and size 150.
 */
#include "stages/Stage_Apartments.h"

#include "core/GraphCache.h"

void Stage_Apartments::loadPictures(int& apartment) { apartment = loadImageCached("./Graphics/BG_Apartment.png"); }

Stage_Apartments::Stage_Apartments() {
    fillGrid(50, 40);
    setFog(255, 255, 255, 300, 500);
    loadPictures(apartment);
    // Created farthest first.
    static constexpr float kPlaces[8][2] = {{-160, 270}, {-100, 240}, {-40, 220}, {20, 200},
                                            {-50, 60},   {0, 40},     {50, 20},   {100, 0}};
    // There is no sortByDepth, so the table order is the draw order, from z 270 down to 0.
    for (const auto& p : kPlaces) addPicture(p[0], -5, p[1], 0.5f, 0.0f, 150, apartment);
}
