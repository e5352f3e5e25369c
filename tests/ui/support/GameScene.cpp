/*
 * Sets up the game part of the scene for screen tests and plays it through simulated taps. The
 * constructor prepares the screen, camera and canvas; Start then builds the game parts into the
 * container and keeps pointers to them. MergeAPair, PlayToTheEnd and TilesLeft use those pointers,
 * so Start must come first. A tap queues pointer events and steps one frame, and the merging
 * methods are built on it.
 */
#include "ui/support/GameScene.h"

#include <nlohmann/json.hpp>

#include "engine/input/InputEvent.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/Star.h"
#include "game/effects/StarSpawner.h"
#include "game/features/Bomb.h"
#include "game/features/FeatureTypes.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"
#include "game/input/Input.h"
#include "game/management/LevelManager.h"
#include "game/pathfinding/PairFinder.h"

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

// Returns null when reading the level reported errors, which also go to the log. Text that is not
// valid JSON does not get that far: parse throws.
std::shared_ptr<const Settings::Level> LevelFromJson(const std::string& text) {
    Features::FeatureTypes::Register();
    const nlohmann::json json = nlohmann::json::parse(text);
    Engine::AssetReport report("level.json");
    std::shared_ptr<const Settings::Level> level;
    {
        // The reader is destroyed at the end of this block, so the report is written and checked
        // only when nothing more can be added through it.
        Engine::JsonReader reader(json, report);
        level = std::make_shared<const Settings::Level>(Settings::Level::FromJson(reader));
    }
    report.WriteToLog();
    return report.HasErrors() ? nullptr : level;
}

GameScene::GameScene()
    : builder(
          Installers::GameSceneBuilder::LoadIconSettings(),
          []() -> Grid::Tile& { return Grid::TileTemplate::Build(); }, MakeStar,
          Features::BombTemplate("Bomb", MakeBomb)) {
    graphics.GetScreen().SetSize(1080, 1920);
    graphics.SetTerms(&terms);

    camera = &Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
    Engine::GameObject& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvasObject.AddComponent<Engine::Canvas>().SetMatchWidthOrHeight(1);
    // The cast holds because the object was created with a RectTransform as its transform.
    canvas = static_cast<Engine::RectTransform*>(&canvasObject.Transform());
}

GameScene::~GameScene() = default;

void GameScene::Start(std::vector<std::shared_ptr<const Settings::Level>> levels) {
    Management::LevelManagerSettings settings;
    settings.levels = std::move(levels);
    const Installers::GameSceneParts parts = builder.Build(container, *camera, std::move(settings));
    bus = parts.signalBus;
    grid = parts.grid;
    pairFinder = parts.pairFinder;
    levelManager = parts.levelManager;
    gameManager = parts.gameManager;
    timer = parts.timer;
    score = parts.score;
    parts.starSpawner->SetTarget(canvas, camera);
    // Runs after Build has filled the container, and before the first frame, which needs the parts
    // ready.
    container.Initialize();
    driver.Step();
}

bool GameScene::MergeAPair() {
    Grid::Tile* first = nullptr;
    Grid::Tile* second = nullptr;
    bool searched = false;
    // The answer arrives through a callback, perhaps frames later. The separate flag tells a
    // search that ended without a pair from one that is still running.
    pairFinder->GetPair([&](Grid::Tile* from, Grid::Tile* to) {
        first = from;
        second = to;
        searched = true;
    });
    if (!driver.RunUntil([&] { return searched; }, 2000) || !first || !second)
        return false;
    // Tapping both tiles is all that is done here; true means that the taps were sent, not that
    // the merge was checked.
    for (Grid::Tile* tile : {first, second}) {
        Engine::Vector3 centre = camera->WorldToScreenPoint(tile->WorldPosition());
        Tap({centre.x, centre.y});
    }
    return true;
}

bool GameScene::PlayToTheEnd(int maxPairs) {
    // The limit ends the loop on a level that never empties. A pair is two tiles, so the default
    // of 200 is enough for 400 tiles.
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
    // Canvas points count y from the bottom and pointer events from the top: on a height of 1920,
    // y 300 becomes 1620.
    Engine::Vector2 pixel{canvasPoint.x, static_cast<float>(graphics.GetScreen().Height()) - canvasPoint.y};
    inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown, Engine::PointerButton::Left, pixel));
    // Press and release are both queued before the single step, so one frame receives the whole
    // click.
    inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, Engine::PointerButton::Left, pixel));
    driver.Step();
}

void GameScene::Tap(const Engine::RectTransform& element) {
    Engine::Vector3 centre = element.TransformPoint({0, 0, 0});
    Tap({centre.x, centre.y});
}

}  // namespace Korvel::UI::Testing
