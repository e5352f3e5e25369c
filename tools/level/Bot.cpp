/*
 * Plays the game by itself through the same input queue as a person's pointer. Each frame Update()
 * advances a clock and moves through a cycle: search for a pair, plan when to tap it, tap the
 * first tile, tap the second, forget both. With a player model the waits come from how hard the
 * board looks, and the bot may also take a wrong pair, spend a hint or shuffle; without one it
 * keeps a fixed pace. The chosen pair, the clock and the wait are shared by all the steps.
 */
#include "tools/level/Bot.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "game/features/Bomb.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/management/GameManager.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/IPathNode.h"
#include "game/pathfinding/PairFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

namespace Korvel::Tools::Level {
namespace {

// A tile closer than this to its cell's centre (world units) counts as at rest.
constexpr float REST_DISTANCE = 0.001f;

// The bomb may sit on a child object of the tile. One that is no longer counting does not matter.
bool CarriesBomb(const Game::Grid::Tile& tile) {
    const auto* bomb = tile.GameObject().GetComponentInChildren<Game::Features::Bomb>();
    return bomb != nullptr && bomb->IsCounting();
}

std::int32_t Distance(Engine::Vector2Int a, Engine::Vector2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Compares each step with the one before: (0,0), (1,0), (2,0), (2,1) gives one turn. Whole steps
// are compared, so the nodes have to be neighbouring cells. Fewer than three nodes give 0.
std::int32_t Turns(const std::vector<const Game::Pathfinding::IPathNode*>& path) {
    std::int32_t turns = 0;
    for (std::size_t i = 2; i < path.size(); ++i) {
        const Engine::Vector2Int a = path[i - 2]->Position();
        const Engine::Vector2Int b = path[i - 1]->Position();
        const Engine::Vector2Int c = path[i]->Position();
        turns += (b.x - a.x != c.x - b.x || b.y - a.y != c.y - b.y) ? 1 : 0;
    }
    return turns;
}

}  // namespace

void Bot::Constructor(Game::Pathfinding::PairFinder& pairFinder, Game::Input::Input& input,
                      Game::Grid::GridTiles& grid, Game::Grid::GridShuffler& shuffler,
                      Game::Management::GameManager& gameManager) {
    _pairFinder = &pairFinder;
    _input = &input;
    _grid = &grid;
    _shuffler = &shuffler;
    _gameManager = &gameManager;
    // The charges are a private budget copied from the model, counted down as the bot asks for
    // help.
    if (_style.model) {
        _hints = _style.model->hintCharges;
        _shuffles = _style.model->shuffleCharges;
    }
    _wait = static_cast<float>(_style.pace);
}

void Bot::Update() {
    _clock += Engine::Time::DeltaTime();
    // Runs before the early returns, so the start of a blink is noticed during a search or while
    // input is blocked.
    WatchHints();
    if (_searching)
        return;
    if (_input->IsBlock()) {
        // The board may change while input is blocked, so the pair is dropped and searched anew
        // afterwards.
        Forget();
        return;
    }
    Game::Grid::Tile* from = _from.Get();
    Game::Grid::Tile* to = _to.Get();
    // A tile can vanish or be merged between planning and tapping, so both are checked again on
    // every frame.
    if (from == nullptr || to == nullptr || from->IsFree() || to->IsFree()) {
        Search();
        return;
    }
    // Help is asked for at most once per plan and not after the first tap. If no charge is left,
    // the frame goes on to the tap check.
    if (_helpAt && !_fromTapped && _clock >= *_helpAt) {
        _helpAt.reset();
        if (AskForHelp())
            return;
    }
    // Both tiles must have come to rest, even for the first tap, so the second is not aimed at a
    // moving tile.
    if (_clock < _wait || !IsTappable(from) || !IsTappable(to))
        return;
    // Restarting the clock makes the next wait count from this tap.
    _clock = 0;
    if (_fromTapped) {
        Tap(*to);
        Forget();
    } else {
        Tap(*from);
        _fromTapped = true;
        _wait = _style.model ? static_cast<float>(_style.model->secondTapSeconds)
                             : static_cast<float>(_style.pace);
    }
}

// Compares the tiles blinking now with those of the last frame, so the event is raised when a
// blink starts and not on every frame of it. The old pointers are compared by address only, never
// followed.
void Bot::WatchHints() {
    std::vector<const Game::Grid::Tile*> blinking;
    bool started = false;
    for (const Game::Grid::Tile* tile : _grid->Tiles()) {
        // A blink leaves its flag set until the next selection; the pulse itself marks it as running.
        if (tile == nullptr || !tile->IsBlinkHighlighting() || !tile->IsAnimated())
            continue;
        blinking.push_back(tile);
        started = started || std::find(_blinking.begin(), _blinking.end(), tile) == _blinking.end();
    }
    _blinking = std::move(blinking);
    if (!started)
        return;
    HintShown.Invoke();
    // A player follows a blinking pair when that beats the own search.
    if (!_style.model || _searching || _fromTapped || _blinking.size() != 2)
        return;
    // With the clock at 3 s and a reaction time of 1 s, the hint would be acted on at 4 s. It
    // replaces a plan due at 6 s but not one due at 3.5 s. A hint the bot asked for is followed
    // even if it is slower.
    const auto hintWait = static_cast<float>(_clock + _style.model->hintReactSeconds);
    if (!_awaitingHint && hintWait >= _wait)
        return;
    _from = const_cast<Game::Grid::Tile*>(_blinking[0]);
    _to = const_cast<Game::Grid::Tile*>(_blinking[1]);
    _wait = hintWait;
    _helpAt.reset();
    _awaitingHint = false;
}

void Bot::Search() {
    Forget();
    // Set before the call, because a callback that runs at once clears it; set afterwards, it
    // would stay true and stop Update() for good.
    _searching = true;
    _pairFinder->GetPair(
        SearchOrder(), _pairFinder->TilePerFrame(), [this](Game::Grid::Tile* from, Game::Grid::Tile* to) {
            _searching = false;
            if (from != nullptr && to != nullptr) {
                Plan(from, to);
                return;
            }
            // After the last merge there is nothing left to pair.
            const bool tilesLeft =
                std::any_of(_grid->Tiles().begin(), _grid->Tiles().end(),
                            [](const Game::Grid::Tile* tile) { return tile && !tile->IsFree(); });
            // No pair has been planned, so the next unblocked Update() searches again, and this
            // event can repeat until the board offers one.
            if (tilesLeft)
                NoPair.Invoke();
        });
}

void Bot::Plan(Game::Grid::Tile* from, Game::Grid::Tile* to) {
    _from = from;
    _to = to;
    // The clock is not restarted here, so the time spent searching counts towards the fixed pace.
    // With a model it starts from zero below.
    if (!_style.model) {
        _wait = static_cast<float>(_style.pace);
        return;
    }
    const PlayerModel& model = *_style.model;
    std::vector<std::pair<Game::Grid::Tile*, Game::Grid::Tile*>> refused;
    const BoardView board = Look(*from, *to, refused);
    const auto spot = static_cast<float>(model.SpotSeconds(board, _random));
    _clock = 0;
    _wait = spot;
    // With a spotting time of 12 s and a stuck time of 8 s, help is requested at 8 s. Without
    // charges the bot just keeps looking until the 12 s are over.
    if (spot > model.stuckSeconds && (_hints > 0 || _shuffles > 0))
        _helpAt = static_cast<float>(model.stuckSeconds);
    // The check for an empty list comes first, as size() - 1 would wrap around when choosing an
    // index below.
    if (!refused.empty() && std::bernoulli_distribution(model.WrongPairChance(board))(_random)) {
        // A hasty look: the wrong pair is taken for one before the search would have ended.
        const auto& pair =
            refused[std::uniform_int_distribution<std::size_t>(0, refused.size() - 1)(_random)];
        _from = pair.first;
        _to = pair.second;
        _wait = spot / 2;
        _helpAt.reset();
        // Counted when the mistake is planned; a blocked input or a followed hint can still
        // prevent the taps.
        ++_refusedPairs;
    }
}

// Measures the board for the model. Every two tiles with the same icon are tested for a path, so
// an icon with 4 tiles costs 6 searches; the pairs without a path are collected as candidates for
// a mistake.
BoardView Bot::Look(const Game::Grid::Tile& from, const Game::Grid::Tile& to,
                    std::vector<std::pair<Game::Grid::Tile*, Game::Grid::Tile*>>& refused) const {
    BoardView board;
    // An ordered map visits the icons in a fixed order, so the same board and random state lead to
    // the same choice among the refused pairs.
    std::map<std::int32_t, std::vector<Game::Grid::Tile*>> byIcon;
    for (Game::Grid::Tile* tile : _grid->Tiles())
        if (tile != nullptr && !tile->IsFree())
            byIcon[tile->Id()].push_back(tile);
    Game::Pathfinding::GridTilesPathfinder& paths = _pairFinder->Pathfinder();
    for (const auto& [icon, tiles] : byIcon) {
        board.tiles += static_cast<std::int32_t>(tiles.size());
        ++board.icons;
        for (std::size_t a = 0; a < tiles.size(); ++a)
            for (std::size_t b = a + 1; b < tiles.size(); ++b) {
                if (!paths.FindPath(tiles[a]->Position(), tiles[b]->Position()).empty())
                    ++board.connectablePairs;
                else
                    refused.emplace_back(tiles[a], tiles[b]);
            }
    }
    // Only the pair about to be played counts for the turns and the bomb, while the other figures
    // describe the whole board.
    board.turns = Turns(paths.FindPath(from.Position(), to.Position()));
    board.bomb = CarriesBomb(from) || CarriesBomb(to);
    return board;
}

// Hints are spent before shuffles. A hint keeps the planned pair, and WatchHints() replaces it
// when the blink starts. False means that no charge was left and nothing was done.
bool Bot::AskForHelp() {
    if (_hints > 0) {
        --_hints;
        ++_hintsUsed;
        _awaitingHint = true;
        // Should the blink not come, the player's own search goes on.
        _pairFinder->ShowPair();
        return true;
    }
    if (_shuffles > 0) {
        --_shuffles;
        ++_shufflesUsed;
        _shuffler->Shuffle();
        _gameManager->CheckPair();
        // The planned pair belongs to the arrangement before the shuffle, so a new search has to
        // follow.
        Forget();
        return true;
    }
    return false;
}

std::vector<Game::Grid::Tile*> Bot::SearchOrder() const {
    // A copy, so that sorting leaves the grid's own list in order.
    std::vector<Game::Grid::Tile*> tiles = _grid->Tiles();
    const auto bomb = std::find_if(tiles.begin(), tiles.end(), [](const Game::Grid::Tile* tile) {
        return tile != nullptr && !tile->IsFree() && CarriesBomb(*tile);
    });
    if (bomb == tiles.end())
        return tiles;
    // Nearest to the bomb first: when its pair cannot be connected yet, the merges clear the tiles around
    // it, which opens its way out (this beat clearing around its partners as well).
    const Game::Grid::Tile* bombTile = *bomb;
    // The bomb's own tile gets -1, below any distance, and empty entries go last. With the bomb at
    // (2, 3), a tile at (4, 2) has rank 2 + 1 = 3.
    const auto rank = [bombTile](const Game::Grid::Tile* tile) {
        if (tile == bombTile)
            return -1;
        if (tile == nullptr)
            return std::numeric_limits<std::int32_t>::max();
        return Distance(tile->Position(), bombTile->Position());
    };
    // The stable sort leaves tiles at equal distance in the grid's order, which keeps the search
    // repeatable.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [&](const Game::Grid::Tile* a, const Game::Grid::Tile* b) { return rank(a) < rank(b); });
    return tiles;
}

// Drops the plan but leaves the clock and the wait as they are; planning or the next tap sets
// them.
void Bot::Forget() {
    _from = nullptr;
    _to = nullptr;
    _fromTapped = false;
    _helpAt.reset();
    _awaitingHint = false;
}

// Compares the tile's actual position with its cell's centre in x and y; depth is ignored. The
// tile must not be null, which Update() checks beforehand.
bool Bot::IsTappable(const Game::Grid::Tile* tile) const {
    const Engine::Vector3 cell = _grid->GridToWorldPosition(tile->Position());
    const Engine::Vector3 at = tile->WorldPosition();
    return std::abs(cell.x - at.x) < REST_DISTANCE && std::abs(cell.y - at.y) < REST_DISTANCE;
}

void Bot::Tap(const Game::Grid::Tile& tile) {
    const Engine::Vector3 centre = _camera.WorldToScreenPoint(tile.WorldPosition());
    // The camera's screen space has y up; pointers have it down.
    const Engine::Vector2 pointer{centre.x, static_cast<float>(_camera.TargetSize().y) - centre.y};
    // Press and release go into the queue in this order and at the same point, which makes a
    // complete tap without movement.
    _inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown,
                                                 Engine::PointerButton::Left, pointer));
    _inputQueue.Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, Engine::PointerButton::Left, pointer));
}

}  // namespace Korvel::Tools::Level
