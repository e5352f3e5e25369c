/*
 * Tests a map of free and occupied cells that has a margin around the grid and reports, for a
 * cell, how many free cells follow it in each of four directions. Hand-worked cases fix the
 * meaning of the margin and the order of the runs, and bad cells and sizes must throw. A long
 * series of random changes then compares the reported runs with a plain count.
 */
#include "game/grid/CellOccupancy.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace Korvel::Game::Grid {
namespace {

using Engine::Vector2Int;

TEST(CellOccupancy, MarginCellsAreFreeAndGridCellsFollowTheirTiles) {
    // A margin of 1 is added on both sides, so a 3 by 2 grid extends to 5 by 4.
    CellOccupancy cells({3, 2}, 1);
    EXPECT_EQ(Vector2Int(5, 4), cells.ExtendedSize());
    cells.SetFree({0, 0}, false);
    cells.SetFree({2, 1}, false);
    // Three of these cells lie in the margin, (1, 0) is an untouched grid cell, and the last two
    // lie beyond the margin. All of them read as free.
    for (Vector2Int free : {Vector2Int{-1, 0}, Vector2Int{3, 0}, Vector2Int{0, -1}, Vector2Int{1, 0},
                            Vector2Int{9, 9}, Vector2Int{-5, 1}})
        EXPECT_TRUE(cells.IsFree(free)) << free.x << "," << free.y;
    EXPECT_FALSE(cells.IsFree({0, 0}));
    // Row 0 is "#..": from (1, 0) two free cells to the right (the margin counts), two down, none to the
    // left.
    EXPECT_EQ((CellOccupancy::Runs{2, 2, 0, 1}), cells.RunsBeside({1, 0}));
    // The margin corner sees the whole top margin row to its right and the left margin column below.
    EXPECT_EQ((CellOccupancy::Runs{4, 3, 0, 0}), cells.RunsBeside({-1, -1}));
    cells.SetFree({0, 0}, true);
    EXPECT_TRUE(cells.IsFree({0, 0}));
    // Only the left run changes, from 0 to 2: the freed cell (0, 0) and the margin cell (-1, 0)
    // behind it.
    EXPECT_EQ((CellOccupancy::Runs{2, 2, 2, 1}), cells.RunsBeside({1, 0}));
}

TEST(CellOccupancy, RejectsCellsOutsideTheGridAndBadSizes) {
    CellOccupancy cells({3, 2}, 1);
    // Margin cells can be read but not set, so (-1, 0) is refused just like a cell past the right
    // edge.
    EXPECT_THROW(cells.SetFree({-1, 0}, false), std::out_of_range);
    EXPECT_THROW(cells.SetFree({3, 1}, false), std::out_of_range);
    EXPECT_THROW(CellOccupancy({3, 2}, -1), std::invalid_argument);
    EXPECT_THROW(CellOccupancy({-1, 2}, 0), std::invalid_argument);
    // The limit applies to the side with both margins: the maximum less 1, plus 2, is one too
    // many, while the maximum less 2, plus 2, just fits.
    EXPECT_THROW(CellOccupancy({3, CellOccupancy::MAX_EXTENDED_SIDE - 1}, 1), std::invalid_argument);
    EXPECT_NO_THROW(CellOccupancy({3, CellOccupancy::MAX_EXTENDED_SIDE - 2}, 1));
}

// After every change, every run of every cell against a cell-by-cell count.
TEST(CellOccupancy, RunsFollowEveryChange) {
    std::mt19937 random(3);
    const Vector2Int size{7, 5};
    const int margin = 2;
    CellOccupancy cells(size, margin);
    std::uniform_int_distribution<int> x(0, size.x - 1), y(0, size.y - 1);
    std::bernoulli_distribution free(0.3);
    // The order must match the index into the runs: right, down, left, up.
    const Vector2Int steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int change = 0; change < 200; ++change) {
        cells.SetFree({x(random), y(random)}, free(random));
        // The margin cells are starting points too, since their runs also change with the grid.
        for (int cy = -margin; cy < size.y + margin; ++cy) {
            for (int cx = -margin; cx < size.x + margin; ++cx) {
                for (int direction = 0; direction < 4; ++direction) {
                    int expected = 0;
                    // The area check is what ends the count, because cells beyond the margin read
                    // as free as well.
                    for (Vector2Int p = Vector2Int{cx, cy} + steps[direction];
                         cells.IsInExtendedArea(p) && cells.IsFree(p); p += steps[direction])
                        ++expected;
                    ASSERT_EQ(expected, cells.RunsBeside({cx, cy})[static_cast<std::size_t>(direction)])
                        << cx << "," << cy << " direction " << direction;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Korvel::Game::Grid
