/*
 * Walks the pairs of tiles with two indices that survive between calls, so each Step resumes where
 * the last one stopped.
 */
#include "game/pathfinding/PairSearch.h"

namespace Korvel::Game::Pathfinding {

PairSearch::PairSearch(IPathfinder& pathfinder, std::span<const Grid::IGridTile* const> tiles)
    : _pathfinder(pathfinder) {
    _tiles.reserve(tiles.size());
    for (const Grid::IGridTile* tile : tiles)
        if (tile && !tile->IsFree())
            _tiles.push_back(tile);
}

PairSearch::Status PairSearch::Step(std::int32_t failedSearchesPerFrame) {
    if (_done)
        return Status::Done;
    while (_first < _tiles.size()) {
        const Grid::IGridTile& from = *_tiles[_first];
        while (_second < _tiles.size()) {
            // Advanced before the path is searched, so that a Step resumed after a failure goes on
            // with the next partner.
            const Grid::IGridTile& to = *_tiles[_second++];
            if (to.Id() != from.Id())
                continue;
            if (!_pathfinder.FindPath(from.Position(), to.Position()).empty()) {
                _from = &from;
                _to = &to;
                _done = true;
                return Status::Done;
            }
            // The count is kept across frames: with a budget of 2 and 5 failing partners, Step
            // returns after failures 2, 3, 4 and 5.
            if (++_failedSearches >= failedSearchesPerFrame)
                return Status::WaitForFrame;
        }
        ++_first;
        _second = _first + 1;
        _failedSearches = 0;
        return Status::WaitForFrame;
    }
    _done = true;
    return Status::Done;
}

}  // namespace Korvel::Game::Pathfinding
