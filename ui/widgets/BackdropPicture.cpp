/*
 * Paints a gradient backdrop with an optional glow that follows another element. The painter reads
 * the stored glow, and DrawElement updates it and asks for a repaint when the area has moved or
 * changed size.
 */
#include "ui/widgets/BackdropPicture.h"

#include "engine/render/RenderFrame.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Korvel::UI::Widgets {

BackdropPicture::BackdropPicture(Engine::Color top, Engine::Color bottom) : _top(top), _bottom(bottom) {
    SetPainter([this](Engine::Vector2Int size) {
        Engine::GradientStyle style;
        style.size = size;
        style.from = _top;
        style.to = _bottom;
        // Without an area, or once it is gone, the gradient is painted with a default glow style.
        return Engine::ShapeRasterizer::GlowingGradient(style, _glowArea ? _glow : Engine::GlowStyle{});
    });
}

void BackdropPicture::SetGlow(const Engine::RectTransform& area, Engine::Color color) {
    _glowArea = area;
    _glow.color = color;
    // DrawElement compares only centre and radius, so a new colour needs its own repaint.
    Repaint();
}

void BackdropPicture::DrawElement(Engine::RenderFrame& frame, const Engine::Affine2& localToTarget,
                                  const Engine::Rect& rect, Engine::SortKey key, Engine::Color color) {
    if (const Engine::RectTransform* area = _glowArea.Get()) {
        const Engine::Affine2 areaToTarget = frame.CanvasToTarget() * Engine::Affine2::FromTrs(area->World());
        const Engine::Rect glow = area->GetRect();
        // The glow's centre is measured from the picture's top-left corner, in target pixels.
        const Engine::Vector2 topLeft = localToTarget.Apply({rect.x, rect.y + rect.height});
        const Engine::Vector2 centre =
            areaToTarget.Apply({glow.x + glow.width / 2, glow.y + glow.height / 2}) - topLeft;
        const float radius = areaToTarget.ApplyVector({glow.width / 2, 0}).Magnitude();
        // Half a pixel of drift is not worth a repaint of the whole screen.
        if (std::abs(centre.x - _glow.centre.x) > 0.5f || std::abs(centre.y - _glow.centre.y) > 0.5f ||
            std::abs(radius - _glow.radius) > 0.5f) {
            // Holds the last painted values, so slow drift adds up: two moves of 0.3 make 0.6 and
            // repaint.
            _glow.centre = centre;
            _glow.radius = radius;
            Repaint();
        }
    }
    PaintedImage::DrawElement(frame, localToTarget, rect, key, color);
}

}  // namespace Korvel::UI::Widgets
