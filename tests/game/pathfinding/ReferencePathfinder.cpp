/*
 * Finds a path of at most three straight legs between two cells by walking lines over the board.
 * FindPath tries four starting directions; GetLine walks a single leg and links each node it
 * reaches to the one before, and CalculatePath reads those links back from the end. The nodes are
 * shared by all searches of one instance, so a path has to be read as soon as the end is found,
 * before another walk changes the links.
 */
#include "game/pathfinding/ReferencePathfinder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Korvel::Game::Pathfinding::Testing {
namespace {

using Engine::Vector2Int;

int Sign(int v) {
    return (v > 0) - (v < 0);
}
// A quarter turn: (1, 0) becomes (0, 1), then (-1, 0), then (0, -1). L turns the other way.
Vector2Int R(Vector2Int v) {
    return {-v.y, v.x};
}
Vector2Int L(Vector2Int v) {
    return {v.y, -v.x};
}

}  // namespace

std::vector<const IPathNode*> ReferencePathfinder::FindPath(Vector2Int startPosition,
                                                            Vector2Int endPosition) {
    if (_board.Size() == Vector2Int{0, 0})
        throw std::logic_error("The grid was not created");
    // The nodes are made once, row by row, in the order GetNode computes its index from. The
    // vector does not grow afterwards, so pointers to nodes stay valid between searches.
    if (_pathNodes.empty()) {
        _margin = _board.Margin();
        _size = _board.Size() + Vector2Int{2 * _margin, 2 * _margin};
        for (int y = -_margin; y < _size.y - _margin; ++y)
            for (int x = -_margin; x < _size.x - _margin; ++x)
                _pathNodes.emplace_back(x, y);
    }
    PathNode* startNode = GetNode(startPosition);
    if (!startNode)
        return {};
    // Links survive from earlier searches; without this reset the path could run on past its
    // start.
    startNode->SetCameFromNode(nullptr);

    const Vector2Int delta = endPosition - startPosition;
    // Cells in one row or column start straight towards each other. Otherwise the shorter axis
    // goes first, and a tie goes to y: a delta of (3, -1) gives (0, -1).
    Vector2Int d;
    if (delta.x == 0)
        d = {0, Sign(delta.y)};
    else if (delta.y == 0)
        d = {Sign(delta.x), 0};
    else if (std::abs(delta.x) >= std::abs(delta.y))
        d = {0, Sign(delta.y)};
    else
        d = {Sign(delta.x), 0};
    if (d == Vector2Int{0, 0})
        return {};

    // Within a pass, no turn comes before one and one before two, but an earlier direction wins
    // over a later one. For "ABA" over "BAB" with margin 1, from (0, 0) to (2, 0), the passes
    // towards (1, 0), (0, 1) and (-1, 0) fail; the last, towards (0, -1), gets there through (2,
    // -1).
    for (int pass = 0; pass < 4; ++pass) {
        if (pass > 0)
            d = R(d);
        PathNode* endNode = nullptr;
        const Line straight = GetLine(startPosition, endPosition, d, endNode);
        if (endNode)
            return CalculatePath(endNode);
        for (PathNode* n : straight) {
            const Line sides = GetPerpendicularLine(n->Position(), endPosition, d, endNode);
            if (endNode)
                return CalculatePath(endNode);
            for (PathNode* p : sides) {
                // Turning d first makes this third leg run parallel to the first. Its cells are
                // not needed, just endNode and the links.
                GetPerpendicularLine(p->Position(), endPosition, R(d), endNode);
                if (endNode)
                    return CalculatePath(endNode);
            }
        }
    }
    return {};
}

PathNode* ReferencePathfinder::GetNode(Vector2Int position) {
    const Vector2Int local = position + Vector2Int{_margin, _margin};
    if (_pathNodes.empty() || local.x < 0 || local.y < 0 || local.x >= _size.x || local.y >= _size.y)
        return nullptr;
    PathNode& node = _pathNodes[static_cast<std::size_t>(local.y * _size.x + local.x)];
    if (node.Position() != position)
        throw std::logic_error("node set out of order");
    return &node;
}

ReferencePathfinder::Line ReferencePathfinder::GetLine(Vector2Int start, Vector2Int end, Vector2Int direction,
                                                       PathNode*& endNode) {
    endNode = nullptr;
    Line line;
    if (start == end || direction == Vector2Int{0, 0})
        return line;
    direction = {Sign(direction.x), Sign(direction.y)};
    PathNode* current = GetNode(start);
    while (true) {
        PathNode* next = GetNode(current->Position() + direction);
        if (!next)
            break;
        // Linked before the check for a free cell, because the end is normally an occupied tile
        // and needs its link too.
        next->SetCameFromNode(current);
        if (next->Position() == end)
            endNode = next;
        if (!_board.IsFreeCell(next->Position()) && next->Position() != end)
            break;
        line.push_back(next);
        current = next;
        if (endNode)
            break;
    }
    return line;
}

ReferencePathfinder::Line ReferencePathfinder::GetPerpendicularLine(Vector2Int start, Vector2Int end,
                                                                    Vector2Int direction,
                                                                    PathNode*& endNode) {
    Line first = GetLine(start, end, R(direction), endNode);
    if (endNode)
        return first;
    // GetLine clears endNode at its start, so the second side may be walked only after the first
    // has missed the end.
    Line second = GetLine(start, end, L(direction), endNode);
    if (endNode)
        return second;
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<const IPathNode*> ReferencePathfinder::CalculatePath(PathNode* node) const {
    std::vector<const IPathNode*> path;
    for (; node; node = node->CameFromNode()) {
        path.push_back(node);
        if (path.size() > _pathNodes.size())
            throw std::logic_error("the node links form a loop");
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace Korvel::Game::Pathfinding::Testing
