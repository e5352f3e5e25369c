/*
 * Runs a start-up step by step, remembering how to undo each success and undoing them last first.
 */
#include "app/StartupSequence.h"

#include "engine/log/Log.h"

#include <string>
#include <utility>

namespace Korvel::App {

StartupSequence::~StartupSequence() {
    Stop();
}

bool StartupSequence::Step(std::string_view name, const std::function<bool()>& start,
                           std::function<void()> stop) {
    if (!start()) {
        Engine::Log::Error("<b>[StartupSequence]</b> Start-up stopped at \"" + std::string(name) + "\"");
        return false;
    }
    _stops.push_back(std::move(stop));
    return true;
}

void StartupSequence::Then(std::string_view name, const std::function<void()>& start,
                           std::function<void()> stop) {
    // The result is dropped because the wrapper always returns true; capturing start by reference
    // works since Step calls it before returning.
    Step(
        name,
        [&start] {
            start();
            return true;
        },
        std::move(stop));
}

void StartupSequence::Stop() {
    while (!_stops.empty()) {
        // Taken off the list before it runs, so a stop that calls Stop again cannot run twice.
        std::function<void()> stop = std::move(_stops.back());
        _stops.pop_back();
        if (stop)
            stop();
    }
}

}  // namespace Korvel::App
