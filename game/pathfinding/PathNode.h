#pragma once

#include "game/pathfinding/IPathNode.h"

#include <cstdint>
#include <string>

namespace Korvel::Game::Pathfinding {

// A cell of the search area with the link to the cell it was reached from. The search reuses its nodes,
// so a link means something only during, and right after, the search that set it.
class PathNode final : public IPathNode {
public:
    explicit PathNode(Engine::Vector2Int position, PathNode* cameFromNode = nullptr)
        : _position(position), _cameFromNode(cameFromNode) {}
    PathNode(std::int32_t x, std::int32_t y, PathNode* cameFromNode = nullptr)
        : PathNode(Engine::Vector2Int{x, y}, cameFromNode) {}

    Engine::Vector2Int Position() const override { return _position; }
    PathNode* CameFromNode() const { return _cameFromNode; }
    void SetCameFromNode(PathNode* node) { _cameFromNode = node; }

    // "(Position: (2, 3); From: (1, 3))", or "From: NULL" without a link.
    std::string ToString() const;

private:
    Engine::Vector2Int _position;
    PathNode* _cameFromNode;
};

}  // namespace Korvel::Game::Pathfinding
