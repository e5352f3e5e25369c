/*
 * Sets a bar's width and scale from its parent's current width each frame.
 */
#include "ui/widgets/FitWidth.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Korvel::UI::Widgets {

void FitWidth::LateUpdate() {
    Engine::RectTransform* transform = _transform.Get();
    const auto* parent =
        transform ? dynamic_cast<const Engine::RectTransform*>(transform->Parent()) : nullptr;
    if (!parent)
        return;
    const float available = parent->Size().x;
    const float width = std::clamp(available, _minWidth, _maxWidth);
    // With a range of 600 to 800, a parent of 1000 gives a delta of -200 at scale 1; a parent of
    // 400 gives +200 at scale 0.67.
    transform->SetSizeDelta({width - available, transform->SizeDelta().y});
    const float scale = available > 0 ? std::min(1.0f, available / width) : 1.0f;
    transform->SetLocalScale({scale, scale, 1});
}

}  // namespace Korvel::UI::Widgets
