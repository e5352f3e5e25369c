/*
 * Pushes pointer events into an InputQueue, steps the scene's driver, and checks which handlers
 * are called and in what order. A press is hit-tested, UI before world, and its handler is found
 * by walking up from the object hit; the release goes to the pressed object, and a click follows
 * only when both ends meet the same one. Recorders write into a shared log that the tests empty
 * with Take. Key events take a separate path, through listeners sorted by priority.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/InputQueue.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTestScene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using Testing::UiTestScene;

// Writes "name:kind:button" for each pointer event it gets.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    PointerRecorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerDown(const PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Record("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Record("click", e); }
    PointerEventData last;

private:
    void Record(const char* kind, const PointerEventData& e) {
        // Indexed by the value of PointerButton, so the names must stand in the order of that
        // enum.
        static const char* BUTTONS[] = {"left", "right", "middle"};
        _log.push_back(_name + ":" + kind + ":" + BUTTONS[static_cast<int>(e.button)]);
        // Kept as a copy, so a test can read the target and the world position after the dispatch
        // is over.
        last = e;
    }
    std::vector<std::string>& _log;
    std::string _name;
};

// Fails on the press only, to show whether the events after it still get through.
class Thrower : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

// A 200 x 100 screen; a world tile of one unit at the origin (50 pixels with orthographic size 1) under
// the screen's centre, and a UI panel over the left half of the screen.
class InputDispatcherTest : public ::testing::Test {
protected:
    InputDispatcherTest() : scene({200, 100}) {
        GameObject::Create("Camera").AddComponent<CameraComponent>().SetOrthographicSize(1);
        tile = &MakeTile("Tile", {0, 0, 0});
        root = scene.MakeCanvas().GetRectTransform();
        // Covers half the width and the whole height, which is x 0 to 100 of 200. Taps at x 100
        // fall just outside it and reach the tile.
        panel = &UiTestScene::Element("Panel", *root, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {});
        panel->GameObject().AddComponent<UiImage>();
        scene.Frame();  // UI elements catch pointers where they were drawn
    }

    GameObject& MakeTile(const char* name, Vector3 position, int order = 0) {
        GameObject& object = GameObject::Create(name);
        object.Transform().SetPosition(position);
        object.AddComponent<SpriteRenderer>().SetSortingOrder(order);
        object.AddComponent<BoxCollider2D>();
        object.AddComponent<PointerRecorder>(log, name);
        return object;
    }
    // Queues a press and a release and runs both in one driver step. A negative releaseAt.x means
    // that none was given, so the release lands where the press did; a point left of the screen
    // therefore cannot be asked for.
    void Tap(Vector2 at, PointerButton button = PointerButton::Left, Vector2 releaseAt = {-1, -1}) {
        queue.Push(InputEvent::Pointer(InputEventType::PointerDown, button, at));
        queue.Push(InputEvent::Pointer(InputEventType::PointerUp, button, releaseAt.x < 0 ? at : releaseAt));
        scene.driver.Step();
    }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        // The swap hands over the events and leaves the log empty, so the next check sees only
        // what came later.
        taken.swap(log);
        return taken;
    }
    using Log = std::vector<std::string>;

    // Declared ahead of scene and so destroyed after it, because recorders hold a reference to it.
    Log log;
    UiTestScene scene;
    // Must stay between scene and dispatcher: members are built in this order, and the dispatcher
    // is given both the runtime and the queue.
    InputQueue queue;
    InputDispatcher dispatcher{scene.runtime, queue};  // dispatches in each frame's platform-event phase
    GameObject* tile = nullptr;
    RectTransform* root = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(InputDispatcherTest, PointersReachWorldCollidersThroughTheCamera) {
    Tap({100, 50});
    EXPECT_EQ((Log{"Tile:down:left", "Tile:up:left", "Tile:click:left"}), Take());
    auto* recorder = tile->GetComponent<PointerRecorder>();
    EXPECT_EQ(tile, recorder->last.target);
    EXPECT_NEAR(0, recorder->last.worldPosition.x, 1e-5f);
    EXPECT_NEAR(0, recorder->last.worldPosition.y, 1e-5f);
    // At 50 pixels per unit the box spans y 25 to 75 on screen, so 10 misses it.
    Tap({100, 10});
    EXPECT_TRUE(Take().empty()) << "above the tile's box";
}

TEST_F(InputDispatcherTest, UiIsHitBeforeTheWorld) {
    // Move the tile under the panel: the panel (which has no handler) takes the tap.
    tile->Transform().SetPosition({-1, 0, 0});
    // World x -1 is 50 pixels left of the centre at 100, which puts the tile under this tap.
    Tap({50, 50});
    EXPECT_TRUE(Take().empty());
    panel->GameObject().AddComponent<PointerRecorder>(log, "Panel");
    Tap({50, 50});
    EXPECT_EQ((Log{"Panel:down:left", "Panel:up:left", "Panel:click:left"}), Take());

    struct Case {
        const char* what;
        // Called with true to open the panel to pointers and with false to close it again; the
        // setters that take the opposite sense are given the negated value.
        std::function<void(bool)> letThrough;
    };
    CanvasGroup& group = panel->GameObject().AddComponent<CanvasGroup>();
    UiImage& image = *panel->GameObject().GetComponent<UiImage>();
    const Case cases[] = {
        {"not a raycast target", [&](bool on) { image.SetRaycastTarget(!on); }},
        {"a group that lets pointers through", [&](bool on) { group.SetBlocksRaycasts(!on); }},
        {"switched off", [&](bool on) { panel->GameObject().SetActive(!on); }},
    };
    for (const Case& c : cases) {
        c.letThrough(true);
        // The change has to be drawn before the tap, since UI is hit as it stood in the last
        // frame. The second frame below does the same for the restored state, so each case starts
        // from a panel that blocks.
        scene.Frame();
        Tap({50, 50});
        EXPECT_EQ((Log{"Tile:down:left", "Tile:up:left", "Tile:click:left"}), Take()) << c.what;
        c.letThrough(false);
        scene.Frame();
    }
}

TEST_F(InputDispatcherTest, ASecondaryButtonClickIsReportedAsSuch) {
    Tap({100, 50}, PointerButton::Right);
    EXPECT_EQ((Log{"Tile:down:right", "Tile:up:right", "Tile:click:right"}), Take());

    Button& button = panel->GameObject().AddComponent<Button>();
    Log buttonLog;
    Connection down = button.PointerDown.AddListener([&](const PointerEventData& e) {
        buttonLog.push_back(e.button == PointerButton::Right ? "down:right" : "down:left");
    });
    Connection click =
        button.Click.AddListener([&](const PointerEventData&) { buttonLog.push_back("click"); });
    Tap({50, 50}, PointerButton::Right);
    Tap({50, 50});
    // The right tap raises PointerDown alone, while the left one raises PointerDown and Click.
    EXPECT_EQ((Log{"down:right", "down:left", "click"}), buttonLog)
        << "a button clicks on the primary button";
}

TEST_F(InputDispatcherTest, ReleaseGoesToThePressedObjectAndAClickNeedsTheSameOne) {
    // The tile covers x 75..125; "Right" covers 90..140 and is sorted above it.
    panel->GameObject().SetActive(false);
    MakeTile("Right", {0.3f, 0, 0}, 1);
    Tap({110, 50});
    EXPECT_EQ((Log{"Right:down:left", "Right:up:left", "Right:click:left"}), Take())
        << "the higher order on top";
    // Pressed on the tile, released on the right one within the click radius: the release goes to the
    // pressed tile, and there is no click.
    Tap({80, 50}, PointerButton::Left, {95, 50});
    EXPECT_EQ((Log{"Tile:down:left", "Tile:up:left"}), Take());

    // Now the tile is on top in the shared strip, x 90 to 125. The press at 130 lies beyond the
    // tile and goes to Right, while the release at 120 lands on the tile, so once more there is no
    // click.
    tile->GetComponent<SpriteRenderer>()->SetSortingOrder(2);
    Tap({110, 50});
    EXPECT_EQ((Log{"Tile:down:left", "Tile:up:left", "Tile:click:left"}), Take());
    Tap({130, 50}, PointerButton::Left, {120, 50});
    EXPECT_EQ((Log{"Right:down:left", "Right:up:left"}), Take());
}

TEST_F(InputDispatcherTest, HandlersAreFoundWalkingUpAndMustBeEnabled) {
    // The child has no pointer handler, so the search goes on to its parent. Its box of 0.2 units
    // is 10 pixels wide around the centre, and order 5 puts it above the tile.
    GameObject& child = GameObject::Create("Child", &tile->Transform());
    child.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
    child.AddComponent<SpriteRenderer>().SetSortingOrder(5);
    Tap({100, 50});
    EXPECT_EQ((Log{"Tile:down:left", "Tile:up:left", "Tile:click:left"}), Take());
    EXPECT_EQ(&child, tile->GetComponent<PointerRecorder>()->last.target)
        << "the object hit, below the handler";
    tile->GetComponent<PointerRecorder>()->SetEnabled(false);
    Tap({100, 50});
    // The objects can still be hit, but a disabled component is passed over as a handler.
    EXPECT_TRUE(Take().empty());
}

TEST_F(InputDispatcherTest, ButtonsRespectTheirFlagAndTheirGroups) {
    Button& button = panel->GameObject().AddComponent<Button>();
    int clicks = 0;
    Connection connection = button.Click.AddListener([&](const PointerEventData&) { ++clicks; });
    Tap({50, 50});
    EXPECT_EQ(1, clicks);
    button.SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(1, clicks);
    // Switched back on first, so that only the group can stop the next click.
    button.SetInteractable(true);
    root->GameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(1, clicks) << "a non-interactable group around it";
    // The button's own flag is true here; the answer comes from the group on the canvas root, the
    // panel's parent.
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(InputDispatcherTest, ToggleFlipsOnPrimaryClicksAndShowsItsGraphic) {
    Toggle& toggle = panel->GameObject().AddComponent<Toggle>();
    RectTransform& check = UiTestScene::Element("Check", *panel, {}, {}, {}, {}, {10, 10});
    toggle.SetGraphic(&check.GameObject().AddComponent<UiImage>());
    // Setting the graphic applies the current state at once: the toggle starts off, so the check
    // is hidden before any click.
    EXPECT_FALSE(check.GameObject().ActiveSelf());
    std::vector<bool> changes;
    Connection connection = toggle.ValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Tap({50, 50});
    Tap({50, 50}, PointerButton::Right);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.GameObject().ActiveSelf());
    Tap({50, 50});
    toggle.SetIsOn(false);  // unchanged: no event
    toggle.SetIsOnWithoutNotify(true);
    // The first left tap gives true and the last gives false; the right tap adds nothing. The
    // silent setter adds no entry either, yet it still has to show the graphic again.
    EXPECT_EQ((std::vector<bool>{true, false}), changes);
    EXPECT_TRUE(check.GameObject().ActiveSelf());
}

TEST_F(InputDispatcherTest, AFailingHandlerCostsOnlyItsOwnEvent) {
    LogCapture capture;
    panel->GameObject().AddComponent<Thrower>();
    // The exception is thrown inside the driver step and has to be caught and logged there, or it
    // would end the test before the second tap.
    Tap({50, 50});
    Tap({100, 50});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken handler"));
    EXPECT_EQ((Log{"Tile:down:left", "Tile:up:left", "Tile:click:left"}), Take());
}

TEST(InputDispatcherKeys, ListenersHearKeysByPriorityUntilOneTakesThem) {
    InputDispatcher dispatcher;
    std::vector<std::string> heard;
    Connection low = dispatcher.AddKeyListener([&](const InputEvent& e) {
        heard.push_back(e.IsBack() ? "low:back" : "low:other");
        return false;
    });
    Connection high = dispatcher.AddKeyListener(
        [&](const InputEvent& e) {
            heard.push_back("high");
            // Returning true takes the event. The key passes on to the lower listener and the text
            // stops here, so heard ends as high, low:back, high.
            return e.type == InputEventType::TextInput;
        },
        10);
    dispatcher.Dispatch(InputEvent::Key(InputEventType::KeyDown, KeyCode::Back));
    dispatcher.Dispatch(InputEvent::Text("a"));
    EXPECT_EQ((std::vector<std::string>{"high", "low:back", "high"}), heard);
    heard.clear();
    high.Disconnect();
    // Declared before it is assigned, so that the lambda can capture it by reference and
    // disconnect itself.
    Connection self;
    self = dispatcher.AddKeyListener(
        [&](const InputEvent&) {
            self.Disconnect();  // removing itself while it runs
            // The lambda still uses its captures after disconnecting, so the dispatcher has to
            // keep the callable alive until it returns.
            heard.push_back("once");
            return false;
        },
        5);
    dispatcher.Dispatch(InputEvent::Key(InputEventType::KeyUp, KeyCode::Return));
    dispatcher.Dispatch(InputEvent::Key(InputEventType::KeyUp, KeyCode::Return));
    // Priority 5 runs ahead of low's default, so the first event gives once and low:other. The
    // removal in mid-dispatch must not make low miss that event, and the second event finds low
    // alone.
    EXPECT_EQ((std::vector<std::string>{"once", "low:other", "low:other"}), heard);
}

}  // namespace
}  // namespace Korvel::Engine
