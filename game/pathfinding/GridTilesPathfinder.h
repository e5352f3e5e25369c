#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/objects/Component.h"
#include "game/pathfinding/IPathfinder.h"

#include <memory>
#include <vector>

namespace Korvel::Game::Grid {
class GridTiles;
}

namespace Korvel::Game::Pathfinding {

class ConnectionSearch;
class PathNode;

// The connection search of the game scene, next to the grid: the first path with at most two turns
// between two cells, through free cells and the grid's margin band, in the game's fixed order (see
// ConnectionSearch). It reads the grid's free-cell table live. Not re-entrant; main thread only.
class GridTilesPathfinder : public Engine::Component, public IPathfinder {
public:
    GridTilesPathfinder();
    ~GridTilesPathfinder() override;

    void Constructor(Grid::GridTiles& grid);

    // The grid searched; std::logic_error before injection.
    Grid::GridTiles& Grid() const;

    // Throws std::logic_error "The grid was not created" before the grid has been generated.
    std::vector<const IPathNode*> FindPath(Engine::Vector2Int startPosition,
                                           Engine::Vector2Int endPosition) override;
    // The node of a position of the grid with its margin band; null before the first search.
    const PathNode* GetNode(Engine::Vector2Int position) const;

private:
    Grid::GridTiles* _grid = nullptr;
    std::unique_ptr<ConnectionSearch> _search;
};

}  // namespace Korvel::Game::Pathfinding
