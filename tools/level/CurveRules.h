#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {

// The rules of a smooth difficulty curve over levels in play order:
// - drop: no level lies more than `dropMargin` below the one before it, unless it is a breather;
// - breathers: at most one breather in any `breatherWindow` levels in a row;
// - jump: no level lies more than `jumpMargin` above the mean of the `jumpWindow` levels before it (of
//   fewer at the start; the first level is not judged);
// - last wave: every level of the last wave that is no breather lies within [lastWaveLow, lastWaveHigh].
struct CurveRules {
    double dropMargin = 0.10;
    std::size_t breatherWindow = 5;
    double jumpMargin = 0.15;
    std::size_t jumpWindow = 5;
    double lastWaveLow = 0.55;
    double lastWaveHigh = 0.8;

    struct Level {
        std::string label;
        double difficulty = 0;
        bool breather = false;
    };
    // A broken rule at a level (its index in the list).
    struct Finding {
        enum class Rule { Drop, Breathers, Jump, LastWave };
        Rule rule;
        std::size_t index;
        std::string text;
    };

    // lastWaveStart is the index of the last wave's first level; nothing skips that rule.
    std::vector<Finding> Check(std::span<const Level> levels, std::optional<std::size_t> lastWaveStart) const;
};

}  // namespace Korvel::Tools::Level
