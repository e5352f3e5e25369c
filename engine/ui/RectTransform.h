#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"

#include <array>

namespace Korvel::Engine {

// The transform of a UI element: a rectangle placed in its parent's rectangle. The anchors are points of
// the parent's rectangle (0..1 per axis, measured from its bottom-left corner, y up); the element's
// size is the part of the parent between the anchors plus SizeDelta, and its pivot (0..1 within its own
// rectangle) sits at AnchoredPosition from the anchors' reference point (the point between them
// the pivot picks). Under a canvas, world corners are screen pixels from the bottom-left corner.
//
// The rectangle drives the transform's local position: setters place the element at once, and when the
// parent's rectangle changes the canvas re-places its elements every frame. A local position changed
// from outside (a move tween) is kept and read back as the new anchored position.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    // Both anchors at once (a stretch or a corner), keeping the anchored position and size delta.
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    // Every placement value at once, placing the element and its descendants once.
    void Configure(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                   Vector2 sizeDelta);

    // The distance of the lower-left corner from the lower-left anchor, and of the upper-right corner
    // from the upper-right anchor. Setting them moves and resizes the element.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The element's rectangle in its own local space, the pivot at the origin.
    Rect GetRect() const;
    Vector2 Size() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // Places this element in its parent's current rectangle, then its descendants.
    void RefreshLayout();

private:
    // The parent's rectangle in its local space; empty without a rectangle parent.
    Rect ParentRect() const;
    Vector2 SizeIn(const Rect& parentRect) const;
    Rect RectIn(const Rect& parentRect) const;
    Vector2 ReferenceIn(const Rect& parentRect) const;
    // Reads back an outside change of the local position into the anchored position.
    void Sync() const { Sync(ParentRect()); }
    void Sync(const Rect& parentRect) const;
    void Place() { Place(ParentRect()); }
    void Place(const Rect& parentRect);
    // RefreshLayout with the parent's rectangle known: each rectangle is worked out once, top down.
    void LayOut(const Rect& parentRect);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchoredPosition;
    // The reference point and local position of the last placement, to tell outside moves.
    Vector2 _placedReference;
    Vector2 _placedLocal;
    const Transform* _placedParent = nullptr;
    bool _placed = false;
};

}  // namespace Korvel::Engine
