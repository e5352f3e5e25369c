/*
 * Builds a headless game scene for tests in one of two scopes and plays it through pointer events.
 * The constructor sets up the screen and camera and, for the board scope, the container too, so
 * tiles can be laid out by hand at once; the play scope leaves the container to Load, which has to
 * run before the grid, the input or the level manager is used. Both scopes end in ApplyBoard, so
 * taps, tile counts and rows work alike in either. Taps are queued and handled by the frame the
 * driver then steps, while handlers subscribed in Load collect what the play announces.
 */
#include "game/support/GameSceneFixture.h"

#include "core/components/SpriteFilling.h"
#include "engine/input/PointerEventData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"
#include "engine/settings/StoredSettings.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/Star.h"
#include "game/effects/StarSpawner.h"
#include "game/features/Bomb.h"
#include "game/features/BombExplodedSignal.h"
#include "game/features/FeatureTypes.h"
#include "game/features/ITutorialOverlay.h"
#include "game/features/TestOverlay.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileClickSignal.h"
#include "game/grid/TileTemplate.h"
#include "game/input/AddScoreSignal.h"
#include "game/input/Input.h"
#include "game/input/MergeSignal.h"
#include "game/input/PathIsFoundSignal.h"
#include "game/management/LevelManager.h"
#include "game/management/TimeIsOverSignal.h"
#include "game/pathfinding/PairFinder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Korvel::Game::Testing {
namespace {

// Card, Overlay and Icon ask for children 0, 1 and 2, so these indexes have to match the order of
// the children in the tile template. The renderer is dereferenced unchecked, so the tile has to
// come from that template.
Engine::SpriteRenderer& Part(const Grid::Tile& tile, std::size_t child) {
    return *tile.GameObject().Child(child).GetComponent<Engine::SpriteRenderer>();
}

Effects::Star& BuildStar(Engine::Transform& parent) {
    Engine::GameObject& object = Engine::GameObject::Create("Star", &parent);
    // Switched off before the component is added, so the star joins an object that is already
    // inactive.
    object.SetActive(false);
    return object.AddComponent<Effects::Star>();
}

Features::Bomb& BuildBomb(Engine::Transform& parent) {
    Engine::GameObject& object = Engine::GameObject::Create("Bomb", &parent);
    auto& bomb = object.AddComponent<Features::Bomb>();
    bomb.SetSpriteFilling(&object.AddComponent<Core::SpriteFilling>());
    return bomb;
}

}  // namespace

Engine::Sprite MakeSprite() {
    return Engine::Sprite(std::make_shared<const Engine::Texture>(Engine::Image(2, 2)));
}

// Goes straight to the handler, past the queue, the dispatcher and the frame loop, so no frame
// runs and no screen position is involved. Fields other than the button and the target keep their
// defaults.
void Click(Grid::Tile& tile, Engine::PointerButton button) {
    Engine::PointerEventData event;
    event.button = button;
    event.target = &tile.GameObject();
    tile.OnPointerClick(event);
}

std::shared_ptr<const Settings::Level> LevelFromJson(const std::string& text) {
    // Registered before the level is read, and again on each call, so registration has to bear
    // being repeated.
    Features::FeatureTypes::Register();
    // Text that is not valid JSON throws here; only problems of content reach the report.
    const nlohmann::json json = nlohmann::json::parse(text);
    Engine::AssetReport report("level.json");
    std::shared_ptr<const Settings::Level> level;
    {
        // The block ends the reader's life before the report is examined, so anything its
        // destructor might add is seen too.
        Engine::JsonReader reader(json, report);
        level = std::make_shared<const Settings::Level>(Settings::Level::FromJson(reader));
    }
    // Warnings fail the test as well as errors, but only errors void the level: after a warning
    // alone the caller still gets a level to work with.
    for (const Engine::AssetProblem& problem : report.Problems())
        ADD_FAILURE() << problem.ToString();
    return report.HasErrors() ? nullptr : level;
}

GameSceneOptions WholePlay() {
    GameSceneOptions options;
    options.scope = GameSceneOptions::Scope::Play;
    return options;
}

GameSceneOptions LevelFlow(std::uint32_t seed) {
    GameSceneOptions options = WholePlay();
    // In the constructor the seed brings two things at once: a settings store of the scene's own
    // and a repeatable random sequence.
    options.seed = seed;
    options.tutorial = true;
    return options;
}

GameSceneOptions UnderScreens() {
    GameSceneOptions options = WholePlay();
    options.screens = true;
    return options;
}

GameSceneFixture::GameSceneFixture(GameSceneOptions options) : options(options), driver(runtime, FRAME_TIME) {
    // Done before the camera, the container and the levels exist, so any random draw made while
    // they are built already follows from the seed.
    if (options.seed) {
        storedSettings.emplace("korvel-scene");
        Engine::Random::InitState(*options.seed);
    }
    graphics.GetScreen().SetSize(options.screen.x, options.screen.y);
    camera = &Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
    if (options.screens) {
        terms.emplace(Engine::Localization::DefaultFolder(), "en");
        graphics.SetTerms(&*terms);
        pass.emplace(runtime, graphics);
        Engine::GameObject& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvasObject.AddComponent<Engine::Canvas>().SetMatchWidthOrHeight(1);
        // The cast holds because the object was created with a RectTransform as its transform one
        // step earlier.
        canvas = static_cast<Engine::RectTransform*>(&canvasObject.Transform());
    }
    if (options.scope == Scope::Board)
        BuildBoardScope();
}

GameSceneFixture::~GameSceneFixture() = default;

void GameSceneFixture::BuildBoardScope() {
    container.Bind<Engine::SignalBus>().AsSingle();
    bus = &container.Resolve<Engine::SignalBus>();
    // Declared before BuildBoard and Initialize, so parts that subscribe while being built or
    // initialised find their signals known.
    bus->DeclareSignal<Grid::TileClickSignal>();
    bus->DeclareSignal<Input::MergeSignal>();
    bus->DeclareSignal<Input::PathIsFoundSignal>();
    bus->DeclareSignal<Input::AddScoreSignal>();
    bus->DeclareSignal<Management::TimeIsOverSignal>();
    container.BindFactory<TileFactory>([]() -> Grid::Tile& { return Grid::TileTemplate::Build(); });
    ApplyBoard(Installers::GameSceneBuilder::BuildBoard(container));
    container.Initialize();
    // A non-null tileFactory is also the mark of the board scope: Build and MakeTile check it and
    // refuse to work without it.
    tileFactory = &container.Resolve<TileFactory>();
}

// Takes the part common to both scopes; Load passes its larger result here and copies the
// remaining pointers itself.
void GameSceneFixture::ApplyBoard(const Installers::BoardParts& board) {
    grid = board.grid;
    pathfinder = board.pathfinder;
    pairFinder = board.pairFinder;
    shuffler = board.shuffler;
    input = board.input;
    merge = board.merge;
    score = board.score;
}

void GameSceneFixture::Build(const std::vector<std::string>& rows, std::int32_t margin) {
    ASSERT_NE(nullptr, tileFactory) << "tiles laid out by hand need the board scope";
    const auto height = static_cast<std::int32_t>(rows.size());
    // The width comes from the first row and the cells form one flat list, so the rows must be
    // equally long. {"AB.C", "A..C"} gives width 4, height 2 and eight cells, with 'A' as id 0,
    // 'C' as id 2 and null for each dot. No rows at all give 0 × 0.
    const auto width = height > 0 ? static_cast<std::int32_t>(rows[0].size()) : 0;
    // Held in a member so that the settings outlive this call; the next Build replaces them.
    settings = std::make_unique<Grid::GridSettings>(Engine::Vector2Int{width, height}, margin, 1.0f, 0.1f);
    std::vector<Grid::Tile*> cells;
    for (const std::string& row : rows) {
        for (const char cell : row)
            cells.push_back(cell == '.' ? nullptr : &MakeTile(cell - 'A'));
    }
    grid->GenerateGrid(*settings, cells, false);
}

Grid::Tile& GameSceneFixture::MakeTile(std::int32_t id) {
    // A reference must be returned, so this throws where Build, being void, can use a fatal
    // assertion.
    if (!tileFactory)
        throw std::logic_error("tiles made by hand need the board scope");
    return tileFactory->Create(MakeSprite(), id);
}

void GameSceneFixture::Load(std::vector<std::shared_ptr<const Settings::Level>> levels) {
    ASSERT_EQ(Scope::Play, options.scope) << "the board scope has no level";
    builder.emplace(
        Installers::GameSceneBuilder::LoadIconSettings(),
        []() -> Grid::Tile& { return Grid::TileTemplate::Build(); }, BuildStar,
        Features::BombTemplate("Bomb", BuildBomb));
    Management::LevelManagerSettings levelSettings;
    levelSettings.levels = std::move(levels);
    const Installers::GameSceneParts parts = builder->Build(container, *camera, std::move(levelSettings));
    ApplyBoard(parts);
    bus = parts.signalBus;
    levelManager = parts.levelManager;
    levelSaver = parts.levelSaver;
    timer = parts.timer;
    gameManager = parts.gameManager;
    starSpawner = parts.starSpawner;
    pathLine = parts.pathLine;
    if (canvas)
        starSpawner->SetTarget(canvas, camera);
    if (options.tutorial) {
        overlay = &Engine::GameObject::Create("Tutorial").AddComponent<Features::Testing::TestOverlay>();
        // Bound before container.Initialize(), so that whatever is injected there can receive the
        // overlay.
        container.BindInstance<Features::Testing::TestOverlay, Features::ITutorialOverlay>(*overlay);
    }

    // Subscribed before Initialize, so signals sent during it are recorded too. The connections
    // are the last member and are therefore destroyed first, ahead of the lists these handlers
    // write to.
    _connections.push_back(bus->Subscribe<Management::VictorySignal>(
        [this](const Management::VictorySignal& signal) { victories.push_back(signal); }));
    // Keeps the feature's address, not a copy, so an entry can be dereferenced only while that
    // feature lives.
    _connections.push_back(bus->Subscribe<Features::BombExplodedSignal>(
        [this](const Features::BombExplodedSignal& signal) { explosions.push_back(&signal.Feature()); }));
    _connections.push_back(bus->Subscribe<Management::TimeIsOverSignal>([this] { ++timeIsOver; }));
    container.Initialize();
    // Preparation has to be complete after Initialize alone, before any frame has run.
    ASSERT_TRUE(levelManager->IsPrepared());
}

void GameSceneFixture::Load(const std::string& levelJson) {
    std::shared_ptr<const Settings::Level> level = LevelFromJson(levelJson);
    ASSERT_NE(nullptr, level) << "the level does not read";
    // The braces make a list of one level, which selects the other overload.
    Load({std::move(level)});
}

void GameSceneFixture::Start(std::vector<std::shared_ptr<const Settings::Level>> levels) {
    Load(std::move(levels));
    driver.Step();
}

Grid::Tile& GameSceneFixture::At(std::int32_t x, std::int32_t y) const {
    Grid::Tile* tile = grid->GetCell({x, y});
    if (!tile)
        throw std::logic_error("no tile at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    return *tile;
}

// On a screen 1920 high, canvas point (100, 1900) becomes pixel (100, 20).
void GameSceneFixture::Tap(Engine::Vector2 canvasPoint, Engine::PointerButton button) {
    // Canvas space has y up; pointers have it down.
    const Engine::Vector2 pixel{canvasPoint.x,
                                static_cast<float>(graphics.GetScreen().Height()) - canvasPoint.y};
    // Press and release are both queued before the single step, so one frame receives the whole
    // tap.
    inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown, button, pixel));
    inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, button, pixel));
    driver.Step();
}

void GameSceneFixture::Tap(const Grid::Tile& tile, Engine::PointerButton button) {
    // The result already has y up, as the canvas overload expects, so the flip is left to it.
    const Engine::Vector3 centre = camera->WorldToScreenPoint(tile.WorldPosition());
    Tap({centre.x, centre.y}, button);
}

void GameSceneFixture::Tap(std::int32_t x, std::int32_t y) {
    const Grid::Tile& tile = At(x, y);
    if (tile.IsFree())
        throw std::logic_error("no tile in play at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    Tap(tile);
}

void GameSceneFixture::Tap(const Engine::RectTransform& element) {
    const Engine::Vector3 centre = element.TransformPoint({0, 0, 0});
    Tap({centre.x, centre.y});
}

bool GameSceneFixture::MergeAPair() {
    Grid::Tile* first = nullptr;
    Grid::Tile* second = nullptr;
    bool searched = false;
    // The answer comes through a callback, possibly frames later. The searched flag tells "no pair
    // exists" (answered with nulls) from "not answered yet"; the wait of 2000 frames is 31.25
    // seconds of game time.
    pairFinder->GetPair([&](Grid::Tile* from, Grid::Tile* to) {
        first = from;
        second = to;
        searched = true;
    });
    if (!driver.RunUntil([&] { return searched; }, 2000) || !first || !second)
        return false;
    Tap(*first);
    Tap(*second);
    // True means that both tiles were tapped, not that they merged; PlayToTheEnd judges success by
    // the tiles left.
    return true;
}

bool GameSceneFixture::PlayToTheEnd(int maxPairs) {
    for (int pair = 0; pair < maxPairs && TilesLeft() > 0; ++pair) {
        // The level flow blocks taps until its features and pair check are done.
        if (!driver.RunUntil([this] { return !IsBlocked(); }, 2000))
            return false;
        if (!MergeAPair())
            return false;
    }
    // Counted again because the loop also ends when maxPairs is used up with tiles still in play.
    return TilesLeft() == 0;
}

std::size_t GameSceneFixture::TilesLeft() const {
    std::size_t count = 0;
    for (const Grid::Tile* tile : grid->Tiles())
        count += tile && !tile->IsFree();
    return count;
}

std::vector<std::string> GameSceneFixture::Rows() const {
    // Starts as all dots and is filled by each tile's own position, not by list order. Letters
    // reverse Build's mapping: id 0 shows as 'A', id 2 as 'C'.
    std::vector<std::string> rows(grid->Size().y, std::string(grid->Size().x, '.'));
    for (const Grid::Tile* tile : grid->Tiles()) {
        if (tile && !tile->IsFree())
            rows[tile->Position().y][tile->Position().x] = static_cast<char>('A' + tile->Id());
    }
    return rows;
}

std::vector<Features::IFeature*> GameSceneFixture::Features() const {
    // Needs a loaded play: levelManager stays null in the board scope.
    return levelManager->Level()->Features();
}

bool GameSceneFixture::IsBlocked() const {
    return input->IsBlock();
}

Engine::SpriteRenderer& GameSceneFixture::Card(const Grid::Tile& tile) {
    return Part(tile, 0);
}

Engine::SpriteRenderer& GameSceneFixture::Icon(const Grid::Tile& tile) {
    return Part(tile, 2);
}

Engine::SpriteRenderer& GameSceneFixture::Overlay(const Grid::Tile& tile) {
    return Part(tile, 1);
}

}  // namespace Korvel::Game::Testing
