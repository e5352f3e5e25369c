#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputQueue.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Graphics.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/signals/Connection.h"
#include "game/installers/GameSceneBuilder.h"
#include "game/management/VictorySignal.h"

namespace Korvel::Engine {
class CameraComponent;
class SignalBus;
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
}
namespace Korvel::Game::Pathfinding {
class PairFinder;
}

namespace Korvel::Game::Management {

class GameManager;
class LevelManager;
class ScoreController;
class Timer;

namespace Testing {

// The game scene's game part as the game builds it (GameSceneBuilder), around one level given as its JSON
// text (level index 0), with a bomb template carrying a fill indicator and a screen stand-in of the
// tutorial overlay. Stored settings live in a real SQLite file of a fresh folder; the
// frame loop runs headless at 64 frames per second and taps go through the pointer dispatch.
class GameManagerScene {
public:
    static constexpr double FRAME_TIME = 1.0 / 64.0;

    explicit GameManagerScene(std::uint32_t seed = 1);
    ~GameManagerScene();
    GameManagerScene(const GameManagerScene&) = delete;
    GameManagerScene& operator=(const GameManagerScene&) = delete;

    // Injects the scene, so the level manager prepares the play of the level; the next frame starts it.
    void Load(const std::string& levelJson);

    Grid::Tile& At(std::int32_t x, std::int32_t y) const;
    // Presses and releases the pointer over the tile and runs the frame that dispatches it.
    void Tap(const Grid::Tile& tile);
    void Tap(std::int32_t x, std::int32_t y) { Tap(At(x, y)); }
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

    Engine::TemporaryFolder folder{"korvel-flow"};
    Engine::Graphics graphics{std::make_unique<Engine::SdlFontLoader>()};
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime, FRAME_TIME};
    Engine::InputQueue inputQueue;
    Engine::InputDispatcher dispatcher{runtime, inputQueue};
    Engine::Container container;
    Installers::GameSceneBuilder builder;

    Engine::CameraComponent* camera = nullptr;
    Engine::SignalBus* bus = nullptr;
    LevelManager* levelManager = nullptr;
    Timer* timer = nullptr;
    ScoreController* score = nullptr;
    Input::Input* input = nullptr;
    GameManager* gameManager = nullptr;
    Grid::GridTiles* grid = nullptr;
    Pathfinding::PairFinder* pairFinder = nullptr;
    Grid::GridShuffler* shuffler = nullptr;
    Effects::StarSpawner* starSpawner = nullptr;
    Effects::PathLine* pathLine = nullptr;
    Features::Testing::TestOverlay* overlay = nullptr;

    // What the play announced.
    std::vector<VictorySignal> victories;
    std::vector<const Features::BombFeature*> explosions;
    int timeIsOver = 0;

private:
    std::vector<Engine::Connection> _connections;
};

}  // namespace Testing
}  // namespace Korvel::Game::Management
