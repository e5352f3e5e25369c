#pragma once

#include "engine/render/ShapeStyles.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <utility>
#include <vector>

namespace Korvel::Engine {

class Image;
class Texture;

// Procedural pictures painted once and cached by their style: a second request with an equal style
// returns a sprite on the same texture. The pivot is the picture's centre (for cards, the card's
// centre, with the shadow margin around it); pixelsPerUnit sizes the sprite in the world.
class ProceduralSprites {
public:
    Sprite RoundedRect(const RoundedRectStyle& style, float pixelsPerUnit = 100);
    Sprite Gradient(const GradientStyle& style, float pixelsPerUnit = 100);
    Sprite Star(const StarStyle& style, float pixelsPerUnit = 100);
    Sprite Circle(const CircleStyle& style, float pixelsPerUnit = 100);

    std::size_t CachedCount() const;

private:
    template <class Style>
    using Cache = std::vector<std::pair<Style, std::shared_ptr<const Texture>>>;

    // A handful of styles per game, so a linear search is the simplest fast lookup.
    template <class Style>
    static std::shared_ptr<const Texture> Find(Cache<Style>& cache, const Style& style,
                                               Image (*paint)(const Style&));

    Cache<RoundedRectStyle> _roundedRects;
    Cache<GradientStyle> _gradients;
    Cache<StarStyle> _stars;
    Cache<CircleStyle> _circles;
};

}  // namespace Korvel::Engine
