/*
 * Plays the game scene with keys and typed text and checks where the focus goes, what a key press
 * does and what a popup holds back. The fixture loads level 0 in its constructor; each test then
 * pushes events into the input queue and steps frames. To play a tile, the helpers find a pair
 * that can be joined, work out the arrow presses to it and send them with Enter. The focus ring is
 * checked on the drawn picture, by counting pixels of its colour in a screenshot.
 */
#include "app/GameOptions.h"
#include "app/Scenes.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectRef.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "engine/sdl/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/features/FeatureTypes.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/ControlFocus.h"
#include "game/input/FocusMove.h"
#include "game/input/Input.h"
#include "game/input/KeyboardPlay.h"
#include "game/management/LevelManager.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairFinder.h"
#include "support/PngReader.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/TimeIsOverPopup.h"
#include "ui/popups/VictoryPopup.h"
#include "ui/rateus/RateApp.h"
#include "ui/tutorial/BombTutorialPopup.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::App {
namespace {

using Engine::KeyCode;
using Engine::StoredSettings;
using Engine::Vector2Int;
using Game::Input::FocusDirection;

constexpr Engine::Vector2Int SCREEN{540, 960};
// The order decides which of several equally short routes is taken, since the search tries the
// directions in this order.
constexpr std::array<std::pair<KeyCode, FocusDirection>, 4> ARROWS = {
    {{KeyCode::Up, FocusDirection::Up},
     {KeyCode::Down, FocusDirection::Down},
     {KeyCode::Left, FocusDirection::Left},
     {KeyCode::Right, FocusDirection::Right}}};

// The game scene of the game itself, built by the application on the software target over its own data
// folder with the tutorial seen, played with keys through the input queue alone.
class KeyboardSceneTest : public ::testing::Test {
protected:
    KeyboardSceneTest() {
        Game::Features::FeatureTypes::Register();
        Engine::ApplicationOptions options;
        options.windowSize = SCREEN;
        options.dataDir = _folder.Path().string();
        // The software target draws every frame; the test takes its shots itself, and steps on.
        options.screenshot = _folder.Path() / "shot.png";
        // The run must not end by a frame count of its own; the tests decide how many steps are
        // made.
        options.frames = std::numeric_limits<int>::max();
        _application = std::make_unique<Engine::Application>(options);
        EXPECT_TRUE(_application->Open());
        Scenes::Register(*_application, _options);
        StoredSettings::SetInt("tutorial_showed", 1);
        // The level is stored before the scene is loaded, since the scene is built for the stored
        // level.
        StoredSettings::SetInt("Level_Number", 0);
        _application->LoadFirstScene(Scenes::GAME);
        Frames(3);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            _application->Step();
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 1200 && !condition(); ++frame)
            _application->Step();
        return condition();
    }
    // Queues the press and the release together and steps a single frame, so whatever follows an
    // animation has not happened yet when this returns.
    void Press(KeyCode key, bool shift = false) {
        _application->Input().Push(
            Engine::InputEvent::Key(Engine::InputEventType::KeyDown, key, false, shift));
        _application->Input().Push(Engine::InputEvent::Key(Engine::InputEventType::KeyUp, key, false, shift));
        Frames(1);
    }

    static Game::Input::ControlFocus& Focus() { return Only<Game::Input::ControlFocus>(); }
    static Game::Input::KeyboardPlay& Keyboard() { return Only<Game::Input::KeyboardPlay>(); }
    static Game::Grid::GridTiles& Grid() { return Only<Game::Grid::GridTiles>(); }
    // Looks the component up on every call and throws when there is none. Focus, Keyboard and Grid
    // therefore stay usable after a level change, while a reference kept from before would not.
    template <class T>
    static T& Only() {
        T* found = Engine::Object::FindObjectOfType<T>();
        if (!found)
            throw std::logic_error("no such component in the scene");
        return *found;
    }
    static std::string FocusedName() {
        const Engine::Button* focused = Focus().Focused();
        return focused ? focused->GameObject().Name() : std::string("none");
    }

    // Pixels of the ring's yellow in the focused control's box and a ring's width around it.
    int RingPixels(const Engine::Button& control) {
        // The picture is taken anew on every call, so it shows the state after the last step.
        EXPECT_TRUE(_application->SaveScreenshot(_folder.Path() / "shot.png"));
        const std::optional<Engine::Image> image = Engine::PngReader::Read(_folder.Path() / "shot.png");
        // An unreadable picture gives -1, a value that no real count can have.
        if (!image)
            return -1;
        const auto corners = static_cast<const Engine::RectTransform&>(control.Transform()).GetWorldCorners();
        constexpr float AROUND = 20;
        int count = 0;
        // Corners have y up and picture rows run down, so the upper corner gives the first row. In
        // the 960 high window a control from y 100 to 160 covers rows 780 to 879, with 20 pixels
        // added on both sides.
        for (int y = static_cast<int>(SCREEN.y - corners[2].y - AROUND);
             y < static_cast<int>(SCREEN.y - corners[0].y + AROUND); ++y)
            for (int x = static_cast<int>(corners[0].x - AROUND); x < static_cast<int>(corners[2].x + AROUND);
                 ++x) {
                // The added border can reach past the picture for a control near the edge of the
                // screen.
                if (x < 0 || y < 0 || x >= image->Width() || y >= image->Height())
                    continue;
                const Engine::Pixel& p = image->At(x, y);
                // Accepts a range of shades, so that blended edges of the ring still count. The
                // comparison yields 0 or 1, which is added to the count.
                count += p.r > 235 && p.g > 170 && p.g < 215 && p.b < 60;
            }
        return count;
    }

    // Used as the rule for which cells the focus may stop on: the cell must hold a tile that has
    // not been removed.
    static bool InPlay(Vector2Int cell) {
        const Game::Grid::Tile* tile = Grid().GetCell(cell);
        return tile && !tile->IsFree();
    }
    // The fewest arrow presses from the keyboard's focus to the cell.
    static std::vector<KeyCode> Route(Vector2Int from, Vector2Int to) {
        // A breadth-first search from the start cell. The map holds the keys that lead to each
        // cell reached and also marks it as visited; the queue hands out cells by distance, so the
        // first route to arrive is one of the shortest.
        std::map<std::pair<int, int>, std::vector<KeyCode>> routes{{{from.x, from.y}, {}}};
        std::deque<Vector2Int> open{from};
        while (!open.empty()) {
            const Vector2Int cell = open.front();
            open.pop_front();
            const std::vector<KeyCode> route = routes[{cell.x, cell.y}];
            if (cell == to)
                return route;
            for (const auto& [key, direction] : ARROWS) {
                const auto next = Game::Input::FocusMove::Next(Grid().Size(), cell, direction, InPlay);
                // emplace succeeds only for a cell not seen before. It stores the route to the
                // current cell, and the next line adds the key that leads on from there.
                if (next && routes.emplace(std::pair{next->x, next->y}, route).second) {
                    routes[{next->x, next->y}].push_back(key);
                    open.push_back(*next);
                }
            }
        }
        // The empty route leaves the focus where it was, so the caller's check of the focused cell
        // fails as well.
        ADD_FAILURE() << "no route to (" << to.x << ", " << to.y << ")";
        return {};
    }
    void TapByKeyboard(Vector2Int cell) {
        // Before the first arrow the grid has no focus to start a route from, so one press brings
        // it up.
        if (!Keyboard().Focus())
            Press(KeyCode::Right);
        for (const KeyCode key : Route(*Keyboard().Focus(), cell))
            Press(key);
        // Confirms that the keyboard really moved as the route predicted before Enter is pressed
        // on the tile. A failed ASSERT leaves only this helper; the test itself goes on.
        ASSERT_EQ(cell, Keyboard().Focus());
        Press(KeyCode::Return);
    }
    static std::optional<std::pair<Vector2Int, Vector2Int>> ConnectedPair() {
        const auto& tiles = Grid().Tiles();
        auto& pathfinder = Only<Game::Pathfinding::PairFinder>().Pathfinder();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            for (std::size_t j = i + 1; j < tiles.size(); ++j) {
                // Two tiles match when both are still in play, carry the same id and have a path
                // between them. Starting j after i looks at each pair once and never pairs a tile
                // with itself.
                const Game::Grid::Tile* a = tiles[i];
                const Game::Grid::Tile* b = tiles[j];
                if (a && b && !a->IsFree() && !b->IsFree() && a->Id() == b->Id() &&
                    !pathfinder.FindPath(a->Position(), b->Position()).empty())
                    return std::pair{a->Position(), b->Position()};
            }
        return std::nullopt;
    }
    static int TilesInPlay() {
        int count = 0;
        for (const Game::Grid::Tile* tile : Grid().Tiles())
            count += tile && !tile->IsFree();
        return count;
    }

    // Declared first and so destroyed last: the application closes while its data folder still
    // exists.
    Engine::TemporaryFolder _folder{"korvel-keyboard-scene"};
    GameOptions _options;
    std::unique_ptr<Engine::Application> _application;
};

// Tab and Shift+Tab go round the display's menu, hint and shuffle under a visible ring; Enter presses
// the focused control as a tap does (the hint spends a charge after the press animation); an arrow
// takes the focus back to the grid.
TEST_F(KeyboardSceneTest, TabGoesRoundTheDisplaysControlsAndEnterPressesTheFocusedOne) {
    Engine::Button& hint = *Engine::GameObject::Find("Hint")->GetComponent<Engine::Button>();
    // The control's own picture may contain similar yellow, so the later counts are compared with
    // this one and not with zero.
    const int unfocused = RingPixels(hint);
    std::vector<std::string> order;
    for (int press = 0; press < 5; ++press) {
        Press(KeyCode::Tab);
        order.push_back(FocusedName());
    }
    Press(KeyCode::Tab, true);
    order.push_back(FocusedName());
    // Five presses go round the four controls and back to the first; the sixth, with Shift, steps
    // back from "Pause" to "Shuffle".
    EXPECT_EQ((std::vector<std::string>{"Pause", "Menu", "Hint", "Shuffle", "Pause", "Shuffle"}), order);
    Press(KeyCode::Tab, true);
    ASSERT_EQ("Hint", FocusedName());
    EXPECT_GT(RingPixels(hint), unfocused + 200) << "the ring shows around the focused control";

    Press(KeyCode::Return);
    // The default of 3 is returned as long as no count is stored, so 3 means that nothing has been
    // spent. After the animation a 2 must really have been written.
    EXPECT_EQ(3, StoredSettings::GetInt("Reward_Hint", 3)) << "the command waits for the press animation";
    Frames(30);
    EXPECT_EQ(2, StoredSettings::GetInt("Reward_Hint", 3));
    EXPECT_EQ(std::nullopt, Keyboard().Focus()) << "Enter went to the control, not the grid";

    Press(KeyCode::Right);
    EXPECT_FALSE(Focus().HasFocus());
    EXPECT_TRUE(Keyboard().Focus().has_value()) << "the frame shows on the grid";
    EXPECT_LE(RingPixels(hint), unfocused + 20) << "the ring is gone";
}

// The first level from the first key to the second level's board, with keys alone: arrows and Enter on
// the tiles until every pair is gone, then Tab to the victory's next control and Enter.
TEST_F(KeyboardSceneTest, ALevelIsWonAndTheNextOneReachedWithTheKeyboardAlone) {
    auto& input = Only<Game::Input::Input>();
    // The limit of 20 merges ends the loop if tiles stop disappearing; the check after the loop
    // then fails instead of the test running on forever.
    for (int merge = 0; merge < 20 && TilesInPlay() > 0; ++merge) {
        ASSERT_TRUE(FramesUntil([&input] { return !input.IsBlock(); }));
        // Searched anew for each merge, because every pair removed changes which of the others can
        // be joined.
        const auto pair = ConnectedPair();
        ASSERT_TRUE(pair) << "the level keeps a connectable pair";
        TapByKeyboard(pair->first);
        TapByKeyboard(pair->second);
        Frames(2);
    }
    ASSERT_EQ(0, TilesInPlay());
    Engine::GameObject* next = nullptr;
    // The control can exist before it takes input, so the wait asks for both.
    ASSERT_TRUE(FramesUntil([&next] {
        next = Engine::GameObject::Find("Next");
        return next && next->GetComponent<Engine::Button>()->IsInteractable();
    })) << "the victory popup shows its next control";
    Engine::Button& nextControl = *next->GetComponent<Engine::Button>();
    const int unfocused = RingPixels(nextControl);

    Press(KeyCode::Return);
    EXPECT_FALSE(Focus().HasFocus()) << "Enter alone presses nothing on a popup";
    Press(KeyCode::Tab);
    ASSERT_EQ(&nextControl, Focus().Focused()) << "the popup's controls, not the display's";
    EXPECT_GT(RingPixels(nextControl), unfocused + 200);
    // The level number has moved from 0 to 1 before the next control is pressed, so the win is
    // kept even if the player stops here.
    EXPECT_EQ(1, StoredSettings::GetInt("Level_Number", 0)) << "the victory was claimed";

    // Reads as null once the won level's manager is destroyed, which keeps the wait below from
    // ending on the old scene.
    const Engine::ObjectRef<Game::Management::LevelManager> won(Only<Game::Management::LevelManager>());
    Press(KeyCode::Return);
    ASSERT_TRUE(FramesUntil([&won] {
        auto* levels = Engine::Object::FindObjectOfType<Game::Management::LevelManager>();
        return !won.Get() && levels && levels->LevelIndex() == 1 && levels->IsPrepared();
    })) << "the next level's board";
    Frames(10);
    EXPECT_GT(TilesInPlay(), 0);
    Press(KeyCode::Tab);
    EXPECT_EQ("Pause", FocusedName()) << "the new board's display takes the focus";
}

// Whatever popup is open, the play's keys (H, S, arrows, Enter, Escape) reach neither the board nor the
// display's controls; once it is closed they work again.
struct CoveringPopup {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
};

// The parameter is an index into the list of popups in the test body, so each popup gets a fresh
// scene and a result of its own.
class KeyboardBehindPopup : public KeyboardSceneTest, public testing::WithParamInterface<int> {};

TEST_P(KeyboardBehindPopup, NoKeyReachesTheBoardOrTheDisplay) {
    using namespace UI;
    const std::vector<CoveringPopup> popups = {
        {"time is over", [] { Only<Popup::TimeIsOverPopup>().ShowPopup(); },
         [] { Only<Popup::TimeIsOverPopup>().ClosePopup(); }},
        {"bomb explanation", [] { Only<Tutorial::BombTutorialPopup>().ShowPopup(); },
         [] { Only<Tutorial::BombTutorialPopup>().ClosePopup(); }},
        {"rate us", [] { Only<RateUs::RateApp>().OpenEvent.Invoke(); },
         [] { Only<RateUs::RateApp>().ResultEvent.Invoke(false); }},
    };
    const CoveringPopup& popup = popups[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(popup.name);
    // Two charges each, so that a key that got through would show as a lower count, and one is
    // left to spend after the popup has closed.
    StoredSettings::SetInt("Reward_Hint", 2);
    StoredSettings::SetInt("Reward_Shuffle", 2);
    const int tiles = TilesInPlay();
    popup.open();
    Frames(40);

    // The letters arrive as typed text and not as key presses, so both cases are sent.
    for (const char* text : {"h", "s", "H", "S"}) {
        _application->Input().Push(Engine::InputEvent::Text(text));
        Frames(1);
    }
    // On an open board the arrows would bring up the frame, Enter would tap tiles and Back would
    // act on the play, so each of these would leave a trace in the checks below.
    for (const KeyCode key : {KeyCode::Right, KeyCode::Return, KeyCode::Down, KeyCode::Return, KeyCode::Back})
        Press(key);
    Frames(40);
    EXPECT_EQ(2, StoredSettings::GetInt("Reward_Hint", -1));
    EXPECT_EQ(2, StoredSettings::GetInt("Reward_Shuffle", -1));
    EXPECT_EQ(std::nullopt, Keyboard().Focus()) << "no frame on the board";
    EXPECT_EQ(tiles, TilesInPlay());
    EXPECT_NE(nullptr, Engine::Object::FindObjectOfType<Game::Input::KeyboardPlay>()) << "still in the play";

    popup.close();
    Frames(40);
    _application->Input().Push(Engine::InputEvent::Text("h"));
    Frames(40);
    // From 2 to 1: the same letter that did nothing behind the popup now spends a hint, so it was
    // the popup that held it back.
    EXPECT_EQ(1, StoredSettings::GetInt("Reward_Hint", -1)) << "closed, the keys work again";
}

// The end of the range is not included: this gives 0, 1 and 2, one for each entry in the list. A
// popup added there needs a larger end here, or it is never tested.
INSTANTIATE_TEST_SUITE_P(Popups, KeyboardBehindPopup, testing::Range(0, 3));

}  // namespace
}  // namespace Korvel::App
