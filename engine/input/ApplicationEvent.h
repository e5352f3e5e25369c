#pragma once

#include "engine/math/Vector2Int.h"

namespace Korvel::Engine {

// What the platform tells the application besides input: the frame loop turns these into the
// pause, focus and quit hooks, a resize into a new camera aspect and screen size, and an exposure
// (the window's contents lost) into a redraw.
enum class ApplicationEventType { Pause, Resume, FocusGained, FocusLost, QuitRequested, Resized, Exposed };

struct ApplicationEvent {
    ApplicationEventType type = ApplicationEventType::Pause;
    Vector2Int size;  // Resized: the new drawable size in pixels

    bool operator==(const ApplicationEvent&) const = default;
};

}  // namespace Korvel::Engine
