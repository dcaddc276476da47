/*
 * Draws the commander elements. The rectangle holds a width and a height, so each right and bottom
 * edge is x1 + x2 and y1 + y2.
 */
#include "player/commander/SkillBase.h"

#include "platform/platform.h"

bool SkillBase::drawImage(int x1, int y1, int x2, int y2, int image) {
    DrawImageStretched(x1, y1, x2, y2, image, 1);
    return true;
}

bool SkillBase::draw(int image) {
    const FloatRect r = getRect();
    DrawImageStretched(int(r.x1), int(r.y1), int(r.x1 + r.x2), int(r.y1 + r.y2), image, 1);
    if (highlighted == 1) {
        const ColorValue white = MakeColorValue(255, 255, 255);
        DrawRectangle(int(r.x1), int(r.y1), int(r.x1 + r.x2), int(r.y1 + r.y2), white, 0);
        // The second rectangle is inset by one pixel, which makes the highlight outline two pixels
        // wide.
        DrawRectangle(int(r.x1 + 1), int(r.y1 + 1), int(r.x1 + r.x2 - 1), int(r.y1 + r.y2 - 1), white, 0);
    }
    return true;
}

bool SkillBase::drawRectOutline(uint32_t colour) {
    const FloatRect r = getRect();
    DrawRectangle(int(r.x1), int(r.y1), int(r.x1 + r.x2), int(r.y1 + r.y2), colour, 0);
    return true;
}
