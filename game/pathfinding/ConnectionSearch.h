#pragma once

#include "engine/math/Vector2Int.h"
#include "game/grid/CellOccupancy.h"
#include "game/pathfinding/IPathfinder.h"
#include "game/pathfinding/PathNode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Korvel::Game::Pathfinding {

// The connection search: the first path with at most two turns between two cells, through free cells of
// the grid and its margin band, in the game's fixed search order. The first segment is tried in the
// directions d, R(d), -d and L(d) (R a quarter turn clockwise on the screen), where d faces the end along
// one line, or else runs along the axis of the smaller distance (vertically on a tie). Within one
// direction the turn cells are tried nearest to the start first, and a turn cell's one-turn and two-turn
// continuations before the next turn cell.
//
// Each direction is decided from the runs of free cells the occupancy keeps, instead of walking every
// side line: for a first segment along the start's row, a turn cell t leads to the end exactly when the
// cells of t's column between the two rows are free and t lies in the free run of the end's row around
// the end. The first such t in walk order gives the path the walks would find.
//
// Not re-entrant; main thread only.
class ConnectionSearch final : public IPathfinder {
public:
    explicit ConnectionSearch(const Grid::CellOccupancy& cells);

    const Grid::CellOccupancy& Cells() const { return _cells; }

    // Throws std::logic_error "The grid was not created" while the grid has size (0, 0). A start or end
    // outside the extended area, or a start equal to the end, finds no path. Allocates only the path found.
    std::vector<const IPathNode*> FindPath(Engine::Vector2Int startPosition,
                                           Engine::Vector2Int endPosition) override;

    // The node of a position of the extended area; null before the first search and outside the area.
    const PathNode* GetNode(Engine::Vector2Int position) const;

private:
    // The cells where the path starts, turns and ends.
    struct Route {
        std::array<Engine::Vector2Int, 4> corners;
        int count = 0;
    };

    void BuildNodes();
    bool TryDirection(Engine::Vector2Int start, Engine::Vector2Int end, int direction, Route& route) const;
    std::vector<const IPathNode*> Assemble(const Route& route);
    PathNode& NodeAt(Engine::Vector2Int position) {
        return _pathNodes[static_cast<std::size_t>(position.y + _margin) * static_cast<std::size_t>(_size.x) +
                          static_cast<std::size_t>(position.x + _margin)];
    }

    const Grid::CellOccupancy& _cells;
    std::int32_t _margin = 0;
    Engine::Vector2Int _size{0, 0};
    std::vector<PathNode> _pathNodes;
};

}  // namespace Korvel::Game::Pathfinding
