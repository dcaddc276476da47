// Renders a number into a new off-screen image with a strip of ten digit cells (0 to 9 side by
// side, each cellWidth x cellHeight), the digits `advance` pixels apart from x = 0. Returns the
// image's handle (-1 when the image cannot be made; a negative value draws nothing into it).
// The strip is loaded again on every call; the image lives until the platform frees all images.
#pragma once

#include <string>

int makeNumberGraph(int value, int cellWidth, int cellHeight, std::string digitsFile, int advance);
