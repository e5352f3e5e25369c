#include "ui/support/GameScene.h"

#include <nlohmann/json.hpp>

#include "engine/input/InputEvent.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/PathLine.h"
#include "game/effects/Star.h"
#include "game/effects/StarSpawner.h"
#include "game/features/Bomb.h"
#include "game/features/FeatureTypes.h"
#include "game/generators/IconsGenerator.h"
#include "game/grid/GameCamera.h"
#include "game/grid/GridFitter.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"
#include "game/input/Input.h"
#include "game/input/PairMergeController.h"
#include "game/installers/GameInstaller.h"
#include "game/management/GameManager.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelSaver.h"
#include "game/management/ScoreController.h"
#include "game/management/TileGenerator.h"
#include "game/management/Timer.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairFinder.h"
#include "game/settings/IconsGeneratorSettings.h"

namespace Korvel::UI::Testing {

namespace {

using namespace Korvel::Game;

Effects::Star& MakeStar(Engine::Transform& parent) {
    Engine::GameObject& object = Engine::GameObject::Create("Star", &parent);
    object.SetActive(false);
    return object.AddComponent<Effects::Star>();
}

Features::Bomb& MakeBomb(Engine::Transform& parent) {
    return Engine::GameObject::Create("Bomb", &parent).AddComponent<Features::Bomb>();
}

}  // namespace

std::shared_ptr<const Settings::Level> LevelFromJson(const std::string& text) {
    Features::FeatureTypes::Register();
    const nlohmann::json json = nlohmann::json::parse(text);
    Engine::AssetReport report("level.json");
    std::shared_ptr<const Settings::Level> level;
    {
        Engine::JsonReader reader(json, report);
        level = std::make_shared<const Settings::Level>(Settings::Level::FromJson(reader));
    }
    report.WriteToLog();
    return report.HasErrors() ? nullptr : level;
}

GameScene::GameScene() : bombTemplate("Bomb", MakeBomb) {
    graphics.GetScreen().SetSize(1080, 1920);
    graphics.SetTerms(&terms);

    camera = &Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
    Engine::GameObject& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvasObject.AddComponent<Engine::Canvas>().SetMatchWidthOrHeight(1);
    canvas = static_cast<Engine::RectTransform*>(&canvasObject.Transform());

    auto icons = Engine::Resources::Load<Settings::IconsGeneratorSettings>(
        Settings::IconsGeneratorSettings::ASSET_NAME);
    _settingsInstaller = std::make_unique<Installers::GameSettingsInstaller>(
        std::make_shared<Settings::IconsGeneratorSettings>(*icons));
    _settingsInstaller->InstallBindings(container);
    Engine::GameObject& stars = Engine::GameObject::Create("Stars");
    Installers::GameInstaller([]() -> Grid::Tile& { return Grid::TileTemplate::Build(); }, MakeStar,
                              stars.Transform())
        .InstallBindings(container);
    bus = &container.Resolve<Engine::SignalBus>();
}

GameScene::~GameScene() = default;

void GameScene::Start(std::vector<std::shared_ptr<const Settings::Level>> levels) {
    Engine::GameObject& controllers = Engine::GameObject::Create("Controllers");
    levelManager = &controllers.AddComponent<Management::LevelManager>();
    auto& levelSaver = controllers.AddComponent<Management::LevelSaver>();
    Management::LevelManagerSettings settings;
    settings.levels = std::move(levels);
    levelManager->SetSettings(std::move(settings));
    levelManager->SetLevelSaver(&levelSaver);
    timer = &controllers.AddComponent<Management::Timer>();
    score = &controllers.AddComponent<Management::ScoreController>();
    auto& input = controllers.AddComponent<Input::Input>();
    auto& merge = controllers.AddComponent<Input::PairMergeController>();
    gameManager = &controllers.AddComponent<Management::GameManager>();
    auto& iconsGenerator = controllers.AddComponent<Generators::IconsGenerator>();
    auto& tileGenerator = controllers.AddComponent<Management::TileGenerator>();

    auto& gameCamera = camera->GameObject().AddComponent<Grid::GameCamera>();
    Engine::GameObject& gridObject = Engine::GameObject::Create("Grid");
    grid = &gridObject.AddComponent<Grid::GridTiles>();
    auto& pathfinder = gridObject.AddComponent<Pathfinding::GridTilesPathfinder>();
    pairFinder = &gridObject.AddComponent<Pathfinding::PairFinder>();
    auto& shuffler = gridObject.AddComponent<Grid::GridShuffler>();
    auto& fitter = gridObject.AddComponent<Grid::GridFitter>();

    Engine::GameObject& effects = Engine::GameObject::Create("Effects");
    auto& starSpawner = effects.AddComponent<Effects::StarSpawner>();
    effects.AddComponent<Engine::LineRenderer>().SetUseWorldSpace(true);
    auto& pathLine = effects.AddComponent<Effects::PathLine>();
    starSpawner.SetTarget(canvas, camera);

    container.BindInstance<Generators::IconsGenerator, Generators::IIconsGenerator>(iconsGenerator);
    container.BindInstance<Management::TileGenerator, Management::ITileGenerator>(tileGenerator);
    container.BindInstance<Management::Timer, Management::ITimer>(*timer);
    container.BindInstance<Management::ScoreController, Management::IScoreController>(*score);
    container.BindInstance(*grid);
    container.BindInstance(*levelManager);
    container.BindInstance(levelManager->Progression());
    container.BindInstance(levelSaver);
    container.BindInstance(gameCamera);
    container.BindInstance(fitter);
    container.BindInstance<Pathfinding::GridTilesPathfinder, Pathfinding::IPathfinder>(pathfinder);
    container.BindInstance(*pairFinder);
    container.BindInstance(shuffler);
    container.BindInstance(input);
    container.BindInstance(merge);
    container.BindInstance(starSpawner);
    container.BindInstance(pathLine);
    container.BindInstance(*gameManager);
    container.BindInstance(bombTemplate);
    container.Initialize();
    driver.Step();
}

bool GameScene::MergeAPair() {
    Grid::Tile* first = nullptr;
    Grid::Tile* second = nullptr;
    bool searched = false;
    pairFinder->GetPair([&](Grid::Tile* from, Grid::Tile* to) {
        first = from;
        second = to;
        searched = true;
    });
    if (!driver.RunUntil([&] { return searched; }, 2000) || !first || !second)
        return false;
    for (Grid::Tile* tile : {first, second}) {
        Engine::Vector3 centre = camera->WorldToScreenPoint(tile->WorldPosition());
        Tap({centre.x, centre.y});
    }
    return true;
}

bool GameScene::PlayToTheEnd(int maxPairs) {
    for (int pair = 0; pair < maxPairs && TilesLeft() > 0; ++pair) {
        // The level flow blocks taps until its features and pair check are done.
        if (!driver.RunUntil([this] { return !container.Resolve<Input::Input>().IsBlock(); }, 2000))
            return false;
        if (!MergeAPair())
            return false;
    }
    return TilesLeft() == 0;
}

std::size_t GameScene::TilesLeft() const {
    std::size_t count = 0;
    for (const Grid::Tile* tile : grid->Tiles())
        count += !tile->IsFree();
    return count;
}

void GameScene::Tap(Engine::Vector2 canvasPoint) {
    Engine::Vector2 pixel{canvasPoint.x, static_cast<float>(graphics.GetScreen().Height()) - canvasPoint.y};
    inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown, Engine::PointerButton::Left, pixel));
    inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, Engine::PointerButton::Left, pixel));
    driver.Step();
}

void GameScene::Tap(const Engine::RectTransform& element) {
    Engine::Vector3 centre = element.TransformPoint({0, 0, 0});
    Tap({centre.x, centre.y});
}

}  // namespace Korvel::UI::Testing
