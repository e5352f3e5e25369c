#pragma once

#include <cstdint>

namespace Korvel::Game::Features {

// Where gravity pulls the tiles. The values run clockwise on the screen (rows grow downwards), so a
// quarter turn is one step up or down the list.
enum class Direction : std::int32_t {
    Up = 0,     // towards row 0
    Right = 1,  // towards the last column
    Down = 2,   // towards the last row
    Left = 3,   // towards column 0
};

}  // namespace Korvel::Game::Features
