/*
 * Converts between anchored placement and the transform's local position, in both directions.
 * Place writes the local position from the anchors and remembers what it wrote; Sync compares the
 * current position with that record and turns a difference into a new anchored position. LayOut
 * does both for an element and then descends, handing its own rectangle to the children. Setters
 * that change the geometry end in RefreshLayout, so descendants follow at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/objects/GameObject.h"

namespace Korvel::Engine {

namespace {

const RectTransform* ParentRectTransform(const RectTransform& rect) {
    return dynamic_cast<const RectTransform*>(rect.Parent());
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Reading back must come before the anchors change: after a move to another parent, Sync
    // computes the reference point from the current anchors and pivot.
    Sync();
    _anchorMin = anchor;
    RefreshLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Sync();
    _anchorMax = anchor;
    RefreshLayout();
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    Sync();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    RefreshLayout();
}

void RectTransform::Configure(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                              Vector2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    // Placing first, without Sync, discards a pending outside move. Otherwise the Sync inside
    // RefreshLayout would overwrite the anchored position just given.
    Place();
    RefreshLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Sync();
    _pivot = pivot;
    RefreshLayout();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    // Children are placed relative to this rectangle, whose size and pivot stay the same, so they
    // need no new layout.
    Place();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Sync();
    _sizeDelta = size;
    RefreshLayout();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2(1, 1) - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // OffsetMin also syncs the anchored position that is adjusted below. The upper-right corner
    // stays put: with pivot 0.5, position 10 and size delta 100, raising the offset from -40 to
    // -20 gives size delta 80 and position 20, and the upper offset remains 60.
    const Vector2 change = offset - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += Vector2::Scale(change, Vector2(1, 1) - _pivot);
    RefreshLayout();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += Vector2::Scale(change, _pivot);
    RefreshLayout();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform(*this);
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::SizeIn(const Rect& parentRect) const {
    // Equal anchors leave just the size delta. Anchors 0 and 1 in a parent 300 wide with a size
    // delta of -20 give 280.
    return Vector2::Scale({parentRect.width, parentRect.height}, _anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 size = SizeIn(parentRect);
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::Size() const {
    return SizeIn(ParentRect());
}

Rect RectTransform::GetRect() const {
    return RectIn(ParentRect());
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const Trs world = World();
    return {world.TransformPoint({r.x, r.y, 0}), world.TransformPoint({r.x, r.y + r.height, 0}),
            world.TransformPoint({r.x + r.width, r.y + r.height, 0}),
            world.TransformPoint({r.x + r.width, r.y, 0})};
}

Vector2 RectTransform::ReferenceIn(const Rect& parentRect) const {
    // A parent rectangle from -100 to 100, anchors 0 and 1 and a pivot of 0.25 put the reference
    // point at -50.
    const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Min() + Vector2::Scale({parentRect.width, parentRect.height}, anchor);
}

void RectTransform::Sync(const Rect& parentRect) const {
    // Before the first placement the local position says nothing about the anchors, so the
    // anchored position stands.
    if (!_placed)
        return;
    const Vector3 local = LocalPosition();
    // After a move to another parent the local position is relative to the new parent's rectangle.
    if (Parent() != _placedParent)
        _anchoredPosition = Vector2(local.x, local.y) - ReferenceIn(parentRect);
    else if (local.x != _placedLocal.x || local.y != _placedLocal.y)
        _anchoredPosition = Vector2(local.x, local.y) - _placedReference;
}

void RectTransform::Place(const Rect& parentRect) {
    const Vector2 reference = ReferenceIn(parentRect);
    const Vector3 local = LocalPosition();
    SetLocalPosition({reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, local.z});
    // Sync compares exactly, so the record takes the position as the transform reports it, not as
    // it was computed.
    const Vector3 placed = LocalPosition();
    _placedReference = reference;
    _placedLocal = {placed.x, placed.y};
    _placedParent = Parent();
    _placed = true;
}

void RectTransform::RefreshLayout() {
    LayOut(ParentRect());
}

void RectTransform::LayOut(const Rect& parentRect) {
    Sync(parentRect);
    Place(parentRect);
    const Rect own = RectIn(parentRect);
    const Engine::GameObject& object = GameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        // A child with a plain transform is skipped together with its subtree.
        if (auto* child = dynamic_cast<RectTransform*>(&object.Child(i).Transform()))
            child->LayOut(own);
    }
}

}  // namespace Korvel::Engine
