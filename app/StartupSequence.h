#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Korvel::App {

// A run's start-up written as one list. Each step starts in the order it is added; a step with something
// to take down gives its stop, and the stops run in the reverse order when the sequence stops or goes, so
// nothing is taken down while a later step still uses it. A step that fails ends the start-up: the steps
// before it are taken down as usual, later ones are never added.
class StartupSequence {
public:
    StartupSequence() = default;
    ~StartupSequence();
    StartupSequence(const StartupSequence&) = delete;
    StartupSequence& operator=(const StartupSequence&) = delete;

    // Runs start; false, with the step named in the log, when it fails (its stop is then not kept).
    bool Step(std::string_view name, const std::function<bool()>& start, std::function<void()> stop = {});
    // A step that cannot fail.
    void Then(std::string_view name, const std::function<void()>& start, std::function<void()> stop = {});

    // Runs the stops of the started steps, the last started first; safe to call twice.
    void Stop();

private:
    std::vector<std::function<void()>> _stops;
};

}  // namespace Korvel::App
