/*
 * Checks the levels in two passes: the first compares each level with those before it, the second
 * looks only at the last wave. Both append to one list, so a level can have several findings, and
 * the list is put in level order at the end.
 */
#include "tools/level/CurveRules.h"

#include "engine/text/Format.h"

#include <algorithm>

namespace Korvel::Tools::Level {
namespace {

using Engine::Format;

// Rounding noise of the measure must not turn a step of exactly a margin into a finding.
constexpr double TOLERANCE = 1e-9;

}  // namespace

std::vector<CurveRules::Finding> CurveRules::Check(std::span<const Level> levels,
                                                   std::optional<std::size_t> lastWaveStart) const {
    std::vector<Finding> findings;
    std::optional<std::size_t> lastBreather;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        if (level.breather) {
            // With a window of 5, breathers at indices 2 and 6 are 4 apart and get reported, while
            // 2 and 7 are 5 apart and pass.
            if (lastBreather && i - *lastBreather < breatherWindow)
                findings.push_back({Finding::Rule::Breathers, i,
                                    Format("a breather only {0} levels after the breather at level {1}",
                                           i - *lastBreather, levels[*lastBreather].label)});
            // This moves on even after a finding, so breathers at 0, 3 and 6 give two findings,
            // each measured from the nearest one before.
            lastBreather = i;
        }
        if (i == 0)
            continue;
        const Level& previous = levels[i - 1];
        if (!level.breather && previous.difficulty - level.difficulty > dropMargin + TOLERANCE)
            findings.push_back({Finding::Rule::Drop, i,
                                Format("difficulty {0:F3}, {1:F3} below level {2} ({3:F3}) and no breather",
                                       level.difficulty, previous.difficulty - level.difficulty,
                                       previous.label, previous.difficulty)});
        // The indices are unsigned, so the comparison must guard the subtraction. With a window of
        // 5, level 2 is averaged over levels 0 and 1, and level 7 over levels 2 to 6.
        const std::size_t from = i > jumpWindow ? i - jumpWindow : 0;
        double sum = 0;
        for (std::size_t j = from; j < i; ++j)
            sum += levels[j].difficulty;
        const double mean = sum / static_cast<double>(i - from);
        if (level.difficulty - mean > jumpMargin + TOLERANCE)
            findings.push_back(
                {Finding::Rule::Jump, i,
                 Format("difficulty {0:F3}, {1:F3} above the mean of the {2} levels before it ({3:F3})",
                        level.difficulty, level.difficulty - mean, i - from, mean)});
    }
    // Without a last wave the start is the list's size and the loop does not run.
    for (std::size_t i = lastWaveStart.value_or(levels.size()); i < levels.size(); ++i) {
        const Level& level = levels[i];
        if (!level.breather &&
            (level.difficulty < lastWaveLow - TOLERANCE || level.difficulty > lastWaveHigh + TOLERANCE))
            findings.push_back({Finding::Rule::LastWave, i,
                                Format("difficulty {0:F3}, outside the last wave's {1:F2} to {2:F2}",
                                       level.difficulty, lastWaveLow, lastWaveHigh)});
    }
    // A stable sort keeps the findings of one level in the order they were added, with the last
    // wave's after those of the first pass.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.index < b.index; });
    return findings;
}

}  // namespace Korvel::Tools::Level
