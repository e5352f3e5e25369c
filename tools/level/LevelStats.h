#pragma once

#include "tools/level/GameSession.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Korvel::Tools::Level {

// What the bot's plays of one level came to, as the difficulty report shows it.
//
// The difficulty is a number from 0 (no challenge) to 1 (never won):
//     difficulty = 0.5 × (1 − win rate) + 0.5 × mean time pressure
// where a won play's time pressure is its time used over the level's time limit (at most 1; 0 for a level
// without a limit, whose clock never threatens) and a lost or unfinished play's is 1. The first half says
// how often the bot fails, the second how close it comes to the limit, so levels the bot always wins
// still rank by how much of their time they take.
struct LevelStats {
    std::int32_t plays = 0;
    std::int32_t wins = 0;
    double winRate = 0;
    // Over the won plays; nothing without a win.
    std::optional<double> medianSecondsToFinish;
    double shufflesPerPlay = 0;
    double hintsPerPlay = 0;
    // Hints and shuffles the player spent, and pairs it tapped that the game refused, per play.
    double helpPerPlay = 0;
    double refusedPerPlay = 0;
    // Over all plays; a play ends at its first explosion.
    std::int32_t bombsExploded = 0;
    // Plays in which the grid had no connectable pair at some moment, and the median of the first such
    // moment over them.
    std::int32_t playsWithoutPair = 0;
    std::optional<double> medianFirstNoPair;
    double difficulty = 0;

    // A level's time limit of 0 or less means none.
    static LevelStats Of(std::span<const PlayResult> plays, float timeLimit);
    // 0 without plays.
    static double Difficulty(std::span<const PlayResult> plays, float timeLimit);
};

// The middle value, or the mean of the two middle ones; nothing for no values.
std::optional<double> Median(std::vector<double> values);

}  // namespace Korvel::Tools::Level
