#pragma once

#include "engine/input/IEventPump.h"

#include <csignal>
#include <vector>

namespace Korvel::Engine {

// The events of a run without a window: what the process posts (a soak run's resizes, a test's
// pause) and a quit request once SIGINT or SIGTERM arrives, so a headless run stopped from outside
// still ends through the quit hooks. Installs its signal handlers while it lives (one at a time) and
// puts the previous ones back when it goes.
class HeadlessEventPump final : public IEventPump {
public:
    HeadlessEventPump();
    ~HeadlessEventPump() override;
    HeadlessEventPump(const HeadlessEventPump&) = delete;
    HeadlessEventPump& operator=(const HeadlessEventPump&) = delete;

    // Delivered by the next Pump, in the order posted.
    void Post(const ApplicationEvent& event) { _posted.push_back(event); }
    std::vector<ApplicationEvent> Pump(InputQueue& input) override;

private:
    std::vector<ApplicationEvent> _posted;
    struct sigaction _previousInterrupt {};
    struct sigaction _previousTerminate {};
};

}  // namespace Korvel::Engine
