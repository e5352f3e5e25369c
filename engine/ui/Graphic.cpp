/*
 * Draws a UI element and remembers the key, frame number and group blocking of that draw. The hit
 * test methods read these back, so pointer order follows what was last drawn.
 */
#include "engine/ui/Graphic.h"

#include "engine/loop/Time.h"
#include "engine/objects/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Korvel::Engine {

namespace {
// Orders within one canvas layer stay below this.
constexpr int ORDERS_PER_LAYER = 1 << 16;
}  // namespace

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&Transform());
}

void Graphic::Draw(RenderFrame& frame) {
    const RectTransform* rect = GetRectTransform();
    if (!frame.InCanvas() || !rect)
        return;
    // Recorded before the opacity test below, so that a fully transparent element still counts as
    // drawn and can catch pointers.
    _drawnKey = frame.NextUiKey();
    _drawnFrame = Time::FrameCount();
    _drawnBlocksRaycasts = frame.GroupBlocksRaycasts();
    const Color color = _color.WithAlpha(_color.a * frame.GroupAlpha());
    if (color.a <= 0)
        return;
    const Affine2 localToTarget = frame.CanvasToTarget() * Affine2::FromTrs(Transform().World());
    DrawElement(frame, localToTarget, rect->GetRect(), _drawnKey, color);
}

Rect Graphic::HitRect() const {
    const RectTransform* rect = GetRectTransform();
    const Graphics* graphics = Graphics::TryCurrent();
    if (!rect || !graphics)
        return {};
    const float height = float(graphics->GetScreen().Height());
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const Vector3& corner : rect->GetWorldCorners()) {
        // Flips y from up to down: on a screen 1000 pixels high, a corner at 900 becomes 100.
        const float x = corner.x, y = height - corner.y;
        minX = first ? x : std::min(minX, x);
        maxX = first ? x : std::max(maxX, x);
        minY = first ? y : std::min(minY, y);
        maxY = first ? y : std::max(maxY, y);
        first = false;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

int Graphic::HitOrder() const {
    // The layer outweighs the order within it: two layers above UI_LAYER with order 5 gives 2 *
    // 65536 + 5 = 131077.
    return (_drawnKey.layer - RenderFrame::UI_LAYER) * ORDERS_PER_LAYER + _drawnKey.order;
}

bool Graphic::AcceptsHits() const {
    // An element drawn in frame 10 accepts hits in frames 10 and 11 but not in 12. The initial -2
    // fails this test even in frame 0.
    return _raycastTarget && _drawnBlocksRaycasts && IsActiveAndEnabled() &&
           _drawnFrame >= Time::FrameCount() - 1;
}

}  // namespace Korvel::Engine
