// The playfield of a battle: the map-chip grid that stops moving objects, and the backdrop drawn
// behind everything else.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "stages/BackGroundObject.h"

class Stage {
public:
    static constexpr int kRows = 40;      // the grid array is always 40 rows ...
    static constexpr int kColumns = 50;   // ... of 50 columns
    static constexpr int kChipSize = 25;  // world pixels per chip

    Stage();
    virtual ~Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    virtual bool update();  // nothing; true
    virtual void draw();    // grey box, grey ground, then drawCommon
    // Background objects in list order, then the debug overlays (map chips, 3D axes).
    void drawCommon();
    // The chip at a world point: 0 empty, 1 solid, -1 outside the 50 x 40 array.
    int chipAt(float x, float y) const;

    int32_t width = 50;  // chips the stage uses
    int32_t height = 40;
    uint8_t chips[kRows][kColumns] = {};  // [row][column]
    std::vector<std::unique_ptr<BackGroundObject>> backgroundObjects;

protected:
    // Empties the grid, then walls in columns 0 and w - 1 and rows 0, h - 2 and h - 1.
    void fillGrid(int w, int h);
    static void setFog(int r, int g, int b, float start, float end);
    // Backdrop pieces the stage draws share.
    static void drawScreenBox(int right, int r, int g, int b);
    static void drawGround(int r, int g, int b);
    // Farthest first; pictures of equal depth keep their creation order.
    void sortByDepth();
    BackGroundObject& addPicture(float x, float y, float z, float centerX, float centerY, float size, int image);
};
