/*
 * Makes one tile per plan through the injected factory, which has to be set before GenerateTiles
 * runs.
 */
#include "game/management/TileGenerator.h"

#include "engine/signals/SignalBus.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"

namespace Korvel::Game::Management {

void TileGenerator::Constructor(TileFactory& tileFactory) {
    _tileFactory = &tileFactory;
}

std::vector<Grid::Tile*> TileGenerator::GenerateTiles(std::span<const Generators::TilePlan> plans) {
    std::vector<Grid::Tile*> tiles;
    tiles.reserve(plans.size());
    for (const Generators::TilePlan& plan : plans) {
        Grid::Tile& tile = _tileFactory->Create(IconSprite(plan.icon), plan.id);
        if (plan.position)
            tile.SetPosition(*plan.position);
        // The result keeps the order of the plans, which decides the cells when the grid places
        // the tiles itself.
        tiles.push_back(&tile);
    }
    return tiles;
}

Engine::Sprite TileGenerator::IconSprite(const std::string& icon) {
    auto found = _sprites.find(icon);
    // Only a miss makes a picture: plans with icons a, b, a make two.
    if (found == _sprites.end())
        found = _sprites.emplace(icon, Grid::TileTemplate::IconSprite(icon)).first;
    return found->second;
}

}  // namespace Korvel::Game::Management
