/*
 * Runs sequences on a headless runtime and checks when their members start, end and report
 * completion. Each test builds a sequence from tweens, advances time through the driver, then
 * compares the tweened values and the recorded callbacks with the timeline. Further tests cover
 * loops, members that a sequence refuses and a member whose object is destroyed midway.
 */
#include "engine/tweens/Sequence.h"

#include "TweenTarget.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using Events = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
protected:
    // The tween writes through the reference, so the float must outlive it. Linear easing makes
    // the value at any moment the elapsed share of the duration, which the tests rely on for exact
    // midway values.
    Tween Linear(float& value, float to, float duration, const char* name) {
        return Tweens::Float(value, to, duration).SetEase(Ease::Linear).OnComplete([this, name] {
            events.push_back(std::string(name) + " done");
        });
    }

    Events events;  // outlives the runtime, whose teardown still records
    Runtime runtime;
    HeadlessDriver driver{runtime, 0.1};
};

TEST_F(SequenceTest, MembersRunOnTheTimelineAndTheSequenceEndsWithTheLast) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence sequence = Sequence::Create();
    // Append starts at the current end of the timeline, Join together with the member appended
    // before it, and Insert at a given time without moving the others. So c waits for b, the
    // longer of the first pair.
    sequence
        .Append(Linear(a, 1, 1, "a"))  // 0..1
        .Join(Linear(b, 1, 2, "b"))    // 0..2
        .Append(Linear(c, 1, 1, "c"))  // 2..3
        .AppendInterval(0.5f)          // ..3.5
        .AppendCallback([&] { events.push_back("callback"); })
        .Insert(0.5f, Linear(d, 1, 0.5f, "d"));  // 0.5..1
    sequence.OnComplete([&] { events.push_back("sequence done"); });

    // At 0.5 s, a is halfway through its 1 s and b a quarter through its 2 s.
    driver.RunFor(0.5);
    EXPECT_NEAR(0.5f, a, 1e-4f);
    EXPECT_NEAR(0.25f, b, 1e-4f);
    EXPECT_EQ(0, c);
    EXPECT_NEAR(0, d, 1e-4f);  // just reaching its start
    // The timeline is now at 2.5 s: a, b and d have ended, and c is halfway through 2..3.
    driver.RunFor(2);
    EXPECT_EQ(1, a);
    EXPECT_EQ(1, d);
    EXPECT_EQ(1, b);
    EXPECT_NEAR(0.5f, c, 1e-4f);
    EXPECT_TRUE(sequence.IsActive());
    driver.RunFor(1);
    // Completions follow end times, not the order of adding: d was inserted last but ends before
    // b. Where a and d both end at 1 s, a reports first.
    EXPECT_EQ((Events{"a done", "d done", "b done", "c done", "callback", "sequence done"}), events);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(0u, Tweens::ActiveCount());
}

TEST_F(SequenceTest, GroupOfTransformTweensCompletesWithItsLongestMember) {
    GameObject& tile = GameObject::Create("Tile");
    auto& renderer = tile.AddComponent<Testing::TweenTarget>();
    Sequence group = Sequence::Create();
    // Both members start at 0, so the group lasts as long as the fade, 0.5 s.
    group.Join(Tweens::Scale(tile.Transform(), 0, 0.25f)).Join(Tweens::Fade(renderer, 0, 0.5f));
    bool hidden = false;
    group.OnComplete([&] { tile.SetActive(false), hidden = true; });
    // At 0.3 s the scale has ended at 0.25 s, but the group must not complete before the fade
    // does.
    driver.RunFor(0.3);
    EXPECT_EQ((Vector3{0, 0, 0}), tile.Transform().LocalScale());
    EXPECT_FALSE(hidden);
    driver.RunFor(0.2);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(0, renderer.color.a);
    EXPECT_FALSE(tile.ActiveSelf());
}

TEST_F(SequenceTest, LoopedSequenceReplaysItsMembers) {
    float value = 0;
    int memberCompletions = 0;
    Sequence sequence = Sequence::Create();
    sequence.Append(
        Tweens::Float(value, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++memberCompletions; }));
    // The second loop plays backwards: at 1.5 s the value is halfway down again, and after 2 s it
    // is back at its start.
    sequence.SetLoops(2, LoopType::Yoyo);
    driver.RunFor(1.5);
    EXPECT_NEAR(0.5f, value, 1e-4f);
    driver.RunFor(0.6);
    EXPECT_EQ(0, value);
    // The member completes on the forward pass only; the way back adds nothing.
    EXPECT_EQ(1, memberCompletions);
    EXPECT_FALSE(sequence.IsActive());

    Sequence restarting = Sequence::Create();
    restarting.Append(
        Tweens::Float(value, 2, 1).SetEase(Ease::Linear).OnComplete([&] { ++memberCompletions; }));
    restarting.SetLoops(3);
    driver.RunFor(3.1);
    EXPECT_EQ(2, value);
    // Each of the three restarted loops completes the member once more, on top of the one from
    // before.
    EXPECT_EQ(4, memberCompletions);
}

TEST_F(SequenceTest, MembersThatCannotJoinAreRefused) {
    LogCapture capture;
    float value = 0;
    Tween member = Tweens::Float(value, 1, 1);
    Sequence first = Sequence::Create();
    first.Append(member);
    Sequence second = Sequence::Create();
    // The tween already belongs to the first sequence, so this one warns and stays without it.
    second.Append(member);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "Only a new tween that is in no other sequence can join"));
    Tween endless = Tweens::Float(value, 1, 1).SetLoops(-1);
    second.Append(endless);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Endless loops play once inside a sequence"));
    // Long enough for a single 1 s pass, which shows that the endless member does not keep its
    // sequence alive.
    driver.RunFor(1.1);
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(first.IsActive());
}

TEST_F(SequenceTest, MemberOfADestroyedObjectIsSkippedAndTheRestGoesOn) {
    GameObject& doomed = GameObject::Create("Doomed");
    float value = 0;
    Sequence sequence = Sequence::Create();
    sequence.Join(Tweens::Scale(doomed.Transform(), 3, 1)).Join(Tweens::Float(value, 1, 1));
    // One step lets the sequence begin before the object goes.
    driver.Step();
    Object::DestroyImmediate(doomed);
    driver.RunFor(1);
    EXPECT_EQ(1, value);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace Korvel::Engine
