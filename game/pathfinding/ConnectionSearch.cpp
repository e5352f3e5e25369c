#include "game/pathfinding/ConnectionSearch.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Korvel::Game::Pathfinding {
namespace {

using Engine::Vector2Int;
using Grid::CellOccupancy;

constexpr std::int32_t Sign(std::int32_t value) {
    return (value > 0) - (value < 0);
}

// Facing the end along one line, or else along the axis of the smaller distance, vertically on a tie.
constexpr int FirstDirection(Vector2Int delta) {
    const bool vertical = delta.x == 0 || (delta.y != 0 && std::abs(delta.x) >= std::abs(delta.y));
    return vertical ? (delta.y > 0 ? CellOccupancy::DOWN : CellOccupancy::UP)
                    : (delta.x > 0 ? CellOccupancy::RIGHT : CellOccupancy::LEFT);
}

bool AnyFree(const CellOccupancy::Runs& runs) {
    return (runs[0] | runs[1] | runs[2] | runs[3]) != 0;
}

}  // namespace

ConnectionSearch::ConnectionSearch(const CellOccupancy& cells) : _cells(cells) {}

// Inlined into the pass loop: searches are many and short, and the call costs a good share of one.
[[gnu::always_inline]] inline bool ConnectionSearch::TryDirection(Vector2Int start, Vector2Int end,
                                                                  int direction, Route& route) const {
    // (along, across) coordinates: "along" follows the first segment, "across" is perpendicular to it.
    const bool horizontal = direction == CellOccupancy::RIGHT || direction == CellOccupancy::LEFT;
    const std::int32_t step = direction == CellOccupancy::RIGHT || direction == CellOccupancy::DOWN ? 1 : -1;
    const std::int32_t startAlong = horizontal ? start.x : start.y;
    const std::int32_t startAcross = horizontal ? start.y : start.x;
    const std::int32_t endAlong = horizontal ? end.x : end.y;
    const std::int32_t endAcross = horizontal ? end.y : end.x;
    const auto cell = [horizontal](std::int32_t along, std::int32_t across) {
        return horizontal ? Vector2Int{along, across} : Vector2Int{across, along};
    };
    // The free cells of the first segment; on the end's own line the end stops the walk.
    const std::int32_t run = _cells.RunsBeside(start)[static_cast<std::size_t>(direction)];

    if (startAcross == endAcross) {
        const std::int32_t distance = (endAlong - startAlong) * step;
        if (distance <= 0 || distance > run + 1)
            return false;
        route.corners[0] = start;
        route.corners[1] = end;
        route.count = 2;
        return true;
    }
    if (run == 0)
        return false;

    // Turn cells t that lead to the end lie in the free run of the end's line around the end (the last
    // segment; t on the end's own cross line is the one-turn path) and have free cells between the two
    // lines on their cross line (the side walk).
    const CellOccupancy::Runs& endRuns = _cells.RunsBeside(end);
    const std::int32_t runLow = endAlong - endRuns[horizontal ? CellOccupancy::LEFT : CellOccupancy::UP];
    const std::int32_t runHigh = endAlong + endRuns[horizontal ? CellOccupancy::RIGHT : CellOccupancy::DOWN];
    const std::int32_t nearest = startAlong + step;
    const std::int32_t farthest = startAlong + step * run;
    const std::int32_t from = step > 0 ? std::max(nearest, runLow) : std::min(nearest, runHigh);
    const std::int32_t to = step > 0 ? std::min(farthest, runHigh) : std::max(farthest, runLow);
    if ((to - from) * step < 0)
        return false;
    const auto towardEnd = static_cast<std::size_t>(
        endAcross > startAcross ? (horizontal ? CellOccupancy::DOWN : CellOccupancy::RIGHT)
                                : (horizontal ? CellOccupancy::UP : CellOccupancy::LEFT));
    const std::int32_t between = std::abs(endAcross - startAcross) - 1;
    for (std::int32_t t = from;; t += step) {
        if (_cells.RunsBeside(cell(t, startAcross))[towardEnd] >= between) {
            route.corners[0] = start;
            route.corners[1] = cell(t, startAcross);
            route.count = 2;
            if (t != endAlong)
                route.corners[route.count++] = cell(t, endAcross);
            route.corners[route.count++] = end;
            return true;
        }
        if (t == to)
            return false;
    }
}

std::vector<const IPathNode*> ConnectionSearch::FindPath(Vector2Int startPosition, Vector2Int endPosition) {
    if (_cells.Size() == Vector2Int{0, 0})
        throw std::logic_error("The grid was not created");
    if (_pathNodes.empty() || _margin != _cells.Margin() || _size != _cells.ExtendedSize())
        BuildNodes();
    const Vector2Int delta = endPosition - startPosition;
    if (!_cells.IsInExtendedArea(startPosition) || !_cells.IsInExtendedArea(endPosition) ||
        delta == Vector2Int{0, 0})
        return {};
    // A path leaves the start and enters the end through free neighbours, unless the two touch; on a
    // full board this settles most searches before any direction is tried.
    const bool touching = std::abs(delta.x) + std::abs(delta.y) == 1;
    if (!touching && !(AnyFree(_cells.RunsBeside(startPosition)) && AnyFree(_cells.RunsBeside(endPosition))))
        return {};

    const int first = FirstDirection(delta);
    Route route;
    for (int pass = 0; pass < 4; ++pass)
        if (TryDirection(startPosition, endPosition, (first + pass) & 3, route))
            return Assemble(route);
    return {};
}

const PathNode* ConnectionSearch::GetNode(Vector2Int position) const {
    const Vector2Int local = position + Vector2Int{_margin, _margin};
    if (local.x < 0 || local.y < 0 || local.x >= _size.x || local.y >= _size.y)
        return nullptr;
    return &_pathNodes[static_cast<std::size_t>(local.y) * static_cast<std::size_t>(_size.x) +
                       static_cast<std::size_t>(local.x)];
}

void ConnectionSearch::BuildNodes() {
    _margin = _cells.Margin();
    _size = _cells.ExtendedSize();
    _pathNodes.clear();
    _pathNodes.reserve(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y));
    for (std::int32_t y = -_margin; y < _size.y - _margin; ++y)
        for (std::int32_t x = -_margin; x < _size.x - _margin; ++x)
            _pathNodes.emplace_back(x, y);
}

std::vector<const IPathNode*> ConnectionSearch::Assemble(const Route& route) {
    std::size_t length = 1;
    for (int i = 1; i < route.count; ++i) {
        const Vector2Int delta = route.corners[i] - route.corners[i - 1];
        length += static_cast<std::size_t>(std::abs(delta.x) + std::abs(delta.y));
    }
    std::vector<const IPathNode*> path;
    path.reserve(length);
    PathNode* previous = &NodeAt(route.corners[0]);
    previous->SetCameFromNode(nullptr);
    path.push_back(previous);
    for (int i = 1; i < route.count; ++i) {
        const Vector2Int delta = route.corners[i] - route.corners[i - 1];
        const Vector2Int unit{Sign(delta.x), Sign(delta.y)};
        for (Vector2Int at = route.corners[i - 1] + unit;; at += unit) {
            PathNode* node = &NodeAt(at);
            node->SetCameFromNode(previous);
            path.push_back(node);
            previous = node;
            if (at == route.corners[i])
                break;
        }
    }
    return path;
}

}  // namespace Korvel::Game::Pathfinding
