/*
 * Records events and derives clicks from matching presses and releases. Taking the events leaves
 * the held presses alone, so a click may span several frames.
 */
#include "engine/input/InputQueue.h"

#include <algorithm>

namespace Korvel::Engine {

void InputQueue::Push(const InputEvent& event) {
    _events.push_back(event);
    auto same = [&](const Press& p) { return p.pointerId == event.pointerId && p.button == event.button; };
    if (event.type == InputEventType::PointerDown) {
        std::erase_if(_pressed, same);
        _pressed.push_back({event.pointerId, event.button, event.position});
    } else if (event.type == InputEventType::PointerUp) {
        auto found = std::find_if(_pressed.begin(), _pressed.end(), same);
        if (found == _pressed.end())
            return;
        // The limit itself counts: with radius 16, a press at x 100 released at x 116 clicks, at x
        // 117 not.
        const bool click = Vector2::Distance(found->position, event.position) <= _clickRadius;
        _pressed.erase(found);
        if (click) {
            // The copy keeps the release position, button and pointer id.
            InputEvent clicked = event;
            clicked.type = InputEventType::Click;
            _events.push_back(clicked);
        }
    }
}

std::vector<InputEvent> InputQueue::TakeAll() {
    std::vector<InputEvent> taken;
    taken.swap(_events);
    return taken;
}

}  // namespace Korvel::Engine
