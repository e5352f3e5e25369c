#include "ui/widgets/TopOffset.h"

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace Korvel::UI::Widgets {

void TopOffset::Update() {
    Engine::RectTransform* transform = _transform.Get();
    Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    if (!transform || !graphics)
        return;
    const Engine::Screen& screen = graphics->GetScreen();
    float scale = transform->LossyScale().y;
    if (scale == 0)
        return;
    // The safe area's top measured from the bottom, minus the screen's height: the inset at the top.
    Engine::Rect safe = screen.SafeArea();
    float fromBottom = static_cast<float>(screen.Height()) - (safe.y + safe.height);
    float topOfSafeArea = fromBottom + safe.height - static_cast<float>(screen.Height());
    Engine::Vector2 position = transform->AnchoredPosition();
    position.y = topOfSafeArea / scale + _offset;
    transform->SetAnchoredPosition(position);
}

}  // namespace Korvel::UI::Widgets
