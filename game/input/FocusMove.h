#pragma once

#include "engine/math/Vector2Int.h"

#include <functional>
#include <optional>

namespace Korvel::Game::Input {

enum class FocusDirection { Up, Down, Left, Right };

// Where the keyboard focus goes on the grid. It moves from tile to tile and skips empty cells: an arrow
// goes to the nearest tile in play ahead in its direction, counting the steps along the direction plus
// twice the steps across it, so that the next tile of the same row or column wins over a nearer one
// off to the side. Ties go to the tile less far across, then to the one above or to the left.
class FocusMove {
public:
    // Whether a cell of the grid holds a tile in play.
    using InPlay = std::function<bool(Engine::Vector2Int)>;

    // Nothing when no tile in play lies ahead; the focus then stays.
    static std::optional<Engine::Vector2Int> Next(Engine::Vector2Int size, Engine::Vector2Int from,
                                                  FocusDirection direction, const InPlay& inPlay);
    // The first tile in play in row order, where the focus starts.
    static std::optional<Engine::Vector2Int> First(Engine::Vector2Int size, const InPlay& inPlay);
};

}  // namespace Korvel::Game::Input
