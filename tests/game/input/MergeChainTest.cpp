/*
 * Taps tiles on small boards through the engine's input and records what the merge chain gives
 * out, with scores, paths and merge events in one list that keeps their order. Build sets up the
 * board and attaches the listeners, so it has to run before the first tap. The boards are laid out
 * so that a pair connects directly, connects around the grid through the margin, or does not
 * connect at all.
 */
#include "engine/math/Vector3.h"
#include "engine/signals/SignalBus.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/AddScoreSignal.h"
#include "game/input/Input.h"
#include "game/input/PairMergeController.h"
#include "game/input/PathIsFoundSignal.h"
#include "game/management/ScoreController.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Game::Input {
namespace {

using Engine::PointerButton;
using Engine::Vector3;
using Grid::Tile;
using Testing::GameSceneFixture;

// Taps run the whole chain synchronously: tile → TileClickSignal → Input → MergeSignal →
// PairMergeController → AddScoreSignal → PathIsFoundSignal → Merge → the selection cleared → Click.
class MergeChainTest : public ::testing::Test {
protected:
    void Build(const std::vector<std::string>& rows, std::int32_t margin) {
        scene.Build(rows, margin);
        connections.push_back(scene.bus->Subscribe<AddScoreSignal>([this](const AddScoreSignal& signal) {
            events.push_back("score " + std::to_string(signal.Score()));
        }));
        connections.push_back(
            scene.bus->Subscribe<PathIsFoundSignal>([this](const PathIsFoundSignal& signal) {
                // Keeps the points for checks after the tap; a later merge overwrites them, so
                // only the last path is there.
                path = signal.Path();
                events.push_back("path");
            }));
        connections.push_back(scene.merge->Merge.AddListener([this] { events.push_back("Merge"); }));
        connections.push_back(scene.merge->FailMerge.AddListener([this] { events.push_back("FailMerge"); }));
    }

    // A real tap: pointer down and up over the tile, dispatched by the engine in the next frame.
    void Tap(std::int32_t x, std::int32_t y) { scene.Tap(scene.At(x, y)); }

    GameSceneFixture scene;
    std::vector<std::string> events;
    std::vector<Vector3> path;
    std::vector<Engine::Connection> connections;
};

TEST_F(MergeChainTest, AConnectedPairIsRemovedScoredAndAnnounced) {
    Build({"D..D", "ABAB"}, 1);
    Tile& first = scene.At(0, 0);
    Tile& second = scene.At(3, 0);
    // The highlight is checked inside the event, while the chain is still running. After the tap
    // it would be off in either order, and the test would prove nothing.
    connections.push_back(second.Click.AddListener([&] {
        events.push_back("Click");
        EXPECT_FALSE(first.IsClickHighlighting()) << "the selection is cleared before the tile's Click";
    }));

    Tap(0, 0);
    EXPECT_TRUE(first.IsClickHighlighting());
    Tap(3, 0);

    // The score is the number of cells on the path with both ends counted: (0, 0) to (3, 0) along
    // the empty cells makes 4.
    EXPECT_EQ((std::vector<std::string>{"score 4", "path", "Merge", "Click"}), events);
    EXPECT_TRUE(first.IsRemoved());
    EXPECT_TRUE(second.IsRemoved());
    EXPECT_EQ(nullptr, scene.input->CurrentTile());
    EXPECT_EQ(4, scene.score->Score());
    ASSERT_EQ(4u, path.size());
    for (std::int32_t i = 0; i < 4; ++i) {
        const Vector3 expected = scene.grid->GridToWorldPosition(i, 0);
        EXPECT_FLOAT_EQ(expected.x, path[static_cast<std::size_t>(i)].x);
        EXPECT_FLOAT_EQ(expected.y, path[static_cast<std::size_t>(i)].y);
    }
}

TEST_F(MergeChainTest, APairWithoutAPathFailsAndChangesNothing) {
    // Margin 0 leaves no cells outside the grid, so the A between the two tiles cannot be passed.
    // With a margin of 1 the same row does connect, as the next test shows.
    Build({"DAD"}, 0);
    Tap(0, 0);
    Tap(2, 0);
    EXPECT_EQ((std::vector<std::string>{"FailMerge"}), events);
    EXPECT_FALSE(scene.At(0, 0).IsRemoved());
    EXPECT_FALSE(scene.At(2, 0).IsRemoved());
    EXPECT_EQ(nullptr, scene.input->CurrentTile());
    EXPECT_FALSE(scene.At(0, 0).IsClickHighlighting());
    EXPECT_EQ(0, scene.score->Score());
}

TEST_F(MergeChainTest, APathAroundTheGridRunsThroughMarginCells) {
    Build({"DAD", "BCB"}, 1);
    Tap(0, 0);
    Tap(2, 0);
    // The A and the full row below leave only the way over the top: (0, 0), (0, -1), (1, -1), (2,
    // -1), (2, 0). The three points in the middle are margin cells, and as world y grows upwards,
    // they lie above topRow.
    ASSERT_EQ(5u, path.size());
    const float topRow = scene.grid->GridToWorldPosition(0, 0).y;
    const float leftColumn = scene.grid->GridToWorldPosition(0, 0).x;
    const float rightColumn = scene.grid->GridToWorldPosition(2, 0).x;
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_GT(path[i].y, topRow) << "point " << i << " lies above the grid";
    EXPECT_FLOAT_EQ(leftColumn, path[1].x);
    EXPECT_FLOAT_EQ(rightColumn, path[3].x);
}

TEST_F(MergeChainTest, MergesAddTheirPathLengthsToTheScore) {
    Build({"DAD", "BB."}, 1);
    std::vector<std::int32_t> updates;
    connections.push_back(
        scene.score->UpdateScore.AddListener([&](std::int32_t score) { updates.push_back(score); }));
    Tap(0, 1);
    Tap(1, 1);
    Tap(0, 0);
    Tap(2, 0);
    // The listener gets the running total and not the points added. The neighbours B and B make a
    // path of 2 cells, the two D go around the A in 5, so the total goes from 2 to 7.
    EXPECT_EQ((std::vector<std::int32_t>{2, 7}), updates);
    EXPECT_EQ(7, scene.score->Score());
}

TEST_F(MergeChainTest, ASecondaryButtonTapSelectsNothing) {
    Build({"DD"}, 1);
    scene.Tap(scene.At(0, 0), PointerButton::Right);
    EXPECT_EQ(nullptr, scene.input->CurrentTile());
    // The same tile then takes a plain tap, which shows that the button was what kept it from
    // being selected.
    scene.Tap(scene.At(0, 0));
    EXPECT_EQ(&scene.At(0, 0), scene.input->CurrentTile());
}

TEST_F(MergeChainTest, ADisabledControllerDoesNotMerge) {
    Build({"DD"}, 1);
    scene.merge->SetEnabled(false);
    Tap(0, 0);
    Tap(1, 0);
    // An empty list means that a switched-off controller gives no score, no path and no FailMerge
    // either, although the pair lies side by side.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(scene.At(0, 0).IsRemoved());
}

}  // namespace
}  // namespace Korvel::Game::Input
