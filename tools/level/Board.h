#pragma once

#include "engine/math/Vector2Int.h"
#include "game/grid/CellOccupancy.h"
#include "game/grid/IGridTile.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Korvel::Tools::Level {

// A grid given on one input line: {"rows": ["AB.C", ...], "margin": 1, ...}. rows[y] holds row y from
// the left; "." is an empty cell and every other character (a Unicode code point) is a tile whose icon
// number is that code point. Tiles are listed in row order, y outer and x inner, as the grid's tile
// list would hold them.
class Board {
public:
    // A tile of the board; it never becomes free.
    class Tile final : public Game::Grid::IGridTile {
    public:
        Tile(Engine::Vector2Int position, std::int32_t id) : _position(position), _id(id) {}
        Engine::Vector2Int Position() const override { return _position; }
        std::int32_t Id() const override { return _id; }
        bool IsFree() const override { return false; }

    private:
        Engine::Vector2Int _position;
        std::int32_t _id;
    };

    // The ends of a path query.
    struct Ends {
        Engine::Vector2Int from;
        Engine::Vector2Int to;
    };

    // Parses one line. With withEnds, "from" and "to" are required, otherwise they are unknown members.
    // "margin" is optional (1). Throws std::runtime_error with the reason for anything malformed.
    Board(std::string_view line, bool withEnds);

    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    const Game::Grid::CellOccupancy& Cells() const { return _cells; }
    const std::vector<const Game::Grid::IGridTile*>& Tiles() const { return _tileList; }
    // Present when parsed with ends.
    const std::optional<Ends>& QueryEnds() const { return _ends; }

private:
    Game::Grid::CellOccupancy _cells;
    std::vector<Tile> _tiles;
    std::vector<const Game::Grid::IGridTile*> _tileList;
    std::optional<Ends> _ends;
};

}  // namespace Korvel::Tools::Level
