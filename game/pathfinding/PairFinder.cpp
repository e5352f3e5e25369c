/*
 * Runs a PairSearch as a routine, one Step per frame, and hands the pair to a callback. GetPair
 * starts such a routine and returns, ShowPair chains a blink onto its callback, and the repeating
 * hint awaits the search inside its own loop. The connection search and the grid are both reached
 * through the GridTilesPathfinder.
 */
#include "game/pathfinding/PairFinder.h"

#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/tweens/Tween.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairSearch.h"

#include <stdexcept>

namespace Korvel::Game::Pathfinding {

// Looked up on first use and cached, so a pathfinder set beforehand is kept and no component
// lookup is made.
GridTilesPathfinder& PairFinder::Pathfinder() {
    if (!_pathfinder)
        _pathfinder = GameObject().GetComponent<GridTilesPathfinder>();
    if (!_pathfinder)
        throw std::logic_error("PairFinder has no GridTilesPathfinder on its object");
    return *_pathfinder;
}

Grid::GridTiles& PairFinder::Grid() {
    return Pathfinder().Grid();
}

Engine::Routine PairFinder::GetPairRoutine(std::vector<Grid::Tile*> tiles, std::int32_t tilePerFrame,
                                           PairResult result) {
    // PairSearch works on const interface pointers. Each candidate came in as a Tile*, so the
    // casts below may go back to Tile and drop the const again; a null result stays null.
    const std::vector<const Grid::IGridTile*> candidates(tiles.begin(), tiles.end());
    PairSearch search(Pathfinder(), candidates);
    while (search.Step(tilePerFrame) == PairSearch::Status::WaitForFrame)
        co_await Engine::NextFrame();
    // The search hands back the tiles it was given.
    auto* from = const_cast<Grid::Tile*>(static_cast<const Grid::Tile*>(search.From()));
    auto* to = const_cast<Grid::Tile*>(static_cast<const Grid::Tile*>(search.To()));
    result(from, to);
}

Engine::Routine PairFinder::GetPairRoutine(PairResult result) {
    Engine::Routine search = GetPairRoutine(Grid().Tiles(), _tilePerFrame, std::move(result));
    co_await search;
}

void PairFinder::GetPair(PairResult result) {
    StartRoutine(GetPairRoutine(std::move(result)));
}

void PairFinder::GetPair(std::vector<Grid::Tile*> tiles, std::int32_t tilePerFrame, PairResult result) {
    StartRoutine(GetPairRoutine(std::move(tiles), tilePerFrame, std::move(result)));
}

void PairFinder::ShowPair() {
    GetPair([this](Grid::Tile* from, Grid::Tile* to) {
        // Without a pair both are null: nothing blinks and EndBlink is not raised.
        if (from && to)
            StartRoutine(BlinkRoutine(from, to));
    });
}

void PairFinder::ShowInfiniteHints() {
    ShowInfiniteHints(_waitTime);
}

void PairFinder::ShowInfiniteHints(float waitTime) {
    if (!IsShowingInfiniteHints())
        _infiniteHintsRoutine = StartRoutine(InfiniteHintsRoutine(waitTime));
}

bool PairFinder::IsShowingInfiniteHints() const {
    // The loop never ends by itself, but it stops with its object.
    return Engine::Runtime::Current().Routines().IsRunning(_infiniteHintsRoutine);
}

void PairFinder::HideInfiniteHints() {
    StopRoutine(_infiniteHintsRoutine);
    _infiniteHintsRoutine = {};
}

Engine::Routine PairFinder::BlinkRoutine(Grid::Tile* firstTile, Grid::Tile* secondTile) {
    if (!firstTile || !secondTile)
        co_return;
    // Both pulses start before the first await, so they run side by side and the routine lasts
    // about as long as the longer one.
    const Engine::Tween firstPulse = firstTile->Blink();
    const Engine::Tween secondPulse = secondTile->Blink();
    if (firstPulse.IsActive())
        co_await firstPulse;
    else
        co_await Engine::NextFrame();
    // The second pulse may have ended while the first was awaited. A pulse that is not active
    // still costs one frame, so EndBlink never comes in the same step as the Blink calls.
    if (secondPulse.IsActive())
        co_await secondPulse;
    else
        co_await Engine::NextFrame();
    EndBlink.Invoke();
}

Engine::Routine PairFinder::InfiniteHintsRoutine(float waitTime) {
    while (true) {
        // Declared inside the loop, so each round starts from null. The callback writes to them by
        // reference, which holds because the search is awaited before they go out of scope.
        Grid::Tile* first = nullptr;
        Grid::Tile* second = nullptr;
        Engine::Routine search = GetPairRoutine([&first, &second](Grid::Tile* from, Grid::Tile* to) {
            first = from;
            second = to;
        });
        co_await search;
        Engine::Tween firstPulse;
        Engine::Tween secondPulse;
        if (first && second) {
            firstPulse = first->Blink();
            secondPulse = second->Blink();
        }
        co_await secondPulse;
        co_await firstPulse;
        // Reached with or without a pair, so a round that finds nothing also waits before
        // searching again. This loop does not raise EndBlink.
        co_await Engine::Seconds(waitTime);
    }
}

}  // namespace Korvel::Game::Pathfinding
