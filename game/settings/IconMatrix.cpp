/*
 * Sizes the cell store from the already clamped sides, which must stay declared before it; (-1, 4)
 * gives 0 cells.
 */
#include "game/settings/IconMatrix.h"

#include <algorithm>

namespace Korvel::Game::Settings {

IconMatrix::IconMatrix(std::int32_t width, std::int32_t height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _cells(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0) {}

}  // namespace Korvel::Game::Settings
