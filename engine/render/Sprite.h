#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace Korvel::Engine {

class Texture;

// A picture to draw: a texture, the source rectangle in its pixels (y down), the pivot and the
// pixels per world unit. The pivot is normalised within the rectangle, measured from its top-left
// corner with y down: (0.5, 0.5) is the centre, (0.5, 1) the middle of the bottom edge.
class Sprite {
public:
    Sprite() = default;
    // The whole texture, pivot at its centre.
    Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100);
    Sprite(std::shared_ptr<const Texture> texture, Rect sourceRect, Vector2 pivot, float pixelsPerUnit);

    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    Rect SourceRect() const { return _sourceRect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    bool IsValid() const { return _texture != nullptr; }

    // Size in world units.
    Vector2 Size() const { return _sourceRect.Size() / _pixelsPerUnit; }
    // The sprite's rectangle in its local space with y up (world units), the pivot at the origin.
    Rect LocalBounds() const;

private:
    std::shared_ptr<const Texture> _texture;
    Rect _sourceRect;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100;
};

}  // namespace Korvel::Engine
