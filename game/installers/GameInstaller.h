#pragma once

#include <cstdint>
#include <functional>

namespace Korvel::Engine {
class Container;
class Transform;
}  // namespace Korvel::Engine
namespace Korvel::Game::Effects {
class Star;
}
namespace Korvel::Game::Grid {
class Tile;
}

namespace Korvel::Game::Installers {

// The game scene's container: the signal bus, the tile factory, the star pool and the game's signals,
// in that order. The templates are builder functions of the scene files; the tile factory injects
// every tile it builds (signal bus, sprite, id).
class GameInstaller {
public:
    static constexpr std::int32_t DEFAULT_INITIAL_COUNT = 32;

    // Builds a new tile object.
    using TileTemplate = std::function<Grid::Tile&()>;
    // Builds a new star object, switched off, under the parent.
    using StarTemplate = std::function<Effects::Star&(Engine::Transform& parent)>;

    GameInstaller(TileTemplate tileTemplate, StarTemplate starTemplate,
                  Engine::Transform& plaseholderTransform, std::int32_t initialCount = DEFAULT_INITIAL_COUNT);

    void InstallBindings(Engine::Container& container) const;

private:
    TileTemplate _tileTemplate;
    StarTemplate _starTemplate;
    Engine::Transform* _plaseholderTransform;
    std::int32_t _initialCount;
};

}  // namespace Korvel::Game::Installers
