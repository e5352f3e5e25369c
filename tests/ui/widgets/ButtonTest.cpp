/*
 * Taps a real button on a test screen and checks when a press is accepted and when its command
 * runs. An accepted tap raises BeforeAnimationClick at once, plays the press animation and then
 * raises AfterAnimationClick; the fixture counts the two as pressed and commands. Comparing the
 * counters shows whether a tap was ignored or is still waiting for its animation.
 */
#include "ui/widgets/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "support/LogCapture.h"
#include "ui/ScreenTestScene.h"

#include <gtest/gtest.h>

namespace Korvel::UI::Widgets {
namespace {

// A 100 x 60 button in the middle of the screen, inside a panel that can carry interaction groups.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        panel = &screen.Panel("Panel", {200, 400}, {300, 300});
        // The button's (150, 150) is the middle of the 300 x 300 panel, and the panel is centred
        // on (200, 400), the point that Tap presses.
        Engine::RectTransform& element = screen.Panel("Play", {150, 150}, {100, 60}, panel);
        button = &element.GameObject().AddComponent<Button>();
        before = button->BeforeAnimationClick.AddListener([this] { ++pressed; });
        after = button->AfterAnimationClick.AddListener([this] { ++commands; });
        screen.Frames(1);  // elements catch pointers where they were drawn
    }

    void Tap() { screen.Tap({200, 400}); }

    Engine::LogCapture log;
    Testing::ScreenTestScene screen;
    Engine::RectTransform* panel = nullptr;
    Button* button = nullptr;
    int pressed = 0;
    int commands = 0;
    Engine::Connection before, after;
};

TEST_F(ButtonTest, CommandRunsAfterThePressAnimationAndOnlyOnceForTwoQuickPresses) {
    Tap();
    EXPECT_EQ(1, pressed);
    EXPECT_EQ(0, commands) << "the command waits for the animation";
    EXPECT_TRUE(log.Contains("Click 'Play'"));
    // The press has to have run for a few frames before the shrinking can be seen.
    screen.Frames(2);
    EXPECT_LT(button->Transform().LocalScale().x, 1.0f);

    Tap();  // during the animation
    EXPECT_EQ(1, pressed);
    screen.Seconds(0.3);
    EXPECT_EQ(1, commands);
    EXPECT_FLOAT_EQ(1.0f, button->Transform().LocalScale().x);

    // A third press, after the animation has ended, shows that the button accepts presses again.
    Tap();
    screen.Seconds(0.3);
    EXPECT_EQ(2, commands);
}

TEST_F(ButtonTest, PressAnimatesWhileTheGameIsPaused) {
    // The press must animate on time that a pause does not stop, or the command would never come
    // while the game is paused.
    screen.scene.runtime.SetPaused(true);
    Tap();
    screen.Seconds(0.3);
    EXPECT_EQ(1, commands);
}

TEST_F(ButtonTest, EnclosingGroupsDecideWhetherThePressCounts) {
    Engine::CanvasGroup& outer = screen.canvas->GameObject().AddComponent<Engine::CanvasGroup>();
    Engine::CanvasGroup& inner = panel->GameObject().AddComponent<Engine::CanvasGroup>();
    struct Case {
        bool outerInteractable, innerInteractable, innerIgnoresParents, counts;
    };
    // In the second and the last row the outer group refuses and the inner one allows. Only the
    // last row counts, because there the inner group ignores its parents and the outer one is not
    // asked.
    const Case cases[] = {
        {true, true, false, true},
        {false, true, false, false},
        {true, false, false, false},
        {false, true, true, true},  // the inner group stops the walk
    };
    for (const Case& c : cases) {
        outer.SetInteractable(c.outerInteractable);
        inner.SetInteractable(c.innerInteractable);
        inner.SetIgnoreParentGroups(c.innerIgnoresParents);
        // Commands add up over the cases, so each case is compared with the count at its own
        // start.
        int before = commands;
        EXPECT_EQ(c.counts, button->GroupsAllowInteraction());
        Tap();
        // Lets an accepted press finish, or the next case's tap would fall into its animation and
        // be ignored.
        screen.Seconds(0.3);
        EXPECT_EQ(c.counts ? before + 1 : before, commands)
            << c.outerInteractable << c.innerInteractable << c.innerIgnoresParents;
    }
}

}  // namespace
}  // namespace Korvel::UI::Widgets
