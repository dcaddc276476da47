#include "stages/Stage_Tutorial.h"

Stage_Tutorial::Stage_Tutorial() {
    fillGrid(50, 40);
    setFog(0, 0, 0, 550, 700);
}

void Stage_Tutorial::draw() {
    drawScreenBox(800, 150, 150, 150);
    const ColorValue white = MakeColorValue(255, 255, 255);
    auto line = [white](float x1, float y1, float z1, float x2, float y2, float z2) {
        DrawSpaceLine(Vec3{x1, y1, z1}, Vec3{x2, y2, z2}, white);
    };
    for (int x = -160; x <= 160; x += 20) line(x, -10, -200, x, -10, 200);   // floor along z
    for (int x = -160; x <= 160; x += 20) line(x, 150, -200, x, 150, 200);   // ceiling along z
    for (int y = -10; y <= 150; y += 20) line(160, y, -200, 160, y, 200);    // right wall along z
    for (int y = -10; y <= 150; y += 20) line(-160, y, -200, -160, y, 200);  // left wall along z
    for (int x = -160; x <= 160; x += 20) line(x, -10, 200, x, 150, 200);    // back wall uprights
    for (int y = -10; y <= 150; y += 20) line(-160, y, 200, 160, y, 200);    // back wall rungs
    for (int z = 200; z >= -60; z -= 20) line(-160, -10, z, 160, -10, z);    // floor cross lines
    for (int z = 200; z >= -60; z -= 20) line(-160, 150, z, 160, 150, z);    // ceiling cross lines
    for (int z = 200; z >= 0; z -= 20) line(160, -10, z, 160, 150, z);       // right wall uprights
    for (int z = 200; z >= 0; z -= 20) line(-160, -10, z, -160, 150, z);     // left wall uprights
    drawCommon();
}
