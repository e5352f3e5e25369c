/*
 * Creates the scene objects, adds their components and binds them in a container, returning plain
 * pointers to the parts. Build first runs the two installers, then lets BuildBoard make the grid
 * and merge chain, and then adds the level, timer, effect and camera components to the same
 * objects. Nothing is injected by hand here: components get their dependencies when the caller
 * initializes the container, so the order of the BindInstance calls matters.
 */
#include "game/installers/GameSceneBuilder.h"

#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsTimer.h"
#include "engine/di/Container.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/signals/SignalBus.h"
#include "game/effects/PathLine.h"
#include "game/effects/StarSpawner.h"
#include "game/generators/IconsGenerator.h"
#include "game/generators/IconsSwitcher.h"
#include "game/grid/GameCamera.h"
#include "game/grid/GridFitter.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/input/Input.h"
#include "game/input/PairMergeController.h"
#include "game/installers/SceneLoader.h"
#include "game/management/GameManager.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelSaver.h"
#include "game/management/ScoreController.h"
#include "game/management/TileGenerator.h"
#include "game/management/Timer.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairFinder.h"
#include "game/settings/IconsGeneratorSettings.h"

namespace Korvel::Game::Installers {
namespace {

// The path line: a bright stroke over the tiles in a wider golden glow, both faded in by the effect.
void StyleLine(Engine::LineRenderer& line, float width, Engine::Color color, int order) {
    line.SetWidth(width);
    // Alpha 0 replaces whatever alpha the caller passed, so a line stays invisible until the
    // effect raises it.
    line.SetColor(color.WithAlpha(0));
    // The path arrives in world positions, so the points must not be taken relative to the object
    // that carries the line.
    line.SetUseWorldSpace(true);
    line.SetSortingOrder(order);
}

}  // namespace

// The templates are kept as members, not handed on once, because Build copies them into a new
// GameInstaller on each call.
GameSceneBuilder::GameSceneBuilder(std::shared_ptr<Settings::IconsGeneratorSettings> iconsGeneratorSettings,
                                   GameInstaller::TileTemplate tileTemplate,
                                   GameInstaller::StarTemplate starTemplate,
                                   Features::BombTemplate bombTemplate)
    : _settingsInstaller(std::move(iconsGeneratorSettings)),
      _tileTemplate(std::move(tileTemplate)),
      _starTemplate(std::move(starTemplate)),
      _bombTemplate(std::move(bombTemplate)) {}

std::shared_ptr<Settings::IconsGeneratorSettings> GameSceneBuilder::LoadIconSettings() {
    auto loaded = Engine::Resources::Load<Settings::IconsGeneratorSettings>(
        Settings::IconsGeneratorSettings::ASSET_NAME);
    // The copy gives the caller a settings object of its own, separate from the loaded asset.
    return loaded ? std::make_shared<Settings::IconsGeneratorSettings>(*loaded) : nullptr;
}

// Resolves the bus first, so the container must already hold the GameInstaller bindings. It can be
// used without Build, in which case the level, timer and effect components do not exist.
BoardParts GameSceneBuilder::BuildBoard(Engine::Container& container) {
    BoardParts parts;
    parts.signalBus = &container.Resolve<Engine::SignalBus>();
    Engine::GameObject& gridObject = Engine::GameObject::Create("Grid");
    parts.grid = &gridObject.AddComponent<Grid::GridTiles>();
    parts.pathfinder = &gridObject.AddComponent<Pathfinding::GridTilesPathfinder>();
    parts.pairFinder = &gridObject.AddComponent<Pathfinding::PairFinder>();
    parts.shuffler = &gridObject.AddComponent<Grid::GridShuffler>();
    Engine::GameObject& controllers = Engine::GameObject::Create("Controllers");
    parts.input = &controllers.AddComponent<Input::Input>();
    parts.merge = &controllers.AddComponent<Input::PairMergeController>();
    parts.score = &controllers.AddComponent<Management::ScoreController>();

    // The score under its class only: the tests of a bare board bind its interface themselves.
    container.BindInstance(*parts.score);
    container.BindInstance(*parts.grid);
    // Bound under the class and under the interface, so that PairMergeController, which asks for
    // IPathfinder, gets this same component.
    container.BindInstance<Pathfinding::GridTilesPathfinder, Pathfinding::IPathfinder>(*parts.pathfinder);
    container.BindInstance(*parts.pairFinder);
    container.BindInstance(*parts.shuffler);
    container.BindInstance(*parts.input);
    container.BindInstance(*parts.merge);
    return parts;
}

GameSceneParts GameSceneBuilder::Build(Engine::Container& container, Engine::CameraComponent& camera,
                                       Management::LevelManagerSettings levels) {
    // Both installers run before any component is created, since BuildBoard already needs the bus
    // from the second one.
    _settingsInstaller.InstallBindings(container);
    // Made ahead of the other objects because the installer needs its transform as the parent of
    // the pooled stars.
    Engine::GameObject& stars = Engine::GameObject::Create("Stars");
    GameInstaller(_tileTemplate, _starTemplate, stars.Transform()).InstallBindings(container);

    // The pointers refer to components owned by their scene objects, so they are valid only while
    // those objects exist.
    GameSceneParts parts;
    // Assigns just the BoardParts base; the members that GameSceneParts adds stay null until the
    // lines below set them.
    static_cast<BoardParts&>(parts) = BuildBoard(container);
    // BuildBoard returns components, not objects, so "Controllers" is reached again through one of
    // them. The grid object is found the same way further down.
    Engine::GameObject& controllers = parts.input->GameObject();
    parts.levelManager = &controllers.AddComponent<Management::LevelManager>();
    parts.levelSaver = &controllers.AddComponent<Management::LevelSaver>();
    // The levels and the saver are handed over directly and not through a binding. Both are in
    // place before the container gets the level manager and its progression.
    parts.levelManager->SetSettings(std::move(levels));
    parts.levelManager->SetLevelSaver(parts.levelSaver);
    parts.timer = &controllers.AddComponent<Management::Timer>();
    parts.gameManager = &controllers.AddComponent<Management::GameManager>();
    parts.iconsGenerator = &controllers.AddComponent<Generators::IconsGenerator>();
    parts.tileGenerator = &controllers.AddComponent<Management::TileGenerator>();
    parts.sceneLoader = &controllers.AddComponent<Game::SceneLoader>();

    Engine::GameObject& gridObject = parts.grid->GameObject();
    parts.switcher = &gridObject.AddComponent<Generators::IconsSwitcher>();
    parts.fitter = &gridObject.AddComponent<Grid::GridFitter>();
    // The camera belongs to the caller, so this component goes onto the camera's existing object
    // instead of a new one.
    parts.gameCamera = &camera.GameObject().AddComponent<Grid::GameCamera>();

    Engine::GameObject& effects = Engine::GameObject::Create("Effects");
    parts.starSpawner = &effects.AddComponent<Effects::StarSpawner>();
    parts.line = &effects.AddComponent<Engine::LineRenderer>();
    // Sorting order 10 draws this stroke above the glow, which has 9. With widths of 0.1 and 0.34
    // the glow shows (0.34 - 0.1) / 2 = 0.12 on each side of the stroke.
    StyleLine(*parts.line, 0.1f, {1, 0.97f, 0.8f, 1}, 10);
    // The glow sits on a child object, so "Effects" itself carries a single LineRenderer and a
    // lookup by type there can only mean the path line.
    parts.glow =
        &Engine::GameObject::Create("PathGlow", &effects.Transform()).AddComponent<Engine::LineRenderer>();
    StyleLine(*parts.glow, 0.34f, {1, 0.85f, 0.2f, 1}, 9);
    parts.pathLine = &effects.AddComponent<Effects::PathLine>();
    // Links the second renderer by hand, as it is on another object and is not bound in the
    // container.
    parts.pathLine->SetGlow(parts.glow);

    // The level manager prepares the play before the fitter fits the grid: bound first, injected first.
    container.BindInstance<Generators::IconsGenerator, Generators::IIconsGenerator>(*parts.iconsGenerator);
    container.BindInstance<Management::TileGenerator, Management::ITileGenerator>(*parts.tileGenerator);
    container.BindInstance<Management::Timer, Management::ITimer>(*parts.timer);
    // BuildBoard has bound this score under its class; this adds the interface, which GameManager
    // asks for. Both names lead to the same object, so the points added on a merge are those
    // reported on victory.
    container.BindInstance<Management::IScoreController>(*parts.score);
    container.BindInstance(*parts.levelManager);
    container.BindInstance(parts.levelManager->Progression());
    container.BindInstance(*parts.levelSaver);
    container.BindInstance(*parts.gameCamera);
    container.BindInstance(*parts.fitter);
    container.BindInstance(*parts.switcher);
    container.BindInstance(*parts.starSpawner);
    container.BindInstance(*parts.pathLine);
    // Comes after the level manager, timer, star spawner and path line that it depends on, so
    // those are injected before it.
    container.BindInstance(*parts.gameManager);
    container.BindInstance(*parts.sceneLoader);
    container.BindInstance(_bombTemplate);
    return parts;
}

}  // namespace Korvel::Game::Installers
