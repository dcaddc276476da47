// Angles: radians everywhere, except the property keys, which give degrees.
#pragma once

constexpr float kPi = 3.1415927f;

// degrees / 180 x pi, in float.
inline float degreesToRadians(float degrees) { return degrees / 180 * kPi; }
