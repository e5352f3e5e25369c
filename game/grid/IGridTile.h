#pragma once

#include "engine/math/Vector2Int.h"

#include <cstdint>

namespace Korvel::Game::Grid {

// What the searches read of a tile, live: its cell, its icon number and whether it counts as an empty
// cell (hidden or removed).
class IGridTile {
public:
    virtual ~IGridTile() = default;

    virtual Engine::Vector2Int Position() const = 0;
    virtual std::int32_t Id() const = 0;
    virtual bool IsFree() const = 0;
};

}  // namespace Korvel::Game::Grid
