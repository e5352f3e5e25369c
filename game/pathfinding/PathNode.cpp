/*
 * Formats a node as its own position and that of the node one link back, without following the
 * chain further.
 */
#include "game/pathfinding/PathNode.h"

#include "engine/text/Format.h"
#include "game/grid/GridText.h"

namespace Korvel::Game::Pathfinding {

std::string PathNode::ToString() const {
    return Engine::Format("(Position: {0}; From: {1})", Grid::ToText(_position),
                          _cameFromNode ? Grid::ToText(_cameFromNode->Position()) : std::string("NULL"));
}

}  // namespace Korvel::Game::Pathfinding
