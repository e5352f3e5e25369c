#pragma once

#include "engine/input/ApplicationEvent.h"

#include <vector>

namespace Korvel::Engine {

class InputQueue;

// The platform's events, drained once per frame: pointers, keys and text go into the input queue, the
// rest (pause, focus, quit, resize, exposure) come back as application events. The SDL backend reads
// SDL's queue; the null backend has only what the process posts to it and the stop signals.
class IEventPump {
public:
    virtual ~IEventPump() = default;
    virtual std::vector<ApplicationEvent> Pump(InputQueue& input) = 0;
};

}  // namespace Korvel::Engine
