/*
 * Binds a ConnectionSearch to the cells of the injected grid and forwards path and node queries to
 * it. Constructor has to run first: until then Grid and FindPath throw, while GetNode answers
 * null.
 */
#include "game/pathfinding/GridTilesPathfinder.h"

#include "game/grid/GridTiles.h"
#include "game/pathfinding/ConnectionSearch.h"

#include <stdexcept>

namespace Korvel::Game::Pathfinding {

GridTilesPathfinder::GridTilesPathfinder() = default;
// Defined here because destroying the unique_ptr needs the complete ConnectionSearch, which the
// header only forward-declares.
GridTilesPathfinder::~GridTilesPathfinder() = default;

void GridTilesPathfinder::Constructor(Grid::GridTiles& grid) {
    _grid = &grid;
    _search = std::make_unique<ConnectionSearch>(grid.Cells());
}

Grid::GridTiles& GridTilesPathfinder::Grid() const {
    if (!_grid)
        throw std::logic_error("GridTilesPathfinder has no grid: it was not injected");
    return *_grid;
}

std::vector<const IPathNode*> GridTilesPathfinder::FindPath(Engine::Vector2Int startPosition,
                                                            Engine::Vector2Int endPosition) {
    if (!_search)
        throw std::logic_error("The grid was not created");
    return _search->FindPath(startPosition, endPosition);
}

const PathNode* GridTilesPathfinder::GetNode(Engine::Vector2Int position) const {
    return _search ? _search->GetNode(position) : nullptr;
}

}  // namespace Korvel::Game::Pathfinding
