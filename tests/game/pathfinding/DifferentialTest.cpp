// The game's connection search against the literal reference on random boards of every size from 1 × 1
// to 12 × 18 with margins 0 to 2, including boards that change between searches as tiles are merged.

#include "game/pathfinding/ConnectionSearch.h"
#include "game/pathfinding/ReferencePathfinder.h"
#include "game/pathfinding/TestBoard.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace Korvel::Game::Pathfinding {
namespace {

using Engine::Vector2Int;
using Testing::ReferencePathfinder;
using Testing::TestBoard;

// A fixed seed repeats the same boards and queries on each run with one standard library; the
// distributions may draw differently in another.
constexpr std::uint32_t SEED = 20240611;
constexpr double FILLS[] = {0.3, 0.6, 0.85, 0.97};
constexpr int QUERIES_PER_BOARD = 30;

std::vector<Vector2Int> PositionsOf(const std::vector<const IPathNode*>& path) {
    std::vector<Vector2Int> positions;
    for (const IPathNode* node : path)
        positions.push_back(node->Position());
    return positions;
}

// The rows are passed beside the board because the test keeps them in step with the merges, so a
// failure prints the board as it was at that search.
std::string Describe(const TestBoard& board, std::vector<std::string> rows, Vector2Int from, Vector2Int to) {
    std::string text = "margin " + std::to_string(board.Margin()) + ", from (" + std::to_string(from.x) +
                       ", " + std::to_string(from.y) + ") to (" + std::to_string(to.x) + ", " +
                       std::to_string(to.y) + ")\n";
    for (const auto& row : rows)
        text += row + "\n";
    return text;
}

// Counts the changes of direction between successive steps. The path (0,0), (0,1), (1,1) steps by
// (0,1) and then (1,0), which is one turn; a path of fewer than three cells has none.
int Turns(const std::vector<Vector2Int>& path) {
    int turns = 0;
    for (std::size_t i = 2; i < path.size(); ++i)
        if (path[i] - path[i - 1] != path[i - 1] - path[i - 2])
            ++turns;
    return turns;
}

struct Tally {
    int searches = 0;
    // Indexed by the number of turns, so it holds only while the reference returns no path with
    // more than two.
    int byTurns[3] = {0, 0, 0};
    int throughMargin = 0;
};

// Covers 12 widths, 18 heights, 3 margins and 4 fill rates, which makes 2592 boards and, at 30
// queries each, 77760 searches.
TEST(ConnectionSearchDifferential, MatchesTheLiteralSearchOnRandomBoards) {
    std::mt19937 random(SEED);
    Tally tally;
    for (int width = 1; width <= 12; ++width) {
        for (int height = 1; height <= 18; ++height) {
            for (int margin = 0; margin <= 2; ++margin) {
                for (double fill : FILLS) {
                    std::bernoulli_distribution occupied(fill);
                    std::uniform_int_distribution<int> icon(0, 3);
                    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(width, '.'));
                    for (auto& row : rows)
                        for (char& cell : row)
                            if (occupied(random))
                                cell = static_cast<char>('A' + icon(random));
                    TestBoard board(rows, margin);
                    // Both finders are built once per board and kept for all its queries, so state
                    // left over from an earlier search or a merged cell would show as a
                    // difference.
                    ConnectionSearch fast(board.Cells());
                    ReferencePathfinder reference(board);

                    std::uniform_int_distribution<int> x(-margin, width - 1 + margin);
                    std::uniform_int_distribution<int> y(-margin, height - 1 + margin);
                    std::uniform_int_distribution<int> gridX(0, width - 1);
                    std::uniform_int_distribution<int> gridY(0, height - 1);
                    std::bernoulli_distribution inGrid(0.85);
                    for (int q = 0; q < QUERIES_PER_BOARD; ++q) {
                        // Most queries take both ends from the grid itself; the rest draw from the
                        // area widened by the margin, where an end may lie outside the grid. For
                        // width 3 and margin 1, x then runs from -1 to 3.
                        const bool grid = inGrid(random);
                        const Vector2Int from = grid ? Vector2Int{gridX(random), gridY(random)}
                                                     : Vector2Int{x(random), y(random)};
                        const Vector2Int to = grid ? Vector2Int{gridX(random), gridY(random)}
                                                   : Vector2Int{x(random), y(random)};
                        const auto expected = PositionsOf(reference.FindPath(from, to));
                        const auto actual = PositionsOf(fast.FindPath(from, to));
                        // Compares the paths cell by cell, so a different route of equal length
                        // fails too. It stops at the first difference, because later queries
                        // depend on the merges made before.
                        ASSERT_EQ(expected, actual) << Describe(board, rows, from, to);
                        ++tally.searches;
                        if (expected.empty())
                            continue;
                        ++tally.byTurns[Turns(expected)];
                        for (Vector2Int p : expected)
                            if (!board.Cells().IsInGrid(p)) {
                                // Counts a path once, however many of its cells lie in the margin.
                                ++tally.throughMargin;
                                break;
                            }
                        // Merge the pair, so that later searches meet a changed board.
                        if (grid && board.At(from) != '.' && board.At(to) != '.') {
                            // The letters need not match, since only the occupancy matters to the
                            // searches. The rows must be cleared along with the board, or a
                            // failure would print tiles that are gone.
                            board.Clear(from);
                            board.Clear(to);
                            rows[static_cast<std::size_t>(from.y)][static_cast<std::size_t>(from.x)] = '.';
                            rows[static_cast<std::size_t>(to.y)][static_cast<std::size_t>(to.x)] = '.';
                        }
                    }
                }
            }
        }
    }
    // The boards must have produced every kind of path, or the comparison proves little.
    EXPECT_GT(tally.byTurns[0], 1000);
    EXPECT_GT(tally.byTurns[1], 1000);
    EXPECT_GT(tally.byTurns[2], 1000);
    EXPECT_GT(tally.throughMargin, 1000);
    RecordProperty("searches", tally.searches);
}

}  // namespace
}  // namespace Korvel::Game::Pathfinding
