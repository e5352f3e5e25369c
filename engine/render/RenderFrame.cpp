/*
 * Holds the state of a walk through the scene as two stacks, canvases and groups, and turns UI
 * rectangles into screen-space quads for the draw list. Queries read the innermost entry only, so
 * pushes and pops must nest like the objects that make them.
 */
#include "engine/render/RenderFrame.h"

#include "engine/render/Texture.h"

#include <cmath>

namespace Korvel::Engine {

RenderFrame::RenderFrame(DrawList& list, const Camera& camera, Vector2Int targetSize)
    : _list(list), _camera(camera), _targetSize(targetSize) {}

// A canvas with sorting order 5 gets layer 1005. Its element counter starts at 0, separately from
// that of an enclosing canvas.
void RenderFrame::PushCanvas(int sortingOrder, float scaleFactor) {
    _canvases.push_back({UI_LAYER + sortingOrder, scaleFactor, 0});
}

void RenderFrame::PopCanvas() {
    if (!_canvases.empty())
        _canvases.pop_back();
}

float RenderFrame::CanvasScale() const {
    return _canvases.empty() ? 1.0f : _canvases.back().scale;
}

SortKey RenderFrame::NextUiKey() {
    CanvasScope& canvas = _canvases.back();
    return {canvas.layer, canvas.nextOrder++};
}

// Stores values already combined with the parent's: alpha 0.5 inside 0.5 is kept as 0.25, so
// readers need not walk the stack.
void RenderFrame::PushGroup(float alpha, bool blocksRaycasts, bool ignoreParentGroups) {
    if (ignoreParentGroups || _groups.empty()) {
        _groups.push_back({alpha, blocksRaycasts});
    } else {
        const GroupScope& parent = _groups.back();
        _groups.push_back({parent.alpha * alpha, parent.blocksRaycasts && blocksRaycasts});
    }
}

void RenderFrame::PopGroup() {
    if (!_groups.empty())
        _groups.pop_back();
}

// Flips y: on a target 600 pixels high, canvas y 0 maps to 600 and y 600 maps to 0.
Affine2 RenderFrame::CanvasToTarget() const {
    return {1, 0, 0, -1, 0, static_cast<float>(_targetSize.y)};
}

void RenderFrame::AddUiQuad(const Affine2& localToTarget, const Rect& localRect,
                            std::shared_ptr<const Texture> texture, Rect source, Color tint, SortKey key,
                            Fill fill) {
    if (localRect.width <= 0 || localRect.height <= 0)
        return;
    // localRect has y up, so its top edge is at y + height and v runs towards smaller y.
    Vector2 origin = localToTarget.Apply({localRect.x, localRect.y + localRect.height});
    Vector2 u = localToTarget.ApplyVector({localRect.width, 0});
    Vector2 v = localToTarget.ApplyVector({0, -localRect.height});
    const bool unrotated = std::abs(u.y) < 1e-3f && std::abs(v.x) < 1e-3f && u.x > 0 && v.y > 0;
    if (unrotated) {
        // Whole pixels: pieces that share an edge (a sliced panel) meet without a seam, and a picture at
        // its own size keeps that size.
        const bool ownSize =
            texture && std::abs(u.x - source.width) < 0.01f && std::abs(v.y - source.height) < 0.01f;
        const Vector2 end = origin + Vector2(u.x, v.y);
        origin = {std::round(origin.x), std::round(origin.y)};
        if (!ownSize) {
            // Both edges are rounded, not the size: a piece from 10.4 to 20.6 becomes 10 to 21,
            // and a neighbour starting at 20.6 also starts at 21.
            u = {std::round(end.x) - origin.x, 0};
            v = {0, std::round(end.y) - origin.y};
        }
    }
    // The unit square's top-left corner goes to origin, its edges along u and v.
    const Affine2 placement{u.x, u.y, v.x, v.y, origin.x, origin.y};
    _list.AddQuad({std::move(texture), source, Rect(0, 0, 1, 1), placement, tint, fill}, DrawSpace::Screen,
                  key);
}

}  // namespace Korvel::Engine
