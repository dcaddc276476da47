/*
 * Holds the chip grid and the list of backdrop objects. Subclasses build both in their
 * constructors through the protected helpers: fillGrid, setFog, addPicture and sortByDepth. Most
 * then draw a screen box and ground before drawCommon. chipAt maps world points to chips of
 * kChipSize pixels. The debug overlays follow Battle keys that are read on every draw.
 */
#include "stages/Stage.h"

#include <algorithm>

#include "core/Camera.h"
#include "core/Properties.h"

// Builds the full 50 x 40 grid. A subclass constructor may call fillGrid again with its own size.
Stage::Stage() { fillGrid(kColumns, kRows); }

bool Stage::update() { return true; }

void Stage::draw() {
    drawScreenBox(800, 150, 150, 150);
    drawGround(200, 200, 200);
    drawCommon();
}

void Stage::drawCommon() {
    for (auto& object : backgroundObjects) object->draw();

    if (battleKeys.plain("Camera_DrawMapChip") == 1) {
        const ColorValue green = MakeColorValue(0, 255, 0);
        // Bounded both by the size in use and by the array, so a larger width or height cannot
        // index past the array.
        for (int r = 0; r < height && r < kRows; ++r) {
            for (int c = 0; c < width && c < kColumns; ++c) {
                if (chips[r][c] != 1) continue;
                const float x = static_cast<float>(c * kChipSize), y = static_cast<float>(r * kChipSize);
                // Each overlay square is 24 pixels, one less than a chip, so neighbouring chips
                // show a gap.
                DrawRectangle(static_cast<int>(camera.toScreenX(x)), static_cast<int>(camera.toScreenY(y)),
                              static_cast<int>(camera.toScreenX(x + 24.0f)),
                              static_cast<int>(camera.toScreenY(y + 24.0f)), green, 0);
            }
        }
    }
    if (battleKeys.plain("Camera_DrawDebug3DLine") == 1) camera.drawDebugAxes();
}

int Stage::chipAt(float x, float y) const {
    // The cast truncates toward zero, so an x between -25 and 0 gives column 0, not -1.
    const int column = static_cast<int>(x / static_cast<float>(kChipSize));
    const int row = static_cast<int>(y / static_cast<float>(kChipSize));
    if (column < 0 || row < 0 || column >= kColumns || row >= kRows) return -1;
    return chips[row][column];
}

// Needs w from 1 to 50 and h from 2 to 40. For example, 50 x 40 walls columns 0 and 49 and rows 0,
// 38 and 39.
void Stage::fillGrid(int w, int h) {
    width = w;
    height = h;
    for (auto& row : chips) std::fill(std::begin(row), std::end(row), uint8_t{0});
    for (int r = 0; r < h; ++r) {
        chips[r][0] = 1;
        chips[r][w - 1] = 1;
    }
    for (int c = 0; c < w; ++c) {
        chips[0][c] = 1;
        chips[h - 2][c] = 1;
        chips[h - 1][c] = 1;
    }
}

void Stage::setFog(int r, int g, int b, float start, float end) {
    EnableFog(1);
    SetFogRgb(r, g, b);
    SetFogDistanceRange(start, end);
}

void Stage::drawScreenBox(int right, int r, int g, int b) {
    // A filled box 600 pixels high from the left edge to x = right.
    DrawRectangle(0, 0, right, 600, MakeColorValue(r, g, b), 1);
}

void Stage::drawGround(int r, int g, int b) {
    const ColorValue color = MakeColorValue(r, g, b);
    // Two triangles make one quad, from depth -200 at height -50 to depth 1000 at height 0.
    DrawSpaceTriangle(Vec3{-1000, -50, -200}, Vec3{-1000, 0, 1000}, Vec3{1000, -50, -200}, color, 1);
    DrawSpaceTriangle(Vec3{1000, -50, -200}, Vec3{1000, 0, 1000}, Vec3{-1000, 0, 1000}, color, 1);
}

void Stage::sortByDepth() {
    // A greater z sorts first, so the farthest objects are drawn first and the nearest are drawn
    // over them.
    std::stable_sort(backgroundObjects.begin(), backgroundObjects.end(),
                     [](const auto& a, const auto& b) { return a->position.z > b->position.z; });
}

BackGroundObject& Stage::addPicture(float x, float y, float z, float centerX, float centerY, float size, int image) {
    backgroundObjects.push_back(std::make_unique<BackGroundObject>(x, y, z, centerX, centerY, size, image));
    // The reference stays valid as the vector grows, because the vector moves only the
    // unique_ptrs, not the objects.
    return *backgroundObjects.back();
}
