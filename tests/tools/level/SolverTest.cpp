/*
 * Tests the solver's verdicts and merges on hand-made layouts and on small random boards. For the
 * random boards the expected answer comes from Reference, which tries every order of merges. It
 * keeps no grid of its own: the cells travel through its methods together with the number of
 * merges done, which decides how far a turning gravity has turned. Solutions are replayed under
 * the same plain rules, so a right verdict with wrong merges still fails. The generators have
 * fixed seeds, so a failing trial can be run again.
 */
#include "tools/level/Solver.h"

#include "game/features/GravityRule.h"
#include "game/grid/CellOccupancy.h"
#include "game/pathfinding/ConnectionSearch.h"
#include "tools/level/PuzzleRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

using Engine::Vector2Int;
using Game::Features::Direction;
using Testing::PuzzleFromRows;
using Verdict = SolveResult::Verdict;
using Cells = std::vector<std::int32_t>;

// The rules written out plainly, for an exhaustive search without memory or ordering: a merge needs
// two tiles of one icon and a path; gravity runs at the start and after every merge that leaves tiles.
class Reference {
public:
    explicit Reference(const Puzzle& puzzle) : _puzzle(puzzle) {}

    // Works on a copy of the layout, after gravity's application 0; this is the grid the first
    // merge sees.
    Cells Start() const {
        Cells cells = _puzzle.Cells();
        ApplyGravity(cells, 0);
        return cells;
    }

    // Two empty cells would also count as equal icons, so emptiness is ruled out before the
    // comparison. The path itself is left to the game's connection search.
    bool CanMerge(const Cells& cells, const Merge& merge) const {
        const std::int32_t icon = cells[Index(merge.from)];
        if (merge.from == merge.to || icon == Puzzle::EMPTY || icon != cells[Index(merge.to)])
            return false;
        // Built afresh for every question, with only the tiles marked as taken. Margin cells stay
        // free, which lets a path run around the outside.
        Game::Grid::CellOccupancy occupancy(_puzzle.Size(), _puzzle.Margin());
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i] != Puzzle::EMPTY)
                occupancy.SetFree(CellOf(i), false);
        Game::Pathfinding::ConnectionSearch search(occupancy);
        return !search.FindPath(merge.from, merge.to).empty();
    }

    // The merge already allowed; returns whether tiles are left.
    bool Play(Cells& cells, const Merge& merge, int mergesDone) const {
        cells[Index(merge.from)] = Puzzle::EMPTY;
        cells[Index(merge.to)] = Puzzle::EMPTY;
        if (std::all_of(cells.begin(), cells.end(), [](std::int32_t icon) { return icon == Puzzle::EMPTY; }))
            return false;
        ApplyGravity(cells, mergesDone + 1);
        return true;
    }

    // Tries each pair once (a < b) and goes on from a copy, so a failed branch leaves the caller's
    // grid as it was. It answers false for an empty grid as well, because it finds no merge there.
    // The dealt boards have at most 12 cells, so the recursion is at most six merges deep.
    bool Clearable(const Cells& cells, int mergesDone) const {
        for (std::size_t a = 0; a < cells.size(); ++a) {
            for (std::size_t b = a + 1; b < cells.size(); ++b) {
                const Merge merge{CellOf(a), CellOf(b)};
                if (!CanMerge(cells, merge))
                    continue;
                Cells next = cells;
                // Play changes next before Clearable reads it, and the order of || guarantees
                // this. A merge that empties the grid has already succeeded and is not searched
                // further.
                if (!Play(next, merge, mergesDone) || Clearable(next, mergesDone + 1))
                    return true;
            }
        }
        return false;
    }

    // Whether no order of merges from here leaves tiles without an allowed merge.
    bool EveryPlayClears(const Cells& cells, int mergesDone) const {
        bool anyMerge = false;
        for (std::size_t a = 0; a < cells.size(); ++a) {
            for (std::size_t b = a + 1; b < cells.size(); ++b) {
                const Merge merge{CellOf(a), CellOf(b)};
                if (!CanMerge(cells, merge))
                    continue;
                anyMerge = true;
                Cells next = cells;
                // A merge that clears the grid makes Play return false, and that branch counts as
                // good without a further look.
                if (Play(next, merge, mergesDone) && !EveryPlayClears(next, mergesDone + 1))
                    return false;
            }
        }
        return anyMerge;
    }

private:
    // Cells are numbered row by row: on a board 4 wide, cell (1, 2) is 2 * 4 + 1 = 9. CellOf goes
    // back with 9 % 4 = 1 and 9 / 4 = 2.
    std::size_t Index(Vector2Int cell) const {
        return static_cast<std::size_t>(cell.y * _puzzle.Size().x + cell.x);
    }
    Vector2Int CellOf(std::size_t index) const {
        const auto width = static_cast<std::size_t>(_puzzle.Size().x);
        return {static_cast<std::int32_t>(index % width), static_cast<std::int32_t>(index / width)};
    }
    // Several gravities act in turn, each on the grid the one before it left. The direction is
    // found by turning once per application, so application 3 turns three times from the start;
    // without rotation the loop does not run.
    void ApplyGravity(Cells& cells, int application) const {
        for (const GravitySettings& gravity : _puzzle.Gravity()) {
            Direction direction = gravity.direction;
            for (int turn = 0; gravity.rotation && turn < application; ++turn)
                direction = Game::Features::GravityRule::Turn(direction, gravity.clockwise);
            const auto moves = Game::Features::GravityRule::Compact(
                _puzzle.Size(), direction,
                [&](Vector2Int cell) { return cells[Index(cell)] == Puzzle::EMPTY; });
            // The moves are worked out on the unchanged grid and carried out in the order given,
            // since a tile may enter a cell that an earlier move emptied.
            for (const auto& move : moves) {
                cells[Index(move.to)] = cells[Index(move.from)];
                cells[Index(move.from)] = Puzzle::EMPTY;
            }
        }
    }

    // Held by reference: the puzzle must outlive this object, so a temporary must not be passed.
    const Puzzle& _puzzle;
};

// Replays a solution under the plain rules: every merge allowed, the grid empty at the end.
void ExpectClears(const Puzzle& puzzle, const std::vector<Merge>& merges) {
    // A layout that starts empty passes with no merges. For any other, the last merge must be the
    // one that empties the grid: a merge after that fails, and so do tiles left over.
    const Reference rules(puzzle);
    Cells cells = rules.Start();
    bool left =
        std::any_of(cells.begin(), cells.end(), [](std::int32_t icon) { return icon != Puzzle::EMPTY; });
    for (std::size_t i = 0; i < merges.size(); ++i) {
        ASSERT_TRUE(left) << "merge " << i << " after the grid is empty";
        ASSERT_TRUE(rules.CanMerge(cells, merges[i])) << "merge " << i << " is not allowed";
        left = rules.Play(cells, merges[i], static_cast<int>(i));
    }
    EXPECT_FALSE(left) << "tiles are left after the solution";
}

// A board of 2-4 × 2-3 cells dealt with pairs of minIcons to 3 icons (an odd cell stays empty).
Puzzle RandomPuzzle(std::mt19937& random, std::int32_t margin, std::int32_t minIcons) {
    // The braces fix the order of the draws, width before height, so a seed gives the same size
    // each time.
    const Vector2Int size{std::uniform_int_distribution<std::int32_t>(2, 4)(random),
                          std::uniform_int_distribution<std::int32_t>(2, 3)(random)};
    const std::int32_t icons = std::uniform_int_distribution<std::int32_t>(minIcons, 3)(random);
    Cells cells;
    // Icons are dealt in pairs, so each occurs an even number of times. A 3 × 3 board with 2 icons
    // gets the pairs 0, 1, 0, 1, which is eight tiles, and the resize adds the one empty cell.
    for (std::int32_t pair = 0; pair < size.x * size.y / 2; ++pair)
        cells.insert(cells.end(), 2, pair % icons);
    cells.resize(static_cast<std::size_t>(size.x * size.y), Puzzle::EMPTY);
    std::shuffle(cells.begin(), cells.end(), random);
    Puzzle puzzle(size, margin);
    for (std::size_t i = 0; i < cells.size(); ++i)
        puzzle.SetIcon({static_cast<std::int32_t>(i) % size.x, static_cast<std::int32_t>(i) / size.x},
                       cells[i]);
    return puzzle;
}

TEST(Solver, DecidesHandMadeLayouts) {
    struct Case {
        std::vector<std::string> rows;
        std::int32_t margin;
        Verdict verdict;
    };
    const Case cases[] = {
        {{"AB", "BA"}, 0, Verdict::Unsolvable},    // no pair connects at all
        {{"AB", "BA"}, 1, Verdict::Unsolvable},    // a diagonal of a full block takes three turns
        {{"ABAB"}, 0, Verdict::Unsolvable},        // each pair blocks the other
        {{"ABAB"}, 1, Verdict::Solvable},          // around the border first
        {{"AABABA"}, 0, Verdict::Unsolvable},      // the only first merge leaves two blocked pairs
        {{"ABBA", "CDDC"}, 0, Verdict::Solvable},  // inner pairs first
        {{"A.A", "BCB", "C.."}, 0, Verdict::Solvable},
        {{"...."}, 1, Verdict::Solvable},  // nothing to clear
    };
    for (const Case& c : cases) {
        const Puzzle puzzle = PuzzleFromRows(c.rows, c.margin);
        const SolveResult result = Solver().Solve(puzzle);
        EXPECT_EQ(c.verdict, result.verdict) << c.rows[0] << " margin " << c.margin;
        if (result.verdict == Verdict::Solvable)
            ExpectClears(puzzle, result.merges);
    }
}

// Small random boards, with and without gravity (fixed and turning): the solver's verdict is the
// exhaustive search's, and every solution it gives clears the board.
TEST(Solver, AgreesWithAnExhaustiveSearchOnSmallBoards) {
    std::mt19937 random(7);
    int solvable = 0;
    int unsolvable = 0;
    for (int trial = 0; trial < 400; ++trial) {
        Puzzle puzzle = RandomPuzzle(random, trial % 3 == 0 ? 1 : 0, 2);
        // Every fourth trial has no gravity. The others start in direction 1, 2 or 3: trial 1
        // gives direction 1 with both flags off, trial 5 sets the first flag, and trial 13 sets
        // both.
        if (trial % 4 != 0) {
            const auto direction = static_cast<Direction>(trial % 4);
            puzzle.AddGravity({direction, trial % 8 >= 4, trial % 16 >= 8});
        }

        const Reference reference(puzzle);
        const bool expected = reference.Clearable(reference.Start(), 0);
        const SolveResult result = Solver().Solve(puzzle);
        // Running out of budget fails as well, since Undecided matches neither expected verdict.
        ASSERT_EQ(expected ? Verdict::Solvable : Verdict::Unsolvable, result.verdict) << "trial " << trial;
        if (expected)
            ExpectClears(puzzle, result.merges);
        (expected ? solvable : unsolvable) += 1;
    }
    // Both answers occur, so the comparison shows something either way.
    EXPECT_GT(solvable, 50);
    EXPECT_GT(unsolvable, 50);
}

TEST(Solver, EveryPlayAgreesWithAnExhaustiveSearchOnSmallBoards) {
    std::mt19937 random(11);
    int clears = 0;
    int deadEnds = 0;
    for (int trial = 0; trial < 300; ++trial) {
        // One icon is allowed here, so that some boards have no pair ruled out by its icons. The
        // margin alternates between 0 and 1.
        Puzzle puzzle = RandomPuzzle(random, trial % 2, 1);
        if (trial % 3 == 0)
            puzzle.AddGravity({static_cast<Direction>(trial % 4), trial % 6 == 0, trial % 12 == 0});

        const Reference reference(puzzle);
        const Cells start = reference.Start();
        // The reference says false for an empty grid because it finds no merge, so an empty start
        // is answered before asking it.
        const bool expected = std::all_of(start.begin(), start.end(),
                                          [](std::int32_t icon) { return icon == Puzzle::EMPTY; }) ||
                              reference.EveryPlayClears(start, 0);
        const EveryPlayResult result = Solver().EveryPlay(puzzle);
        ASSERT_EQ(expected ? EveryPlayResult::Verdict::EveryPlayClears : EveryPlayResult::Verdict::DeadEnd,
                  result.verdict)
            << "trial " << trial;
        (expected ? clears : deadEnds) += 1;
        // Only a dead end comes with merges that can be replayed.
        if (expected)
            continue;
        // The merges shown are allowed and end with tiles and no allowed merge left.
        Cells cellsAfter = start;
        // Play must report tiles left after every merge; a sequence that emptied the grid would be
        // no dead end.
        for (std::size_t i = 0; i < result.merges.size(); ++i) {
            ASSERT_TRUE(reference.CanMerge(cellsAfter, result.merges[i])) << "trial " << trial;
            ASSERT_TRUE(reference.Play(cellsAfter, result.merges[i], static_cast<int>(i)))
                << "trial " << trial;
        }
        // A grid with no allowed merge makes both answers false. The one from Clearable says the
        // most: no order of merges clears what is left.
        EXPECT_FALSE(reference.EveryPlayClears(cellsAfter, static_cast<int>(result.merges.size())))
            << "trial " << trial;
        EXPECT_FALSE(reference.Clearable(cellsAfter, static_cast<int>(result.merges.size())))
            << "trial " << trial;
    }
    EXPECT_GT(clears, 30);
    EXPECT_GT(deadEnds, 30);
}

TEST(Solver, EveryPlayFollowsTheOpeningAndTheBudget) {
    // Merging the left column first strands the other two A tiles; the opening avoids it.
    Puzzle puzzle = PuzzleFromRows({"ABA", "AAB"}, 0);
    EXPECT_EQ(EveryPlayResult::Verdict::DeadEnd, Solver().EveryPlay(puzzle).verdict);
    // Taking the two A tiles at the left of the bottom row first opens a path for the B pair, and
    // the B pair then opens one for the last two A tiles. Each step leaves a single choice, so
    // every play clears.
    puzzle.SetOpening({{{0, 1}, {1, 1}}});
    EXPECT_EQ(EveryPlayResult::Verdict::EveryPlayClears, Solver().EveryPlay(puzzle).verdict);
    // These two A tiles are walled in by B and A, so the opening cannot be played, and that counts
    // as a dead end.
    puzzle.SetOpening({{{0, 0}, {2, 0}}});
    EXPECT_EQ(EveryPlayResult::Verdict::DeadEnd, Solver().EveryPlay(puzzle).verdict);
    // Four pairs need four merges, too many to follow with a budget of one node.
    EXPECT_EQ(EveryPlayResult::Verdict::Undecided,
              Solver(1).EveryPlay(PuzzleFromRows({"AABB", "CCDD"}, 0)).verdict);
}

TEST(Solver, OpeningMergesArePlayedFirst) {
    // Shortest first would merge the top row's pair; the opening asks for the bottom pair first.
    Puzzle puzzle = PuzzleFromRows({"AA", "BB"}, 1);
    // The opening merge comes back with from and to as given here, (1, 1) before (0, 1), and the
    // comparison below relies on that.
    puzzle.SetOpening({{{1, 1}, {0, 1}}});
    const SolveResult result = Solver().Solve(puzzle);
    ASSERT_EQ(Verdict::Solvable, result.verdict);
    EXPECT_EQ((std::vector<Merge>{{{1, 1}, {0, 1}}, {{0, 0}, {1, 0}}}), result.merges);

    // On the walled board the B column can go first and frees the A and C pairs, so without an
    // opening it could be cleared. The verdict therefore comes from the opening alone: one names
    // two A tiles without a path, the other an A and a B.
    const Merge blocked{{0, 0}, {2, 0}};
    const Merge otherIcons{{0, 0}, {1, 0}};
    for (const Merge& opening : {blocked, otherIcons}) {
        Puzzle walled = PuzzleFromRows({"ABA", "CBC"}, 0);
        walled.SetOpening({opening});
        EXPECT_EQ(Verdict::Unsolvable, Solver().Solve(walled).verdict);
    }
}

TEST(Solver, GivesUpAtTheBudget) {
    // Two merges clear this board. A budget of 1 stops with one node counted and no partial
    // solution handed out, while 2 is just enough.
    const Puzzle puzzle = PuzzleFromRows({"AB", "AB"}, 1);
    const SolveResult stopped = Solver(1).Solve(puzzle);
    EXPECT_EQ(Verdict::Undecided, stopped.verdict);
    EXPECT_EQ(1u, stopped.nodes);
    EXPECT_TRUE(stopped.merges.empty());
    EXPECT_EQ(Verdict::Solvable, Solver(2).Solve(puzzle).verdict);
}

}  // namespace
}  // namespace Korvel::Tools::Level
