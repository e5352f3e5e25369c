/*
 * Holds four floats with component-wise sums, scaling and equality; w gets no special treatment
 * and starts at 0 like the rest.
 */
#pragma once

namespace Korvel::Engine {

// A 4-component float vector.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Compares components exactly, without a tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace Korvel::Engine
