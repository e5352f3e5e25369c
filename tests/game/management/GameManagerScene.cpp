/*
 * Runs the game scene headless for tests, from a level given as JSON text. The constructor
 * prepares storage, random numbers, screen and camera; Load then reads the level, has the builder
 * assemble the scene, subscribes recorders and initializes the container. After that, tests tap
 * tiles through the input queue and read the board back as text rows. Load must come before the
 * helpers that use the grid, input or level, since it sets the pointers they follow.
 */
#include "game/management/GameManagerScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/components/SpriteFilling.h"
#include "engine/input/InputEvent.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/CameraComponent.h"
#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"
#include "engine/settings/StoredSettings.h"
#include "engine/signals/SignalBus.h"
#include "game/effects/Star.h"
#include "game/features/Bomb.h"
#include "game/features/BombExplodedSignal.h"
#include "game/features/FeatureTypes.h"
#include "game/features/ITutorialOverlay.h"
#include "game/features/TestOverlay.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"
#include "game/input/Input.h"
#include "game/management/LevelManager.h"
#include "game/management/TimeIsOverSignal.h"
#include "game/settings/Level.h"

namespace Korvel::Game::Management::Testing {
namespace {

// The object is made inactive before the component is added, so the star starts out on an inactive
// object.
Effects::Star& BuildStar(Engine::Transform& parent) {
    Engine::GameObject& object = Engine::GameObject::Create("Star", &parent);
    object.SetActive(false);
    return object.AddComponent<Effects::Star>();
}

// The filling sits on the same object as the bomb and is handed to it here, before the bomb is
// returned.
Features::Bomb& BuildBomb(Engine::Transform& parent) {
    Engine::GameObject& object = Engine::GameObject::Create("Bomb", &parent);
    auto& bomb = object.AddComponent<Features::Bomb>();
    bomb.SetSpriteFilling(&object.AddComponent<Core::SpriteFilling>());
    return bomb;
}

// Parses the level and turns each reported problem into a test failure, yet still returns the
// level. Text that isn't valid JSON makes the parser throw instead. The feature types are
// registered before the level is read.
std::shared_ptr<const Settings::Level> ReadLevel(const std::string& text) {
    Features::FeatureTypes::Register();
    const nlohmann::json json = nlohmann::json::parse(text);
    Engine::AssetReport report("level.json");
    std::shared_ptr<const Settings::Level> level;
    {
        // The inner block ends the reader's life before the report is examined, so anything it
        // reported on destruction would be counted as well.
        Engine::JsonReader reader(json, report);
        level = std::make_shared<const Settings::Level>(Settings::Level::FromJson(reader));
    }
    for (const Engine::AssetProblem& problem : report.Problems())
        ADD_FAILURE() << problem.ToString();
    return level;
}

}  // namespace

GameManagerScene::GameManagerScene(std::uint32_t seed)
    : builder(
          Installers::GameSceneBuilder::LoadIconSettings(),
          []() -> Grid::Tile& { return Grid::TileTemplate::Build(); }, BuildStar,
          Features::BombTemplate("Bomb", BuildBomb)) {
    Engine::StoredSettings::Open(folder.Path());
    // A fixed seed makes the random choices repeatable from run to run.
    Engine::Random::InitState(seed);
    graphics.GetScreen().SetSize(1080, 1920);
    camera = &Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
}

// The destructor body runs before members are destroyed, so the settings are closed while the
// scene's members still exist.
GameManagerScene::~GameManagerScene() {
    Engine::StoredSettings::Close();
}

// Order matters here: the overlay is bound and the recorders are subscribed before the container
// is initialized, so signals sent during initialization are recorded too.
void GameManagerScene::Load(const std::string& levelJson) {
    LevelManagerSettings levels;
    levels.levels = {ReadLevel(levelJson)};
    const Installers::GameSceneParts parts = builder.Build(container, *camera, std::move(levels));
    bus = parts.signalBus;
    levelManager = parts.levelManager;
    timer = parts.timer;
    score = parts.score;
    input = parts.input;
    gameManager = parts.gameManager;
    grid = parts.grid;
    pairFinder = parts.pairFinder;
    shuffler = parts.shuffler;
    starSpawner = parts.starSpawner;
    pathLine = parts.pathLine;
    overlay = &Engine::GameObject::Create("Tutorial").AddComponent<Features::Testing::TestOverlay>();
    // Bound under both its own type and the interface, so either can be used to ask for the same
    // overlay.
    container.BindInstance<Features::Testing::TestOverlay, Features::ITutorialOverlay>(*overlay);

    _connections.push_back(
        bus->Subscribe<VictorySignal>([this](const VictorySignal& signal) { victories.push_back(signal); }));
    // Keeps only the feature's address, which is enough to tell which bomb exploded but doesn't
    // keep it alive.
    _connections.push_back(bus->Subscribe<Features::BombExplodedSignal>(
        [this](const Features::BombExplodedSignal& signal) { explosions.push_back(&signal.Feature()); }));
    _connections.push_back(bus->Subscribe<TimeIsOverSignal>([this] { ++timeIsOver; }));
    container.Initialize();
    // A failed assertion returns from Load alone; the calling test continues unless it checks for
    // fatal failures.
    ASSERT_TRUE(levelManager->IsPrepared());
}

// Throws for an empty or freed cell, so a wrong coordinate ends the test at once instead of
// passing on a tile that is out of play.
Grid::Tile& GameManagerScene::At(std::int32_t x, std::int32_t y) const {
    Grid::Tile* tile = grid->GetCell({x, y});
    if (!tile || tile->IsFree())
        throw std::logic_error("no tile in play at the cell");
    return *tile;
}

void GameManagerScene::Tap(const Grid::Tile& tile) {
    // The tap goes through screen coordinates, as a pointer would. On a target 1920 high, a tile
    // centre at y = 1500 becomes pointer y = 420.
    const Engine::Vector3 centre = camera->WorldToScreenPoint(tile.WorldPosition());
    // Canvas space has y up; pointers have it down.
    const Engine::Vector2 pointer{centre.x, static_cast<float>(camera->TargetSize().y) - centre.y};
    inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown,
                                                Engine::PointerButton::Left, pointer));
    inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, Engine::PointerButton::Left, pointer));
    driver.Step();
}

// Draws the board as text, indexed by row and then column: id 0 becomes A, id 2 becomes C, and
// cells without a tile in play stay dots.
std::vector<std::string> GameManagerScene::Rows() const {
    std::vector<std::string> rows(grid->Size().y, std::string(grid->Size().x, '.'));
    for (const Grid::Tile* tile : grid->Tiles()) {
        if (tile && !tile->IsFree())
            rows[tile->Position().y][tile->Position().x] = static_cast<char>('A' + tile->Id());
    }
    return rows;
}

std::vector<Features::IFeature*> GameManagerScene::Features() const {
    return levelManager->Level()->Features();
}

bool GameManagerScene::IsBlocked() const {
    return input->IsBlock();
}

}  // namespace Korvel::Game::Management::Testing
