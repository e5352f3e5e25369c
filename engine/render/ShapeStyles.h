#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace Korvel::Engine {

// Parameters of the procedural pictures; sizes in pixels of the picture (y down). Equal styles give
// equal pictures, so the styles are the cache keys of ProceduralSprites.

// A card: a rounded rectangle whose face runs from `top` to `bottom` colour, with an optional border
// and a soft drop shadow. The picture has a margin around the card for the shadow and the card sits
// in its centre.
struct RoundedRectStyle {
    Vector2Int size{128, 128};
    float cornerRadius = 20;
    Color top = Color::White();
    Color bottom = Color::White();
    Color border = Color::Clear();
    float borderWidth = 0;
    Color shadow{0, 0, 0, 0.35f};
    float shadowBlur = 8;
    Vector2 shadowOffset{0, 4};

    bool operator==(const RoundedRectStyle&) const = default;
};

enum class GradientDirection { Vertical, Diagonal };

// `from` at the top (diagonal: top-left corner) to `to` at the bottom (bottom-right corner).
struct GradientStyle {
    Vector2Int size{64, 256};
    Color from = Color::White();
    Color to = Color::Black();
    GradientDirection direction = GradientDirection::Vertical;

    bool operator==(const GradientStyle&) const = default;
};

// A soft round light: the colour at the centre (pixels), fading evenly to nothing at the radius.
struct GlowStyle {
    Vector2 centre;
    float radius = 0;
    Color color = Color::Clear();
};

// A five-pointed star, point up, shading from `core` in the middle to `color` at the tips.
struct StarStyle {
    int size = 64;
    float innerRatio = 0.45f;  // inner corner radius / tip radius
    Color color = Color::FromHex(0xFFC21A);
    Color core = Color::FromHex(0xFFF2A8);
    float softness = 1.5f;  // width of the edge ramp

    bool operator==(const StarStyle&) const = default;
};

// A disc, or a ring when `thickness` > 0.
struct CircleStyle {
    int diameter = 64;
    float thickness = 0;
    Color color = Color::White();
    float softness = 1;

    bool operator==(const CircleStyle&) const = default;
};

}  // namespace Korvel::Engine
