#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/signals/Event.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvel::Game::Grid {
class GridTiles;
class Tile;
}  // namespace Korvel::Game::Grid

namespace Korvel::Game::Pathfinding {

class GridTilesPathfinder;

// Looks for two tiles that can still be merged, and shows them as a hint. A search runs as a routine
// spread over frames: after each starting tile it waits a frame, and once a starting tile has spent its
// budget of failed connection searches it waits a frame after every further one. So a search over n
// tiles without a pair takes at least n frames, and a pair is reported in the frame it is found. The
// pair is the first (i, j), i < j, in the order of the tiles given whose icons match and are connected.
// Searches keep no state here; several may run at once.
class PairFinder : public Engine::Component {
public:
    // Called once with the pair, or with two nulls when there is none.
    using PairResult = std::function<void(Grid::Tile* from, Grid::Tile* to)>;

    // Raised when the blink of a shown pair has finished.
    Engine::Event<> EndBlink;

    // The connection search; the one on this object unless another was set.
    GridTilesPathfinder& Pathfinder();
    void SetPathfinder(GridTilesPathfinder* pathfinder) { _pathfinder = pathfinder; }
    Grid::GridTiles& Grid();

    std::int32_t TilePerFrame() const { return _tilePerFrame; }
    void SetTilePerFrame(std::int32_t tilePerFrame) { _tilePerFrame = tilePerFrame; }
    float WaitTime() const { return _waitTime; }
    void SetWaitTime(float seconds) { _waitTime = seconds; }

    // The search over the given tiles; free tiles and nulls are skipped, the rest are fixed for the
    // whole search.
    Engine::Routine GetPairRoutine(std::vector<Grid::Tile*> tiles, std::int32_t tilePerFrame,
                                   PairResult result);
    // The search over the grid's tiles with this component's budget.
    Engine::Routine GetPairRoutine(PairResult result);
    // Start the search on this component and return at once.
    void GetPair(PairResult result);
    void GetPair(std::vector<Grid::Tile*> tiles, std::int32_t tilePerFrame, PairResult result);

    // The single hint: blinks the first pair found, if any.
    void ShowPair();
    // The repeating hint: search, blink, wait, again. Starting it while it runs changes nothing, not even
    // the wait time.
    void ShowInfiniteHints();
    void ShowInfiniteHints(float waitTime);
    bool IsShowingInfiniteHints() const;
    void HideInfiniteHints();

    // Blinks both tiles and raises EndBlink once both pulses are over; nothing when either is null.
    Engine::Routine BlinkRoutine(Grid::Tile* firstTile, Grid::Tile* secondTile);
    Engine::Routine InfiniteHintsRoutine(float waitTime);

private:
    GridTilesPathfinder* _pathfinder = nullptr;
    std::int32_t _tilePerFrame = 30;
    float _waitTime = 3;
    Engine::RoutineHandle _infiniteHintsRoutine;
};

}  // namespace Korvel::Game::Pathfinding
