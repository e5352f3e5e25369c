#pragma once

#include "game/grid/IGridTile.h"
#include "game/pathfinding/IPathfinder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Korvel::Game::Pathfinding {

// The search for the first connectable pair of tiles, resumable so that a routine can spread it over
// frames: each Step runs until the search would wait for the next frame, or until it has its result.
// The pair found is the first (i, j), i < j, in the order of the tiles given, whose tiles carry the same
// icon and are joined by a path.
//
//     PairSearch search(pathfinder, grid.Tiles());
//     while (search.Step(_tilePerFrame) == PairSearch::Status::WaitForFrame) co_await NextFrame();
//     result(search.From(), search.To());
class PairSearch {
public:
    enum class Status { WaitForFrame, Done };

    // Keeps the tiles that exist and are not free now, in order; later removals leave them in place.
    // The tiles and the pathfinder must outlive the search.
    PairSearch(IPathfinder& pathfinder, std::span<const Grid::IGridTile* const> tiles);

    // Runs connection searches until the pair is found or the tiles are exhausted (Done), or until the
    // search has to wait a frame: after every failed connection search once failedSearchesPerFrame of
    // them were spent on the current starting tile, and after each starting tile without a pair.
    Status Step(std::int32_t failedSearchesPerFrame);

    bool IsDone() const { return _done; }
    // The pair found; both null when there is none or the search is not done.
    const Grid::IGridTile* From() const { return _from; }
    const Grid::IGridTile* To() const { return _to; }

private:
    IPathfinder& _pathfinder;
    std::vector<const Grid::IGridTile*> _tiles;
    std::size_t _first = 0;
    std::size_t _second = 1;
    std::int32_t _failedSearches = 0;
    bool _done = false;
    const Grid::IGridTile* _from = nullptr;
    const Grid::IGridTile* _to = nullptr;
};

}  // namespace Korvel::Game::Pathfinding
