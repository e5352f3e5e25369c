// Connection searches per second on typical boards, heap allocations per search, and the cost of one
// full pair search over a board without a connectable pair.

#include "game/grid/CellOccupancy.h"
#include "game/grid/IGridTile.h"
#include "game/pathfinding/ConnectionSearch.h"
#include "game/pathfinding/PairSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace {

std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Every allocation of the process is counted, so a benchmark can report its own per iteration.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
// GCC sees free() meet memory from operator new and warns, not knowing that this new is malloc().
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using Korvel::Engine::Vector2Int;
using Korvel::Game::Grid::CellOccupancy;
using Korvel::Game::Grid::IGridTile;
using Korvel::Game::Pathfinding::ConnectionSearch;
using Korvel::Game::Pathfinding::PairSearch;

constexpr std::int32_t MARGIN = 1;
constexpr std::size_t QUERIES = 4096;

class BenchTile final : public IGridTile {
public:
    BenchTile(Vector2Int position, std::int32_t id) : _position(position), _id(id) {}
    Vector2Int Position() const override { return _position; }
    std::int32_t Id() const override { return _id; }
    bool IsFree() const override { return false; }
    void SetId(std::int32_t id) { _id = id; }

private:
    Vector2Int _position;
    std::int32_t _id;
};

// A board with the given share of its cells holding tiles, spread at random.
std::vector<Vector2Int> FillCells(CellOccupancy& cells, double fill, std::mt19937& random) {
    std::vector<Vector2Int> all;
    for (int y = 0; y < cells.Size().y; ++y)
        for (int x = 0; x < cells.Size().x; ++x)
            all.push_back({x, y});
    std::shuffle(all.begin(), all.end(), random);
    all.resize(static_cast<std::size_t>(fill * static_cast<double>(all.size()) + 0.5));
    for (Vector2Int cell : all)
        cells.SetFree(cell, false);
    return all;
}

// Searches between random pairs of tiles, as the merge and the pair search ask for them.
void BM_FindPath(benchmark::State& state) {
    const Vector2Int size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const double fill = static_cast<double>(state.range(2)) / 100.0;
    std::mt19937 random(1);
    CellOccupancy cells(size, MARGIN);
    const std::vector<Vector2Int> tiles = FillCells(cells, fill, random);
    std::uniform_int_distribution<std::size_t> pick(0, tiles.size() - 1);
    std::vector<std::pair<Vector2Int, Vector2Int>> queries;
    while (queries.size() < QUERIES) {
        const std::size_t a = pick(random), b = pick(random);
        if (a != b)
            queries.emplace_back(tiles[a], tiles[b]);
    }
    ConnectionSearch pathfinder(cells);
    pathfinder.FindPath(queries[0].first, queries[0].second);  // builds the node set

    std::size_t next = 0;
    std::uint64_t found = 0;
    const std::uint64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        const auto& [from, to] = queries[next];
        next = (next + 1) % QUERIES;
        const auto path = pathfinder.FindPath(from, to);
        found += !path.empty();
        benchmark::DoNotOptimize(path.data());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["allocs_per_call"] =
        static_cast<double>(allocations.load() - allocationsBefore) / iterations;
    state.counters["found_share"] = static_cast<double>(found) / iterations;
}
BENCHMARK(BM_FindPath)
    ->ArgNames({"w", "h", "fill%"})
    ->Args({5, 8, 50})
    ->Args({5, 8, 90})
    ->Args({10, 14, 50})
    ->Args({10, 14, 90})
    ->Args({18, 8, 50})
    ->Args({18, 8, 90});

// One whole pair search over a 10 × 14 board with no connectable pair. The board starts with eight icons
// at random; every pair the search still finds loses its second tile to an icon of its own, until none
// is left, so many tiles of one icon remain that cannot be joined.
void BM_PairSearchWithoutPair(benchmark::State& state) {
    const double fill = static_cast<double>(state.range(0)) / 100.0;
    std::mt19937 random(2);
    CellOccupancy cells({10, 14}, MARGIN);
    std::vector<BenchTile> tiles;
    std::uniform_int_distribution<int> icon(0, 7);
    std::vector<Vector2Int> placed = FillCells(cells, fill, random);
    std::sort(placed.begin(), placed.end(),
              [](Vector2Int a, Vector2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (Vector2Int cell : placed)
        tiles.emplace_back(cell, icon(random));
    std::vector<const IGridTile*> list;
    for (const BenchTile& tile : tiles)
        list.push_back(&tile);

    ConnectionSearch pathfinder(cells);
    for (std::int32_t unique = 100;; ++unique) {
        PairSearch search(pathfinder, list);
        while (search.Step(30) != PairSearch::Status::Done) {
        }
        if (!search.To())
            break;
        tiles[static_cast<std::size_t>(static_cast<const BenchTile*>(search.To()) - tiles.data())].SetId(
            unique);
    }

    std::size_t searches = 0;
    for (const IGridTile* a : list)
        for (const IGridTile* b : list)
            searches += a < b && a->Id() == b->Id();
    for (auto _ : state) {
        PairSearch search(pathfinder, list);
        while (search.Step(30) != PairSearch::Status::Done) {
        }
        benchmark::DoNotOptimize(search.To());
    }
    state.counters["tiles"] = static_cast<double>(list.size());
    state.counters["connection_searches"] = static_cast<double>(searches);
}
BENCHMARK(BM_PairSearchWithoutPair)->ArgName("fill%")->Arg(50)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace
