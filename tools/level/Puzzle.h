#pragma once

#include "engine/math/Vector2Int.h"
#include "game/features/Direction.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Korvel::Tools::Level {

// One merge: the tile tapped first and the tile tapped second.
struct Merge {
    Engine::Vector2Int from;
    Engine::Vector2Int to;
    bool operator==(const Merge&) const = default;
};

// A gravity feature of the level: it slides the tiles at the level start and after every merge that
// leaves tiles, turning a quarter after each application when rotation is set.
struct GravitySettings {
    Game::Features::Direction direction = Game::Features::Direction::Right;
    bool rotation = false;
    bool clockwise = false;

    // The direction of the application with that index, 0 being the one at the level start.
    Game::Features::Direction DirectionOf(std::uint64_t application) const;
};

// A layout to clear, as a play starts it: the icon number of every cell (EMPTY for none), the grid's
// margin band, the gravity features in level order, and the merges a first play is guided through
// before the player chooses (a tutorial's pairs).
class Puzzle {
public:
    static constexpr std::int32_t EMPTY = -1;

    // Every cell empty.
    Puzzle(Engine::Vector2Int size, std::int32_t margin);

    Engine::Vector2Int Size() const { return _size; }
    std::int32_t Margin() const { return _margin; }
    // Cells in row order: y outer, x inner.
    const std::vector<std::int32_t>& Cells() const { return _cells; }
    std::int32_t Icon(Engine::Vector2Int cell) const { return _cells[Index(cell)]; }
    void SetIcon(Engine::Vector2Int cell, std::int32_t icon) { _cells[Index(cell)] = icon; }

    const std::vector<GravitySettings>& Gravity() const { return _gravity; }
    void AddGravity(GravitySettings gravity) { _gravity.push_back(gravity); }
    const std::vector<Merge>& Opening() const { return _opening; }
    void SetOpening(std::vector<Merge> opening) { _opening = std::move(opening); }

private:
    std::size_t Index(Engine::Vector2Int cell) const {
        return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(_size.x) +
               static_cast<std::size_t>(cell.x);
    }

    Engine::Vector2Int _size;
    std::int32_t _margin;
    std::vector<std::int32_t> _cells;
    std::vector<GravitySettings> _gravity;
    std::vector<Merge> _opening;
};

}  // namespace Korvel::Tools::Level
