#pragma once

#include <cstdint>

namespace Korvel::Game::Effects {

// Counts quick runs of merges for the combo word: a merge within WINDOW seconds of the previous one
// extends the run, a slower one starts a new run. Only a word; the score never hears of it.
class ComboCounter {
public:
    static constexpr float WINDOW = 2.5f;

    // Records a merge at a game time; returns the run's length with it (1 for a merge on its own).
    std::int32_t Merge(float time);
    std::int32_t Streak() const { return _streak; }
    // The longest run so far.
    std::int32_t Best() const { return _best; }

    // The term of the word for a run ("combo_nice", "combo_great", "combo_count" from four on, which
    // takes the count as {0}); null for a single merge.
    static const char* TermFor(std::int32_t streak);

private:
    std::int32_t _streak = 0;
    std::int32_t _best = 0;
    float _last = 0;
};

}  // namespace Korvel::Game::Effects
