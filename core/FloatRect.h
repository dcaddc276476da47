// Four floats by which objects and effects are placed: a rectangle (x1, y1, x2, y2),
// or a point / vector kept as (x, y, x, y) of which x1 and y1 are read.
#pragma once

struct FloatRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
