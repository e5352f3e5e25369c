/*
 * Keeps an on/off state and mirrors it in the graphic's object; clicks and SetIsOn notify
 * listeners, SetIsOnWithoutNotify does not.
 */
#include "engine/ui/Toggle.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Korvel::Engine {

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn)
        return;
    // State and graphic are updated before the event, so listeners already see the new state.
    SetIsOnWithoutNotify(isOn);
    ValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& event) {
    if (!event.IsPrimary() || !IsInteractable())
        return;
    Button::OnPointerClick(event);
    SetIsOn(!_isOn);
}

void Toggle::Awake() {
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* graphic = _graphic.Get())
        graphic->GameObject().SetActive(_isOn);
}

}  // namespace Korvel::Engine
