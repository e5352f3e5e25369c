#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/render/Sprite.h"
#include "engine/signals/SignalBus.h"
#include "game/grid/GridSettings.h"
#include "game/grid/ITileSprite.h"

namespace Korvel::Game::Grid {
class GridShuffler;
class GridTiles;
class Tile;
}  // namespace Korvel::Game::Grid
namespace Korvel::Game::Input {
class Input;
class PairMergeController;
}  // namespace Korvel::Game::Input
namespace Korvel::Game::Management {
class ScoreController;
}
namespace Korvel::Game::Pathfinding {
class GridTilesPathfinder;
class PairFinder;
}  // namespace Korvel::Game::Pathfinding

namespace Korvel::Game::Testing {

// A sprite renderer stand-in: keeps the colour and the picture the tile gives it.
class TestSprite final : public Engine::Component, public Grid::ITileSprite {
public:
    Engine::Color GetColor() const override { return color; }
    void SetColor(Engine::Color value) override { color = value; }
    Engine::Sprite GetSprite() const override { return sprite; }
    void SetSprite(Engine::Sprite value) override { sprite = std::move(value); }

    Engine::Color color = Engine::Color::White();
    Engine::Sprite sprite;
};

// A picture told apart from others by its texture.
Engine::Sprite MakeSprite();

// The game scene's puzzle core as the scene wiring builds it: a grid object with the grid, the
// connection search, the pair search and the shuffler; the selection, the merge and the score; a
// container with the signal bus and the tile factory, whose template makes a tile with a card, an icon
// and a highlight overlay. The frame loop runs at 64 frames per second, so the animations' lengths are
// whole frames.
class TestScene {
public:
    using TileFactory = Engine::Factory<Grid::Tile&(Engine::Sprite, std::int32_t)>;
    static constexpr double FRAME_TIME = 1.0 / 64.0;

    TestScene();
    ~TestScene();

    // Rows as "AB.C": '.' an empty cell, a letter a tile whose icon number is its place in the alphabet.
    // Makes the tiles through the factory in row order and generates the grid from them.
    void Build(const std::vector<std::string>& rows, std::int32_t margin = 1);
    // The tile at a cell (fails the test when there is none).
    Grid::Tile& At(std::int32_t x, std::int32_t y) const;
    Grid::Tile& MakeTile(std::int32_t id);
    // The renderers of a tile made by the template.
    static TestSprite& Card(const Grid::Tile& tile);
    static TestSprite& Icon(const Grid::Tile& tile);
    static TestSprite& Overlay(const Grid::Tile& tile);

    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime, FRAME_TIME};
    Engine::Container container;
    Engine::SignalBus* bus = nullptr;
    Grid::GridTiles* grid = nullptr;
    Pathfinding::GridTilesPathfinder* pathfinder = nullptr;
    Pathfinding::PairFinder* pairFinder = nullptr;
    Grid::GridShuffler* shuffler = nullptr;
    Input::Input* input = nullptr;
    Input::PairMergeController* merge = nullptr;
    Management::ScoreController* score = nullptr;
    TileFactory* tileFactory = nullptr;
    std::unique_ptr<Grid::GridSettings> settings;
};

}  // namespace Korvel::Game::Testing
