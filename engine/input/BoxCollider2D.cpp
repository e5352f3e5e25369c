/*
 * Gives the hit tester a world rectangle and a draw order for a box. Both are worked out from the
 * transform and the sprites on every call, so a moved or re-sorted object needs no update here.
 */
#include "engine/input/BoxCollider2D.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace Korvel::Engine {

namespace {
// Sprite orders within one sorting layer stay below this.
constexpr int ORDERS_PER_LAYER = 1 << 16;
}  // namespace

Rect BoxCollider2D::HitRect() const {
    const Trs world = Transform().World();
    const Vector2 half = _size * 0.5f;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Corners go through the transform one by one, because a turn can make any of them the
    // extreme: a 2 by 1 box turned 90 degrees yields a rectangle 1 wide and 2 high.
    bool first = true;
    for (const Vector2 corner : {Vector2(-half.x, -half.y), Vector2(-half.x, half.y), Vector2(half.x, half.y),
                                 Vector2(half.x, -half.y)}) {
        const Vector3 p = world.TransformPoint(Vector3(_offset + corner));
        minX = first ? p.x : std::min(minX, p.x);
        maxX = first ? p.x : std::max(maxX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

int BoxCollider2D::HitOrder() const {
    // Lets a negative first order replace the starting 0, which stands only when there are no
    // sprites.
    bool found = false;
    int order = 0;
    for (const SpriteRenderer* sprite : GameObject().GetComponentsInChildren<SpriteRenderer>()) {
        // The layer outweighs the order: layer 1 with order -5 gives 65531, above layer 0 with
        // order 100.
        const int own = sprite->SortingLayer() * ORDERS_PER_LAYER + sprite->SortingOrder();
        order = found ? std::max(order, own) : own;
        found = true;
    }
    return order;
}

}  // namespace Korvel::Engine
