#include "engine/ui/ToolkitDemo.h"

#include "engine/input/InputDispatcher.h"
#include "engine/input/InputQueue.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/sdl/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "support/LogCapture.h"
#include "support/PngReader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Korvel::Engine {
namespace {

// The demo as the game binary runs it with --demo --screenshot, driven by synthetic taps.
class ToolkitDemoTest : public ::testing::Test {
protected:
    ToolkitDemoTest() : app(Options()) {
        app.AddScene(ToolkitDemo::SCENE_NAME, ToolkitDemo::Build);
        EXPECT_TRUE(app.Open()) << app.Error();
        app.LoadFirstScene(ToolkitDemo::SCENE_NAME);
    }
    ApplicationOptions Options() const {
        ApplicationOptions options;
        options.screenshot = data.Path() / "demo.png";
        options.frames = 1000;
        options.windowSize = {540, 960};
        options.dataDir = data.Path().string();
        return options;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            app.Step();
    }
    void Tap(Vector2 at) {
        app.Input().Push(InputEvent::Pointer(InputEventType::PointerDown, PointerButton::Left, at));
        app.Input().Push(InputEvent::Pointer(InputEventType::PointerUp, PointerButton::Left, at));
        Run(1);
    }
    static float PopupAlpha() { return GameObject::Find("Popup")->GetComponent<CanvasGroup>()->Alpha(); }

    LogCapture capture;
    TemporaryFolder data{"korvel_demo"};
    Application app;
};

TEST_F(ToolkitDemoTest, ThePopupShowsAndClosesAndCardsAnswerTaps) {
    Run(40);
    EXPECT_FLOAT_EQ(1, PopupAlpha()) << "the show clip has played";
    GameObject& cardHighlight = GameObject::Find("Card 1-1")->Transform().GetChild(1).GameObject();
    EXPECT_FALSE(cardHighlight.ActiveSelf());

    // Cards sit at 80 pixels per unit around the screen's centre; card (1, 1) at world (-0.675, 1.6).
    Tap({270 - 0.675f * 80, 480 - 1.6f * 80});
    EXPECT_TRUE(cardHighlight.ActiveSelf());

    // The close button: 44 UI units above the popup's bottom edge, at half scale on this screen.
    Tap({270, 480 + 235 + 175 - 22 - 26});
    Run(30);
    EXPECT_FLOAT_EQ(0, PopupAlpha());
    Tap({270, 960 - 15 - 24});  // the show button
    Run(30);
    EXPECT_FLOAT_EQ(1, PopupAlpha());
    EXPECT_FALSE(capture.Contains(LogLevel::Error, ""));
}

TEST(ToolkitDemoScreenshot, ShowsColourEmojiCardsAndThePopup) {
    LogCapture capture;
    TemporaryFolder data{"korvel_demo"};
    ApplicationOptions options;
    options.screenshot = data.Path() / "demo.png";
    options.frames = 60;
    options.dataDir = data.Path().string();
    Application app(options);
    app.AddScene(ToolkitDemo::SCENE_NAME, ToolkitDemo::Build);
    ASSERT_EQ(0, app.Run(ToolkitDemo::SCENE_NAME));
    const auto shot = PngReader::Read(options.screenshot);
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(540, shot->Width());
    // Inside card (1, 1): the cat's orange, well away from the white face.
    int colourful = 0;
    for (int y = 330; y < 375; ++y) {
        for (int x = 195; x < 240; ++x) {
            const Pixel p = shot->At(x, y);
            colourful += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
        }
    }
    EXPECT_GT(colourful, 300);
    // The popup's face is near white below the grid.
    const Pixel panel = shot->At(100, 600);
    EXPECT_GT(std::min({panel.r, panel.g, panel.b}), 220);
}

}  // namespace
}  // namespace Korvel::Engine
