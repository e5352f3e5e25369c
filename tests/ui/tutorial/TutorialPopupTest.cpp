/*
 * Runs a TutorialPopup on a test screen with real clips and checks how its steps, pointers, events
 * and routines work together. The fixture builds an overlay of three steps and an animation player
 * but does not join them: a test calls SetAnimation first, unless it checks the overlay without a
 * player. Begin, End, Skip and Show all write to one log, so comparing that log checks the order
 * across events as well as their number. Time moves only when a test runs frames or seconds on the
 * screen.
 */
#include "ui/tutorial/TutorialPopup.h"

#include "engine/routines/Wait.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/AnimationPlayer.h"
#include "support/LogCapture.h"
#include "ui/ScreenTestScene.h"
#include "ui/tutorial/UiAnchor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::UI::Tutorial {
namespace {

using Engine::Vector2;

// Runs a routine of the overlay's and records when it ended.
class Waiter : public Engine::Component {
public:
    // Takes the routine by value, so this coroutine's own frame keeps it alive while it is
    // awaited. The flag is set only once the inner routine has ended; if that one never suspends,
    // the flag is already true when StartRoutine returns, which the test without a player relies
    // on.
    Engine::Routine Wait(Engine::Routine inner) {
        co_await inner;
        done = true;
    }
    bool done = false;
};

// An overlay with show and hide clips of half a second and three steps with clips of a second; step 1
// places a pointer on a button's anchor.
class TutorialPopupTest : public ::testing::Test {
protected:
    TutorialPopupTest() {
        Engine::GameObject& object =
            Engine::GameObject::Create<Engine::RectTransform>("Tutorial", screen.canvas);
        overlay = &object.AddComponent<TutorialPopup>();
        // The player sits on the overlay's object but is not handed to the overlay here, so that
        // one test can run without it.
        animation = &object.AddComponent<Engine::AnimationPlayer>();
        for (const char* clip : {"Tutorial_Show", "Tutorial_Hide", "Step_0", "Step_1", "Step_2"}) {
            float length = std::string(clip).starts_with("Step") ? 1.0f : 0.5f;
            // The length is captured by value because the loop's variable is gone by the time the
            // clip is played. The tween writes to a fixture member, which outlives the lambda's
            // call.
            animation->AddClip(clip, [this, length] {
                return Engine::Sequence::Create().Append(Engine::Tweens::Float(clipValue, 1, length));
            });
        }
        pointer = &screen.Panel("Pointer", {0, 0}, {50, 50});
        // The position and the 1.5 are what a placed pointer takes over: it starts at (0, 0) and
        // should end at (300, 120) with a scale of 1.5.
        anchor = &screen.Panel("HintButton", {300, 120}, {80, 80}).GameObject().AddComponent<UiAnchor>(1.5f);
        overlay->AddStep("Step_0");
        overlay->AddStep("Step_1", {{pointer, anchor}});
        overlay->AddStep("Step_2");
        for (int i = 0; i < overlay->StepsCount(); ++i) {
            // The index is captured by value, since the listeners run long after the loop has
            // ended.
            connections.push_back(overlay->GetStep(i).Begin.AddListener(
                [this, i] { log.push_back("begin " + std::to_string(i)); }));
            connections.push_back(overlay->GetStep(i).End.AddListener(
                [this, i] { log.push_back("end " + std::to_string(i)); }));
        }
        connections.push_back(overlay->Skip().AddListener([this] { log.push_back("skip"); }));
        connections.push_back(overlay->Show.AddListener([this] { log.push_back("show"); }));
        waiter = &object.AddComponent<Waiter>();
    }

    Engine::LogCapture capture;
    Testing::ScreenTestScene screen;
    TutorialPopup* overlay = nullptr;
    Engine::AnimationPlayer* animation = nullptr;
    Engine::RectTransform* pointer = nullptr;
    UiAnchor* anchor = nullptr;
    Waiter* waiter = nullptr;
    float clipValue = 0;
    std::vector<std::string> log;
    // Declared last and so destroyed first, while the log that the listeners write to still
    // exists.
    std::vector<Engine::Connection> connections;
};

TEST_F(TutorialPopupTest, AStepEndsThePreviousBeforeItBeginsAndPlacesItsPointers) {
    overlay->SetAnimation(animation);
    EXPECT_TRUE(overlay->TryPlayStep(0));
    EXPECT_TRUE(overlay->TryPlayStep(1));
    // "end 0" has to stand between the two begins: the old step is closed before the new one
    // opens, and step 1 has not ended yet.
    EXPECT_EQ((std::vector<std::string>{"begin 0", "end 0", "begin 1"}), log);
    EXPECT_EQ(&overlay->GetStep(1), overlay->CurrentStep());
    EXPECT_EQ((Vector2{300, 120}), Vector2(pointer->Position()));
    EXPECT_FLOAT_EQ(1.5f, pointer->LocalScale().x);
    EXPECT_TRUE(animation->IsPlaying("Step_1"));
    EXPECT_FALSE(animation->IsPlaying("Step_0")) << "a step stops the clips of its layer";
    EXPECT_FLOAT_EQ(1, overlay->GetStepDuration(1));

    // Moves the anchor after the step was placed. Two frames give a pointer that followed its
    // anchor the time to show it.
    static_cast<Engine::RectTransform&>(anchor->Transform()).SetAnchoredPosition({10, 10});
    screen.Frames(2);
    EXPECT_EQ((Vector2{300, 120}), Vector2(pointer->Position()))
        << "a placed element stays where its step put it";
}

TEST_F(TutorialPopupTest, ABadIndexOrEntryIsReportedAndChangesNothingElse) {
    overlay->SetAnimation(animation);
    // The steps are 0 to 2, so 3 is the first index past the end and -1 the first before the
    // start. Both are refused with a warning, without an event and without a current step.
    EXPECT_FALSE(overlay->TryPlayStep(3));
    EXPECT_FALSE(overlay->TryPlayStep(-1));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Step '3' not found!"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Step '-1' not found!"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(nullptr, overlay->CurrentStep());
    EXPECT_EQ(0, overlay->GetStepDuration(7));

    // One entry lacks its element, one its anchor, and the last is complete. Step 1 is not played
    // in this test, so the pointer can reach (300, 120) only through that last entry, after the
    // two bad ones were reported.
    overlay->GetStep(2).RectAndAnchors = {{nullptr, anchor}, {pointer, nullptr}, {pointer, anchor}};
    EXPECT_TRUE(overlay->TryPlayStep(2));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Rect for step '2' not found!"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Anchor for step '2' not found!"));
    EXPECT_EQ((Vector2{300, 120}), Vector2(pointer->Position())) << "the complete entry is still placed";
}

TEST_F(TutorialPopupTest, WithoutAPlayerStepsStillPlaceButRoutinesDoNotWait) {
    // False does not mean that the step was refused: it still begins and places its pointer, but
    // there is no clip to play.
    EXPECT_FALSE(overlay->TryPlayStep(1));
    EXPECT_EQ((std::vector<std::string>{"begin 1"}), log);
    EXPECT_EQ((Vector2{300, 120}), Vector2(pointer->Position()));
    EXPECT_EQ(0, overlay->GetStepDuration(1));
    // No frame is run between the start and the check, so the routine must end without suspending
    // even once.
    waiter->StartRoutine(waiter->Wait(overlay->PlayStepRoutine(2)));
    EXPECT_TRUE(waiter->done);
}

TEST_F(TutorialPopupTest, RoutinesWaitForTheirClips) {
    overlay->SetAnimation(animation);
    waiter->StartRoutine(waiter->Wait(overlay->ShowRoutine()));
    // The event is raised as the routine starts, before any frame has run and not when the clip
    // ends.
    EXPECT_EQ(std::vector<std::string>{"show"}, log);
    // The checks stand on both sides of the clip's end: 0.4 seconds is short of the show clip's
    // 0.5, and 0.55 is past it. The step's clip of 1 second is checked in the same way at 0.9 and
    // 1.05.
    screen.Seconds(0.4);
    EXPECT_FALSE(waiter->done);
    screen.Seconds(0.15);
    EXPECT_TRUE(waiter->done);

    // The same waiter serves both routines, so the flag left by the first must be cleared or the
    // next check would fail at once.
    waiter->done = false;
    waiter->StartRoutine(waiter->Wait(overlay->PlayStepRoutine(0)));
    screen.Seconds(0.9);
    EXPECT_FALSE(waiter->done);
    screen.Seconds(0.15);
    EXPECT_TRUE(waiter->done);
}

TEST_F(TutorialPopupTest, SkipHidesAndRaisesSkipEvenIfNeverShown) {
    overlay->SetAnimation(animation);
    overlay->SkipTutorial();
    // Skip is raised at once, while the hide clip is still playing, and no "show" comes before it.
    EXPECT_EQ(std::vector<std::string>{"skip"}, log);
    EXPECT_TRUE(animation->IsPlaying("Tutorial_Hide"));

    int next = 0;
    overlay->OnNext();  // no listener: nothing to raise
    Engine::Connection listener = overlay->Next().AddListener([&next] { ++next; });
    overlay->OnNext();
    EXPECT_EQ(1, next);
}

}  // namespace
}  // namespace Korvel::UI::Tutorial
