#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace Korvel::Tools::Level {

// One status line on a terminal for a long run of plays: shown once the run has taken more than a second,
// redrawn at most ten times a second, and cleared when this goes. Does nothing when not enabled.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, bool enabled) : _err(err), _enabled(enabled) {}
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    bool IsEnabled() const { return _enabled; }
    // Whether Show would draw now; lets the caller skip building the text.
    bool IsDue() const;
    void Show(const std::string& text);

private:
    using Clock = std::chrono::steady_clock;

    std::ostream& _err;
    bool _enabled;
    Clock::time_point _start = Clock::now();
    Clock::time_point _drawn;
    bool _shown = false;
};

}  // namespace Korvel::Tools::Level
