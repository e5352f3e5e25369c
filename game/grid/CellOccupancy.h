#pragma once

#include "engine/math/Vector2Int.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Korvel::Game::Grid {

// Which cells of a grid and of its margin band are free (empty, or holding a free tile), and for every
// cell how many free cells follow it in each direction up to the edge of the margin band. The grid keeps
// it in step with every change (placing, removing, moving a tile); the connection search reads whole runs
// of free cells from it at once instead of stepping cell by cell. Both tables have one entry per cell of
// the extended area, in rows that include the margin band, so margin cells need no special case.
class CellOccupancy {
public:
    // Directions, each a quarter turn clockwise on the screen from the one before (rows grow downwards).
    static constexpr int RIGHT = 0, DOWN = 1, LEFT = 2, UP = 3;
    // Longest side of the extended area; keeps runs in 16 bits and the tables small.
    static constexpr std::int32_t MAX_EXTENDED_SIDE = 1024;

    // Free cells beside a cell, indexed by direction.
    using Runs = std::array<std::uint16_t, 4>;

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
        return !IsInGrid(position) || _free[Index(position)] != 0;
    }
    // A cell of the grid; throws std::out_of_range for any other position. Costs one row and one column.
    void SetFree(Engine::Vector2Int position, bool free);

    // The free cells that follow a cell of the extended area in each direction, itself not counted.
    const Runs& RunsBeside(Engine::Vector2Int position) const { return _runs[Index(position)]; }

private:
    std::size_t Index(Engine::Vector2Int position) const {
        return static_cast<std::size_t>(position.y + _margin) *
                   static_cast<std::size_t>(_size.x + 2 * _margin) +
               static_cast<std::size_t>(position.x + _margin);
    }
    void UpdateLine(std::size_t first, std::size_t stride, std::size_t count, int forward, int backward);

    Engine::Vector2Int _size{0, 0};
    std::int32_t _margin = 0;
    std::vector<std::uint8_t> _free;
    std::vector<Runs> _runs;
};

}  // namespace Korvel::Game::Grid
