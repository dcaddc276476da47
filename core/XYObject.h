// Root of every positioned object: its rectangle, position and velocity, and the distances from
// the position to the sides of the rectangle.
#pragma once

#include <cstdint>

#include "core/FloatRect.h"

class XYObject {
public:
    FloatRect rect;      // {x1, y1, x2, y2}, world pixels (some screen elements keep {x, y, w, h})
    FloatRect position;  // {x, y, x, y}
    FloatRect velocity;  // {vx, vy, vx, vy}, pixels per frame
    int32_t extentLeft = 0;
    int32_t extentUp = 0;
    int32_t extentRight = 0;
    int32_t extentDown = 0;

    virtual void setRect(FloatRect r);
    virtual FloatRect getRect();
    // Stores p and places rect around it by the four extents.
    virtual void setPosition(FloatRect p);
    virtual FloatRect getPosition();
    virtual void setVelocity(FloatRect v);
    virtual FloatRect getVelocity();
    virtual void moveRect(float d1, float d2, float d3, float d4);
    virtual void addVelocity(float d1, float d2, float d3, float d4);
    // Overlap measure of the own rectangle with {a1..a4}: corners when absolute, else
    // {x, y, width, height}. A point gives the own area when inside (edges included), else 0;
    // rectangles give the integer overlap of their centred halves, 0 when they only touch.
    virtual int32_t getOverlapArea(float a1, float a2, float a3, float a4, bool absolute);
    // A rectangle of size.x1 by size.y1 centred on the position (half sizes rounded toward zero).
    virtual FloatRect getRectAround(FloatRect size);

    virtual ~XYObject() = default;
};
