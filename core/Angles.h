// Angles: radians everywhere, except the property keys, which give degrees. The one π of the
// game: this float one, and std::numbers::pi where an angle is kept in double.
#pragma once

#include <numbers>

constexpr float kPi = std::numbers::pi_v<float>;
// The float π widened, for the effects that turn by it in double.
constexpr double kPiAsDouble = static_cast<double>(kPi);

// degrees / 180 x pi, in float.
inline float degreesToRadians(float degrees) { return degrees / 180 * kPi; }
