/*
 * Condenses the plays of one level into counts, per-play means, medians and one difficulty number.
 * Of walks the plays once to gather sums and two lists of moments, gives the lists to Median, then
 * passes the same plays to Difficulty, which adds up losses and the result of TimePressure.
 * Results depend on the arguments alone.
 */
#include "tools/level/LevelStats.h"

#include <algorithm>

namespace Korvel::Tools::Level {
namespace {

double TimePressure(const PlayResult& play, float timeLimit) {
    // Tested before the limit, so a lost play counts 1 even on a level without one.
    if (play.outcome != Outcome::Victory)
        return 1;
    if (timeLimit <= 0)
        return 0;
    return std::clamp(static_cast<double>(play.timeUsed) / timeLimit, 0.0, 1.0);
}

}  // namespace

std::optional<double> Median(std::vector<double> values) {
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // Sorted 3, 5, 9, 20 has middle 2 and gives (5 + 9) / 2 = 7.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double LevelStats::Difficulty(std::span<const PlayResult> plays, float timeLimit) {
    if (plays.empty())
        return 0;
    double losses = 0;
    double pressure = 0;
    for (const PlayResult& play : plays) {
        losses += play.outcome != Outcome::Victory;
        pressure += TimePressure(play, timeLimit);
    }
    const double count = static_cast<double>(plays.size());
    // A lost play adds 1 to both sums. One loss and three wins at half the limit give 0.5 × 1/4 +
    // 0.5 × 2.5/4 = 0.4375.
    return 0.5 * losses / count + 0.5 * pressure / count;
}

LevelStats LevelStats::Of(std::span<const PlayResult> plays, float timeLimit) {
    LevelStats stats;
    stats.plays = static_cast<std::int32_t>(plays.size());
    std::vector<double> finishTimes;
    std::vector<double> firstNoPair;
    double shuffles = 0;
    double hints = 0;
    double help = 0;
    double refused = 0;
    for (const PlayResult& play : plays) {
        if (play.outcome == Outcome::Victory) {
            ++stats.wins;
            finishTimes.push_back(play.timeUsed);
        }
        stats.bombsExploded += play.bombsExploded;
        // A negative moment means the play had none; 0 counts.
        if (play.firstNoPair >= 0)
            firstNoPair.push_back(play.firstNoPair);
        shuffles += play.shuffles;
        hints += play.hintsShown;
        help += play.hintsUsed + play.shufflesUsed;
        refused += play.refusedPairs;
    }
    // Taken before the list is moved from below.
    stats.playsWithoutPair = static_cast<std::int32_t>(firstNoPair.size());
    stats.medianSecondsToFinish = Median(std::move(finishTimes));
    stats.medianFirstNoPair = Median(std::move(firstNoPair));
    if (!plays.empty()) {
        const double count = static_cast<double>(plays.size());
        stats.winRate = stats.wins / count;
        stats.shufflesPerPlay = shuffles / count;
        stats.hintsPerPlay = hints / count;
        stats.helpPerPlay = help / count;
        stats.refusedPerPlay = refused / count;
    }
    stats.difficulty = Difficulty(plays, timeLimit);
    return stats;
}

}  // namespace Korvel::Tools::Level
