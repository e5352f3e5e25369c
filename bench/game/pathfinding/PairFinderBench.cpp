// One whole pair search through the scene components: the grid's Tile components, read through
// IGridTile, and the connection search of the GridTilesPathfinder component, as PairFinder runs them.
// The frames the routine waits between its steps are left out; only the search's own work is timed.

#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/grid/GridSettings.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Korvel::Engine::GameObject;
using Korvel::Engine::Vector2Int;
using Korvel::Game::Grid::GridSettings;
using Korvel::Game::Grid::GridTiles;
using Korvel::Game::Grid::IGridTile;
using Korvel::Game::Grid::Tile;
using Korvel::Game::Pathfinding::GridTilesPathfinder;
using Korvel::Game::Pathfinding::PairSearch;

constexpr std::int32_t TILE_PER_FRAME = 30;

// Runs a search to its end without the frames between its steps.
const IGridTile* SearchWithoutFrames(GridTilesPathfinder& pathfinder,
                                     const std::vector<const IGridTile*>& tiles) {
    PairSearch search(pathfinder, tiles);
    while (search.Step(TILE_PER_FRAME) != PairSearch::Status::Done) {
    }
    return search.To();
}

// A 10 × 14 grid with the given share of its cells holding tiles of eight icons at random; every pair
// a search still finds gets an icon of its own for its second tile, until no pair is left.
void BM_PairFinderSearchWithoutPair(benchmark::State& state) {
    Korvel::Engine::Runtime runtime;
    Korvel::Engine::SignalBus bus;
    const GridSettings settings({10, 14}, 1, 1, 0.1f);
    std::mt19937 random(2);
    std::vector<Tile*> cells(140, nullptr);
    std::vector<std::size_t> order(cells.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    order.resize(static_cast<std::size_t>(static_cast<double>(state.range(0)) / 100.0 * 140 + 0.5));
    std::uniform_int_distribution<int> icon(0, 7);
    for (const std::size_t cell : order) {
        Tile& tile = GameObject::Create("Tile").AddComponent<Tile>();
        tile.Constructor(bus, {}, icon(random));
        cells[cell] = &tile;
    }
    GridTiles& grid = GameObject::Create("Grid").AddComponent<GridTiles>();
    grid.GenerateGrid(settings, cells, false);
    GridTilesPathfinder& pathfinder = grid.GameObject().AddComponent<GridTilesPathfinder>();
    pathfinder.Constructor(grid);

    std::vector<const IGridTile*> tiles;
    for (Tile* tile : grid.Tiles())
        if (tile)
            tiles.push_back(tile);
    for (std::int32_t unique = 100;; ++unique) {
        const IGridTile* second = SearchWithoutFrames(pathfinder, tiles);
        if (!second)
            break;
        const_cast<Tile*>(static_cast<const Tile*>(second))->SetId(unique);
    }

    for (auto _ : state)
        benchmark::DoNotOptimize(SearchWithoutFrames(pathfinder, tiles));
    state.counters["tiles"] = static_cast<double>(tiles.size());
}
BENCHMARK(BM_PairFinderSearchWithoutPair)->ArgName("fill%")->Arg(50)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace
