/*
 * Limits the fill amount and queues the sprite, with its tint, sort key and fill, in the frame's
 * draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/objects/Transform.h"
#include "engine/render/Affine2.h"
#include "engine/render/RenderFrame.h"

#include <algorithm>

namespace Korvel::Engine {

void SpriteRenderer::SetFill(float fill) {
    _fill.amount = std::clamp(fill, 0.0f, 1.0f);
}

void SpriteRenderer::Draw(RenderFrame& frame) {
    if (!_sprite.IsValid() || _color.a <= 0)
        return;
    // A flip is a scale of -1 on that axis, combined for this draw only; the object's Transform
    // stays unchanged.
    const Affine2 flip = Affine2::Scaling({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f});
    frame.List().AddSprite(_sprite, Affine2::FromTrs(Transform().World()) * flip, _color, GetSortKey(),
                           _fill);
}

}  // namespace Korvel::Engine
