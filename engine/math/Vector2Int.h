/*
 * Provides exact integer 2D arithmetic and a std::hash specialization, so that these vectors can
 * be keys in unordered containers.
 */
#pragma once

#include <cstdint>
#include <functional>

namespace Korvel::Engine {

// A 2-component 32-bit integer vector; grid positions (column x, row y).
struct Vector2Int {
    std::int32_t x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(std::int32_t s) const { return {x * s, y * s}; }
    constexpr Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Korvel::Engine

template <>
struct std::hash<Korvel::Engine::Vector2Int> {
    // Packs x into the high 32 bits and y into the low 32. Going through uint32_t first stops a
    // negative y from sign-extending over x: (1, -1) packs to 0x00000001FFFFFFFF. Distinct vectors
    // therefore give distinct packed values.
    std::size_t operator()(const Korvel::Engine::Vector2Int& v) const noexcept {
        return std::hash<std::uint64_t>()(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) |
            static_cast<std::uint32_t>(v.y));
    }
};
