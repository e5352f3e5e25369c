#pragma once

namespace Korvel::Engine {
class Transform;
}
namespace Korvel::Game::Features {
class Bomb;
}

namespace Korvel::App {

// The look of the game's bomb, for the bomb template the bomb features copy onto tiles: a red frame
// around the tile's card, a dark badge on its top right corner with 💣 inside a fuse ring that fills as
// the countdown runs, and a red pill at the card's foot with the seconds left. Sizes are in cells.
class BombTemplate {
public:
    // The template's name, as the level files ask for it.
    static constexpr const char* NAME = "Bomb";

    // Makes a bomb object with its parts under the tile's object.
    static Game::Features::Bomb& Build(Engine::Transform& parent);
};

}  // namespace Korvel::App
