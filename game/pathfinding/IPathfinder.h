#pragma once

#include "engine/math/Vector2Int.h"
#include "game/pathfinding/IPathNode.h"

#include <vector>

namespace Korvel::Game::Pathfinding {

// The connection search as the merge and the pair search use it.
class IPathfinder {
public:
    virtual ~IPathfinder() = default;

    // The path from start to end, both included, every cell passed listed in order; empty when there is
    // none. The nodes are never null and belong to the pathfinder; the list is not affected by later
    // searches.
    virtual std::vector<const IPathNode*> FindPath(Engine::Vector2Int startPosition,
                                                   Engine::Vector2Int endPosition) = 0;
};

}  // namespace Korvel::Game::Pathfinding
