/*
 * Drives the application object through its frames and checks what components, the screen, saved
 * files and the log show afterwards. Headless tests post events straight to the application's own
 * event source, while windowed ones push them through SDL's queue on the dummy video driver. Most
 * tests register the same scene, whose red tile carries a component that writes hooks and clicks
 * to the fixture's list. Events wait until the next step, and the step's result tells whether the
 * loop goes on.
 */
#include "engine/sdl/Application.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/locale/Localization.h"
#include "engine/loop/Runtime.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/null/HeadlessEventPump.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scenes/Scene.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"
#include "support/PngReader.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using Events = std::vector<std::string>;

// Records the application hooks, its updates, and clicks on its object with their button.
class Probe : public Component, public IPointerClickHandler {
public:
    explicit Probe(Events& events) : _events(events) {}
    void OnPointerClick(const PointerEventData& e) override {
        // Every button other than the right one is recorded as left.
        _events.push_back(e.button == PointerButton::Right ? "click:right" : "click:left");
    }
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { _events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { _events.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { _events.push_back("quit"); }

private:
    Events& _events;
};

// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
// value on error. A failed ASSERT leaves only this helper, so the calling test carries on.
void PushWindowEvent(Uint8 type) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = type;
    ASSERT_EQ(1, SDL_PushEvent(&event));
}

// Fills the button member of the event union, so the type must be a button press or release; a
// motion event keeps its coordinates in another member.
void PushMouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(1, SDL_PushEvent(&event));
}

// A 200 x 100 screen; the camera shows two units up and down, so the red unit square at the origin
// covers pixels 75..124 by 25..74 and catches pointers.
class ApplicationTest : public ::testing::Test {
protected:
    ApplicationOptions Headless() const {
        ApplicationOptions options;
        options.headless = true;
        options.windowSize = {200, 100};
        // Each test gets its own temporary folder, so stored settings and screenshots do not carry
        // over from one test to another.
        options.dataDir = data.Path().string();
        return options;
    }
    // A window on SDL's dummy video driver: the SDL backend, whose event queue tests can push to.
    ApplicationOptions Windowed() const {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The driver variable is set before the application opens, since SDL chooses the driver
        // when its video subsystem starts.
        ApplicationOptions options = Headless();
        options.headless = false;
        return options;
    }
    // The builder runs when the scene is loaded, so probe is null until then. The tile belongs to
    // the application's scene, so the pointer must not be used after that application is gone.
    void AddMainScene(Application& app) {
        app.AddScene("Main", [this](Scene& scene) {
            // Size 1 is half the visible height: two units over 100 pixels make 50 pixels per
            // unit.
            scene.CreateGameObject("Camera").AddComponent<CameraComponent>().SetOrthographicSize(1);
            GameObject& tile = scene.CreateGameObject("Tile");
            // Ten texture pixels at ten pixels per unit make a one-unit tile, 50 screen pixels
            // wide. Centred on x = 100, it covers 75 to 124.
            tile.AddComponent<SpriteRenderer>().SetSprite(
                Sprite(std::make_shared<const Texture>(Image(10, 10, Pixel{255, 0, 0, 255})), 10));
            tile.AddComponent<BoxCollider2D>();
            probe = &tile.AddComponent<Probe>(events);
        });
    }

    LogCapture capture;
    TemporaryFolder data{"korvel_app"};
    // Outlives each Application, which is a local of a test body, so hooks called during teardown
    // can still write here.
    Events events;
    Probe* probe = nullptr;
};

TEST_F(ApplicationTest, WindowAndFocusEventsReachEveryComponentsHooks) {
    Application app(Windowed());
    AddMainScene(app);
    ASSERT_TRUE(app.Open()) << app.Error();
    app.LoadFirstScene("Main");
    ASSERT_NE(nullptr, probe) << "the first scene is built before the first frame";

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(app.Step());
    EXPECT_TRUE(app.GetRuntime().IsPaused());
    // Three events wait for one step; the log below shows that they are handled in the order they
    // were pushed.
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(app.Step());
    EXPECT_FALSE(app.GetRuntime().IsPaused());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(1, SDL_PushEvent(&quit));
    EXPECT_FALSE(app.Step()) << "a quit request ends the loop";
    EXPECT_EQ((Events{"pause", "resume", "blur", "focus", "quit"}), events);
    // After a quit, Run returns at once with success and adds no frame. The three Step calls,
    // including the one that returned false, account for the count of 3.
    EXPECT_EQ(0, app.Run());
    EXPECT_EQ(3, app.FramesRun()) << "the quit request arrived in the third frame";
}

TEST_F(ApplicationTest, SyntheticSdlPointerEventsReachTheComponentUnderThem) {
    Application app(Windowed());
    AddMainScene(app);
    ASSERT_TRUE(app.Open()) << app.Error();
    app.LoadFirstScene("Main");
    ASSERT_TRUE(app.Step());
    // Press and release lie one pixel apart and still make a click, since both fall on the tile.
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50);
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 101, 50);
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 50);  // beside the tile
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 50);
    // Near the tile's lower right corner, but inside its 75..124 by 25..74 area.
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 70);
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 70);
    ASSERT_TRUE(app.Step());
    // Six events in one frame give two clicks; the pair at x = 10 hits nothing and leaves no
    // entry.
    EXPECT_EQ((Events{"click:right", "click:left"}), events);
}

TEST_F(ApplicationTest, HeadlessRunsTakeTheEventsPostedToTheNullBackend) {
    Application app(Headless());
    AddMainScene(app);
    ASSERT_TRUE(app.Open()) << app.Error();
    EXPECT_EQ(nullptr, app.Window());
    ASSERT_NE(nullptr, app.HeadlessEvents());
    // The mask covers the whole process, so this also depends on applications from earlier tests
    // having shut their subsystems down.
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_EVENTS | SDL_INIT_VIDEO)) << "no SDL subsystem runs headless";
    app.LoadFirstScene("Main");
    app.HeadlessEvents()->Post({ApplicationEventType::Pause, {}});
    EXPECT_TRUE(app.Step());
    EXPECT_TRUE(app.GetRuntime().IsPaused());
    app.HeadlessEvents()->Post({ApplicationEventType::Resume, {}});
    // The resize brings its own size, and the screen has taken it by the end of the same step.
    app.HeadlessEvents()->Post({ApplicationEventType::Resized, {300, 120}});
    EXPECT_TRUE(app.Step());
    EXPECT_FALSE(app.GetRuntime().IsPaused());
    EXPECT_EQ(300, app.GetGraphics().GetScreen().Width());
    EXPECT_EQ(120, app.GetGraphics().GetScreen().Height());
    app.HeadlessEvents()->Post({ApplicationEventType::QuitRequested, {}});
    EXPECT_FALSE(app.Step());
    EXPECT_EQ((Events{"pause", "resume", "quit"}), events);
}

TEST_F(ApplicationTest, ScreenshotRendersTheFramesSavesThemAndQuits) {
    ApplicationOptions options = Headless();
    options.screenshot = data.Path() / "shot.png";
    options.frames = 3;
    // The second inset is the one that appears as the safe area's y below.
    options.safeArea = {0, 20, 0, 0};
    Application app(options);
    AddMainScene(app);
    EXPECT_EQ(0, app.Run("Main"));
    // One update per frame asked for. The quit hook runs when the frame limit is reached, although
    // no quit event was posted.
    EXPECT_EQ(3, probe->updates);
    EXPECT_EQ(Events{"quit"}, events);
    EXPECT_EQ(20, app.GetGraphics().GetScreen().SafeArea().y) << "the simulated notch";
    const auto shot = PngReader::Read(options.screenshot);
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(200, shot->Width());
    ASSERT_EQ(100, shot->Height());
    // The centre pixel lies on the tile; x = 10 lies left of it and shows the opaque black
    // background.
    EXPECT_EQ((Pixel{255, 0, 0, 255}), shot->At(100, 50));
    EXPECT_EQ((Pixel{0, 0, 0, 255}), shot->At(10, 50));
    EXPECT_TRUE(capture.Contains("Screenshot saved to"));
}

// What the first frame does not show waits for it, and is there in the next.
TEST_F(ApplicationTest, WorkLeftForAfterTheFirstFrameRunsBeforeTheSecond) {
    ApplicationOptions options = Headless();
    options.screenshot = data.Path() / "shot.png";
    options.frames = 3;
    Application app(options);
    AddMainScene(app);
    ASSERT_TRUE(app.Open());
    app.LoadFirstScene("Main");
    std::vector<std::string> done;
    // The work is only stored here, because no frame has run yet.
    app.AfterFirstFrame([&] {
        done.push_back("green tile");
        GameObject& tile = GameObject::Create("Later");
        // At 50 pixels per unit, x = -1.5 is 75 pixels left of the centre at 100. The green tile
        // is therefore centred on pixel 25 and does not overlap the red one, which starts at 75.
        tile.Transform().SetPosition({-1.5f, 0, 0});
        tile.AddComponent<SpriteRenderer>().SetSprite(
            Sprite(std::make_shared<const Texture>(Image(10, 10, Pixel{0, 255, 0, 255})), 10));
        // Queued while the stored work is being run, yet it runs in the same step, so the list of
        // work may grow while it is being emptied.
        app.AfterFirstFrame([&] { done.push_back("queued by a work"); });
    });
    EXPECT_TRUE(done.empty());
    app.Step();
    EXPECT_EQ((std::vector<std::string>{"green tile", "queued by a work"}), done);
    EXPECT_EQ((Pixel{0, 0, 0, 255}), app.CurrentFrame().At(25, 50)) << "not in the first frame";
    // Also captures by reference, which is fine here because the list outlives the call.
    app.AfterFirstFrame([&] { done.push_back("after it"); });
    EXPECT_EQ("after it", done.back()) << "once the first frame is past, at once";
    app.Step();
    EXPECT_EQ((Pixel{0, 255, 0, 255}), app.CurrentFrame().At(25, 50));
    EXPECT_EQ((Pixel{255, 0, 0, 255}), app.CurrentFrame().At(100, 50));
}

TEST_F(ApplicationTest, AnUnwritableScreenshotFailsTheRun) {
    ApplicationOptions options = Headless();
    // Neither parent folder exists, so the picture cannot be written, and the run reports that
    // through its exit code.
    options.screenshot = data.Path() / "missing" / "folder" / "shot.png";
    Application app(options);
    AddMainScene(app);
    EXPECT_EQ(1, app.Run("Main"));
}

TEST_F(ApplicationTest, ServicesAdvanceEveryFrameAndSettingsLiveInTheDataFolder) {
    ApplicationOptions options = Headless();
    options.language = "ar";
    Application app(options);
    // Checked before Open, so the language must already be applied by the constructor.
    EXPECT_EQ("ar", app.Terms().Language());
    EXPECT_EQ(&app.Terms(), app.GetGraphics().Terms()) << "labels read the application's terms";
    ASSERT_TRUE(app.Open());
    EXPECT_EQ(data.Path(), app.DataFolder());
    // The file is expected right after the call, with no separate save and no frame in between.
    // Open has to come first, as it is what points the settings at the data folder.
    StoredSettings::SetInt("Level_Number", 4);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / StoredSettings::FILE_NAME));
    std::vector<std::string> delivered;
    auto receiver = app.Messages().RegisterReceiver(
        "AdsManager", [&](const std::string& method, const std::string& argument) {
            delivered.push_back(method + "(" + argument + ")");
        });
    // Post only queues the message; the receiver gets the method and its argument during the next
    // step.
    app.Messages().Post("AdsManager", "OnRewarded", "1");
    EXPECT_TRUE(delivered.empty());
    app.Step();
    EXPECT_EQ(std::vector<std::string>{"OnRewarded(1)"}, delivered);
    EXPECT_TRUE(app.Audio().IsSilent()) << "headless runs are silent";
}

TEST_F(ApplicationTest, WindowedOnTheDummyDriverDrawsAndFollowsResizes) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ApplicationOptions options = Headless();
    options.headless = false;
    options.frames = 2;
    Application app(options);
    AddMainScene(app);
    ASSERT_TRUE(app.Open()) << app.Error();
    ASSERT_NE(nullptr, app.Window());
    app.LoadFirstScene("Main");
    ASSERT_TRUE(app.Step());
    SDL_SetWindowSize(app.Window()->Handle(), 100, 100);
    // The helper leaves the event's size fields at zero, so the new width cannot come from this
    // event's own data.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_FALSE(app.Step()) << "two frames asked for";
    EXPECT_EQ(100, app.GetGraphics().GetScreen().Width());
    auto* camera = CameraComponent::Main();
    ASSERT_NE(nullptr, camera);
    // The window went from 200 x 100, an aspect of 2, to 100 x 100, an aspect of 1.
    EXPECT_FLOAT_EQ(1, camera->Aspect()) << "the camera follows the window";
}

TEST_F(ApplicationTest, WithoutADisplayItSaysSoInOneLine) {
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // With the X11 driver forced and no display variable set, opening a window has to fail.
    ApplicationOptions options = Headless();
    options.headless = false;
    Application app(options);
    EXPECT_EQ(1, app.Run());
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix
    // and allows further text after it.
    EXPECT_EQ(0u, app.Error().rfind(SdlWindow::NO_DISPLAY, 0)) << app.Error();
    EXPECT_EQ(std::string::npos, app.Error().find('\n'));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "run with --headless"));
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
}

TEST(ApplicationOptions, ParsesItsFlagsAndLeavesTheRestForTheGame) {
    const auto parsed = ApplicationOptions::Parse(
        std::vector<std::string>{"--demo", "--window", "720x1280", "--screenshot", "out.png", "--data-dir",
                                 "d", "--language", "ar", "--safe-area", "0,88,0,34", "--autoplay"});
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const ApplicationOptions& o = parsed.options;
    EXPECT_EQ(Vector2Int(720, 1280), o.windowSize);
    EXPECT_EQ("out.png", o.screenshot);
    EXPECT_EQ(1, o.FrameLimit()) << "a screenshot of the first frame unless told otherwise";
    // No --headless flag was given; asking for a screenshot is enough.
    EXPECT_TRUE(o.RunsHeadless());
    EXPECT_EQ("d", o.dataDir);
    EXPECT_EQ("ar", o.language);
    EXPECT_EQ((SafeAreaInsets{0, 88, 0, 34}), o.safeArea);
    // Unknown flags keep their order, while known ones are removed together with their values.
    EXPECT_EQ((std::vector<std::string>{"--demo", "--autoplay"}), parsed.rest);

    const auto headless = ApplicationOptions::Parse(std::vector<std::string>{"--headless", "--frames", "30"});
    EXPECT_TRUE(headless.options.headless);
    EXPECT_EQ(30, headless.options.FrameLimit());
    // With no arguments at all, the application opens a window.
    EXPECT_FALSE(ApplicationOptions::Parse(std::vector<std::string>{}).options.RunsHeadless());

    struct Bad {
        std::vector<std::string> arguments;
        const char* error;
    };
    // The whole message is compared, including the quoted value. '12x' shows that trailing text
    // after a number is refused, and '0x960' that a side of zero is.
    const Bad bad[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
        {{"--frames", "12x"}, "--frames needs a whole number of at least 1, not '12x'"},
        {{"--window", "540"}, "--window needs a size like 540x960, not '540'"},
        {{"--window", "0x960"}, "--window needs a size like 540x960, not '0x960'"},
        {{"--safe-area", "1,2,3"}, "--safe-area needs four pixel counts like 0,88,0,34, not '1,2,3'"},
    };
    for (const Bad& b : bad)
        EXPECT_EQ(b.error, ApplicationOptions::Parse(b.arguments).error);
}

}  // namespace
}  // namespace Korvel::Engine
