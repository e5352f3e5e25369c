#pragma once

#include <cstdint>

namespace Korvel::Game::Management {

// The player's totals for the statistics page, in the stored settings (integers, 0 when absent):
//     "Stats_Levels_Won"      levels won at least once
//     "Stats_Stars"           the stars of every level's record
//     "Stats_Games_Played"    plays started (a restored play is not a new one)
//     "Stats_Hints_Used", "Stats_Shuffles_Used"   charges the player spent
//     "Stats_Best_Combo"      the longest quick run of merges (Effects::ComboCounter's)
struct PlayStatistics {
    static constexpr const char* LEVELS_WON_KEY = "Stats_Levels_Won";
    static constexpr const char* STARS_KEY = "Stats_Stars";
    static constexpr const char* GAMES_PLAYED_KEY = "Stats_Games_Played";
    static constexpr const char* HINTS_USED_KEY = "Stats_Hints_Used";
    static constexpr const char* SHUFFLES_USED_KEY = "Stats_Shuffles_Used";
    static constexpr const char* BEST_COMBO_KEY = "Stats_Best_Combo";

    std::int32_t levelsWon = 0;
    std::int32_t stars = 0;
    std::int32_t gamesPlayed = 0;
    std::int32_t hintsUsed = 0;
    std::int32_t shufflesUsed = 0;
    std::int32_t bestCombo = 0;

    static PlayStatistics Read();
    // Adds amount to the counter under key and saves.
    static void Add(const char* key, std::int32_t amount = 1);
    // Stores combo when it beats the best one.
    static void OfferCombo(std::int32_t combo);
};

}  // namespace Korvel::Game::Management
