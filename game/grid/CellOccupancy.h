#pragma once

#include <cstdint>

#include "engine/math/Vector2Int.h"
#include "game/grid/BitLines.h"

namespace Korvel::Game::Grid {

// Which cells of a grid and of its margin band are free: empty, or holding a free tile. The grid keeps
// it in step with every change (placing, removing, moving a tile) and the connection search reads it
// without copying. It holds the extended area twice, by rows and by columns, so that runs along either
// axis are word operations; margin cells are set free once and never change, so they need no test.
class CellOccupancy {
  public:
    // Longest side of the extended area.
    static constexpr std::int32_t MAX_EXTENDED_SIDE = 4096;

    // No grid: size (0, 0).
    CellOccupancy() = default;
    // Every cell free. Throws std::invalid_argument for a negative size or margin, or a side of the
    // extended area beyond MAX_EXTENDED_SIDE.
    CellOccupancy(Engine::Vector2Int size, std::int32_t margin);

    Engine::Vector2Int Size() const { return _size; }
    std::int32_t Margin() const { return _margin; }
    // The grid with its margin band on every side.
    Engine::Vector2Int ExtendedSize() const { return {_size.x + 2 * _margin, _size.y + 2 * _margin}; }

    bool IsInGrid(Engine::Vector2Int position) const {
        return position.x >= 0 && position.y >= 0 && position.x < _size.x && position.y < _size.y;
    }
    bool IsInExtendedArea(Engine::Vector2Int position) const {
        return position.x >= -_margin && position.y >= -_margin && position.x < _size.x + _margin &&
               position.y < _size.y + _margin;
    }

    // True outside the grid, as the search treats every cell there.
    bool IsFree(Engine::Vector2Int position) const {
        return !IsInGrid(position) || _rows.Test(position.y + _margin, position.x + _margin);
    }
    // A cell of the grid; throws std::out_of_range for any other position.
    void SetFree(Engine::Vector2Int position, bool free);

    // Line y + Margin holds row y; its bit x + Margin is set when cell (x, y) is free.
    const BitLines& Rows() const { return _rows; }
    // Line x + Margin holds column x; its bit y + Margin is set when cell (x, y) is free.
    const BitLines& Columns() const { return _columns; }

  private:
    Engine::Vector2Int _size{0, 0};
    std::int32_t _margin = 0;
    BitLines _rows;
    BitLines _columns;
};

}  // namespace Korvel::Game::Grid
