#include "ui/widgets/BottomPanelOffset.h"

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace Korvel::UI::Widgets {

namespace {

// The screen's bottom inset in pixels.
float BottomInset() {
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    return graphics ? graphics->GetScreen().Insets().bottom : 0;
}

}  // namespace

void BottomPanelOffset::SetY(float y) {
    _y = y;
    // Switched off while another layout places the panel.
    if (!Enabled())
        return;
    Engine::RectTransform* transform = _transform.Get();
    if (!transform)
        return;
    const float scale = transform->LossyScale().y;
    const float inset = scale > 0 ? BottomInset() / scale : 0;
    const Engine::Vector2 position{transform->AnchoredPosition().x, y + inset};
    if (position != transform->AnchoredPosition())
        transform->SetAnchoredPosition(position);
}

}  // namespace Korvel::UI::Widgets
