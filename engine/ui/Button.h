#pragma once

#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/objects/Component.h"
#include "engine/signals/Event.h"

namespace Korvel::Engine {

// A control that reports the pointer on its element: PointerDown and PointerUp for every button, Click
// for the primary one, and only while it is interactable (its own flag and the enclosing interaction
// groups, see CanvasGroup::AllowsInteraction, read at the moment the pointer arrives). Its element needs
// a Graphic that catches pointers (on itself or below it). The screens' buttons derive from it and add
// their press animation in the overridden handlers.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Own flag, enclosing groups, active and enabled.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    Event<const PointerEventData&> PointerDown;
    Event<const PointerEventData&> PointerUp;
    Event<const PointerEventData&> Click;

private:
    bool _interactable = true;
};

}  // namespace Korvel::Engine
