// A text drawn into a new off-screen picture.
#pragma once

#include "platform/platform.h"

// A picture as wide as `text` measures in `font` and 80 pixels high, with an alpha channel, holding
// the text at its top-left corner in `colour`. The picture is the caller's.
int makeTextGraph(const char* text, ColorValue colour, int font);
