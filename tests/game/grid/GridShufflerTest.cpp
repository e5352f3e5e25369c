/*
 * Shuffles small lettered grids and checks what a shuffle may change: the remaining tiles trade
 * cells among themselves, while removed tiles and empty cells stay as they are. A move has to show
 * up alike in the grid's cells, in the tile's own position and in its place in the world.
 * Listeners and log captures are set up before the call, so that they catch what it reports.
 */
#include "game/grid/GridShuffler.h"

#include "engine/platform/Random.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Korvel::Game::Grid {
namespace {

using Engine::Vector2Int;
using Testing::GameSceneFixture;

// What a shuffle must leave alone, keyed by cell so that the states before and after compare
// directly.
struct Snapshot {
    std::map<std::pair<int, int>, bool> freeCells;  // the search's table, every cell of the grid
    std::map<std::pair<int, int>, const Tile*> removed;
};

Snapshot Take(const GridTiles& grid) {
    Snapshot snapshot;
    for (int y = 0; y < grid.Size().y; ++y)
        for (int x = 0; x < grid.Size().x; ++x)
            snapshot.freeCells[{x, y}] = grid.Cells().IsFree({x, y});
    // The list can hold null entries, and a removed tile is still in it with its position; IsFree
    // tells it from a remaining one.
    for (const Tile* tile : grid.Tiles())
        if (tile && tile->IsFree())
            snapshot.removed[{tile->Position().x, tile->Position().y}] = tile;
    return snapshot;
}

TEST(GridShuffler, MovesOnlyRemainingTilesAmongTheOccupiedCells) {
    GameSceneFixture scene;
    scene.Build({"ABCD.", "DCBA.", "ABCDA", "..BCD"});
    GridTiles& grid = *scene.grid;
    // Sixteen tiles less these two leave 14 to shuffle. They go before the first snapshot, which
    // therefore counts both cells as free.
    scene.At(1, 0).Remove();
    scene.At(3, 2).Remove();
    std::map<std::pair<int, int>, int> before;
    for (const Tile* tile : grid.Tiles())
        if (tile)
            before[{tile->Position().x, tile->Position().y}] = tile->Id();
    const Snapshot start = Take(grid);
    int events = 0;
    auto listener = scene.shuffler->ShuffleEvent.AddListener([&] { ++events; });

    // A fixed seed keeps the check for moved tiles below from depending on luck.
    Engine::Random::InitState(7);
    scene.shuffler->Shuffle();

    EXPECT_EQ(1, events);
    const Snapshot end = Take(grid);
    EXPECT_EQ(start.freeCells, end.freeCells) << "the same cells are taken";
    EXPECT_EQ(start.removed, end.removed) << "removed tiles keep their cells";
    int moved = 0;
    for (const Tile* tile : grid.Tiles()) {
        if (!tile || tile->IsFree())
            continue;
        // No frame runs between the shuffle and these checks, so the cells and the world positions
        // must be right as soon as Shuffle returns.
        EXPECT_EQ(tile, grid.GetCell(tile->Position()));
        const Engine::Vector3 centre = grid.GridToWorldPosition(tile->Position());
        EXPECT_FLOAT_EQ(centre.x, tile->WorldPosition().x);
        EXPECT_FLOAT_EQ(centre.y, tile->WorldPosition().y);
        // Ids are compared, not tiles, so two tiles with the same icon that trade cells do not
        // count as moved.
        if (before[{tile->Position().x, tile->Position().y}] != tile->Id())
            ++moved;
    }
    EXPECT_GT(moved, 0) << "a shuffle of 14 tiles changes some cells' icons";
}

// A hint blinks a connectable pair; shuffled, the pair moves apart, so the blink must not go with it.
TEST(GridShuffler, AShuffleEndsTheHintsBlink) {
    GameSceneFixture scene;
    scene.Build({"ABAB", "BABA"});
    Tile& first = scene.At(0, 0);
    Tile& second = scene.At(2, 0);
    const Engine::Tween pulse = first.Blink();
    second.Blink();
    // If no blink were running here, the checks after the shuffle would pass without proving
    // anything.
    ASSERT_TRUE(pulse.IsActive());
    ASSERT_TRUE(first.IsBlinkHighlighting());

    scene.shuffler->Shuffle();
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(first.IsBlinkHighlighting());
    EXPECT_FALSE(second.IsBlinkHighlighting());
}

TEST(GridShuffler, ASingleRemainingTileStaysInItsCell) {
    GameSceneFixture scene;
    scene.Build({"AB", ".."});
    scene.At(0, 0).Remove();
    Tile& last = scene.At(1, 0);
    Engine::LogCapture log;
    int events = 0;
    auto listener = scene.shuffler->ShuffleEvent.AddListener([&] { ++events; });
    // One tile has one taken cell to go to and must not slip into an empty one, yet the shuffle
    // still raises its event and logs its line.
    scene.shuffler->Shuffle();
    EXPECT_EQ((Vector2Int{1, 0}), last.Position());
    EXPECT_EQ(&last, scene.grid->GetCell({1, 0}));
    EXPECT_EQ(1, events);
    EXPECT_EQ(1u, log.Count("Shuffle!"));
}

TEST(GridShuffler, AGridWithoutRemainingTilesIsLeftAlone) {
    GameSceneFixture scene;
    scene.Build({"AA"});
    scene.At(0, 0).Remove();
    scene.At(1, 0).Remove();
    Engine::LogCapture log;
    int events = 0;
    auto listener = scene.shuffler->ShuffleEvent.AddListener([&] { ++events; });
    // With no tile remaining there is neither event nor log line, unlike the case of a single
    // tile.
    scene.shuffler->Shuffle();
    EXPECT_EQ(0, events);
    EXPECT_EQ(0u, log.Count("Shuffle!"));
}

}  // namespace
}  // namespace Korvel::Game::Grid
