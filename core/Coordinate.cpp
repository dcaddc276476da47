/*
 * Converts float coordinates to ints, saturating at the shared coordinate bound.
 */
#include "core/Coordinate.h"

#include <cmath>

int coordinateToInt(float v) {
    constexpr auto kLimit = static_cast<float>(kCoordinateIntLimit);
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::fmax(-kLimit, std::fmin(v, kLimit)));
}
