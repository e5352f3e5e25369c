#pragma once

#include <cstdint>

namespace Korvel::Game::Settings {
class ILevel;
}

namespace Korvel::Game::Management {

// What the player achieved on one level: the stars (0 until the level is won, then 1 to 3), the best
// result score and the shortest time a win took.
struct LevelRecord {
    std::int32_t stars = 0;
    std::int32_t bestScore = 0;
    float bestTime = 0.0f;

    bool IsWon() const { return stars > 0; }
    bool operator==(const LevelRecord&) const = default;
};

// The per-level best results in the stored settings, keyed by level number (index + 1):
//     "Level_Stars_N", "Level_Best_Score_N" (integers), "Level_Best_Time_N" (seconds, float)
// A record only improves: stars and score rise, the time falls, each on its own.
class LevelRecords {
public:
    static constexpr std::int32_t MAX_STARS = 3;

    // The stars a result earns on a level, from its reward thresholds (lowest first): one for the win,
    // one more at the middle threshold and one more at the highest. A level without rewards gives three.
    static std::int32_t Stars(const Settings::ILevel& level, std::int32_t result);

    // The stored record; a stored value out of range reads as the nearest valid one.
    static LevelRecord Get(std::int32_t levelIndex);
    // Keeps what improves the stored record, updates the statistics' won levels and stars, saves, and
    // returns the record now stored.
    static LevelRecord Record(std::int32_t levelIndex, const LevelRecord& play);
};

}  // namespace Korvel::Game::Management
