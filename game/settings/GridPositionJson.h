#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/resources/JsonReader.h"

#include <string_view>

namespace Korvel::Game::Settings {

// Grid positions and sizes in data assets are [x, y] arrays of two integers: [5, 8] is five columns
// and eight rows, [0, 1] the first column of the second row.
class GridPositionJson {
public:
    // Reads an optional member into value (kept when absent); a malformed value is reported.
    // True when the member was present and read.
    static bool Read(Engine::JsonReader& reader, std::string_view member, Engine::Vector2Int& value);
};

}  // namespace Korvel::Game::Settings
