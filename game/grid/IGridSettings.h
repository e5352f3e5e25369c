#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>

namespace Korvel::Game::Grid {

// Read-only geometry of a grid: columns × rows, the margin band the connection search may use, and the
// cell lattice in world units.
class IGridSettings {
public:
    virtual ~IGridSettings() = default;

    virtual Engine::Vector2Int Size() const = 0;
    virtual std::int32_t Margin() const = 0;
    virtual float CellSize() const = 0;
    virtual float CellOffset() const = 0;
    // The grid with its margin band, in world units.
    virtual Engine::Vector2 WorldSize() const = 0;
};

}  // namespace Korvel::Game::Grid
