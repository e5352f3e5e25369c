/*
 * Checks how left clicks on tiles drive the input's current tile, the click highlight and the
 * merge signal. A table-driven test builds a new scene for each case and compares the selection
 * after every tap. The fixture tests start from a grid built during construction and record merge
 * signals as pairs of tile addresses. Two of them turn the input off, one by blocking and one by
 * disabling, then on again to see taps select once more.
 */
#include "engine/signals/SignalBus.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/input/MergeSignal.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Game::Input {
namespace {

using Engine::PointerButton;
using Grid::Tile;
using Testing::GameSceneFixture;

// Tiles of three icons on a grid where nothing can merge (so a merge attempt only clears the
// selection): A = 0, B = 1, C = 2.
GameSceneFixture& Built(GameSceneFixture& scene) {
    scene.Build({"ABCA", "CCBB"}, 0);
    return scene;
}

class SelectionTest : public ::testing::Test {
protected:
    SelectionTest() {
        merges = scene.bus->Subscribe<MergeSignal>([this](const MergeSignal& signal) {
            mergeAsked.push_back({&signal.From(), &signal.To()});
        });
    }

    void Tap(Tile& tile) { Testing::Click(tile, PointerButton::Left); }

    GameSceneFixture built;
    // Members initialise in declaration order, so Built fills the grid here before the references
    // below are taken from it.
    GameSceneFixture& scene = Built(built);
    Input& input = *scene.input;
    Tile& a1 = scene.At(0, 0);
    Tile& b1 = scene.At(1, 0);
    Tile& a2 = scene.At(3, 0);
    std::vector<std::pair<Tile*, Tile*>> mergeAsked;
    // Declared last and so destroyed first, while the scene and the vector its handler writes to
    // still exist.
    Engine::Connection merges;
};

TEST(Selection, TapsMoveTheSelection) {
    // Cells of the tiles tapped: A at (0, 0) and (3, 0), B at (1, 0).
    constexpr Engine::Vector2Int A1{0, 0}, B1{1, 0}, A2{3, 0}, NONE{-1, -1};
    struct Step {
        Engine::Vector2Int tapped;
        Engine::Vector2Int selected;  // afterwards
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"select", {{A1, A1}}},
        {"tap it again to deselect", {{A1, A1}, {A1, NONE}}},
        {"another icon takes the selection", {{A1, A1}, {B1, B1}}},
        {"the same icon asks for a merge and clears", {{A1, A1}, {A2, NONE}}},
        {"select again after a merge attempt", {{A1, A1}, {A2, NONE}, {B1, B1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneFixture scene;
        scene.Build({"ABCA", "CCBB"}, 0);
        for (const Step& step : c.steps) {
            Testing::Click(scene.At(step.tapped.x, step.tapped.y), PointerButton::Left);
            // NONE becomes null before At is called, so (-1, -1) is never looked up as a cell.
            Tile* selected = step.selected == NONE ? nullptr : &scene.At(step.selected.x, step.selected.y);
            EXPECT_EQ(selected, scene.input->CurrentTile());
            // Checks all three tiles, so a highlight left behind is caught: after A1 then B1, only
            // B1 may be lit.
            for (const Engine::Vector2Int cell : {A1, B1, A2}) {
                Tile& tile = scene.At(cell.x, cell.y);
                EXPECT_EQ(&tile == selected, tile.IsClickHighlighting());
            }
        }
    }
}

TEST_F(SelectionTest, AMergeNamesTheSelectedTileFirst) {
    Tap(a1);
    Tap(a2);
    ASSERT_EQ(1u, mergeAsked.size());
    EXPECT_EQ(&a1, mergeAsked[0].first);
    EXPECT_EQ(&a2, mergeAsked[0].second);
    EXPECT_FALSE(a2.IsClickHighlighting()) << "the second tile is never highlighted";
}

TEST_F(SelectionTest, WhileBlockedTapsLeaveTheSelectionAlone) {
    Tap(a1);
    input.SetIsBlock(true);
    std::size_t clicks = 0;
    auto listener = b1.Click.AddListener([&] { ++clicks; });
    // Unblocked, these taps would select b1, then a2, then ask to merge a2 with a1 and clear the
    // selection.
    Tap(b1);
    Tap(a2);
    Tap(a1);
    EXPECT_EQ(&a1, input.CurrentTile());
    EXPECT_TRUE(a1.IsClickHighlighting());
    EXPECT_FALSE(b1.IsClickHighlighting());
    EXPECT_TRUE(mergeAsked.empty());
    EXPECT_EQ(1u, clicks) << "the tile's own Click still runs";
    input.SetIsBlock(false);
    Tap(b1);
    EXPECT_EQ(&b1, input.CurrentTile());
}

TEST_F(SelectionTest, ADisabledSelectionDoesNotListen) {
    input.SetEnabled(false);
    Tap(a1);
    EXPECT_EQ(nullptr, input.CurrentTile());
    input.SetEnabled(true);
    // Had the tap while disabled counted, this one would deselect a1 instead of selecting it.
    Tap(a1);
    EXPECT_EQ(&a1, input.CurrentTile());
}

}  // namespace
}  // namespace Korvel::Game::Input
