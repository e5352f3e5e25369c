#pragma once

#include "engine/render/Sprite.h"

#include <string_view>

namespace Korvel::Engine {
class Transform;
}

namespace Korvel::Game::Grid {

class Tile;

// The look of a tile, for the tile factory's builder: a rounded card with a soft shadow, the highlight
// overlay on its face (switched off), and the icon on top, one cell wide at a cell size of 1; a
// collider of the same size takes the taps. The pictures are painted once and shared by every tile.
class TileTemplate {
public:
    // The card's width and height in cells: it leaves a little of the cell free, so neighbours never touch.
    static constexpr float CARD_SIZE = 0.94f;

    // Makes a tile object with its parts, under the parent when one is given.
    static Tile& Build(Engine::Transform* parent = nullptr);
    // An emoji as a tile's icon picture; an invalid sprite (logged) when the emoji font lacks it.
    static Engine::Sprite IconSprite(std::string_view emoji);
};

}  // namespace Korvel::Game::Grid
