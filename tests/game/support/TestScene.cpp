/*
 * Builds the game's board in a container, without levels or a level manager, and lets tests lay
 * out tiles and tap them. The constructor does all the wiring, so a test starts with Build, which
 * turns rows of letters into tiles and generates the grid from them. Click calls a tile's handler
 * directly, whereas Tap sends a press and a release through the input queue and steps one frame,
 * so it also exercises the camera and the dispatcher.
 */
#include "game/support/TestScene.h"

#include <gtest/gtest.h>

#include "engine/input/PointerEventData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileClickSignal.h"
#include "game/grid/TileTemplate.h"
#include "game/input/AddScoreSignal.h"
#include "game/input/MergeSignal.h"
#include "game/input/PathIsFoundSignal.h"
#include "game/installers/GameSceneBuilder.h"
#include "game/management/TimeIsOverSignal.h"

namespace Korvel::Game::Testing {
namespace {

Engine::SpriteRenderer& Part(const Grid::Tile& tile, std::size_t child) {
    // Neither the child nor its renderer is checked, so only tiles with the template's layout of
    // card, overlay and icon may be passed.
    return *tile.GameObject().Child(child).GetComponent<Engine::SpriteRenderer>();
}

}  // namespace

Engine::Sprite MakeSprite() {
    return Engine::Sprite(std::make_shared<const Engine::Texture>(Engine::Image(2, 2)));
}

void Click(Grid::Tile& tile, Engine::PointerButton button) {
    Engine::PointerEventData event;
    event.button = button;
    event.target = &tile.GameObject();
    tile.OnPointerClick(event);
}

TestScene::TestScene() {
    graphics.GetScreen().SetSize(1080, 1920);
    camera = &Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
    // The signals of the merge chain and the countdown only: tests of other parts declare theirs.
    container.Bind<Engine::SignalBus>().AsSingle();
    bus = &container.Resolve<Engine::SignalBus>();
    // Declaring comes before BuildBoard, so the board's parts can subscribe as they are built.
    bus->DeclareSignal<Grid::TileClickSignal>();
    bus->DeclareSignal<Input::MergeSignal>();
    bus->DeclareSignal<Input::PathIsFoundSignal>();
    bus->DeclareSignal<Input::AddScoreSignal>();
    bus->DeclareSignal<Management::TimeIsOverSignal>();
    container.BindFactory<TileFactory>([]() -> Grid::Tile& { return Grid::TileTemplate::Build(); });
    const Installers::BoardParts board = Installers::GameSceneBuilder::BuildBoard(container);
    // Borrowed pointers: the scene does not delete these objects itself.
    grid = board.grid;
    pathfinder = board.pathfinder;
    pairFinder = board.pairFinder;
    shuffler = board.shuffler;
    input = board.input;
    merge = board.merge;
    score = board.score;
    container.Initialize();
    // Build and MakeTile depend on this pointer, so neither can be used before the constructor is
    // done.
    tileFactory = &container.Resolve<TileFactory>();
}

TestScene::~TestScene() = default;

void TestScene::Build(const std::vector<std::string>& rows, std::int32_t margin) {
    const auto height = static_cast<std::int32_t>(rows.size());
    // Only the first row is measured, so the others must match it: {"AB", ".A"} gives 2 × 2 and
    // the cells 0, 1, null, 0.
    const auto width = height > 0 ? static_cast<std::int32_t>(rows[0].size()) : 0;
    settings = std::make_unique<Grid::GridSettings>(Engine::Vector2Int{width, height}, margin, 1.0f, 0.1f);
    std::vector<Grid::Tile*> cells;
    for (const std::string& row : rows) {
        for (const char cell : row)
            cells.push_back(cell == '.' ? nullptr : &MakeTile(cell - 'A'));
    }
    grid->GenerateGrid(*settings, cells, false);
}

Grid::Tile& TestScene::At(std::int32_t x, std::int32_t y) const {
    Grid::Tile* tile = grid->GetCell({x, y});
    EXPECT_NE(nullptr, tile) << "no tile at (" << x << ", " << y << ")";
    return *tile;
}

Grid::Tile& TestScene::MakeTile(std::int32_t id) {
    return tileFactory->Create(MakeSprite(), id);
}

void TestScene::Tap(const Grid::Tile& tile, Engine::PointerButton button) {
    // The y flip uses the camera's target height: on this 1920-high screen a centre at y 1900 is
    // sent as 20.
    const Engine::Vector3 centre = camera->WorldToScreenPoint(tile.WorldPosition());
    // Canvas space has y up; pointers have it down.
    const Engine::Vector2 pointer{centre.x, static_cast<float>(camera->TargetSize().y) - centre.y};
    // Both events wait in the queue until the step below, so a single frame sees the complete tap.
    inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown, button, pointer));
    inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, button, pointer));
    driver.Step();
}

Engine::SpriteRenderer& TestScene::Card(const Grid::Tile& tile) {
    return Part(tile, 0);
}

Engine::SpriteRenderer& TestScene::Icon(const Grid::Tile& tile) {
    return Part(tile, 2);
}

Engine::SpriteRenderer& TestScene::Overlay(const Grid::Tile& tile) {
    return Part(tile, 1);
}

}  // namespace Korvel::Game::Testing
