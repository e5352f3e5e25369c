/*
 * Builds a small board from text and keeps its characters and its occupancy in step, so that two
 * different searches can be run on the same position.
 */
#include "game/pathfinding/TestBoard.h"

namespace Korvel::Game::Pathfinding::Testing {

// The width comes from the first row, so all rows must be equally long. _cells is built from
// _size, which is declared before it and thus already set.
TestBoard::TestBoard(const std::vector<std::string>& rows, std::int32_t margin)
    : _size{rows.empty() ? 0 : static_cast<std::int32_t>(rows[0].size()),
            static_cast<std::int32_t>(rows.size())},
      _margin(margin),
      _rows(rows),
      _cells(_size, margin) {
    for (std::int32_t y = 0; y < _size.y; ++y)
        for (std::int32_t x = 0; x < _size.x; ++x)
            if (At({x, y}) != '.')
                _cells.SetFree({x, y}, false);
}

bool TestBoard::IsFreeCell(Engine::Vector2Int p) const {
    if (p.x < 0 || p.y < 0 || p.x >= _size.x || p.y >= _size.y)
        return true;
    return At(p) == '.';
}

char TestBoard::At(Engine::Vector2Int p) const {
    return _rows[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)];
}

void TestBoard::Clear(Engine::Vector2Int p) {
    _rows[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = '.';
    _cells.SetFree(p, true);
}

// The character code serves as the id, so 'A' gives 65. Every call makes new tiles, so compare
// addresses just within one result.
std::vector<TestTile> TestBoard::Tiles() const {
    std::vector<TestTile> tiles;
    for (std::int32_t y = 0; y < _size.y; ++y)
        for (std::int32_t x = 0; x < _size.x; ++x)
            if (At({x, y}) != '.')
                tiles.emplace_back(Engine::Vector2Int{x, y}, At({x, y}));
    return tiles;
}

}  // namespace Korvel::Game::Pathfinding::Testing
