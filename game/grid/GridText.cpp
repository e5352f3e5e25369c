/*
 * Formats two-part grid values as bracketed pairs through the engine's formatter, one overload for
 * whole numbers and one for fractions.
 */
#include "game/grid/GridText.h"

#include "engine/text/Format.h"

namespace Korvel::Game::Grid {

std::string ToText(Engine::Vector2Int value) {
    return Engine::Format("({0}, {1})", value.x, value.y);
}

std::string ToText(Engine::Vector2 value) {
    return Engine::Format("({0}, {1})", value.x, value.y);
}

}  // namespace Korvel::Game::Grid
