#pragma once

#include "engine/math/Color.h"
#include "engine/objects/ObjectRef.h"
#include "engine/render/ShapeStyles.h"
#include "engine/ui/PaintedImage.h"

namespace Korvel::Engine {
class RectTransform;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

// The screen's vertical gradient and, where a screen has a focus, the soft glow behind it, painted
// together into one opaque picture at the screen's size: copied whole each frame instead of a
// stretched gradient and a scaled, tinted, blended glow.
class BackdropPicture : public Engine::PaintedImage {
public:
    BackdropPicture(Engine::Color top, Engine::Color bottom);

    // A glow filling the circle inside `area`, which may move with the layout.
    void SetGlow(const Engine::RectTransform& area, Engine::Color color);

protected:
    void DrawElement(Engine::RenderFrame& frame, const Engine::Affine2& localToTarget,
                     const Engine::Rect& rect, Engine::SortKey key, Engine::Color color) override;

private:
    Engine::Color _top, _bottom;
    Engine::ObjectRef<const Engine::RectTransform> _glowArea;
    // Its centre and radius in the picture's pixels, as last painted.
    Engine::GlowStyle _glow;
};

}  // namespace Korvel::UI::Widgets
