#include "engine/image/PngWriter.h"
#include "engine/locale/Localization.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/RenderPass.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/sdl/SoftwareTarget.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/TutorialFeature.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/pathfinding/PairFinder.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "ui/UiTestSupport.h"
#include "ui/tutorial/TutorialOverlayView.h"
#include "ui/tutorial/TutorialPopup.h"
#include "ui/tutorial/UiLine.h"
#include "ui/tutorial/UiLineAnchorsConnector.h"
#include "ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::UI::Tutorial {
namespace {

using Engine::Vector2;
using Engine::Vector2Int;

// The tutorial level: (0, 1) and (0, 5) are the first pair, (1, 5) and (0, 4) the second.
const std::vector<std::string> TUTORIAL_LEVEL = {"BB", "AC", "CD", "DE", "FE", "AF"};

// An empty component: it gives the tests an owner on which to start the tutorial's routine.
class Routines final : public Engine::Component {};

// The first level as the game plays it: the puzzle core, the real tutorial feature and the overlay's
// screen on the game's canvas, drawn into a phone-sized software target and tapped through the pointer
// dispatch.
class TutorialOverlayTest : public ::testing::Test {
protected:
    TutorialOverlayTest() {
        scene.graphics.SetTerms(&terms);
        pass.SetTarget(&target->GetRenderer(), false);
        Engine::GameObject& canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        scene.Build(TUTORIAL_LEVEL);
        view = TutorialOverlayView::Create(canvas.Transform(), scene.camera, [this] { return timed; });
        const Vector2Int cells[] = {{0, 1}, {0, 5}, {1, 5}, {0, 4}};
        for (int step = 0; step < 4; ++step)
            view.PointAt(step, scene.At(cells[step].x, cells[step].y).Transform());
        tutorial.Constructor(view.overlay, *scene.grid, scene.pairFinder);
    }

    // The level flow's run of the features: at the start and after a merge that leaves tiles.
    void Append() {
        // Drives the loop until the routine has ended; the limit of 600 turns a routine that never
        // ends into a failure instead of a hang.
        Engine::RoutineHandle run = host.StartRoutine(tutorial.Append());
        ASSERT_TRUE(scene.driver.RunUntil([&] { return !scene.runtime.Routines().IsRunning(run); }, 600));
    }
    // Lists the cells of tiles that are neither merged away nor blocked by the tutorial. The order
    // is that of the grid's tile list, so comparing whole lists is simplest while one tile is
    // open; the later checks compare sizes.
    std::vector<Vector2Int> Tappable() const {
        std::vector<Vector2Int> cells;
        for (const Game::Grid::Tile* tile : scene.grid->Tiles()) {
            if (!tile->IsFree() && !tile->Block())
                cells.push_back(tile->Position());
        }
        return cells;
    }
    // Where the hand's fingertip points, as a screen point of the canvas.
    Vector2 Pointer() const { return Vector2(view.pointer->Position()); }
    // Projects the tile's world position through the scene camera, which gives a point in the same
    // space as Pointer, so the two can be compared directly.
    Vector2 OnScreen(int x, int y) const {
        return Vector2(scene.camera->WorldToScreenPoint(scene.At(x, y).WorldPosition()));
    }
    // Returns the translation key and not the translated text, so the checks do not depend on the
    // wording of the language loaded.
    std::string Caption() const {
        return Engine::GameObject::Find("TutorialOverlay")->GetComponentInChildren<Engine::Text>()->TermKey();
    }
    // Down and up are both queued before the loop runs; the 0.3 seconds that follow deliver them
    // and leave time for the button's press animation, after which its command runs.
    void TapSkip() {
        Engine::Vector3 centre = view.skip->Transform().TransformPoint({0, 0, 0});
        // Canvas y grows upwards and pointer y downwards, so y is mirrored on the target's height
        // of 1920: a control centred at y 1800 is tapped at pixel y 120.
        Vector2 pixel{centre.x, 1920 - centre.y};
        scene.inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown,
                                                          Engine::PointerButton::Left, pixel));
        scene.inputQueue.Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp,
                                                          Engine::PointerButton::Left, pixel));
        scene.driver.RunFor(0.3);
    }
    void Shot(const char* name) {
        // The frame is stepped whether or not a picture is written, so the test's timing is the
        // same with and without the environment variable.
        scene.driver.Step();
        if (const char* folder = std::getenv("KORVEL_SCREENSHOT_DIR"))
            Engine::PngWriter::Write(target->ReadPixels(),
                                     std::filesystem::path(folder) / (std::string(name) + ".png"));
    }

    bool timed = true;  // whether the level has a time limit
    Engine::LogCapture log;
    Testing::StoredSettingsFolder settings;
    Engine::Localization terms{Engine::Localization::DefaultFolder(), "en"};
    Game::Testing::GameSceneFixture scene;
    std::unique_ptr<Engine::SoftwareTarget> target = Engine::SoftwareTarget::Create({1080, 1920});
    Engine::RenderPass pass{scene.runtime, scene.graphics};
    TutorialOverlayView view;
    Game::Features::TutorialFeature tutorial;
    Routines& host = Engine::GameObject::Create("Routines").AddComponent<Routines>();
};

// A level without a time limit: the closing words do not speak of the time running out.
TEST_F(TutorialOverlayTest, TheLastCaptionOfAnUntimedLevelLeavesTheTimeOut) {
    timed = false;
    Append();
    scene.Tap(scene.At(0, 1));
    scene.Tap(scene.At(0, 5));
    Append();
    scene.Tap(scene.At(1, 5));
    scene.Tap(scene.At(0, 4));
    (void)host.StartRoutine(tutorial.Append());
    scene.driver.RunFor(1.5);
    EXPECT_EQ("tutorial_step_4_untimed", Caption());
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "")) << "the term is in the table";
}

TEST_F(TutorialOverlayTest, TheHandWalksThePlayerThroughTwoPairsAndTheOverlayEndsItself) {
    Append();
    EXPECT_EQ("tutorial_step_0", Caption());
    EXPECT_EQ(OnScreen(0, 1), Pointer());
    // While a step points at a tile, that tile is the one left unblocked.
    EXPECT_EQ(std::vector<Vector2Int>{Vector2Int(0, 1)}, Tappable());
    Shot("tutorial_step_0");

    scene.Tap(scene.At(0, 1));  // through the overlay, which lets taps pass
    EXPECT_EQ("tutorial_step_1", Caption());
    EXPECT_EQ(OnScreen(0, 5), Pointer());
    scene.Tap(scene.At(0, 5));
    EXPECT_TRUE(scene.At(0, 1).IsFree()) << "the first pair merged";

    Append();  // after the merge: a second's pause, then step 2
    EXPECT_EQ("tutorial_step_2", Caption());
    EXPECT_EQ(OnScreen(1, 5), Pointer());
    scene.Tap(scene.At(1, 5));
    EXPECT_EQ(OnScreen(0, 4), Pointer());
    scene.Tap(scene.At(0, 4));
    (void)host.StartRoutine(tutorial.Append());  // a second's pause, then the last step's clip
    // This last run is started without waiting for its end, because the final step has to be
    // observed while it is still on screen. Of the 1.5 seconds, one is the pause and half a second
    // falls into the step.
    scene.driver.RunFor(1.5);
    EXPECT_EQ("tutorial_step_4", Caption());
    EXPECT_FALSE(view.pointer->GameObject().ActiveSelf()) << "the last step points at nothing";
    Shot("tutorial_step_4");
    // Twelve tiles less two merged pairs leave eight, so a smaller count means that some of them
    // are still blocked.
    EXPECT_LT(Tappable().size(), 8u) << "still guided";

    // Half a second of the step has already passed, so running its full length goes safely beyond
    // its end.
    scene.driver.RunFor(TutorialOverlayView::LAST_STEP_SECONDS);
    EXPECT_EQ(8u, Tappable().size()) << "the overlay ended the tutorial: every tile is free to tap";
    EXPECT_TRUE(scene.pairFinder->IsShowingInfiniteHints());
    EXPECT_FALSE(view.pointer->GameObject().ActiveInHierarchy()) << "and hid itself";
}

TEST_F(TutorialOverlayTest, TheSkipControlEndsTheTutorialAtAnyStep) {
    Append();
    scene.Tap(scene.At(0, 1));
    TapSkip();
    // A single tap merges nothing, so all 2 x 6 tiles are still on the grid, and skipping has to
    // unblock each of them.
    EXPECT_EQ(12u, Tappable().size());
    EXPECT_FALSE(tutorial.IsTutorial());
    EXPECT_TRUE(scene.pairFinder->IsShowingInfiniteHints());
    // Leaves the overlay time to hide before its content, the first child, is looked at.
    scene.driver.RunFor(0.5);
    EXPECT_FALSE(
        Engine::GameObject::Find("TutorialOverlay")->Transform().GetChild(0).GameObject().ActiveSelf());
    EXPECT_EQ(1, Engine::StoredSettings::GetInt("tutorial_showed"));
}

// A twin's step shows the path it is given, hung from the hand; the other steps show no line.
TEST_F(TutorialOverlayTest, OnlyTheTwinsStepsShowTheirPathLine) {
    view.ShowPath(1, {&scene.At(0, 1).Transform(), &scene.At(0, 5).Transform()});
    view.ShowPath(2, {&scene.At(1, 5).Transform(), &scene.At(0, 4).Transform()});
    Append();
    scene.driver.Step();
    EXPECT_FALSE(view.pairLines[0]->GameObject().ActiveInHierarchy());
    scene.Tap(scene.At(0, 1));
    scene.driver.Step();
    ASSERT_TRUE(view.pairLines[0]->GameObject().ActiveInHierarchy());
    std::vector<Vector2> ends;
    for (Vector2 point : view.pairLines[0]->Points())
        ends.emplace_back(view.pairLines[0]->Transform().TransformPoint({point.x, point.y, 0}));
    EXPECT_EQ((std::vector<Vector2>{OnScreen(0, 1), OnScreen(0, 5)}), ends);
    scene.Tap(scene.At(0, 5));
    Append();
    EXPECT_FALSE(view.pairLines[0]->GameObject().ActiveInHierarchy()) << "step 2 ended the line";
    EXPECT_FALSE(view.pairLines[1]->GameObject().GetComponent<UiLineAnchorsConnector>())
        << "step 2 is no twin's step";
}

// Under a notch the display's top bar hangs lower: the caption moves down with it, by the same inset.
TEST_F(TutorialOverlayTest, TheCaptionKeepsClearOfANotch) {
    Append();
    // A frame has to pass before each reading, so that the caption's position is up to date with
    // the current insets.
    scene.driver.Step();
    const auto* caption = Engine::GameObject::Find("Caption");
    ASSERT_NE(nullptr, caption);
    const float plain = caption->Transform().Position().y;
    scene.graphics.GetScreen().SetSafeAreaInsets({0, 120, 0, 0});
    scene.driver.Step();
    // Canvas y grows upwards, so a caption that moved down by the 120 of the top inset has a y
    // smaller by 120.
    EXPECT_NEAR(plain - 120, caption->Transform().Position().y, 1);
}

}  // namespace
}  // namespace Korvel::UI::Tutorial
