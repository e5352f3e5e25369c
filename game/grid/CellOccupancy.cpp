#include "game/grid/CellOccupancy.h"

#include <algorithm>
#include <stdexcept>

#include "engine/text/Format.h"

namespace Korvel::Game::Grid {

CellOccupancy::CellOccupancy(Engine::Vector2Int size, std::int32_t margin) : _size(size), _margin(margin) {
    if (size.x < 0 || size.y < 0)
        throw std::invalid_argument("Grid size cannot be negative");
    if (margin < 0)
        throw std::invalid_argument("Grid margin cannot be negative");
    // Keeps the extended sides and node indices far from 32-bit overflow.
    const std::int64_t longest = std::int64_t{std::max(size.x, size.y)} + 2 * std::int64_t{margin};
    if (longest > MAX_EXTENDED_SIDE)
        throw std::invalid_argument("Grid is too large");
    const Engine::Vector2Int extended = ExtendedSize();
    _rows = BitLines(extended.y, extended.x);
    _columns = BitLines(extended.x, extended.y);
    for (std::int32_t y = 0; y < extended.y; ++y) {
        for (std::int32_t x = 0; x < extended.x; ++x) {
            _rows.Set(y, x, true);
            _columns.Set(x, y, true);
        }
    }
}

void CellOccupancy::SetFree(Engine::Vector2Int position, bool free) {
    if (!IsInGrid(position))
        throw std::out_of_range(
            Engine::Format("Cell ({0}, {1}) lies outside the grid", position.x, position.y));
    _rows.Set(position.y + _margin, position.x + _margin, free);
    _columns.Set(position.x + _margin, position.y + _margin, free);
}

}  // namespace Korvel::Game::Grid
