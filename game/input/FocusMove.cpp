/*
 * Picks the cell the keyboard focus moves to by scanning the whole grid, row by row, and asking
 * inPlay about the candidates. It keeps no state between calls.
 */
#include "game/input/FocusMove.h"

#include <cstdlib>
#include <tuple>

namespace Korvel::Game::Input {
namespace {

// Steps along the direction (positive ahead) and across it.
std::pair<std::int32_t, std::int32_t> Offsets(Engine::Vector2Int from, Engine::Vector2Int to,
                                              FocusDirection direction) {
    // Rows count downwards, so Up negates dy: from (2,3) to (2,1) dy is -2, which gives 2 ahead
    // and 0 across.
    const std::int32_t dx = to.x - from.x;
    const std::int32_t dy = to.y - from.y;
    switch (direction) {
        case FocusDirection::Up:
            return {-dy, dx};
        case FocusDirection::Down:
            return {dy, dx};
        case FocusDirection::Left:
            return {-dx, dy};
        case FocusDirection::Right:
            break;
    }
    return {dx, dy};
}

}  // namespace

std::optional<Engine::Vector2Int> FocusMove::Next(Engine::Vector2Int size, Engine::Vector2Int from,
                                                  FocusDirection direction, const InPlay& inPlay) {
    std::optional<Engine::Vector2Int> best;
    std::tuple<std::int32_t, std::int32_t, std::int32_t> bestKey{};
    for (std::int32_t y = 0; y < size.y; ++y) {
        for (std::int32_t x = 0; x < size.x; ++x) {
            const Engine::Vector2Int cell{x, y};
            const auto [along, across] = Offsets(from, cell, direction);
            // This drops the starting cell itself, whose distance ahead is 0, along with
            // everything beside or behind it.
            if (along <= 0 || !inPlay(cell))
                continue;
            // Tuples compare from left to right. Going Right from (0,0), (3,0) gives {3,0,0} and
            // (1,1) gives {3,1,1}, so (3,0) wins on the second value.
            const std::tuple key{along + 2 * std::abs(across), std::abs(across), across};
            if (!best || key < bestKey) {
                best = cell;
                bestKey = key;
            }
        }
    }
    return best;
}

std::optional<Engine::Vector2Int> FocusMove::First(Engine::Vector2Int size, const InPlay& inPlay) {
    for (std::int32_t y = 0; y < size.y; ++y)
        for (std::int32_t x = 0; x < size.x; ++x)
            if (inPlay({x, y}))
                return Engine::Vector2Int{x, y};
    return std::nullopt;
}

}  // namespace Korvel::Game::Input
