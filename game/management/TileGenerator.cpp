/*
 * Creates tiles through the injected factory, which must be set before GenerateTiles runs, and
 * returns them in the order of the specs. That order matters when no positions are given, because
 * the grid then fills its cells by it.
 */
#include "game/management/TileGenerator.h"

#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"

#include "engine/signals/SignalBus.h"

namespace Korvel::Game::Management {

void TileGenerator::Constructor(TileFactory& tileFactory) {
    _tileFactory = &tileFactory;
}

std::vector<Grid::Tile*> TileGenerator::GenerateTiles(std::span<const Generators::TileSpec> specs) {
    std::vector<Grid::Tile*> tiles;
    tiles.reserve(specs.size());
    for (const Generators::TileSpec& tileSpec : specs) {
        Grid::Tile& tile = _tileFactory->Create(IconSprite(tileSpec.icon), tileSpec.id);
        if (tileSpec.position)
            tile.SetPosition(*tileSpec.position);
        tiles.push_back(&tile);
    }
    return tiles;
}

Engine::Sprite TileGenerator::IconSprite(const std::string& icon) {
    auto found = _sprites.find(icon);
    // The picture is made on the first request for an icon name; later requests find it in the
    // map.
    if (found == _sprites.end())
        found = _sprites.emplace(icon, Grid::TileTemplate::IconSprite(icon)).first;
    return found->second;
}

}  // namespace Korvel::Game::Management
