/*
 * Passes pointer calls on as events, checking IsInteractable afresh each time, so a button
 * disabled between press and release reports only the press.
 */
#include "engine/ui/Button.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Korvel::Engine {

bool Button::IsInteractable() const {
    // The walk through the enclosing groups comes last, after the cheaper checks.
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GameObject());
}

void Button::OnPointerDown(const PointerEventData& event) {
    if (IsInteractable())
        PointerDown.Invoke(event);
}

void Button::OnPointerUp(const PointerEventData& event) {
    if (IsInteractable())
        PointerUp.Invoke(event);
}

void Button::OnPointerClick(const PointerEventData& event) {
    if (event.IsPrimary() && IsInteractable())
        Click.Invoke(event);
}

}  // namespace Korvel::Engine
