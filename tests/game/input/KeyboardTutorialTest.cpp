/*
 * Plays the first level to its victory with arrow and Enter presses only, reading the grid to
 * decide what to tap. For each tap a search over focus moves finds the shortest series of arrows
 * to the cell, the keys are pressed one per frame, and Enter taps the tile. The test first follows
 * the tutorial, which leaves one tile unblocked at a time, and then merges connectable pairs until
 * the board is empty. Before each guided tap and each merge it waits until the scene is no longer
 * blocked.
 */
#include "engine/input/InputEvent.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/features/TestOverlay.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/FocusMove.h"
#include "game/input/KeyboardPlay.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairFinder.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Game::Input {
namespace {

using Engine::KeyCode;
using Engine::Vector2Int;
using Game::Testing::GameSceneFixture;
using Game::Testing::LevelFlow;

// The order settles ties: of two equally short routes, the search keeps the one it reaches first.
constexpr std::array<std::pair<KeyCode, FocusDirection>, 4> ARROWS = {
    {{KeyCode::Up, FocusDirection::Up},
     {KeyCode::Down, FocusDirection::Down},
     {KeyCode::Left, FocusDirection::Left},
     {KeyCode::Right, FocusDirection::Right}}};

// The game's first level on the game scene stepped headless, played with the keyboard only: arrows to
// reach a tile, Enter to tap it. The player picks the tiles as a player reads the screen: the one the
// tutorial lets through, then pairs that connect.
class KeyboardTutorialTest : public ::testing::Test {
protected:
    KeyboardTutorialTest() {
        keyboard = &Engine::GameObject::Create("Keyboard").AddComponent<KeyboardPlay>(scene.dispatcher);
        // Bound before Load, so the container already knows the keyboard when the level is set up.
        scene.container.BindInstance(*keyboard);
        const auto level = Engine::Resources::LoadJson("levels/level_001");
        // A constructor cannot use the ASSERT macros, so a missing level is only recorded here,
        // and the "{}" below keeps the null result from being dereferenced.
        EXPECT_NE(nullptr, level) << "the game's first level";
        scene.Load(level ? level->dump() : "{}");
    }

    void Press(KeyCode key) {
        scene.inputQueue.Push(Engine::InputEvent::Key(Engine::InputEventType::KeyDown, key));
        scene.inputQueue.Push(Engine::InputEvent::Key(Engine::InputEventType::KeyUp, key));
        scene.driver.Step();
    }

    bool InPlay(Vector2Int cell) const {
        const Grid::Tile* tile = scene.grid->GetCell(cell);
        // A merged tile stays in its cell, so a tile that is there must also not be free to count
        // as in play.
        return tile && !tile->IsFree();
    }

    // The fewest arrow presses from the focus to the cell, as the focus moves on this board.
    std::vector<KeyCode> Route(Vector2Int from, Vector2Int to) const {
        const auto inPlay = [this](Vector2Int cell) { return InPlay(cell); };
        // A breadth-first search whose steps are focus moves and not neighbouring cells, since one
        // arrow can jump a gap. The start is entered with an empty route, so the search never
        // returns to it.
        std::map<std::pair<int, int>, std::vector<KeyCode>> routes{{{from.x, from.y}, {}}};
        std::deque<Vector2Int> open{from};
        while (!open.empty()) {
            const Vector2Int cell = open.front();
            open.pop_front();
            const std::vector<KeyCode> route = routes[{cell.x, cell.y}];
            if (cell == to)
                return route;
            for (const auto& [key, direction] : ARROWS) {
                const auto next = FocusMove::Next(scene.grid->Size(), cell, direction, inPlay);
                // emplace succeeds only for a cell not reached before. That keeps the first and so
                // shortest route, puts each cell in the queue once and makes the search end. The
                // key is added to the copied route only after that.
                if (next && routes.emplace(std::pair{next->x, next->y}, route).second) {
                    routes[{next->x, next->y}].push_back(key);
                    open.push_back(*next);
                }
            }
        }
        // ADD_FAILURE records the failure and goes on, which a function with a return value needs;
        // the ASSERT macros work only where nothing is returned.
        ADD_FAILURE() << "no route to (" << to.x << ", " << to.y << ")";
        return {};
    }

    void TapByKeyboard(Vector2Int cell) {
        if (!keyboard->Focus())
            Press(KeyCode::Right);  // shows the frame
        for (const KeyCode key : Route(*keyboard->Focus(), cell))
            Press(key);
        // If the focus ended up elsewhere, this leaves the helper before Enter can tap a wrong
        // tile.
        ASSERT_EQ(cell, keyboard->Focus());
        Press(KeyCode::Return);
    }

    // The one tile the tutorial lets through, or none.
    std::optional<Vector2Int> Guided() const {
        // Several unblocked tiles count as no guidance, just like none at all, so the test can
        // poll this until exactly one is left.
        std::vector<Vector2Int> open;
        for (const Grid::Tile* tile : scene.grid->Tiles())
            if (tile && !tile->IsFree() && !tile->Block())
                open.push_back(tile->Position());
        return open.size() == 1 ? std::optional(open[0]) : std::nullopt;
    }

    int TilesInPlay() const {
        int count = 0;
        for (const Grid::Tile* tile : scene.grid->Tiles())
            count += tile && !tile->IsFree() ? 1 : 0;
        return count;
    }

    std::optional<std::pair<Vector2Int, Vector2Int>> ConnectedPair() const {
        const auto& tiles = scene.grid->Tiles();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            for (std::size_t j = i + 1; j < tiles.size(); ++j) {
                const Grid::Tile* a = tiles[i];
                const Grid::Tile* b = tiles[j];
                // The null checks must come first, as the calls after them use both tiles. The
                // path search comes last and so runs only for tiles in play with the same id.
                if (a && b && !a->IsFree() && !b->IsFree() && a->Id() == b->Id() &&
                    !scene.pairFinder->Pathfinder().FindPath(a->Position(), b->Position()).empty())
                    return std::pair{a->Position(), b->Position()};
            }
        return std::nullopt;
    }

    GameSceneFixture scene{LevelFlow()};
    KeyboardPlay* keyboard = nullptr;
};

TEST_F(KeyboardTutorialTest, TheTutorialLevelIsWonWithTheKeyboardAlone) {
    // The four guided taps, one tile at a time.
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(scene.RunUntil([this] { return !scene.IsBlocked() && Guided().has_value(); }))
            << "step " << step;
        TapByKeyboard(*Guided());
    }
    // The real overlay ends itself after its last step; the stand-in is told to.
    ASSERT_TRUE(scene.RunUntil([this] { return scene.overlay->played.size() == 5; }));
    scene.overlay->skip.Invoke();

    // The limit ends the loop even if the board stops shrinking; the wait for the victory then
    // fails instead.
    for (int merge = 0; merge < 8 && TilesInPlay() > 0; ++merge) {
        ASSERT_TRUE(scene.RunUntil([this] { return !scene.IsBlocked(); }));
        const auto pair = ConnectedPair();
        ASSERT_TRUE(pair) << "the pair check leaves a connectable pair";
        TapByKeyboard(pair->first);
        // The route to the second tile is worked out only now, from where the first tap left the
        // focus.
        TapByKeyboard(pair->second);
    }
    ASSERT_TRUE(scene.RunUntil([this] { return !scene.victories.empty(); }));
    ASSERT_EQ(1u, scene.victories.size()) << "every tile merged";
    EXPECT_GE(scene.victories[0].Score(), 16) << "two points or more for each of the eight merges";
}

}  // namespace
}  // namespace Korvel::Game::Input
