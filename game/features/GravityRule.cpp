/*
 * Supplies the direction arithmetic for the compaction templates: turning a direction, counting
 * its lines and finding where a line starts.
 */
#include "game/features/GravityRule.h"

namespace Korvel::Game::Features {

Direction GravityRule::Turn(Direction direction, bool clockwise) {
    const auto value = static_cast<std::int32_t>(direction);
    // Adding 3 modulo 4 steps back by one without going negative: Up (0) becomes 3, Left.
    return static_cast<Direction>((value + (clockwise ? 1 : 3)) % 4);
}

std::int32_t GravityRule::LineCount(Engine::Vector2Int size, Direction direction) {
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    return horizontal ? size.y : size.x;
}

GravityRule::LineWalk GravityRule::Walk(Engine::Vector2Int size, Direction direction, std::int32_t line) {
    switch (direction) {
        case Direction::Up:
            return {{line, 0}, {0, 1}, size.y};
        case Direction::Right:
            return {{size.x - 1, line}, {-1, 0}, size.x};
        case Direction::Down:
            return {{line, size.y - 1}, {0, -1}, size.y};
        case Direction::Left:
            break;
    }
    return {{0, line}, {1, 0}, size.x};
}

}  // namespace Korvel::Game::Features
