/*
 * Checks that what the solver calls a solution also clears the grid under the game's own input,
 * path search and tiles. A puzzle is solved, its layout is rebuilt in the scene, and the merges
 * are tapped one by one with gravity between them. The cells of a merge refer to the grid as
 * earlier merges and slides left it, so the order of merges and gravity has to be kept exactly.
 * The scene is the state all helpers share.
 */
#include "engine/resources/Resources.h"
#include "engine/signals/SignalBus.h"
#include "game/features/FeatureTypes.h"
#include "game/features/GravityRule.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/PathIsFoundSignal.h"
#include "game/settings/TestAssets.h"
#include "game/support/GameSceneFixture.h"
#include "tools/level/PuzzleRows.h"
#include "tools/level/Solver.h"
#include "tools/level/ValidateCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Tools::Level {
namespace {

using Engine::Vector2Int;
using Game::Testing::GameSceneFixture;
using Testing::PuzzleFromRows;

// Plays a solution in the game scene's puzzle core: each merge is two real taps through the frame loop
// (tile → Input → PairMergeController with the game's connection search), and gravity moves the grid's
// tiles as the gravity feature does, at the start and after every merge that leaves tiles.
class SolutionReplayTest : public ::testing::Test {
protected:
    // Turns the puzzle into rows of letters for the scene, then plays the merges in order. A
    // failed ASSERT leaves only this helper, which is why it returns void; the failure is still
    // recorded for the test.
    void Replay(const Puzzle& puzzle, const std::vector<Merge>& merges) {
        std::vector<std::string> rows;
        for (std::int32_t y = 0; y < puzzle.Size().y; ++y) {
            std::string row;
            for (std::int32_t x = 0; x < puzzle.Size().x; ++x) {
                const std::int32_t icon = puzzle.Icon({x, y});
                // Icon 0 becomes 'A', 2 becomes 'C' and 25 becomes 'Z'; a higher number would run
                // past the letters.
                ASSERT_LT(icon, 26) << "the test scene names icons by letter";
                row += icon == Puzzle::EMPTY ? '.' : static_cast<char>('A' + icon);
            }
            rows.push_back(row);
        }
        scene.Build(rows, puzzle.Margin());
        // The handler writes to this counter by reference, so the counter is declared before the
        // connection and outlives it. Subscribing comes before the first tap so that no signal is
        // missed.
        int found = 0;
        const Engine::Connection connection =
            scene.bus->Subscribe<Game::Input::PathIsFoundSignal>([&](const auto&) { ++found; });

        // Application 0 is the slide before any merge; merge i is followed by application i + 1. A
        // turning gravity takes its direction from this number.
        ApplyGravity(puzzle, 0);
        for (std::size_t i = 0; i < merges.size(); ++i) {
            // The tiles are looked up anew for every merge, since gravity may have put others in
            // these cells.
            Game::Grid::Tile* from = scene.grid->GetCell(merges[i].from);
            Game::Grid::Tile* to = scene.grid->GetCell(merges[i].to);
            ASSERT_TRUE(from != nullptr && !from->IsFree() && to != nullptr && !to->IsFree())
                << "merge " << i << " names a cell without a tile";
            scene.Tap(*from);
            scene.Tap(*to);
            // The exact count catches both a pair that did not connect and a signal sent more than
            // once.
            ASSERT_EQ(static_cast<int>(i) + 1, found) << "merge " << i << " found no path";
            ASSERT_TRUE(from->IsRemoved() && to->IsRemoved());
            // The level flow waits for the merge's animations before the features run.
            scene.driver.RunFor(1.0);
            if (TilesLeft() > 0)
                ApplyGravity(puzzle, i + 1);
        }
        EXPECT_EQ(0, TilesLeft());
    }

    // Counts neither null cells nor tiles that report themselves free.
    int TilesLeft() const {
        int left = 0;
        for (const Game::Grid::Tile* tile : scene.grid->Tiles())
            left += tile != nullptr && !tile->IsFree() ? 1 : 0;
        return left;
    }

    // Line by line, each line's slides worked out before they are made, as the feature does.
    void ApplyGravity(const Puzzle& puzzle, std::uint64_t application) {
        Game::Grid::GridTiles& grid = *scene.grid;
        for (const GravitySettings& gravity : puzzle.Gravity()) {
            const auto direction = gravity.DirectionOf(application);
            for (std::int32_t line = 0; line < Game::Features::GravityRule::LineCount(grid.Size(), direction);
                 ++line) {
                std::vector<Game::Features::TileMove> moves;
                Game::Features::GravityRule::CompactLine(
                    grid.Size(), direction, line, [&](Vector2Int cell) { return grid.IsFreeCell(cell); },
                    moves);
                // The order of the moves matters: when "AB." slides right, B must leave the middle
                // cell before A enters it, or A would overwrite B.
                for (const Game::Features::TileMove& move : moves) {
                    Game::Grid::Tile* tile = grid.GetCell(move.from);
                    grid.SetCell(move.to, tile);
                    grid.SetCell(move.from, nullptr);
                    // The grid's cell, the tile's own cell and its place in the world all describe
                    // one position, so they change together.
                    tile->SetPosition(move.to);
                    tile->SetWorldPosition(grid.GridToWorldPosition(move.to));
                }
            }
        }
        // One frame runs after all slides, even if nothing moved, before the next tap.
        scene.driver.Step();
    }

    // Without a solution there are no merges to play, so any other verdict stops here.
    void SolveAndReplay(const Puzzle& puzzle) {
        const SolveResult result = Solver().Solve(puzzle);
        ASSERT_EQ(SolveResult::Verdict::Solvable, result.verdict);
        Replay(puzzle, result.merges);
    }

    GameSceneFixture scene;
};

TEST_F(SolutionReplayTest, TheShippedFixedLayoutIsClearedByItsSolution) {
    // The shipped tutorial level names its feature by type, as the game registers them at start-up.
    Game::Features::FeatureTypes::Register();
    const CheckedLevel level = CheckLevelFile(Engine::Resources::Folder() / "levels/level_001.json");
    ASSERT_TRUE(level.problems.empty());
    ASSERT_TRUE(level.puzzle && level.puzzle->HasFixedLayout());
    SolveAndReplay(level.puzzle->Fixed());
}

TEST_F(SolutionReplayTest, HandMadeLayoutsAreClearedByTheirSolutions) {
    SolveAndReplay(PuzzleFromRows({"ABBA", "CDDC", "EFFE"}, 0));
}

TEST_F(SolutionReplayTest, GravityThatTurnsEachMergeIsFollowed) {
    // Ten tiles make five merges, and the last one leaves nothing to slide. Gravity is thus
    // applied five times, numbers 0 to 4, one more than there are directions.
    Puzzle puzzle = PuzzleFromRows({"ABCA", "CB.D", "D.EE"}, 0);
    puzzle.AddGravity({Game::Features::Direction::Left, true, true});
    SolveAndReplay(puzzle);
}

TEST_F(SolutionReplayTest, ADealOfARandomLevelIsClearedByItsSolution) {
    Game::Tests::TestAssets assets;
    const CheckedLevel level =
        CheckLevelFile(assets.Write("levels/random", R"({"gridSettings": {"size": [4, 4]},
        "uniqueImages": 3, "features": [{"type": "GravityFeature", "direction": "Down"}]})"));
    ASSERT_TRUE(level.puzzle && !level.puzzle->HasFixedLayout());
    // A random deal may have no solution, so up to twenty seeds are tried. The first solvable deal
    // is replayed and ends the test; FAIL is reached only if none was found.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Puzzle deal = level.puzzle->Deal(seed);
        const SolveResult result = Solver().Solve(deal);
        if (result.verdict == SolveResult::Verdict::Solvable) {
            Replay(deal, result.merges);
            return;
        }
    }
    FAIL() << "no deal of twenty could be cleared";
}

}  // namespace
}  // namespace Korvel::Tools::Level
