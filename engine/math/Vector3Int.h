/*
 * An integer vector value type with componentwise addition, subtraction and exact equality; it
 * does no overflow checks, so callers must keep results within 32 bits.
 */
#pragma once

#include <cstdint>

namespace Korvel::Engine {

// A 3-component 32-bit integer vector.
struct Vector3Int {
    std::int32_t x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(std::int32_t x_, std::int32_t y_, std::int32_t z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace Korvel::Engine
