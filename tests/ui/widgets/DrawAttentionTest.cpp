/*
 * Watches the scale of an element that pulses after three seconds without a found path. The tests
 * step the loop frame by frame through PeakOver, where a peak of exactly 1 means that no pulse
 * began, and fire the path signal on the bus to restart the wait. Spans of 2.9 seconds stop just
 * short of the next pulse.
 */
#include "ui/widgets/DrawAttention.h"

#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/input/PathIsFoundSignal.h"
#include "ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace Korvel::UI::Widgets {
namespace {

class DrawAttentionTest : public ::testing::Test {
protected:
    DrawAttentionTest() {
        bus.DeclareSignal<Game::Input::PathIsFoundSignal>();
        hint = &Engine::GameObject::Create("Hint");
        DrawAttention& attention = hint->AddComponent<DrawAttention>();
        attention.Constructor(bus);  // injected after it was switched on, as the scene does
    }
    float Scale() const { return hint->Transform().LocalScale().x; }
    // The largest scale seen over that many seconds.
    float PeakOver(double seconds) {
        // Starts below any scale the element shows, so an element at rest gives exactly 1. At 60
        // frames a second, 2.5 seconds are 150 steps.
        float peak = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            loop.driver.Step();
            peak = std::max(peak, Scale());
        }
        return peak;
    }
    void PathFound() { bus.Fire(Game::Input::PathIsFoundSignal({})); }

    Engine::SignalBus bus;
    Testing::HeadlessLoop loop;
    Engine::GameObject* hint = nullptr;
};

TEST_F(DrawAttentionTest, PulsesAfterThreeIdleSecondsAndAgainAfterTheNextWait) {
    EXPECT_FLOAT_EQ(1, PeakOver(2.9));
    // The pulse runs from second 3 to 4 and this span ends at 4.05, so it holds the whole pulse
    // and the return to rest. The next wait counts from the pulse's end, so 6.95 is still quiet
    // and 7.25 is not.
    EXPECT_NEAR(1.1f, PeakOver(1.15), 0.01f) << "four loops of a quarter second";
    EXPECT_FLOAT_EQ(1, Scale()) << "a yoyo pulse ends where it began";
    EXPECT_FLOAT_EQ(1, PeakOver(2.9));
    EXPECT_GT(PeakOver(0.3), 1.0f);
}

TEST_F(DrawAttentionTest, AFoundPathStartsTheWaitAfresh) {
    EXPECT_FLOAT_EQ(1, PeakOver(2.5));
    PathFound();
    EXPECT_FLOAT_EQ(1, PeakOver(2.9)) << "5.4 seconds in, but only 2.9 since the path";
    EXPECT_GT(PeakOver(0.3), 1.0f);

    PathFound();  // in the middle of a pulse
    // Checked without running a frame: the signal itself must restore the scale.
    EXPECT_FLOAT_EQ(1, Scale()) << "the cut pulse leaves the element at its size";
    EXPECT_FLOAT_EQ(1, PeakOver(2.9));
}

TEST_F(DrawAttentionTest, ASwitchedOffElementNeitherPulsesNorListens) {
    hint->SetActive(false);
    PathFound();
    // Longer than the wait, so a wait that went on while switched off would show as a pulse right
    // after switching on.
    loop.driver.RunFor(5);
    hint->SetActive(true);
    EXPECT_FLOAT_EQ(1, PeakOver(1.0));
    PathFound();  // listening again, and the stopped wait starts afresh
    // By now 3.9 seconds have passed since switching on; without the signal a pulse would have
    // begun at 3.
    EXPECT_FLOAT_EQ(1, PeakOver(2.9));
    EXPECT_GT(PeakOver(0.4), 1.0f);
}

}  // namespace
}  // namespace Korvel::UI::Widgets
