#pragma once

#include "game/features/BombTemplate.h"
#include "game/installers/GameInstaller.h"
#include "game/installers/GameSettingsInstaller.h"
#include "game/management/LevelManagerSettings.h"

#include <memory>

namespace Korvel::Engine {
class CameraComponent;
class Container;
class LineRenderer;
class SignalBus;
}  // namespace Korvel::Engine
namespace Korvel::Game {
class SceneLoader;
}
namespace Korvel::Game::Effects {
class PathLine;
class StarSpawner;
}  // namespace Korvel::Game::Effects
namespace Korvel::Game::Generators {
class IconsGenerator;
class IconsSwitcher;
}  // namespace Korvel::Game::Generators
namespace Korvel::Game::Grid {
class GameCamera;
class GridFitter;
class GridShuffler;
class GridTiles;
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
class TileGenerator;
class Timer;
}  // namespace Korvel::Game::Management
namespace Korvel::Game::Pathfinding {
class GridTilesPathfinder;
class PairFinder;
}  // namespace Korvel::Game::Pathfinding
namespace Korvel::Game::Settings {
class IconsGeneratorSettings;
}

namespace Korvel::Game::Installers {

// The grid with its searches and the merge chain: what every tap needs.
struct BoardParts {
    Engine::SignalBus* signalBus = nullptr;
    Grid::GridTiles* grid = nullptr;
    Pathfinding::GridTilesPathfinder* pathfinder = nullptr;
    Pathfinding::PairFinder* pairFinder = nullptr;
    Grid::GridShuffler* shuffler = nullptr;
    Input::Input* input = nullptr;
    Input::PairMergeController* merge = nullptr;
    Management::ScoreController* score = nullptr;
};

// Everything of a play: the board, the level and its flow, the countdown, the saved play, the fit to
// the camera and the merge effects.
struct GameSceneParts : BoardParts {
    Management::LevelManager* levelManager = nullptr;
    Management::LevelSaver* levelSaver = nullptr;
    Management::Timer* timer = nullptr;
    Management::GameManager* gameManager = nullptr;
    Generators::IconsGenerator* iconsGenerator = nullptr;
    Management::TileGenerator* tileGenerator = nullptr;
    Game::SceneLoader* sceneLoader = nullptr;
    Generators::IconsSwitcher* switcher = nullptr;
    Grid::GridFitter* fitter = nullptr;
    Grid::GameCamera* gameCamera = nullptr;
    Effects::StarSpawner* starSpawner = nullptr;
    Effects::PathLine* pathLine = nullptr;
    Engine::LineRenderer* line = nullptr;
    // Under the path line, wider and fainter.
    Engine::LineRenderer* glow = nullptr;
};

// Builds the game part of the game scene, the same for the game, its tests and the level tool: the
// installers' bindings, the objects "Controllers", "Grid", "Effects" and "Stars" with their components,
// and their registration with the container in the order their injection needs (the level manager
// prepares the play before the fitter fits the grid). The templates are the scene files'. Screens stay
// above it: the caller binds them, then initializes the container.
//
// The builder keeps the icon settings and the bomb template the container hands out, so it must outlive
// the container.
class GameSceneBuilder {
public:
    GameSceneBuilder(std::shared_ptr<Settings::IconsGeneratorSettings> iconsGeneratorSettings,
                     GameInstaller::TileTemplate tileTemplate, GameInstaller::StarTemplate starTemplate,
                     Features::BombTemplate bombTemplate);

    // The game's own icon settings asset, or null when it cannot be loaded (logged by the loader).
    static std::shared_ptr<Settings::IconsGeneratorSettings> LoadIconSettings();

    // The whole play around the scene's camera, for the given levels. The objects go into the scene
    // being built.
    GameSceneParts Build(Engine::Container& container, Engine::CameraComponent& camera,
                         Management::LevelManagerSettings levels);

    // Just the board with the merge chain, bound, for code that lays out a grid by hand; the game
    // installer's bindings must be in the container already.
    static BoardParts BuildBoard(Engine::Container& container);

private:
    GameSettingsInstaller _settingsInstaller;
    GameInstaller::TileTemplate _tileTemplate;
    GameInstaller::StarTemplate _starTemplate;
    Features::BombTemplate _bombTemplate;
};

}  // namespace Korvel::Game::Installers
