#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/signals/SignalBus.h"
#include "game/grid/GridSettings.h"

namespace Korvel::Engine {
class CameraComponent;
class SpriteRenderer;
}  // namespace Korvel::Engine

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

// A picture told apart from others by its texture.
Engine::Sprite MakeSprite();

// Calls the tile's tap handler as the pointer dispatch does.
void Click(Grid::Tile& tile, Engine::PointerButton button = Engine::PointerButton::Left);

// The game scene's board as the game builds it (GameSceneBuilder::BuildBoard): the grid with its
// searches and shuffler, the selection, the merge and the score; a container with the signal bus (the
// merge chain's and the countdown's signals) and the tile factory, which builds the game's tile template; a
// camera on a 1080 × 1920 screen (5.625 × 10 world units) and the engine's pointer dispatch. The frame loop
// runs at 64 frames per second, so the animations' lengths are whole frames.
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
    // Presses and releases a pointer over the tile's centre on the screen and runs the frame that
    // dispatches it.
    void Tap(const Grid::Tile& tile, Engine::PointerButton button = Engine::PointerButton::Left);
    // The renderers of a tile made by the template.
    static Engine::SpriteRenderer& Card(const Grid::Tile& tile);
    static Engine::SpriteRenderer& Icon(const Grid::Tile& tile);
    static Engine::SpriteRenderer& Overlay(const Grid::Tile& tile);

    Engine::Graphics graphics{std::make_unique<Engine::SdlFontLoader>()};
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime, FRAME_TIME};
    Engine::InputQueue inputQueue;
    Engine::InputDispatcher dispatcher{runtime, inputQueue};
    Engine::CameraComponent* camera = nullptr;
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
