/*
 * Paints shapes on first request and hands out sprites over the cached textures. The public shape
 * methods pick the cache and the ShapeRasterizer function for their style type and leave lookup
 * and painting to Find. pixelsPerUnit goes to the sprite alone, so requests that differ only in it
 * share one texture.
 */
#include "engine/render/ProceduralSprites.h"

#include "engine/render/ShapeRasterizer.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Korvel::Engine {

template <class Style>
std::shared_ptr<const Texture> ProceduralSprites::Find(Cache<Style>& cache, const Style& style,
                                                       Image (*paint)(const Style&)) {
    auto found =
        std::find_if(cache.begin(), cache.end(), [&](const auto& entry) { return entry.first == style; });
    if (found != cache.end())
        return found->second;
    auto texture = std::make_shared<const Texture>(paint(style));
    // Added only once painting has finished, so an exception there leaves no entry. The cache's
    // own reference keeps the texture alive after its sprites are gone.
    cache.emplace_back(style, texture);
    return texture;
}

Sprite ProceduralSprites::RoundedRect(const RoundedRectStyle& style, float pixelsPerUnit) {
    return Sprite(Find(_roundedRects, style, &ShapeRasterizer::RoundedRect), pixelsPerUnit);
}

Sprite ProceduralSprites::Gradient(const GradientStyle& style, float pixelsPerUnit) {
    return Sprite(Find(_gradients, style, &ShapeRasterizer::Gradient), pixelsPerUnit);
}

Sprite ProceduralSprites::Star(const StarStyle& style, float pixelsPerUnit) {
    return Sprite(Find(_stars, style, &ShapeRasterizer::Star), pixelsPerUnit);
}

Sprite ProceduralSprites::Circle(const CircleStyle& style, float pixelsPerUnit) {
    return Sprite(Find(_circles, style, &ShapeRasterizer::Circle), pixelsPerUnit);
}

std::size_t ProceduralSprites::CachedCount() const {
    return _roundedRects.size() + _gradients.size() + _stars.size() + _circles.size();
}

}  // namespace Korvel::Engine
