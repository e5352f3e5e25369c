/*
 * Derives a scale from the current screen size, lays the root rectangle over the screen in UI
 * units and lets RectTransform place the elements below. Awake lays out once; LateUpdate compares
 * the screen and scale with those stored by the last root layout and repeats the work on a
 * difference. During drawing, BeginScope pushes the sorting order and scale onto the frame, and
 * EndScope must pop them.
 */
#include "engine/ui/Canvas.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Engine {

namespace {

Vector2 ScreenSize() {
    const Graphics* graphics = Graphics::TryCurrent();
    if (!graphics)
        return {};
    return {float(graphics->GetScreen().Width()), float(graphics->GetScreen().Height())};
}

}  // namespace

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&Transform());
}

float Canvas::ScaleFactor() const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize)
        return 1;
    const Vector2 screen = ScreenSize();
    // ScreenSize is zero without graphics. The fallback of 1 keeps log2 and the division by scale
    // in RefreshLayout finite.
    if (screen.x <= 0 || screen.y <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0)
        return 1;
    const float width = screen.x / _referenceResolution.x, height = screen.y / _referenceResolution.y;
    if (_scaleMode == CanvasScaleMode::Expand)
        return std::min(width, height);
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // Blending exponents makes doubling and halving cancel out: ratios of 2 and 0.5 at match 0.5
    // give 1, where a plain average would give 1.25.
    return std::exp2(std::log2(width) + (std::log2(height) - std::log2(width)) * match);
}

void Canvas::RefreshLayout() {
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    // A canvas inside another element lays out as an ordinary element of it.
    if (dynamic_cast<RectTransform*>(rect->Parent()) == nullptr) {
        const Vector2 screen = ScreenSize();
        const float scale = ScaleFactor();
        _laidOutScreen = screen;
        _laidOutScale = scale;
        rect->SetLocalScale({scale, scale, 1});
        rect->SetLocalRotation({});
        // The position is in pixels but the size in units, because the local scale multiplies the
        // size back. A 2160x3840 screen at scale 2 gets size 1080x1920 centred at (1080, 1920).
        rect->Configure({0, 0}, {0, 0}, {0.5f, 0.5f}, screen * 0.5f, screen / scale);
        return;
    }
    rect->RefreshLayout();
}

void Canvas::Awake() {
    if (!GetRectTransform())
        Log::Warning("<b>[Canvas]</b> The object has no RectTransform; nothing under it is laid out",
                     &GameObject());
    RefreshLayout();
}

void Canvas::LateUpdate() {
    // Every frame the whole tree's walk would be most of a still frame's cost.
    const RectTransform* rect = GetRectTransform();
    if (rect && dynamic_cast<const RectTransform*>(rect->Parent()) == nullptr &&
        ScreenSize() == _laidOutScreen && ScaleFactor() == _laidOutScale)
        return;
    RefreshLayout();
}

void Canvas::BeginScope(RenderFrame& frame) {
    // A nested canvas keeps the scale its root canvas gave it.
    frame.PushCanvas(_sortingOrder, frame.InCanvas() ? frame.CanvasScale() : ScaleFactor());
}

void Canvas::EndScope(RenderFrame& frame) {
    frame.PopCanvas();
}

}  // namespace Korvel::Engine
