/*
 * Builds sprites and places their rectangle around the pivot; the short constructor passes the
 * whole texture and a centred pivot to the long one.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace Korvel::Engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit)
    : Sprite(texture, texture ? Rect(0, 0, float(texture->Width()), float(texture->Height())) : Rect(),
             {0.5f, 0.5f}, pixelsPerUnit) {}

// The floor on pixelsPerUnit keeps Size from dividing by zero.
Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect sourceRect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)),
      _sourceRect(sourceRect),
      _pivot(pivot),
      _pixelsPerUnit(std::max(pixelsPerUnit, 1e-6f)) {}

Rect Sprite::LocalBounds() const {
    const Vector2 size = Size();
    // The pivot counts down but local y counts up: pivot (0.5, 1) gives y = 0, so the sprite
    // stands on its origin.
    return {-_pivot.x * size.x, -(1 - _pivot.y) * size.y, size.x, size.y};
}

}  // namespace Korvel::Engine
