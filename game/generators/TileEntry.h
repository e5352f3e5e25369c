#pragma once

#include "engine/math/Vector2Int.h"

#include <cstdint>

namespace Korvel::Game::Generators {

// A tile given by its icon number and its cell: an entry of a fixed layout or of a saved level.
struct TileEntry {
    std::int32_t id = 0;
    Engine::Vector2Int position;

    bool operator==(const TileEntry&) const = default;
};

}  // namespace Korvel::Game::Generators
