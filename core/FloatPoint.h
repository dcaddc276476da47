// A world point in the form every object keeps it: {x, y, x, y}.
#pragma once

#include "core/FloatRect.h"

inline FloatRect pointAt(float x, float y) { return FloatRect{x, y, x, y}; }
