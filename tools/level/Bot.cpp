/*
 * Plays the game from a per-frame update that is either waiting for a search, holding a pair to
 * tap, or starting a new search. The search's callback stores the pair, and later updates tap its
 * first tile, then its second, and drop it. Constructor must have supplied the pair finder, input
 * and grid before the first update; the input queue and camera are held by reference and must
 * outlive the bot.
 */
#include "tools/level/Bot.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "game/features/Bomb.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/pathfinding/PairFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Korvel::Tools::Level {
namespace {

// A tile closer than this to its cell's centre (world units) counts as at rest.
constexpr float REST_DISTANCE = 0.001f;

// The bomb may sit on the tile's object or below it. One that is not counting does not put its
// tile first.
bool CarriesBomb(const Game::Grid::Tile& tile) {
    const auto* bomb = tile.GameObject().GetComponentInChildren<Game::Features::Bomb>();
    return bomb != nullptr && bomb->IsCounting();
}

// Steps along x plus steps along y: (1, 1) and (3, 4) are 5 apart.
std::int32_t Distance(Engine::Vector2Int a, Engine::Vector2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace

void Bot::Constructor(Game::Pathfinding::PairFinder& pairFinder, Game::Input::Input& input,
                      Game::Grid::GridTiles& grid) {
    _pairFinder = &pairFinder;
    _input = &input;
    _grid = &grid;
}

void Bot::Update() {
    // This and the hint watch come before the early returns, so the pace runs on and hints are
    // noticed while a search is pending or input is blocked.
    _sinceTap += Engine::Time::DeltaTime();
    WatchHints();
    // A second search started now would write to the same pair; the callback of the running one
    // lifts this.
    if (_searching)
        return;
    if (_input->IsBlock()) {
        Forget();
        return;
    }
    // Read anew in each frame, because a tile may vanish or be freed between the two taps. That
    // ends the pair even if its first tile is already tapped. A search without a result leaves
    // both null, so the next update searches again.
    Game::Grid::Tile* from = _from.Get();
    Game::Grid::Tile* to = _to.Get();
    if (from == nullptr || to == nullptr || from->IsFree() || to->IsFree()) {
        Search();
        return;
    }
    // Both tiles must be at rest for either tap, so the first is not tapped while its partner is
    // still moving.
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

void Bot::WatchHints() {
    std::vector<const Game::Grid::Tile*> blinking;
    bool started = false;
    for (const Game::Grid::Tile* tile : _grid->Tiles()) {
        // A blink leaves its flag set until the next selection; the pulse itself marks it as running.
        if (tile == nullptr || !tile->IsBlinkHighlighting() || !tile->IsAnimated())
            continue;
        blinking.push_back(tile);
        // A tile is new if the previous frame's list lacks it: going from {A, B} to {B, C} raises
        // the event, going from {A, B} to {A} does not.
        started = started || std::find(_blinking.begin(), _blinking.end(), tile) == _blinking.end();
    }
    // The pointers kept here are only compared in the next frame, never dereferenced, so they may
    // outlive their tiles.
    _blinking = std::move(blinking);
    if (started)
        HintShown.Invoke();
}

void Bot::Search() {
    Forget();
    // Set before the call: if the callback ran within GetPair, setting it afterwards would leave
    // the bot waiting for good. The callback captures this, so the bot must exist until the search
    // answers.
    _searching = true;
    _pairFinder->GetPair(
        SearchOrder(), _pairFinder->TilePerFrame(), [this](Game::Grid::Tile* from, Game::Grid::Tile* to) {
            _searching = false;
            _from = from;
            _to = to;
            // After the last merge there is nothing left to pair.
            const bool tilesLeft =
                std::any_of(_grid->Tiles().begin(), _grid->Tiles().end(),
                            [](const Game::Grid::Tile* tile) { return tile && !tile->IsFree(); });
            if ((from == nullptr || to == nullptr) && tilesLeft)
                NoPair.Invoke();
        });
}

std::vector<Game::Grid::Tile*> Bot::SearchOrder() const {
    std::vector<Game::Grid::Tile*> tiles = _grid->Tiles();
    const auto bomb = std::find_if(tiles.begin(), tiles.end(), [](const Game::Grid::Tile* tile) {
        return tile != nullptr && !tile->IsFree() && CarriesBomb(*tile);
    });
    if (bomb == tiles.end())
        return tiles;
    // Nearest to the bomb first: when its pair cannot be connected yet, the merges clear the tiles around
    // it, which opens its way out (this beat clearing around its partners as well).
    const Game::Grid::Tile* bombTile = *bomb;
    // Distances are never negative, so -1 puts the bomb's tile ahead of all others, and the
    // maximum sends null entries to the end.
    const auto rank = [bombTile](const Game::Grid::Tile* tile) {
        if (tile == bombTile)
            return -1;
        if (tile == nullptr)
            return std::numeric_limits<std::int32_t>::max();
        return Distance(tile->Position(), bombTile->Position());
    };
    // Stable, so tiles equally far from the bomb keep the grid's order.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [&](const Game::Grid::Tile* a, const Game::Grid::Tile* b) { return rank(a) < rank(b); });
    return tiles;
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
    // Press and release are queued together at one point and in this order, which makes them a
    // click. With a target 960 high, a tile at screen y 700 is tapped at 260.
    _inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown,
                                                 Engine::PointerButton::Left, pointer));
    _inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, Engine::PointerButton::Left, pointer));
}

}  // namespace Korvel::Tools::Level
