#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputQueue.h"
#include "engine/locale/Localization.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPass.h"
#include "engine/sdl/SdlFontLoader.h"
#include "game/installers/GameSceneBuilder.h"
#include "game/settings/Level.h"

namespace Korvel::Engine {
class CameraComponent;
class RectTransform;
class SignalBus;
}  // namespace Korvel::Engine
namespace Korvel::Game::Grid {
class GridTiles;
class Tile;
}  // namespace Korvel::Game::Grid
namespace Korvel::Game::Management {
class GameManager;
class LevelManager;
class ScoreController;
class Timer;
}  // namespace Korvel::Game::Management
namespace Korvel::Game::Pathfinding {
class PairFinder;
}

namespace Korvel::UI::Testing {

// A level written as its JSON text, as a level file holds it.
std::shared_ptr<const Game::Settings::Level> LevelFromJson(const std::string& text);

// The game scene's game part as the game builds it (GameSceneBuilder, with a plain bomb template), over
// the real frame loop stepped headless on a phone screen of 1080 × 1920 pixels, with a screen canvas for
// the screens (popups are built on it before Start) and the pointer dispatch. Stored settings must be
// open.
class GameScene {
public:
    GameScene();
    ~GameScene();

    // Binds extra instances (the screens) before the container injects everything; then prepares the
    // play of the stored level number among the given levels and runs its first frame.
    void Start(std::vector<std::shared_ptr<const Game::Settings::Level>> levels);

    // Taps the first connectable pair; false when none was found.
    bool MergeAPair();
    // Merges pair after pair until no tile is left; false when that did not happen.
    bool PlayToTheEnd(int maxPairs = 200);
    std::size_t TilesLeft() const;
    // A press and release at a canvas point (pixels from the bottom-left), dispatched in the next frame.
    void Tap(Engine::Vector2 canvasPoint);
    // Taps a screen element at its centre.
    void Tap(const Engine::RectTransform& element);

    Engine::Graphics graphics{std::make_unique<Engine::SdlFontLoader>()};
    Engine::Localization terms{Engine::Localization::DefaultFolder(), "en"};
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    Engine::RenderPass pass{runtime, graphics};
    Engine::InputQueue inputQueue;
    Engine::InputDispatcher dispatcher{runtime, inputQueue};
    Engine::Container container;
    Game::Installers::GameSceneBuilder builder;

    Engine::CameraComponent* camera = nullptr;
    Engine::RectTransform* canvas = nullptr;
    Engine::SignalBus* bus = nullptr;
    Game::Grid::GridTiles* grid = nullptr;
    Game::Pathfinding::PairFinder* pairFinder = nullptr;
    Game::Management::LevelManager* levelManager = nullptr;
    Game::Management::GameManager* gameManager = nullptr;
    Game::Management::Timer* timer = nullptr;
    Game::Management::ScoreController* score = nullptr;
};

}  // namespace Korvel::UI::Testing
