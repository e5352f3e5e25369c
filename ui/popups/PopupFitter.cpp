/*
 * Fits a popup's frame into its parent by one uniform scale, worked out from both sizes at each
 * Fit.
 */
#include "ui/popups/PopupFitter.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Korvel::UI::Popup {

float PopupFitter::FitScale(Engine::Vector2 card, Engine::Vector2 area, Engine::Vector2 margin) {
    if (card.x <= 0 || card.y <= 0)
        return 1;
    float width = area.x * (1 - margin.x) / card.x;
    float height = area.y * (1 - margin.y) / card.y;
    // The tighter axis decides: an 800x1000 card in a 1000x800 area with margins of 0.06 gets
    // min(1.175, 0.752) = 0.752.
    return std::clamp(std::min(width, height), 0.0f, 1.0f);
}

void PopupFitter::Fit() {
    auto* frame = dynamic_cast<Engine::RectTransform*>(&Transform());
    auto* area = frame ? dynamic_cast<Engine::RectTransform*>(frame->Parent()) : nullptr;
    if (!area)
        return;
    float scale = FitScale(frame->Size() + _overhang * 2, area->Size(), _margin);
    if (frame->LocalScale().x != scale)
        frame->SetLocalScale({scale, scale, 1});
}

}  // namespace Korvel::UI::Popup
