#pragma once

#include "engine/input/IHitTarget.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"

namespace Korvel::Engine {

// A box in its object's local space (world units before the object's scale) that world pointers hit,
// a tile's tap area. It is hit-tested after every UI element, as the bounds of its turned corners;
// among boxes under the pointer, the one whose object's sprites (its own or its children's) draw on top
// wins.
class BoxCollider2D : public Component, public IHitTarget {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

    HitSpace Space() const override { return HitSpace::World; }
    Rect HitRect() const override;
    int HitOrder() const override;
    bool AcceptsHits() const override { return IsActiveAndEnabled(); }

private:
    Vector2 _size{1, 1};
    Vector2 _offset;
};

}  // namespace Korvel::Engine
