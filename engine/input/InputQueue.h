#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <vector>

namespace Korvel::Engine {

// The input events of a frame, in arrival order. The platform's event pump (or a test, or a bot)
// pushes; the frame loop takes them all once per frame. A pointer that goes up within ClickRadius()
// pixels of where the same pointer went down with the same button also yields a Click, queued right
// after the PointerUp.
class InputQueue {
public:
    static constexpr float DEFAULT_CLICK_RADIUS = 16;

    void Push(const InputEvent& event);
    // Hands over the queued events and empties the queue.
    std::vector<InputEvent> TakeAll();
    bool Empty() const { return _events.empty(); }
    std::size_t Size() const { return _events.size(); }

    float ClickRadius() const { return _clickRadius; }
    void SetClickRadius(float pixels) { _clickRadius = pixels; }
    // Forgets pointers held down, so their release makes no click (the window lost focus).
    void CancelPresses() { _pressed.clear(); }

private:
    struct Press {
        std::int64_t pointerId;
        PointerButton button;
        Vector2 position;
    };

    std::vector<InputEvent> _events;
    std::vector<Press> _pressed;
    float _clickRadius = DEFAULT_CLICK_RADIUS;
};

}  // namespace Korvel::Engine
