#pragma once

#include "game/generators/TileEntry.h"
#include "game/replay/Replay.h"

#include <vector>

namespace Korvel::Game::Grid {
class GridTiles;
}

namespace Korvel::Game::Replay {

// What a play starts from, taken and given back the same way by the recorder and the player.
class ReplayStart {
public:
    // The random generator's state, the frame clock, the stored values of Replay's keys and the screen,
    // into the replay.
    static void Take(Replay& replay);
    // Sets the generator's state, the clock and the stored values; a key the replay lacks is deleted. The
    // screen is the application's to set up before it opens.
    static void Apply(const Replay& replay);
    // The tiles in play, in the grid's tile order.
    static std::vector<Generators::TileEntry> Tiles(const Grid::GridTiles& grid);
    // Whether the current screen is the recorded one.
    static bool IsRecordedScreen(const Replay& replay);
};

}  // namespace Korvel::Game::Replay
