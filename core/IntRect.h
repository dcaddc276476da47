// Four ints (left, top, right, bottom) when a rectangle; the camera also keeps pairs of values
// in this form (width, height, width, height or x, y, x, y) and then reads only x1 and y1.
#pragma once

#include <cstdint>

struct IntRect {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
