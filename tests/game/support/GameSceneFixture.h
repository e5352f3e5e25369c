#pragma once

#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/locale/Localization.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/signals/Connection.h"
#include "engine/signals/SignalBus.h"
#include "game/grid/GridSettings.h"
#include "game/installers/GameSceneBuilder.h"
#include "game/management/VictorySignal.h"
#include "game/settings/Level.h"
#include "support/StoredSettingsFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Engine {
class CameraComponent;
class RectTransform;
class SpriteRenderer;
}  // namespace Korvel::Engine
namespace Korvel::Game::Effects {
class PathLine;
class StarSpawner;
}  // namespace Korvel::Game::Effects
namespace Korvel::Game::Features {
class BombFeature;
class IFeature;
namespace Testing {
class TestOverlay;
}
}  // namespace Korvel::Game::Features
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
class GameManager;
class LevelManager;
class LevelSaver;
class ScoreController;
class Timer;
}  // namespace Korvel::Game::Management
namespace Korvel::Game::Pathfinding {
class GridTilesPathfinder;
class PairFinder;
}  // namespace Korvel::Game::Pathfinding

namespace Korvel::Game::Testing {

// A picture told apart from others by its texture.
Engine::Sprite MakeSprite();

// Calls the tile's tap handler as the pointer dispatch does.
void Click(Grid::Tile& tile, Engine::PointerButton button = Engine::PointerButton::Left);

// A level written as its JSON text, as a level file holds it; what the reader reports fails the test,
// and a level with errors is null.
std::shared_ptr<const Settings::Level> LevelFromJson(const std::string& text);

// What differs between the tests of the game scene.
struct GameSceneOptions {
    enum class Scope {
        // The grid with its searches and the merge chain, laid out by hand with Build.
        Board,
        // The whole play of the levels given to Load or Start.
        Play,
    };
    Scope scope = Scope::Board;
    // The screen in pixels; the default is a phone held upright.
    Engine::Vector2Int screen{1080, 1920};
    // When set, the stored settings live in a real SQLite file of a fresh folder and the random generator
    // starts from this seed; otherwise the test opens the settings itself.
    std::optional<std::uint32_t> seed;
    // A screen stand-in of the tutorial overlay, for the tutorial features.
    bool tutorial = false;
    // A screen canvas for the screens' views (built on it before Start), the English terms and the render
    // pass that draws each frame.
    bool screens = false;
};

// The whole play; the test opens the stored settings.
GameSceneOptions WholePlay();
// The level flow on its own: the whole play, its own stored settings and the tutorial stand-in.
GameSceneOptions LevelFlow(std::uint32_t seed = 1);
// The whole play under the screens, whose test opens the stored settings.
GameSceneOptions UnderScreens();

// The game scene as the game builds it (GameSceneBuilder, with the game's tile template, an inactive star
// and a bomb carrying a fill indicator), a camera on the screen and the engine's pointer dispatch, over the
// real frame loop stepped headless. The board scope makes its tiles through the game's tile factory and
// declares only the merge chain's and the countdown's signals: tests of other parts declare theirs.
class GameSceneFixture {
public:
    using Scope = GameSceneOptions::Scope;
    using TileFactory = Engine::Factory<Grid::Tile&(Engine::Sprite, std::int32_t)>;
    // 64 frames per second make the animations' lengths whole frames.
    static constexpr double FRAME_TIME = 1.0 / 64.0;

    explicit GameSceneFixture(GameSceneOptions options = {});
    ~GameSceneFixture();
    GameSceneFixture(const GameSceneFixture&) = delete;
    GameSceneFixture& operator=(const GameSceneFixture&) = delete;

    // Board scope. Rows as "AB.C": '.' an empty cell, a letter a tile whose icon number is its place in
    // the alphabet. Makes the tiles through the factory in row order and generates the grid from them.
    void Build(const std::vector<std::string>& rows, std::int32_t margin = 1);
    Grid::Tile& MakeTile(std::int32_t id);

    // Play scope. Binds what the test bound before (the screens), injects the scene, so the level
    // manager prepares the play of the stored level number among the levels; the next frame starts it.
    void Load(std::vector<std::shared_ptr<const Settings::Level>> levels);
    void Load(const std::string& levelJson);
    // Loads and runs the first frame.
    void Start(std::vector<std::shared_ptr<const Settings::Level>> levels);

    // The tile at a cell (throws when there is none).
    Grid::Tile& At(std::int32_t x, std::int32_t y) const;
    // A press and release at a canvas point (pixels from the bottom-left), dispatched in the next frame.
    void Tap(Engine::Vector2 canvasPoint, Engine::PointerButton button = Engine::PointerButton::Left);
    // Taps over the tile's centre on the screen.
    void Tap(const Grid::Tile& tile, Engine::PointerButton button = Engine::PointerButton::Left);
    // Taps the tile in play at the cell (throws when there is none).
    void Tap(std::int32_t x, std::int32_t y);
    // Taps a screen element at its centre.
    void Tap(const Engine::RectTransform& element);

    // Taps the first connectable pair; false when none was found.
    bool MergeAPair();
    // Merges pair after pair until no tile is left; false when that did not happen.
    bool PlayToTheEnd(int maxPairs = 200);
    std::size_t TilesLeft() const;
    // Rows of the grid as its tiles in play show them: the icon number as a letter, '.' for none.
    std::vector<std::string> Rows() const;

    // The play's features, in the level's order.
    std::vector<Features::IFeature*> Features() const;
    template <class T>
    T& Feature() const {
        for (Features::IFeature* feature : Features())
            if (auto* match = dynamic_cast<T*>(feature))
                return *match;
        throw std::logic_error("the level has no such feature");
    }
    bool IsBlocked() const;
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 64 * 30) {
        return driver.RunUntil(predicate, maxFrames);
    }

    // The renderers of a tile made by the template.
    static Engine::SpriteRenderer& Card(const Grid::Tile& tile);
    static Engine::SpriteRenderer& Icon(const Grid::Tile& tile);
    static Engine::SpriteRenderer& Overlay(const Grid::Tile& tile);

    const GameSceneOptions options;
    std::optional<Engine::StoredSettingsFolder> storedSettings;
    Engine::Graphics graphics{std::make_unique<Engine::SdlFontLoader>()};
    std::optional<Engine::Localization> terms;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver;
    std::optional<Engine::RenderPass> pass;
    Engine::InputQueue inputQueue;
    Engine::InputDispatcher dispatcher{runtime, inputQueue};
    // Keeps the icon settings and the bomb template the container hands out: it outlives the container.
    std::optional<Installers::GameSceneBuilder> builder;
    Engine::Container container;

    Engine::CameraComponent* camera = nullptr;
    Engine::RectTransform* canvas = nullptr;
    Engine::SignalBus* bus = nullptr;
    Grid::GridTiles* grid = nullptr;
    Pathfinding::GridTilesPathfinder* pathfinder = nullptr;
    Pathfinding::PairFinder* pairFinder = nullptr;
    Grid::GridShuffler* shuffler = nullptr;
    Input::Input* input = nullptr;
    Input::PairMergeController* merge = nullptr;
    Management::ScoreController* score = nullptr;
    Management::LevelManager* levelManager = nullptr;
    Management::LevelSaver* levelSaver = nullptr;
    Management::Timer* timer = nullptr;
    Management::GameManager* gameManager = nullptr;
    Effects::StarSpawner* starSpawner = nullptr;
    Effects::PathLine* pathLine = nullptr;
    Features::Testing::TestOverlay* overlay = nullptr;
    TileFactory* tileFactory = nullptr;
    std::unique_ptr<Grid::GridSettings> settings;

    // What the play announced.
    std::vector<Management::VictorySignal> victories;
    std::vector<const Features::BombFeature*> explosions;
    int timeIsOver = 0;

private:
    void BuildBoardScope();
    void ApplyBoard(const Installers::BoardParts& board);

    std::vector<Engine::Connection> _connections;
};

}  // namespace Korvel::Game::Testing
