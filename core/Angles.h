// Angles: radians everywhere, except the property keys, which give degrees. The one π of the
// game: this float one, and std::numbers::pi where an angle is kept in double.
#pragma once

#include <numbers>

constexpr float kPi = std::numbers::pi_v<float>;
// The float π widened, for the effects that turn by it in double.
constexpr double kPiAsDouble = static_cast<double>(kPi);

// degrees / 180 x pi, in float.
inline float degreesToRadians(float degrees) { return degrees / 180 * kPi; }

// An angle that carries its unit. The world-space draws take these instead of bare numbers, so a
// call cannot pass degrees where radians are meant, or trade an angle for a picture handle.
struct Radians {
    float value;
    constexpr explicit Radians(float radians) : value(radians) {}
};
struct Degrees {
    int value;
    constexpr explicit Degrees(int degrees) : value(degrees) {}
    constexpr Radians toRadians() const { return Radians(static_cast<float>(value) * kPi / 180.0f); }
};
