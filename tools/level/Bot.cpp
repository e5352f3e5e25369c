#include "tools/level/Bot.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/loop/Time.h"
#include "engine/render/CameraComponent.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/pathfinding/PairFinder.h"

#include <cmath>

namespace Korvel::Tools::Level {
namespace {

// A tile closer than this to its cell's centre (world units) counts as at rest.
constexpr float REST_DISTANCE = 0.001f;

}  // namespace

void Bot::Constructor(Game::Pathfinding::PairFinder& pairFinder, Game::Input::Input& input,
                      Game::Grid::GridTiles& grid) {
    _pairFinder = &pairFinder;
    _input = &input;
    _grid = &grid;
}

void Bot::Update() {
    _sinceTap += Engine::Time::DeltaTime();
    if (_searching)
        return;
    if (_input->IsBlock()) {
        Forget();
        return;
    }
    Game::Grid::Tile* from = _from.Get();
    Game::Grid::Tile* to = _to.Get();
    if (from == nullptr || to == nullptr || from->IsFree() || to->IsFree()) {
        Search();
        return;
    }
    if (_sinceTap < _pace || !IsTappable(from) || !IsTappable(to))
        return;
    _sinceTap = 0;
    if (_fromTapped) {
        Tap(*to);
        Forget();
    } else {
        Tap(*from);
        _fromTapped = true;
    }
}

void Bot::Search() {
    Forget();
    _searching = true;
    _pairFinder->GetPair([this](Game::Grid::Tile* from, Game::Grid::Tile* to) {
        _searching = false;
        _from = from;
        _to = to;
    });
}

void Bot::Forget() {
    _from = nullptr;
    _to = nullptr;
    _fromTapped = false;
}

bool Bot::IsTappable(const Game::Grid::Tile* tile) const {
    const Engine::Vector3 cell = _grid->GridToWorldPosition(tile->Position());
    const Engine::Vector3 at = tile->WorldPosition();
    return std::abs(cell.x - at.x) < REST_DISTANCE && std::abs(cell.y - at.y) < REST_DISTANCE;
}

void Bot::Tap(const Game::Grid::Tile& tile) {
    const Engine::Vector3 centre = _camera.WorldToScreenPoint(tile.WorldPosition());
    // The camera's screen space has y up; pointers have it down.
    const Engine::Vector2 pointer{centre.x, static_cast<float>(_camera.TargetSize().y) - centre.y};
    _inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown,
                                                 Engine::PointerButton::Left, pointer));
    _inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, Engine::PointerButton::Left, pointer));
}

}  // namespace Korvel::Tools::Level
