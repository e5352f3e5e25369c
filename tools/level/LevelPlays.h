#pragma once

#include "tools/level/GameSession.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Korvel::Tools::Level {

// One numbered play and the seed it was played with.
struct Play {
    std::int32_t number = 0;
    std::uint32_t seed = 0;
    PlayResult result;
};

// Plays a level `runs` times with the bot, play i (from 1) with the engine's generator seeded with
// seed + i - 1, so that a play is the same whichever command plays it. A play that has not ended after
// MAX_PLAY_SECONDS of game time stops as unfinished. `progress` is called every second of game time with
// the play's number and its seconds so far. The style's seed is replaced by each play's seed. Each play
// opens a fresh store in memory and closes it at the end.
class LevelPlays {
public:
    // A play that has not ended by then cannot end (a layout with an unpaired icon shuffles for ever).
    static constexpr double MAX_PLAY_SECONDS = 3600;
    using Progress = std::function<void(std::int32_t play, double seconds)>;

    static std::vector<Play> Run(const std::shared_ptr<const Game::Settings::Level>& level, std::int32_t runs,
                                 std::uint32_t seed, const BotStyle& style, const Progress& progress = {});
};

}  // namespace Korvel::Tools::Level
