#pragma once

#include "game/pathfinding/IPathfinder.h"
#include "game/pathfinding/PathNode.h"
#include "game/pathfinding/TestBoard.h"

#include <vector>

namespace Korvel::Game::Pathfinding::Testing {

// The connection search written out step by step, every line walk taken literally and the path read
// back through the nodes' links: slow and plainly right, the yardstick for the game's search.
class ReferencePathfinder final : public IPathfinder {
public:
    explicit ReferencePathfinder(const TestBoard& board) : _board(board) {}

    std::vector<const IPathNode*> FindPath(Engine::Vector2Int startPosition,
                                           Engine::Vector2Int endPosition) override;

private:
    using Line = std::vector<PathNode*>;

    PathNode* GetNode(Engine::Vector2Int position);
    Line GetLine(Engine::Vector2Int start, Engine::Vector2Int end, Engine::Vector2Int direction,
                 PathNode*& endNode);
    Line GetPerpendicularLine(Engine::Vector2Int start, Engine::Vector2Int end, Engine::Vector2Int direction,
                              PathNode*& endNode);
    std::vector<const IPathNode*> CalculatePath(PathNode* node) const;

    const TestBoard& _board;
    std::int32_t _margin = 0;
    Engine::Vector2Int _size{0, 0};
    std::vector<PathNode> _pathNodes;
};

}  // namespace Korvel::Game::Pathfinding::Testing
