#include "ui/widgets/BottomPanelOffset.h"

#include "engine/ui/RectTransform.h"

namespace Korvel::UI::Widgets {

void BottomPanelOffset::SetY(float y) {
    _y = y;
    // Switched off while another layout places the panel.
    if (!Enabled())
        return;
    if (Engine::RectTransform* transform = _transform.Get())
        transform->SetAnchoredPosition({transform->AnchoredPosition().x, y});
}

}  // namespace Korvel::UI::Widgets
