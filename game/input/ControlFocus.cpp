/*
 * Remembers one focused control and moves a single ring object from control to control to show it.
 * Next and Previous go through Move, which fetches a fresh list, steps through it with wrap-around
 * and hands the result to Show. That list decides whether the focus still counts: HasFocus looks
 * for the remembered control in it, and LateUpdate calls Clear once that check fails. The ring and
 * the focused control are held as references that can turn up null, so they are tested before use.
 */
#include "game/input/ControlFocus.h"

#include "engine/input/PointerEventData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Game::Input {

namespace {

// Controls whose centres lie closer than this, in canvas pixels, share a row.
constexpr float ROW_TOLERANCE = 8;

// The midpoint of two opposite corners, so the result doesn't depend on where the element's pivot
// sits: corners at (10, 20) and (50, 40) give (30, 30). A control without a RectTransform is
// placed by its position.
Engine::Vector2 Centre(const Engine::Button& control) {
    const auto* element = dynamic_cast<const Engine::RectTransform*>(&control.Transform());
    if (!element)
        return {control.Transform().Position().x, control.Transform().Position().y};
    const auto corners = element->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Top row first (canvas y points up), left to right within a row.
void SortInReadingOrder(std::vector<Engine::Button*>& controls) {
    std::stable_sort(controls.begin(), controls.end(), [](const Engine::Button* a, const Engine::Button* b) {
        const Engine::Vector2 first = Centre(*a);
        const Engine::Vector2 second = Centre(*b);
        if (std::abs(first.y - second.y) > ROW_TOLERANCE)
            return first.y > second.y;
        return first.x < second.x;
    });
}

}  // namespace

// The ring's parent at construction is kept as its home, where Clear returns it after it has hung
// under a control.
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

std::vector<Engine::Button*> ControlFocus::ControlsOf(const Engine::GameObject& root) {
    std::vector<Engine::Button*> controls;
    for (Engine::Button* control : root.GetComponentsInChildren<Engine::Button>())
        if (control->IsInteractable())
            controls.push_back(control);
    SortInReadingOrder(controls);
    return controls;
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
    // Nulls must go before the search below: with no focus Focused() is null, and a null entry
    // would count as a match.
    std::erase_if(controls,
                  [](const Engine::Button* control) { return !control || !control->IsInteractable(); });
    if (controls.empty()) {
        Clear();
        return;
    }
    const auto count = static_cast<int>(controls.size());
    const auto found = std::find(controls.begin(), controls.end(), Focused());
    // Without a current focus, a step forward enters at the first control and a step back at the
    // last.
    int index = step > 0 ? 0 : count - 1;
    // Adding count keeps the index from going negative: with 3 controls, stepping back from 0
    // gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives (2 + 1 + 3) % 3 = 0.
    if (found != controls.end())
        index = (static_cast<int>(found - controls.begin()) + step + count) % count;
    Show(*controls[static_cast<std::size_t>(index)]);
}

void ControlFocus::Show(Engine::Button& control) {
    // Recorded before the ring is looked up, so PressFocused still works when the ring is gone.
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
