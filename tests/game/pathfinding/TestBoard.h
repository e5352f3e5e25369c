#pragma once

#include "engine/math/Vector2Int.h"
#include "game/grid/CellOccupancy.h"
#include "game/grid/IGridTile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Game::Pathfinding::Testing {

// A tile whose removal the test controls.
class TestTile final : public Grid::IGridTile {
public:
    TestTile(Engine::Vector2Int position, std::int32_t id) : _position(position), _id(id) {}
    Engine::Vector2Int Position() const override { return _position; }
    std::int32_t Id() const override { return _id; }
    bool IsFree() const override { return _free; }
    void SetFree(bool free) { _free = free; }

private:
    Engine::Vector2Int _position;
    std::int32_t _id;
    bool _free = false;
};

// A grid written as rows ("AB.C": '.' empty, any other character a tile of that icon), kept twice: as
// characters, which the literal reference search reads, and as the occupancy the game's search reads.
class TestBoard {
public:
    TestBoard(const std::vector<std::string>& rows, std::int32_t margin);

    Engine::Vector2Int Size() const { return _size; }
    std::int32_t Margin() const { return _margin; }
    const Grid::CellOccupancy& Cells() const { return _cells; }
    // Cells outside the grid are free, as are empty cells.
    bool IsFreeCell(Engine::Vector2Int position) const;
    char At(Engine::Vector2Int position) const;
    // Empties a cell in both forms.
    void Clear(Engine::Vector2Int position);
    // The tiles in row order, y outer and x inner.
    std::vector<TestTile> Tiles() const;

private:
    Engine::Vector2Int _size;
    std::int32_t _margin;
    std::vector<std::string> _rows;
    Grid::CellOccupancy _cells;
};

}  // namespace Korvel::Game::Pathfinding::Testing
