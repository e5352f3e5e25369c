#pragma once

#include "engine/di/Factory.h"
#include "engine/objects/Component.h"
#include "engine/render/Sprite.h"
#include "game/management/ITileGenerator.h"

#include <cstdint>
#include <map>
#include <string>

namespace Korvel::Game::Management {

// The game scene's tile generator: the tile factory makes each tile with the picture of its icon. Icon
// pictures are painted once per play and shared by the tiles that show them.
class TileGenerator final : public Engine::Component, public ITileGenerator {
public:
    using TileFactory = Engine::Factory<Grid::Tile&(Engine::Sprite, std::int32_t)>;

    void Constructor(TileFactory& tileFactory);

    std::vector<Grid::Tile*> GenerateTiles(std::span<const Generators::TilePlan> plans) override;

private:
    Engine::Sprite IconSprite(const std::string& icon);

    TileFactory* _tileFactory = nullptr;
    std::map<std::string, Engine::Sprite> _sprites;
};

}  // namespace Korvel::Game::Management
