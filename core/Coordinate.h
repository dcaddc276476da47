// World and screen coordinates as ints.
#pragma once

// The largest coordinate the int sums of the camera, the draws and the sounds work with: sums of a
// few of them stay inside int.
constexpr int kCoordinateIntLimit = 1 << 30;

// A world or screen coordinate (or a distance between two) as an int: saturated at
// +-kCoordinateIntLimit, 0 for NaN, however far an object has flown.
int coordinateToInt(float v);
