#pragma once

#include "engine/math/Vector2Int.h"

namespace Korvel::Game::Pathfinding {

// One cell of a connecting path.
class IPathNode {
public:
    virtual ~IPathNode() = default;
    virtual Engine::Vector2Int Position() const = 0;
};

}  // namespace Korvel::Game::Pathfinding
