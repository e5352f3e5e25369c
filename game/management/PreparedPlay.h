#pragma once

#include "game/generators/TilePlan.h"
#include "game/management/LevelProductEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvel::Game::Management {

// What the game scene does to start a prepared play, in this order: start the countdown, set a restored
// score, have the tile factory make the tiles and build the grid with them, send the start event.
struct PreparedPlay {
    // Seconds to start the countdown with; none on an untimed level.
    std::optional<float> timerStart;
    // The score of a restored play.
    std::optional<std::int32_t> restoredScore;
    std::vector<Generators::TilePlan> tiles;
    // The tiles carry their cells (a fixed layout or a restored play); otherwise the grid fills its
    // cells row by row in the tiles' order.
    bool useCellsPosition = false;
    // The play continues the saved level in progress.
    bool restored = false;
    // Sent for a fresh play that is not a restart.
    std::optional<LevelProductEvent> startEvent;
};

}  // namespace Korvel::Game::Management
