/*
 * Implements the positioned-object base: plain accessors for rectangle, position and velocity, a
 * setter that places the rectangle around the position by the four extents, and an overlap measure
 * between the own rectangle and another box.
 */
#include "core/XYObject.h"

#include <cstdlib>

void XYObject::setRect(FloatRect r) { rect = r; }

FloatRect XYObject::getRect() { return rect; }

void XYObject::setPosition(FloatRect p) {
    position = p;
    // For example, position (100, 50) with extents left 8, up 16, right 8, down 0 gives rect {92,
    // 34, 108, 50}.
    rect = {p.x1 - float(extentLeft), p.y1 - float(extentUp), p.x1 + float(extentRight), p.y1 + float(extentDown)};
}

FloatRect XYObject::getPosition() { return position; }

void XYObject::setVelocity(FloatRect v) { velocity = v; }

FloatRect XYObject::getVelocity() { return velocity; }

void XYObject::moveRect(float d1, float d2, float d3, float d4) {
    rect.x1 += d1;
    rect.y1 += d2;
    rect.x2 += d3;
    rect.y2 += d4;
}

void XYObject::addVelocity(float d1, float d2, float d3, float d4) {
    velocity.x1 += d1;
    velocity.y1 += d2;
    velocity.x2 += d3;
    velocity.y2 += d4;
}

int32_t XYObject::getOverlapArea(float a1, float a2, float a3, float a4, bool absolute) {
    FloatRect r = getRect();
    // In {x, y, w, h} form the sizes become far corners before any comparison.
    if (!absolute) {
        a3 += a1;
        a4 += a2;
        r.x2 += r.x1;
        r.y2 += r.y1;
    }
    if (a1 == a3 && a2 == a4) {
        bool inside = r.x1 <= a1 && a1 <= r.x2 && r.y1 <= a2 && a2 <= r.y2;
        return inside ? int32_t((r.y2 - r.y1) * (r.x2 - r.x1)) : 0;
    }
    // Centres and half sizes are truncated to ints: {0,0,10,10} against {6,0,16,10} gives centres
    // 5 and 11, half widths 5 and 5, dx 6, dy 0, overlap 10 x 4 = 40.
    int32_t acx = int32_t((a1 + a3) / 2), acy = int32_t((a2 + a4) / 2);
    int32_t rcx = int32_t((r.x1 + r.x2) / 2), rcy = int32_t((r.y1 + r.y2) / 2);
    int32_t ahw = int32_t((a3 - a1) / 2), ahh = int32_t((a4 - a2) / 2);
    int32_t rhw = int32_t((r.x2 - r.x1) / 2), rhh = int32_t((r.y2 - r.y1) / 2);
    int32_t dx = std::abs(rcx - acx), dy = std::abs(rcy - acy);
    if (dx > rhw + ahw || dy > rhh + ahh) return 0;
    return (rhh + ahh - dy) * (rhw + ahw - dx);
}

FloatRect XYObject::getRectAround(FloatRect size) {
    FloatRect p = getPosition();
    // Each size is truncated before halving, so a width of 5 gives half 2 and a rectangle 4 wide.
    int32_t hw = int32_t(size.x1) / 2, hh = int32_t(size.y1) / 2;
    return {p.x1 - float(hw), p.y1 - float(hh), p.x1 + float(hw), p.y1 + float(hh)};
}
