#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Korvel::Engine {

class GameObject;

// What a pointer handler is told: which button of which pointer, where on the screen (pixels, y
// down) and in the world (through the main camera), and the object the pointer hit, which is the
// handler's own object or one below it.
struct PointerEventData {
    PointerButton button = PointerButton::Left;
    std::int64_t pointerId = InputEvent::MOUSE_POINTER;
    Vector2 position;
    Vector2 worldPosition;
    // Where this pointer went down; for a down event, the position itself.
    Vector2 pressPosition;
    GameObject* target = nullptr;

    bool IsPrimary() const { return button == PointerButton::Left; }
};

}  // namespace Korvel::Engine
