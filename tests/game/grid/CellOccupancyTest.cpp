#include "game/grid/CellOccupancy.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "game/grid/BitLines.h"

namespace Korvel::Game::Grid {
namespace {

using Engine::Vector2Int;

TEST(CellOccupancy, MarginCellsAreFreeAndGridCellsFollowTheirTiles) {
    CellOccupancy cells({3, 2}, 1);
    EXPECT_EQ(Vector2Int(5, 4), cells.ExtendedSize());
    cells.SetFree({0, 0}, false);
    cells.SetFree({2, 1}, false);
    for (Vector2Int free : {Vector2Int{-1, 0}, Vector2Int{3, 0}, Vector2Int{0, -1}, Vector2Int{1, 0},
                            Vector2Int{9, 9}, Vector2Int{-5, 1}})
        EXPECT_TRUE(cells.IsFree(free)) << free.x << "," << free.y;
    EXPECT_FALSE(cells.IsFree({0, 0}));
    // Both views agree: row y + margin bit x + margin, column x + margin bit y + margin.
    EXPECT_FALSE(cells.Rows().Test(2, 3));
    EXPECT_FALSE(cells.Columns().Test(3, 2));
    EXPECT_TRUE(cells.Rows().Test(0, 0));
    cells.SetFree({0, 0}, true);
    EXPECT_TRUE(cells.IsFree({0, 0}));
    EXPECT_TRUE(cells.Columns().Test(1, 1));
}

TEST(CellOccupancy, RejectsCellsOutsideTheGridAndBadSizes) {
    CellOccupancy cells({3, 2}, 1);
    EXPECT_THROW(cells.SetFree({-1, 0}, false), std::out_of_range);
    EXPECT_THROW(cells.SetFree({3, 1}, false), std::out_of_range);
    EXPECT_THROW(CellOccupancy({3, 2}, -1), std::invalid_argument);
    EXPECT_THROW(CellOccupancy({-1, 2}, 0), std::invalid_argument);
    EXPECT_THROW(CellOccupancy({3, CellOccupancy::MAX_EXTENDED_SIDE}, 1), std::invalid_argument);
}

// Runs and ranges within one word and across word boundaries, against a cell-by-cell count.
TEST(BitLines, RunsAndRangesMatchACellByCellCount) {
    std::mt19937 random(3);
    for (int length : {1, 2, 63, 64, 65, 130, 200}) {
        BitLines lines(2, length);
        std::vector<bool> bits(static_cast<std::size_t>(length));
        std::bernoulli_distribution set(0.9);
        for (int i = 0; i < length; ++i) {
            bits[static_cast<std::size_t>(i)] = set(random);
            lines.Set(1, i, bits[static_cast<std::size_t>(i)]);
        }
        const auto bit = [&](int i) { return bits[static_cast<std::size_t>(i)]; };
        for (int at = 0; at < length; ++at) {
            for (int step : {1, -1}) {
                int expected = 0;
                for (int i = at + step; i >= 0 && i < length && bit(i); i += step)
                    ++expected;
                ASSERT_EQ(expected, lines.RunBeside(1, at, step)) << length << " " << at << " " << step;
            }
            for (int high = at + 1; high < length; ++high) {
                bool expected = true;
                for (int i = at + 1; i < high; ++i)
                    expected = expected && bit(i);
                ASSERT_EQ(expected, lines.AllSetBetween(1, at, high)) << length << " " << at << " " << high;
            }
        }
        EXPECT_EQ(0, lines.RunBeside(0, 0, 1));
    }
}

}  // namespace
}  // namespace Korvel::Game::Grid
