/*
 * Redraws one terminal line in place: a carriage return and an erase code wipe the last text, and
 * the destructor wipes it once more if anything was drawn.
 */
#include "tools/level/ProgressLine.h"

namespace Korvel::Tools::Level {

ProgressLine::~ProgressLine() {
    if (_shown)
        _err << "\r\033[K" << std::flush;
}

bool ProgressLine::IsDue() const {
    if (!_enabled)
        return false;
    const Clock::time_point now = Clock::now();
    return now - _start > std::chrono::seconds(1) && now - _drawn >= std::chrono::milliseconds(100);
}

void ProgressLine::Show(const std::string& text) {
    if (!IsDue())
        return;
    _drawn = Clock::now();
    _shown = true;
    _err << "\r\033[K" << text << std::flush;
}

}  // namespace Korvel::Tools::Level
