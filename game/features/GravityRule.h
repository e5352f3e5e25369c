#pragma once

#include "engine/math/Vector2Int.h"
#include "game/features/Direction.h"

#include <cstdint>
#include <vector>

namespace Korvel::Game::Features {

// One tile sliding from a cell to another of the same line.
struct TileMove {
    Engine::Vector2Int from;
    Engine::Vector2Int to;
    bool operator==(const TileMove&) const = default;
};

// The slide rule of gravity over grid positions, shared by the gravity feature and the level tool's
// solver so that both move tiles identically. Each line (a row for Left and Right, a column for Up and
// Down) is packed towards its front: occupied cells keep their order and no tile passes another.
//
// The moves come line by line (rows or columns from 0 upwards), each line scanned from its front. Applied
// one after the other (the tile of `from` goes to `to`, `from` becomes empty), they leave the grid exactly
// as the feature does: a move's target is always a cell already scanned and found empty or vacated.
class GravityRule {
public:
    // The direction after a quarter turn: clockwise Up → Right → Down → Left → Up, otherwise backwards.
    static Direction Turn(Direction direction, bool clockwise);

    // isEmpty(position) tells whether a cell of the grid holds no tile or a free one.
    template <class IsEmpty>
    static std::vector<TileMove> Compact(Engine::Vector2Int size, Direction direction, IsEmpty&& isEmpty) {
        std::vector<TileMove> moves;
        const std::int32_t lines = LineCount(size, direction);
        for (std::int32_t line = 0; line < lines; ++line)
            CompactLine(size, direction, line, isEmpty, moves);
        return moves;
    }

    // Appends the moves of one line: row `line` for Left and Right, column `line` for Up and Down.
    template <class IsEmpty>
    static void CompactLine(Engine::Vector2Int size, Direction direction, std::int32_t line,
                            IsEmpty&& isEmpty, std::vector<TileMove>& moves) {
        const LineWalk walk = Walk(size, direction, line);
        Engine::Vector2Int target = walk.front;
        Engine::Vector2Int cell = walk.front;
        for (std::int32_t i = 0; i < walk.length; ++i, cell += walk.step) {
            if (isEmpty(cell))
                continue;
            if (cell != target)
                moves.push_back({cell, target});
            target += walk.step;
        }
    }

    // Rows for Left and Right, columns for Up and Down.
    static std::int32_t LineCount(Engine::Vector2Int size, Direction direction);

private:
    // A line from its front cell, stepping away from the front.
    struct LineWalk {
        Engine::Vector2Int front;
        Engine::Vector2Int step;
        std::int32_t length;
    };
    static LineWalk Walk(Engine::Vector2Int size, Direction direction, std::int32_t line);
};

}  // namespace Korvel::Game::Features
