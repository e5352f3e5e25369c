#pragma once

#include "engine/render/Image.h"
#include "engine/render/ShapeStyles.h"

namespace Korvel::Engine {

// Paints the procedural pictures from signed distances, so every edge is anti-aliased by coverage.
// Fully transparent pixels keep the colour of the shape next to them, which keeps dark fringes out
// of filtered scaling.
class ShapeRasterizer {
public:
    static Image RoundedRect(const RoundedRectStyle& style);
    // Margin on every side of the card in RoundedRect's picture.
    static int ShadowMargin(const RoundedRectStyle& style);
    static Image Gradient(const GradientStyle& style);
    // The gradient with a soft light over it, blended before the dither.
    static Image GlowingGradient(const GradientStyle& style, const GlowStyle& glow);
    static Image Star(const StarStyle& style);
    static Image Circle(const CircleStyle& style);
};

}  // namespace Korvel::Engine
