/*
 * Tests keyboard play in two layers: the search for the next tile, run on boards written as text,
 * and the component that turns key and text events into focus moves, taps and commands. The
 * component tests push events into the input queue and step a frame, in which they are delivered.
 * The command callbacks write to one list or read flags of the fixture, so a test can pretend that
 * a control has the focus or that the grid is covered.
 */
#include "game/input/KeyboardPlay.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/FocusMove.h"
#include "game/input/Input.h"
#include "game/input/KeyboardCommands.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Korvel::Game::Input {
namespace {

using Engine::InputEvent;
using Engine::InputEventType;
using Engine::KeyCode;
using Engine::Vector2Int;
using Testing::GameSceneFixture;

// Rows as "AB.C": '.' an empty cell.
FocusMove::InPlay Board(const std::vector<std::string>& rows) {
    // The rows are captured by value because the returned function outlives the argument. A cell
    // is read as rows[y][x] with row 0 at the top, and must lie within the rows.
    return [rows](Vector2Int cell) { return rows[cell.y][cell.x] != '.'; };
}

// One focus move on a small board; an empty expected value means that there is no tile to go to.
struct MoveCase {
    const char* what;
    std::vector<std::string> rows;
    Vector2Int from;
    FocusDirection direction;
    std::optional<Vector2Int> expected;
};

TEST(FocusMoveTest, GoesToTheNearestTileAheadSkippingEmptyCells) {
    // In the diagonal case (1, 1) is closer to (0, 0), yet (3, 0) wins because it lies in the same
    // row. In the tie both tiles are two columns to the left and one row off, and the upper one,
    // (0, 0), is taken.
    const std::vector<MoveCase> cases = {
        {"the neighbour", {"AAA"}, {0, 0}, FocusDirection::Right, Vector2Int{1, 0}},
        {"over a gap in the row", {"A..A"}, {0, 0}, FocusDirection::Right, Vector2Int{3, 0}},
        {"the same row before a nearer diagonal",
         {"A..A", ".A.."},
         {0, 0},
         FocusDirection::Right,
         Vector2Int{3, 0}},
        {"off the line when the line is empty",
         {"A...", "...A"},
         {0, 0},
         FocusDirection::Right,
         Vector2Int{3, 1}},
        {"up is towards row 0", {"A", ".", "A"}, {0, 2}, FocusDirection::Up, Vector2Int{0, 0}},
        {"down", {"A", ".", "A"}, {0, 0}, FocusDirection::Down, Vector2Int{0, 2}},
        {"left, a tie going to the upper one",
         {"A..", "..A", "A.."},
         {2, 1},
         FocusDirection::Left,
         Vector2Int{0, 0}},
        {"from an emptied cell", {".A"}, {0, 0}, FocusDirection::Right, Vector2Int{1, 0}},
        {"nothing ahead: stays", {"AA", ".."}, {1, 0}, FocusDirection::Right, std::nullopt},
    };
    for (const MoveCase& c : cases) {
        // The width comes from the first row, so the rows of a board must all have the same
        // length.
        const Vector2Int size{static_cast<std::int32_t>(c.rows[0].size()),
                              static_cast<std::int32_t>(c.rows.size())};
        EXPECT_EQ(c.expected, FocusMove::Next(size, c.from, c.direction, Board(c.rows))) << c.what;
    }
    EXPECT_EQ(Vector2Int(1, 1), FocusMove::First({2, 2}, Board({"..", ".A"})));
    // A board without tiles gives no first cell, so callers have to handle an empty result.
    EXPECT_EQ(std::nullopt, FocusMove::First({2, 1}, Board({".."})));
}

// The puzzle core with keyboard play on the engine's key dispatch; keys go through the input queue.
class KeyboardPlayTest : public ::testing::Test {
protected:
    void Build(const std::vector<std::string>& rows) {
        scene.Build(rows, 0);
        commands.useHint = [this] { heard.push_back("hint"); };
        commands.useShuffle = [this] { heard.push_back("shuffle"); };
        commands.openMenu = [this] { heard.push_back("menu"); };
        commands.focusNextControl = [this] { heard.push_back("next control"); };
        commands.focusPreviousControl = [this] { heard.push_back("previous control"); };
        // The callbacks read the flags when they are called, so a test can change controlFocused
        // or covered after Build and the next key sees the new value.
        commands.hasControlFocus = [this] { return controlFocused; };
        commands.pressFocusedControl = [this] { heard.push_back("press control"); };
        commands.clearControlFocus = [this] {
            controlFocused = false;
            heard.push_back("clear control");
        };
        commands.isGridCovered = [this] { return covered; };
        keyboard =
            &Engine::GameObject::Create("Keyboard").AddComponent<KeyboardPlay>(scene.dispatcher, &commands);
        scene.container.Inject(*keyboard);
    }
    // Queues press and release together and steps one frame, so a call is a whole key stroke and
    // also moves time on by a frame. The repeat and shift flags go with the press only.
    void Press(KeyCode key, bool repeat = false, bool shift = false) {
        scene.inputQueue.Push(InputEvent::Key(InputEventType::KeyDown, key, repeat, shift));
        scene.inputQueue.Push(InputEvent::Key(InputEventType::KeyUp, key));
        scene.driver.Step();
    }
    // Letters travel as text events and not as key codes, so they need their own way into the
    // queue.
    void Type(const char* text) {
        scene.inputQueue.Push(InputEvent::Text(text));
        scene.driver.Step();
    }
    // Only valid once a key has shown the frame, since FocusFrame is null until then.
    Engine::Vector3 FramePosition() const { return keyboard->FocusFrame()->Transform().Position(); }

    GameSceneFixture scene;
    KeyboardCommands commands;
    std::vector<std::string> heard;
    bool covered = false;
    bool controlFocused = false;
    KeyboardPlay* keyboard = nullptr;
};

TEST_F(KeyboardPlayTest, TheFirstKeyShowsTheFrameOnTheFirstTileAndArrowsSlideIt) {
    Build({".AB", "C.A"});
    EXPECT_EQ(nullptr, keyboard->FocusFrame());
    Press(KeyCode::Down);
    ASSERT_EQ(Vector2Int(1, 0), keyboard->Focus()) << "shown, not moved";
    EXPECT_EQ(scene.grid->GridToWorldPosition({1, 0}), FramePosition());

    // From (1, 0) the tiles at (0, 1) and (2, 1) are equally far, one row down and one column to
    // the side.
    Press(KeyCode::Down);
    EXPECT_EQ(Vector2Int(0, 1), keyboard->Focus()) << "the empty cell below is skipped, a tie goes left";
    Press(KeyCode::Right);
    EXPECT_EQ(Vector2Int(2, 1), keyboard->Focus()) << "along the row, over the gap";
    // The focus cell changes with the key press, while the frame needs time to get there. The 0.05
    // s added below let the slide finish before the exact comparison.
    EXPECT_NE(scene.grid->GridToWorldPosition({2, 1}), FramePosition()) << "slides, does not jump";
    scene.driver.RunFor(KeyboardPlay::FOCUS_SLIDE_DURATION + 0.05);
    EXPECT_EQ(scene.grid->GridToWorldPosition({2, 1}), FramePosition());

    Press(KeyCode::Left);
    EXPECT_EQ(Vector2Int(0, 1), keyboard->Focus());
    Press(KeyCode::Left);
    EXPECT_EQ(Vector2Int(0, 1), keyboard->Focus()) << "nothing further left";
}

TEST_F(KeyboardPlayTest, EnterAndSpaceTapTheFocusedTileThroughTheSelection) {
    Build({"AA", "BC"});
    Grid::Tile& first = scene.At(0, 0);
    Grid::Tile& second = scene.At(1, 0);
    Press(KeyCode::Return);
    EXPECT_EQ(nullptr, scene.input->CurrentTile()) << "the first key only shows the frame";
    Press(KeyCode::Return);
    EXPECT_EQ(&first, scene.input->CurrentTile());
    // A second tap on the selected tile would deselect it, so the selection still standing shows
    // that the repeated key was dropped.
    Press(KeyCode::Return, true);
    EXPECT_EQ(&first, scene.input->CurrentTile()) << "a held key taps once";
    Press(KeyCode::Right);
    Press(KeyCode::Space);
    EXPECT_TRUE(first.IsRemoved() && second.IsRemoved());

    first.SetBlock(true);
    // The frame is still on (1, 0), whose tile has just merged away. An emptied cell remains a
    // valid start, and Down finds the tile at (1, 1).
    Press(KeyCode::Down);
    Press(KeyCode::Return);
    EXPECT_EQ(&scene.At(1, 1), scene.input->CurrentTile()) << "a tile under the frame after a merge";
}

TEST_F(KeyboardPlayTest, DisplayKeysGoToTheCommandsAndACoveredGridIgnoresTheArrows) {
    Build({"AB"});
    Press(KeyCode::Tab);
    Type("h");
    // A capital letter works as well as a small one, while "x" further down has no command and
    // adds nothing to the list.
    Type("S");
    Press(KeyCode::Back);
    Type("x");
    EXPECT_EQ((std::vector<std::string>{"next control", "hint", "shuffle", "menu"}), heard);

    heard.clear();
    Press(KeyCode::Tab, false, true);
    controlFocused = true;
    Press(KeyCode::Return);
    // The repeated Space reaches neither the control nor the grid, so the list gets a single
    // "press control".
    Press(KeyCode::Space, true);
    EXPECT_EQ(std::nullopt, keyboard->Focus()) << "Enter went to the control, not the grid";
    // This arrow does two things: it clears the control's focus and, as no frame has been shown
    // yet, puts it on the first tile, (0, 0), without moving on.
    Press(KeyCode::Right);
    EXPECT_EQ((std::vector<std::string>{"previous control", "press control", "clear control"}), heard)
        << "Shift+Tab goes back, a held key presses once, an arrow brings the focus back to the grid";
    EXPECT_EQ(Vector2Int(0, 0), keyboard->Focus());

    covered = true;
    // Uncovered, this key would move the focus to (1, 0) and the Enter after it would select a
    // tile. Neither happens, and the focus is kept for when the grid is uncovered.
    Press(KeyCode::Right);
    Press(KeyCode::Return);
    EXPECT_EQ(Vector2Int(0, 0), keyboard->Focus());
    EXPECT_EQ(nullptr, scene.input->CurrentTile());
}

TEST_F(KeyboardPlayTest, ASwitchedOffComponentHearsNoKeys) {
    Build({"AB"});
    keyboard->SetEnabled(false);
    Press(KeyCode::Right);
    Type("h");
    EXPECT_EQ(std::nullopt, keyboard->Focus());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Korvel::Game::Input
