#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <string>

namespace Korvel::Game::Grid {

// Texts of grid positions and world sizes as the game's text forms print them: "(5, 8)", "(7.7, 11)".
std::string ToText(Engine::Vector2Int value);
std::string ToText(Engine::Vector2 value);

}  // namespace Korvel::Game::Grid
