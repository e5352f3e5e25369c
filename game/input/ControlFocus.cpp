#include "game/input/ControlFocus.h"

#include "engine/input/PointerEventData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Korvel::Game::Input {

ControlFocus::ControlFocus(Engine::RectTransform& ring, Controls controls, FitRing fitRing)
    : _ring(ring), _ringHome(ring.Parent()), _controls(std::move(controls)), _fitRing(std::move(fitRing)) {
    ring.GameObject().SetActive(false);
}

void ControlFocus::Next() {
    Move(1);
}

void ControlFocus::Previous() {
    Move(-1);
}

bool ControlFocus::HasFocus() const {
    Engine::Button* focused = Focused();
    if (!focused || !focused->IsInteractable())
        return false;
    const std::vector<Engine::Button*> controls = _controls();
    return std::find(controls.begin(), controls.end(), focused) != controls.end();
}

void ControlFocus::PressFocused() {
    if (HasFocus())
        Press(*Focused());
}

void ControlFocus::Clear() {
    _focused = nullptr;
    if (Engine::RectTransform* ring = _ring.Get()) {
        ring->GameObject().SetActive(false);
        ring->SetParent(_ringHome, false);
    }
}

Engine::Button* ControlFocus::Focused() const {
    return _focused.Get();
}

void ControlFocus::Press(Engine::Button& control) {
    if (!control.IsInteractable())
        return;
    Engine::PointerEventData event;
    event.button = Engine::PointerButton::Left;
    event.target = &control.GameObject();
    control.OnPointerDown(event);
    control.OnPointerUp(event);
    control.OnPointerClick(event);
}

void ControlFocus::LateUpdate() {
    // Only while the ring shows: asking for the controls walks the open popups.
    if (_ring.Get() && _ring->GameObject().ActiveSelf() && !HasFocus())
        Clear();
}

void ControlFocus::Move(int step) {
    std::vector<Engine::Button*> controls = _controls();
    std::erase_if(controls,
                  [](const Engine::Button* control) { return !control || !control->IsInteractable(); });
    if (controls.empty()) {
        Clear();
        return;
    }
    const auto count = static_cast<int>(controls.size());
    const auto found = std::find(controls.begin(), controls.end(), Focused());
    int index = step > 0 ? 0 : count - 1;
    if (found != controls.end())
        index = (static_cast<int>(found - controls.begin()) + step + count) % count;
    Show(*controls[static_cast<std::size_t>(index)]);
}

void ControlFocus::Show(Engine::Button& control) {
    _focused = control;
    Engine::RectTransform* ring = _ring.Get();
    if (!ring)
        return;
    // The last child draws over the control's face and label.
    ring->SetParent(&control.Transform(), false);
    if (auto* element = dynamic_cast<const Engine::RectTransform*>(&control.Transform()); element && _fitRing)
        _fitRing(*ring, *element);
    ring->GameObject().SetActive(true);
}

}  // namespace Korvel::Game::Input
