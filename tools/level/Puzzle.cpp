/*
 * Gives the gravity direction for a numbered application and sets up a grid of empty cells.
 */
#include "tools/level/Puzzle.h"

#include "game/features/GravityRule.h"

namespace Korvel::Tools::Level {

Game::Features::Direction GravitySettings::DirectionOf(std::uint64_t application) const {
    if (!rotation)
        return direction;
    Game::Features::Direction current = direction;
    // Four quarter turns end where they began, so only the remainder counts: application 6 turns
    // twice.
    for (std::uint64_t turn = 0; turn < application % 4; ++turn)
        current = Game::Features::GravityRule::Turn(current, clockwise);
    return current;
}

Puzzle::Puzzle(Engine::Vector2Int size, std::int32_t margin)
    : _size(size),
      _margin(margin),
      _cells(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), EMPTY) {}

}  // namespace Korvel::Tools::Level
