/*
 * A constexpr colour value that is built from floats or packed hex, then blended or multiplied
 * channel by channel. Clamping happens only in ToByte, so results in between may leave 0..1.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace Korvel::Engine {

// An RGBA colour with float channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0xRRGGBB (opaque) or 0xRRGGBBAA when withAlpha.
    static constexpr Color FromHex(std::uint32_t hex, bool withAlpha = false) {
        // Brings both forms to the RRGGBBAA layout unpacked below: 0xFF8000 becomes 0xFF8000FF.
        if (!withAlpha)
            hex = (hex << 8) | 0xFFu;
        return {((hex >> 24) & 0xFF) / 255.0f, ((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f,
                (hex & 0xFF) / 255.0f};
    }
    static constexpr Color Lerp(Color a, Color b, float t) {
        // t is not clamped: 0 gives a, and 2 goes as far beyond b as b is from a.
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha multiplies too, so two half-transparent colours give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Channels as bytes, clamped.
    static constexpr std::uint8_t ToByte(float v) {
        // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 128, and 1 stays 255.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

}  // namespace Korvel::Engine
