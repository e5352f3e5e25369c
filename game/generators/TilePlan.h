#pragma once

#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::Game::Generators {

// What the tile factory makes one tile from: its picture, its icon number and, when the tile comes
// with a cell, that cell (tiles without one are placed by the grid in row order).
struct TilePlan {
    std::string icon;
    std::int32_t id = 0;
    std::optional<Engine::Vector2Int> position;

    bool operator==(const TilePlan&) const = default;
};

}  // namespace Korvel::Game::Generators
