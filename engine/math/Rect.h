/*
 * Describes a rectangle by corner and size, deriving its other points on demand from the four
 * stored floats.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace Korvel::Engine {

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Minimum edges are inside and maximum edges outside: x 0 with width 10 contains 0 but not 10,
    // so touching rectangles never share a point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Korvel::Engine
