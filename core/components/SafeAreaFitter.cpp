/*
 * Converts the screen's safe area from pixels into anchor fractions, then zeroes the offsets so
 * that the rectangle's edges lie on the anchors. Without a RectTransform, a screen or a positive
 * screen size it leaves the layout as it is.
 */
#include "core/components/SafeAreaFitter.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace Korvel::Core {

using Engine::Vector2;

void SafeAreaFitter::Awake() {
    _rectTransform = dynamic_cast<Engine::RectTransform*>(&Transform());
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    if (!_rectTransform || !graphics) {
        Engine::Log::Warning("<b>[SafeAreaFitter]</b> Needs a RectTransform and a screen", &GameObject());
        return;
    }
    const Engine::Screen& screen = graphics->GetScreen();
    // Keeps the fractions below from dividing by zero.
    if (screen.Width() <= 0 || screen.Height() <= 0)
        return;
    const Vector2 size{float(screen.Width()), float(screen.Height())};
    // The screen's safe area has y down; anchors count from the bottom.
    const Engine::Rect safe = screen.SafeArea();
    // On a screen 2000 high, a safe area at y 100 with height 1850 gives min.y 50 and max.y 1900,
    // so the anchors run from 0.025 to 0.95.
    const Vector2 min{safe.x, size.y - safe.y - safe.height};
    const Vector2 max = min + safe.Size();
    _rectTransform->SetAnchors({min.x / size.x, min.y / size.y}, {max.x / size.x, max.y / size.y});
    _rectTransform->SetOffsetMin({0, 0});
    _rectTransform->SetOffsetMax({0, 0});
}

}  // namespace Korvel::Core
