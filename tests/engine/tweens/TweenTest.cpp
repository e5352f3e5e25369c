/*
 * Covers single tweens on a headless runtime: the value each kind ends on, loops, delay,
 * speed-based duration, pauses, killing and completing, and what happens when the tweened object
 * is destroyed. Tests create a tween, advance time through the driver, and then read the tweened
 * value and the state of the handle. A fixture supplies a parent, a child and a component with a
 * colour and a fill to tween.
 */
#include "TweenTarget.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using Testing::TweenTarget;

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

class TweenTest : public ::testing::Test {
protected:
    // Members are built in this order: the runtime exists before the first object is created, and
    // the parent before the child that hangs under it.
    Runtime runtime;
    HeadlessDriver driver{runtime, 0.1};
    GameObject& parent = GameObject::Create("Parent");
    GameObject& object = GameObject::Create("Object", &parent.Transform());
    Transform& transform = object.Transform();
    TweenTarget& target = object.AddComponent<TweenTarget>();
};

TEST_F(TweenTest, EveryKindEndsOnItsTargetValue) {
    // The parent's offset makes world and local positions differ. A world move must end on its
    // target regardless, while a local move to x = 1 must end at world x = 101.
    parent.Transform().SetLocalPosition({100, 0, 0});
    float plain = 1;
    float viaAccessors = 0;
    struct Case {
        const char* name;
        // A factory rather than a finished tween, because tweens start running once created. Made
        // up front, all cases would run at the same time and fight over the same transform.
        std::function<Tween()> make;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Move",
         [&] {
             return Tweens::Move(transform, {3, 4, 5}, 1);
         },
         [&] {
             ExpectNear({3, 4, 5}, transform.Position());
         }},
        {"MoveLocal",
         [&] {
             return Tweens::MoveLocal(transform, {1, 2, 0}, 1);
         },
         [&] {
             ExpectNear({101, 2, 0}, transform.Position());
         }},
        {"Scale",
         [&] {
             return Tweens::Scale(transform, Vector3{2, 3, 4}, 1);
         },
         [&] {
             EXPECT_EQ((Vector3{2, 3, 4}), transform.LocalScale());
         }},
        {"Scale uniform", [&] { return Tweens::Scale(transform, 0.5f, 1); },
         [&] {
             EXPECT_EQ((Vector3{0.5f, 0.5f, 0.5f}), transform.LocalScale());
         }},
        {"Rotate",
         [&] {
             return Tweens::Rotate(transform, {0, 0, 90}, 1);
         },
         [&] { EXPECT_NEAR(90, transform.EulerAngles().z, 1e-3f); }},
        {"RotateLocal",
         [&] {
             return Tweens::RotateLocal(transform, {0, 0, 270}, 1);
         },
         [&] { EXPECT_NEAR(270, transform.LocalEulerAngles().z, 1e-3f); }},
        {"Fade", [&] { return Tweens::Fade(target, 0.25f, 1); },
         [&] {
             EXPECT_EQ((Color{1, 1, 1, 0.25f}), target.color);
         }},
        {"Color",
         [&] {
             return Tweens::Color(target, Color{0.1f, 0.2f, 0.3f, 0.4f}, 1);
         },
         [&] {
             EXPECT_EQ((Color{0.1f, 0.2f, 0.3f, 0.4f}), target.color);
         }},
        {"Fill", [&] { return Tweens::Fill(target, 0.7f, 1); }, [&] { EXPECT_EQ(0.7f, target.fill); }},
        {"Float reference", [&] { return Tweens::Float(plain, 0.3f, 1); }, [&] { EXPECT_EQ(0.3f, plain); }},
        {"Float accessors",
         [&] {
             return Tweens::Float([&] { return viaAccessors; }, [&](float v) { viaAccessors = v; }, -2, 1);
         },
         [&] { EXPECT_EQ(-2.0f, viaAccessors); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        Tween tween = c.make();
        // OutBack overshoots its target before it settles, so the check shows that the last update
        // lands on the target itself and not on a nearby eased value.
        tween.SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
        EXPECT_TRUE(tween.IsActive());
        // Half of the 1 s duration, so the tween must still be playing; the second half ends it.
        driver.RunFor(0.5);
        EXPECT_TRUE(tween.IsPlaying());
        driver.RunFor(0.5);
        c.check();
        EXPECT_EQ(1, completions);
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_EQ(0u, Tweens::ActiveCount());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        double at;
        float expected;
    };
    // Linear from 0 to 1 over 1 s per loop.
    const Case cases[] = {
        {"restart, second loop midway", 2, LoopType::Restart, 1.5, 0.5f},
        {"restart, end", 2, LoopType::Restart, 2.0, 1},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 1.3, 0.7f},
        {"yoyo, even loops end at the start", 2, LoopType::Yoyo, 2.5, 0},
        {"yoyo, odd loops end at the target", 3, LoopType::Yoyo, 3.5, 1},
        {"endless yoyo", -1, LoopType::Yoyo, 10.2, 0.2f},
    };
    // Each loop lasts 1 s, so the whole part of the time picks the loop and the fraction the place
    // in it. Yoyo at 1.3 s is 0.3 into the way back, giving 0.7. The endless one at 10.2 s has
    // done ten loops and moves forward again, giving 0.2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        Tween tween = Tweens::Float(value, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        driver.RunFor(c.at);
        EXPECT_NEAR(c.expected, value, 1e-4f);
        // A finite tween is active until its loops have run out: at 1.5 s of two loops it still
        // is, at 2.0 s it no longer is.
        EXPECT_EQ(c.loops < 0 || c.at < c.loops, tween.IsActive());
        // The value is local to this iteration, and an endless tween would go on writing to it
        // after it is gone.
        tween.Kill();
    }
}

TEST_F(TweenTest, DelayPostponesTheStartAndItsStartValue) {
    float value = 0;
    // While waiting, the tween counts as active but not as playing, and it leaves the value alone.
    Tween tween = Tweens::Float(value, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    driver.RunFor(0.4);
    EXPECT_EQ(0, value);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    value = 5;  // changed during the delay: the tween starts from here
    driver.RunFor(1.0);
    EXPECT_NEAR(9.5f, value, 1e-4f);  // linear from 5, 0.9 s of 1 s
    // That makes 1.6 s in all, past the end at 0.5 + 1 s.
    driver.RunFor(0.2);
    EXPECT_EQ(10, value);
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
    transform.SetLocalPosition({0, 0, 0});
    // With a speed-based tween the last argument is units per second: 10 units at 5 per second
    // take 2 s.
    Tween tween = Tweens::MoveLocal(transform, {10, 0, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);
    driver.RunFor(1.0);
    EXPECT_NEAR(2, tween.Duration(), 1e-5f);
    EXPECT_NEAR(5, transform.LocalPosition().x, 1e-3f);  // 1 s of 2 s
    driver.RunFor(1.2);
    EXPECT_EQ(10, transform.LocalPosition().x);
}

TEST_F(TweenTest, UnscaledTweensRunThroughPauses) {
    float scaled = 0;
    float unscaled = 0;
    Tweens::Float(scaled, 1, 1);
    // Passing true lets this tween advance while the runtime is paused; the other one keeps the
    // default and stands still.
    Tweens::Float(unscaled, 1, 1).SetUpdate(true);
    runtime.SetPaused(true);
    driver.RunFor(2);
    EXPECT_EQ(0, scaled);
    EXPECT_EQ(1, unscaled);
    runtime.SetPaused(false);
    // The paused 2 s do not count for the scaled tween, which still needs its full 1 s from here.
    driver.RunFor(1.1);
    EXPECT_EQ(1, scaled);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    float killed = 0;
    float completed = 0;
    // One tween adds 1 and the other 10, so the sum shows which callbacks ran and how often.
    int callbacks = 0;
    Tween first = Tweens::Float(killed, 1, 1).OnComplete([&] { ++callbacks; });
    Tween second =
        Tweens::Float(completed, 1, 1).SetLoops(3, LoopType::Yoyo).OnComplete([&] { callbacks += 10; });
    driver.RunFor(0.5);
    float stoppedAt = killed;
    first.Kill();
    second.Complete();
    // Completing again must do nothing; a second callback would bring the sum to 20.
    second.Complete();
    driver.RunFor(1);
    EXPECT_EQ(stoppedAt, killed);
    // Three yoyo loops end on the target, so completing jumps to 1 and not back to the start.
    EXPECT_EQ(1, completed);
    EXPECT_EQ(10, callbacks);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    first.SetEase(Ease::InQuad).Kill(true);  // a dead handle ignores everything
    EXPECT_EQ(10, callbacks);
}

TEST_F(TweenTest, TweenOfADestroyedObjectEndsWithoutCallbacks) {
    int callbacks = 0;
    Tween move = Tweens::Move(transform, {5, 5, 5}, 1).OnComplete([&] { ++callbacks; });
    Tween fade = Tweens::Fade(target, 0, 1).OnUpdate([&] { ++callbacks; });
    float linkedValue = 0;
    // This tween drives a plain float and knows no object, so the link is what makes it end with
    // one.
    Tween linked = Tweens::Float(linkedValue, 1, 1).SetLink(object).OnComplete([&] { ++callbacks; });
    driver.Step();
    // Drops what the first step's update callback counted.
    callbacks = 0;
    // Destroying the parent takes the child and its component along, which ends the tweens on both
    // and the linked one.
    Object::Destroy(parent);
    driver.Step();  // still alive during this frame
    // The update callback may still run in this frame, so its count is the baseline; from here on
    // it must not grow.
    int duringLastFrame = callbacks;
    driver.RunFor(1);
    EXPECT_EQ(duringLastFrame, callbacks);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(0u, Tweens::ActiveCount());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float a = 0;
    float b = 0;
    Tween follow;
    Tween self;
    // The callback refers to the handle by reference, so the handle is declared first and filled
    // by this assignment before any step runs.
    self = Tweens::Float(a, 1, 0.2f).OnUpdate([&] {
        if (a > 0.5f)
            self.Kill();
    });
    // The follow-up tween starts on the same float from inside the completion of the one that just
    // ended.
    Tweens::Float(b, 1, 0.2f).OnComplete([&] { follow = Tweens::Float(b, 0, 0.2f); });
    // The first tween on b ends after 0.2 s, so its follow-up is still under way at 0.3 s.
    driver.RunFor(0.3);
    EXPECT_FALSE(self.IsActive());
    EXPECT_LT(a, 1);
    EXPECT_TRUE(follow.IsActive());
    driver.RunFor(0.3);
    EXPECT_EQ(0, b);
}

}  // namespace
}  // namespace Korvel::Engine
