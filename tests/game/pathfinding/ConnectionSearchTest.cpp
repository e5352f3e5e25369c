#include "game/pathfinding/ConnectionSearch.h"

#include "game/pathfinding/ReferencePathfinder.h"
#include "game/pathfinding/TestBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Game::Pathfinding {
namespace {

using Engine::Vector2Int;
using Testing::ReferencePathfinder;
using Testing::TestBoard;
using Positions = std::vector<Vector2Int>;

Positions PositionsOf(const std::vector<const IPathNode*>& path) {
    Positions positions;
    for (const IPathNode* node : path)
        positions.push_back(node->Position());
    return positions;
}

std::string Text(const Positions& positions) {
    std::string text;
    for (Vector2Int p : positions)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return text.empty() ? "none" : text;
}

struct EdgeCase {
    const char* name;
    std::vector<std::string> rows;
    std::int32_t margin;
    Vector2Int from;
    Vector2Int to;
    Positions expected;
};

const std::vector<std::string> FULL_5_BY_8(8, "AAAAA");

const EdgeCase EDGE_CASES[] = {
    {"neighbours", FULL_5_BY_8, 1, {2, 3}, {3, 3}, {{2, 3}, {3, 3}}},
    {"same row, free between",
     {"A..AA", "AAAAA", "AAAAA"},
     1,
     {0, 0},
     {3, 0},
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    // Fourth pass: the first segment goes up into the margin row.
    {"over the margin", {"AAA", "AAA"}, 1, {0, 0}, {2, 0}, {{0, 0}, {0, -1}, {1, -1}, {2, -1}, {2, 0}}},
    {"margin 0 cannot run around the border", {"AAA", "AAA"}, 0, {0, 0}, {2, 0}, {}},
    // dx = 3, dy = 1: the first segment runs down, along the smaller distance.
    {"first direction along the smaller distance",
     {"AAAAA", "AAAAA", "A...A", "AAAAA"},
     1,
     {1, 1},
     {4, 2},
     {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {"enclosed pair", {"AAAAA", "AAAAA", "AAAAA", "AAAAA", "AAAAA"}, 1, {1, 1}, {3, 3}, {}},
    // The only route turns three times; with a margin a two-turn route over the top exists.
    {"three turns are never accepted", {"A.#A", "#.#.", "#..."}, 0, {0, 0}, {3, 0}, {}},
    {"the same board with a margin",
     {"A.#A", "#.#.", "#..."},
     1,
     {0, 0},
     {3, 0},
     {{0, 0}, {0, -1}, {1, -1}, {2, -1}, {3, -1}, {3, 0}}},
    // Pass 1 (down) finds a two-turn path before pass 4 (right) would find the one-turn path.
    {"earlier direction beats fewer turns",
     {"#####", "#A..#", "#.#A#", "#...#", "#####"},
     0,
     {1, 1},
     {3, 2},
     {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}}},
    // Within a pass the nearer turn cell wins: two turns at (1, 0) before one turn at (2, 0).
    {"nearest turn cell first",
     {"A..#", "#..#", "#..#", "#.A#"},
     0,
     {0, 0},
     {2, 3},
     {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 3}}},
    {"start equal to end", FULL_5_BY_8, 1, {2, 2}, {2, 2}, {}},
    {"empty end cell", {"A..", "###"}, 0, {0, 0}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
    {"end outside the extended area", {"A.."}, 1, {0, 0}, {5, 0}, {}},
    // dx = 5, dy = 4: down first, and the first turn cell already leads around to the end.
    {"margin cells as ends",
     {"AA"},
     2,
     {-2, -2},
     {3, 2},
     {{-2, -2}, {-2, -1}, {-1, -1}, {0, -1}, {1, -1}, {2, -1}, {3, -1}, {3, 0}, {3, 1}, {3, 2}}},
};

template <class Finder>
void ExpectEdgeCases() {
    for (const EdgeCase& c : EDGE_CASES) {
        TestBoard board(c.rows, c.margin);
        Finder finder = [&] {
            if constexpr (std::is_same_v<Finder, ConnectionSearch>)
                return Finder(board.Cells());
            else
                return Finder(board);
        }();
        EXPECT_EQ(Text(c.expected), Text(PositionsOf(finder.FindPath(c.from, c.to)))) << c.name;
    }
}

TEST(ConnectionSearch, EdgeCases) {
    ExpectEdgeCases<ConnectionSearch>();
}

// The yardstick must pass the same cases, or the differential test below compares with nothing sound.
TEST(ReferencePathfinder, EdgeCases) {
    ExpectEdgeCases<ReferencePathfinder>();
}

TEST(ConnectionSearch, FailsBeforeTheGridIsCreated) {
    Grid::CellOccupancy none;
    ConnectionSearch pathfinder(none);
    try {
        pathfinder.FindPath({0, 0}, {1, 0});
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ("The grid was not created", error.what());
    }
}

TEST(ConnectionSearch, PathNodesAreLinkedStartFirst) {
    TestBoard board({"AAA", "AAA"}, 1);
    ConnectionSearch pathfinder(board.Cells());
    EXPECT_EQ(nullptr, pathfinder.GetNode({0, 0}));

    const auto path = pathfinder.FindPath({0, 0}, {2, 0});
    ASSERT_EQ(5u, path.size());
    const auto* start = static_cast<const PathNode*>(path[0]);
    EXPECT_EQ(nullptr, start->CameFromNode());
    EXPECT_EQ("(Position: (0, 0); From: NULL)", start->ToString());
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_EQ(path[i - 1], static_cast<const PathNode*>(path[i])->CameFromNode());
    EXPECT_EQ("(Position: (0, -1); From: (0, 0))", static_cast<const PathNode*>(path[1])->ToString());

    EXPECT_EQ(path[1], pathfinder.GetNode({0, -1}));
    EXPECT_EQ(Vector2Int(-1, 2), pathfinder.GetNode({-1, 2})->Position());
    EXPECT_EQ(nullptr, pathfinder.GetNode({-2, 0}));
    EXPECT_EQ(nullptr, pathfinder.GetNode({4, 0}));
}

TEST(ConnectionSearch, ReadsTheCellsLiveAndFollowsANewGrid) {
    auto cells = std::make_unique<Grid::CellOccupancy>(Vector2Int{3, 1}, 0);
    for (int x = 0; x < 3; ++x)
        cells->SetFree({x, 0}, false);
    ConnectionSearch pathfinder(*cells);
    EXPECT_TRUE(pathfinder.FindPath({0, 0}, {2, 0}).empty());
    cells->SetFree({1, 0}, true);
    EXPECT_EQ("(0,0)(1,0)(2,0)", Text(PositionsOf(pathfinder.FindPath({0, 0}, {2, 0}))));

    // A grid generated anew in the same place, larger and with a margin: the node set follows it.
    *cells = Grid::CellOccupancy({4, 2}, 1);
    EXPECT_EQ("(0,0)(1,0)(2,0)(3,0)", Text(PositionsOf(pathfinder.FindPath({0, 0}, {3, 0}))));
    cells->SetFree({1, 0}, false);
    EXPECT_EQ("(0,0)(0,1)(1,1)(2,1)(3,1)(3,0)", Text(PositionsOf(pathfinder.FindPath({0, 0}, {3, 0}))));
}

}  // namespace
}  // namespace Korvel::Game::Pathfinding
