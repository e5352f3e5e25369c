/*
 * Measures runs from the time of the latest merge alone and maps a run's length to a term.
 */
#include "game/effects/ComboCounter.h"

#include <algorithm>

namespace Korvel::Game::Effects {

std::int32_t ComboCounter::Merge(float time) {
    // A time before the last one also starts over; merges at 1.0, 3.5 and 6.5 give 1, 2, 1.
    _streak = _streak > 0 && time - _last <= WINDOW && time >= _last ? _streak + 1 : 1;
    _last = time;
    _best = std::max(_best, _streak);
    return _streak;
}

const char* ComboCounter::TermFor(std::int32_t streak) {
    if (streak < 2)
        return nullptr;
    if (streak == 2)
        return "combo_nice";
    if (streak == 3)
        return "combo_great";
    return "combo_count";
}

}  // namespace Korvel::Game::Effects
