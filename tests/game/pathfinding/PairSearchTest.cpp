/*
 * Checks the stepwise search for the first connectable pair in a list of tiles. Each Step tries
 * partners until it is done or asks to wait for a frame, and its caller repeats the call until
 * Done; the pair can then be read, or two nulls if there is none. Some tests use a scripted
 * pathfinder to count the path searches, others a real one on small boards. The last test compares
 * the results with a plain double loop on random boards.
 */
#include "game/pathfinding/PairSearch.h"

#include "game/pathfinding/ConnectionSearch.h"
#include "game/pathfinding/PathNode.h"
#include "game/pathfinding/ReferencePathfinder.h"
#include "game/pathfinding/TestBoard.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace Korvel::Game::Pathfinding {
namespace {

using Engine::Vector2Int;
using Testing::ReferencePathfinder;
using Testing::TestBoard;
using Testing::TestTile;
using Status = PairSearch::Status;
using Call = std::pair<Vector2Int, Vector2Int>;

// Answers with a path for the listed pairs only, and records every search.
class ScriptedPathfinder final : public IPathfinder {
public:
    explicit ScriptedPathfinder(std::vector<Call> connectable = {}) : _connectable(std::move(connectable)) {}

    std::vector<const IPathNode*> FindPath(Vector2Int start, Vector2Int end) override {
        // Records the search before the answer is known, so failed ones count too. A listed pair
        // matches in its given direction only.
        calls.emplace_back(start, end);
        for (const Call& pair : _connectable)
            if (pair == Call{start, end})
                return {&_node, &_node};
        return {};
    }

    std::vector<Call> calls;

private:
    std::vector<Call> _connectable;
    // The returned paths point to this member, so they stay valid only as long as the pathfinder.
    // The same node twice is no real route, just a path that is not empty.
    PathNode _node{0, 0};
};

// The pointers lead into the given vector, which must outlive them and must not grow afterwards.
std::vector<const Grid::IGridTile*> Pointers(const std::vector<TestTile>& tiles) {
    std::vector<const Grid::IGridTile*> pointers;
    for (const TestTile& tile : tiles)
        pointers.push_back(&tile);
    return pointers;
}

// Places the tile with ids[i] at (i, 0), so a position in the calls names the index in the list.
std::vector<TestTile> Row(const std::vector<std::int32_t>& ids) {
    std::vector<TestTile> tiles;
    for (std::size_t i = 0; i < ids.size(); ++i)
        tiles.emplace_back(Vector2Int{static_cast<int>(i), 0}, ids[i]);
    return tiles;
}

TEST(PairSearch, NoTilesToSearchFinishesAtTheFirstStep) {
    std::vector<TestTile> tiles = Row({1, 1, 1});
    for (TestTile& tile : tiles)
        tile.SetFree(true);
    auto pointers = Pointers(tiles);
    // The second list holds a null and three free tiles with equal ids, which would be tried as
    // pairs if they were not free.
    pointers.insert(pointers.begin(), nullptr);
    ScriptedPathfinder pathfinder;
    for (const auto& list : {std::vector<const Grid::IGridTile*>{}, pointers}) {
        PairSearch search(pathfinder, list);
        EXPECT_EQ(Status::Done, search.Step(30));
        EXPECT_TRUE(search.IsDone());
        EXPECT_EQ(nullptr, search.From());
        EXPECT_EQ(nullptr, search.To());
    }
    EXPECT_TRUE(pathfinder.calls.empty());
}

TEST(PairSearch, ReportsTheFirstConnectablePairInListOrder) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> ids;
        std::vector<Call> connectable;
        std::vector<Call> expectedCalls;
        int from, to;
    };
    const Case cases[] = {
        {"two tiles: earlier, later", {4, 4}, {{{0, 0}, {1, 0}}}, {{{0, 0}, {1, 0}}}, 0, 1},
        {"first and third after the failed second",
         {4, 4, 4},
         {{{0, 0}, {2, 0}}},
         {{{0, 0}, {1, 0}}, {{0, 0}, {2, 0}}},
         0,
         2},
        {"other icons cost no search", {4, 5, 4}, {{{0, 0}, {2, 0}}}, {{{0, 0}, {2, 0}}}, 0, 2},
        {"the starting tile decides before the partner",
         {4, 5, 5, 4},
         {{{0, 0}, {3, 0}}, {{1, 0}, {2, 0}}},
         {{{0, 0}, {3, 0}}},
         0,
         3},
    };
    for (const Case& c : cases) {
        const std::vector<TestTile> tiles = Row(c.ids);
        ScriptedPathfinder pathfinder(c.connectable);
        PairSearch search(pathfinder, Pointers(tiles));
        EXPECT_EQ(Status::Done, search.Step(30)) << c.name;
        EXPECT_EQ(&tiles[static_cast<std::size_t>(c.from)], search.From()) << c.name;
        EXPECT_EQ(&tiles[static_cast<std::size_t>(c.to)], search.To()) << c.name;
        // Comparing the whole list of calls shows the order and also that tiles with different ids
        // cost no search: for ids 4, 5, 4 the only call is from the first to the third.
        EXPECT_EQ(c.expectedCalls, pathfinder.calls) << c.name;
    }
}

// Five tiles of one icon, none connectable, two failed searches per frame: once the budget of a starting
// tile is spent, every further failure waits a frame, and every starting tile ends with a wait.
TEST(PairSearch, SpreadsTheSearchOverFramesByTheBudget) {
    const std::vector<TestTile> tiles = Row({1, 1, 1, 1, 1});
    ScriptedPathfinder pathfinder;
    PairSearch search(pathfinder, Pointers(tiles));
    // Tile 0 has four partners: it waits after failures 2, 3 and 4 and once more at its end,
    // giving 2, 3, 4, 4. Tile 1 gives 6, 7, 7 and tile 2 gives 9, 9. Tile 3 fails once, within its
    // budget, so it waits only at its end, as does tile 4, which has no partner left: 10, 10.
    const std::vector<std::size_t> callsAtEachWait = {2, 3, 4, 4, 6, 7, 7, 9, 9, 10, 10};
    for (std::size_t calls : callsAtEachWait) {
        ASSERT_EQ(Status::WaitForFrame, search.Step(2));
        EXPECT_EQ(calls, pathfinder.calls.size());
    }
    EXPECT_EQ(Status::Done, search.Step(2));
    EXPECT_EQ(nullptr, search.From());
    // A finished search may be stepped again and stays done.
    EXPECT_EQ(Status::Done, search.Step(2));
}

TEST(PairSearch, TenTilesWithoutAPairTakeTenFrames) {
    // A full grid without margin: tiles of one icon never touch, and nothing can pass between them.
    TestBoard board({"ABABA", "BABAB"}, 0);
    const std::vector<TestTile> tiles = board.Tiles();
    ConnectionSearch pathfinder(board.Cells());
    PairSearch search(pathfinder, Pointers(tiles));
    int waits = 0;
    while (search.Step(30) == Status::WaitForFrame)
        ++waits;
    // There are five tiles of each icon, so a starting tile fails at most four times. The budget
    // of 30 is never spent, and the one wait per tile remains.
    EXPECT_EQ(10, waits);
    EXPECT_EQ(nullptr, search.From());
}

TEST(PairSearch, KeepsTilesRemovedAfterItStarted) {
    TestBoard board({"AA"}, 0);
    std::vector<TestTile> tiles = board.Tiles();
    ConnectionSearch pathfinder(board.Cells());
    PairSearch search(pathfinder, Pointers(tiles));
    // The tile is freed after the search was built but before its first step, and it is still
    // reported: which tiles take part is settled at construction.
    tiles[1].SetFree(true);
    board.Clear({1, 0});
    EXPECT_EQ(Status::Done, search.Step(30));
    EXPECT_EQ(&tiles[0], search.From());
    EXPECT_EQ(&tiles[1], search.To());
}

// The pair the search reports, against the plain double loop over the literal connection search.
TEST(PairSearch, MatchesTheLiteralLoopOnRandomBoards) {
    std::mt19937 random(7);
    int pairs = 0, none = 0;
    for (int width = 1; width <= 12; ++width) {
        for (int height = 1; height <= 18; ++height) {
            for (int margin = 0; margin <= 2; ++margin) {
                // Each board draws its own fill rate between 0.4 and 1, so both sparse and nearly
                // full boards occur among the 648.
                std::bernoulli_distribution occupied(
                    std::uniform_real_distribution<double>(0.4, 1.0)(random));
                std::uniform_int_distribution<int> icon(0, 9);
                std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(width, '.'));
                for (auto& row : rows)
                    for (char& cell : row)
                        if (occupied(random))
                            cell = static_cast<char>('A' + icon(random));
                TestBoard board(rows, margin);
                const std::vector<TestTile> tiles = board.Tiles();

                ReferencePathfinder reference(board);
                const TestTile* expectedFrom = nullptr;
                const TestTile* expectedTo = nullptr;
                for (std::size_t i = 0; i < tiles.size() && !expectedFrom; ++i)
                    for (std::size_t j = i + 1; j < tiles.size() && !expectedFrom; ++j)
                        if (tiles[i].Id() == tiles[j].Id() &&
                            !reference.FindPath(tiles[i].Position(), tiles[j].Position()).empty()) {
                            // Setting expectedFrom also ends both loops through their conditions,
                            // which keeps the first pair in list order.
                            expectedFrom = &tiles[i];
                            expectedTo = &tiles[j];
                        }

                ConnectionSearch pathfinder(board.Cells());
                PairSearch search(pathfinder, Pointers(tiles));
                while (search.Step(30) != Status::Done) {
                }
                // Compares addresses, not ids, so an equal pair elsewhere on the board would fail.
                // Without a pair both sides are null.
                ASSERT_EQ(expectedFrom, search.From()) << width << " x " << height << " margin " << margin;
                ASSERT_EQ(expectedTo, search.To()) << width << " x " << height << " margin " << margin;
                (expectedFrom ? pairs : none) += 1;
            }
        }
    }
    // Both outcomes must have occurred often enough, or one half of the comparison would hardly
    // have been tested.
    EXPECT_GT(pairs, 100);
    EXPECT_GT(none, 20);
}

}  // namespace
}  // namespace Korvel::Game::Pathfinding
