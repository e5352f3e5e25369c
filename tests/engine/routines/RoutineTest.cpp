/*
 * Runs coroutines on a component and checks on which frame, and in what order, their steps happen.
 * StartRoutine runs a routine up to its first wait, and the driver's steps let the scheduler
 * resume it later. The Host routines write to an event list, and the tests compare that list with
 * the expected sequence. Stopping is covered from outside, from the routine's own code and from
 * inside a wait condition, along with exceptions and refused starts.
 */
#include "engine/routines/Routine.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/routines/WaitCondition.h"
#include "engine/tweens/Tweens.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using Events = std::vector<std::string>;

// Sets a flag when the routine frame holding it is destroyed.
struct FrameGuard {
    // Points at a flag outside the coroutine frame, since the flag is read after the frame is
    // gone.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// Hosts the routines under test; they are member functions, as routines should be.
class Host : public Component {
public:
    Events events;
    bool ready = false;
    bool frameDestroyed = false;

    // Writes before it waits, so Countdown(3) gives "3" at once, "2" and "1" a second apart, and
    // "done" after three seconds. From 0 it would finish without waiting.
    Routine Countdown(int from) {
        for (int i = from; i > 0; --i) {
            events.push_back(std::to_string(i));
            co_await Seconds(1);
        }
        events.push_back("done");
    }

    // The guard lives in the coroutine frame and fires both when the routine ends and when it is
    // stopped halfway. The event after the switch appears only if the wait was allowed to finish.
    Routine WaitFor(int kind) {
        FrameGuard guard{&frameDestroyed};
        switch (kind) {
            case 0:
                co_await NextFrame();
                break;
            case 1:
                co_await Seconds(1);
                break;
            case 2:
                co_await SecondsRealtime(0.5f);
                break;
            case 3: {
                // The condition reads the host's flag anew at each check through this, so the test
                // can change it between frames.
                auto isReady = Until([this] { return ready; });
                co_await isReady;
                break;
            }
            case 4: {
                // The negated flag makes this wait end at the same moment as the one above.
                auto notReady = While([this] { return !ready; });
                co_await notReady;
                break;
            }
        }
        events.push_back("resumed");
    }

    // The name is taken by value because a coroutine outlives the call that starts it; a reference
    // to the caller's temporary string could dangle after the first wait. With 0 frames it runs
    // through without a wait.
    Routine Child(std::string name, int frames) {
        events.push_back(name + " begins");
        for (int i = 0; i < frames; ++i)
            co_await NextFrame();
        events.push_back(name + " ends");
    }

    Routine Parent() {
        events.push_back("parent begins");
        co_await Child("first", 2);
        co_await Child("second", 0);
        events.push_back("parent ends");
    }

    Routine Failing() {
        // The wait moves the exception out of StartRoutine and into a later frame, where the
        // scheduler has to deal with it.
        co_await NextFrame();
        throw std::runtime_error("step failed");
    }

    Routine CatchingParent() {
        try {
            // An exception in an awaited routine surfaces here, at the co_await, so the parent can
            // handle it like one from an ordinary call.
            co_await Failing();
        } catch (const std::runtime_error& error) {
            events.push_back(std::string("caught ") + error.what());
        }
    }

    Routine Ticker() {
        for (;;) {
            events.push_back("tick");
            co_await NextFrame();
        }
    }

    Routine StopsItself() {
        events.push_back("before");
        // The routine is running at this point, so its code carries on to the next co_await and is
        // ended there.
        StopAllRoutines();
        events.push_back("still running until the wait");
        co_await NextFrame();
        events.push_back("never");
    }

    Routine AwaitTween(Tween tween) {
        co_await tween;
        events.push_back("tween over");
    }

    Routine AwaitCondition(WaitCondition condition) {
        co_await condition;
        events.push_back("condition over");
    }

    // Its wait condition switches the host off on the second check, while the condition still runs.
    Routine SwitchedOffByItsCondition() {
        int checks = 0;
        auto switchingOff = Until([this, &checks] {
            // The first check must fail so that the routine really waits; the second then comes
            // from the scheduler.
            if (++checks < 2)
                return false;
            // Switching the host off stops the routine while its own condition is on the call
            // stack. The true returned next must not resume it.
            GameObject().SetActive(false);
            return true;
        });
        co_await switchingOff;
        events.push_back("never");
    }

    Routine Immediate() {
        events.push_back("ran");
        // Without this keyword the function would not be a coroutine, as it has no wait.
        co_return;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // The members are built in this order: the runtime has to exist before the driver that refers
    // to it and before the objects are created.
    Runtime runtime;
    HeadlessDriver driver{runtime};
    GameObject& object = GameObject::Create("Host");
    Host& host = object.AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartRoutine) {
    RoutineHandle handle = host.StartRoutine(host.Countdown(3));
    EXPECT_EQ((Events{"3"}), host.events);
    EXPECT_TRUE(runtime.Routines().IsRunning(handle));
    // Three waits of one second each end exactly within these three seconds.
    driver.RunFor(3.0);
    EXPECT_EQ((Events{"3", "2", "1", "done"}), host.events);
    EXPECT_FALSE(runtime.Routines().IsRunning(handle));
}

TEST_F(RoutineTest, EachWaitResumesOnItsFrame) {
    struct Case {
        const char* name;
        int kind;
        // A value of -1 sets the flag before the routine starts. The timed waits do not look at
        // the flag, so 0 is harmless there.
        int framesBeforeReady;  // frames stepped before the condition is set
        int expectedFrames;
    };
    // One second takes 60 steps, so half a second takes 30. With the flag set after 4 steps, the
    // fifth step notices it. A condition that already holds costs no frame, because it is checked
    // inside StartRoutine.
    const Case cases[] = {
        {"NextFrame", 0, 0, 1}, {"Seconds(1)", 1, 0, 60},         {"SecondsRealtime(0.5)", 2, 0, 30},
        {"Until", 3, 4, 5},     {"Until already true", 3, -1, 0}, {"While", 4, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.events.clear();
        host.ready = c.framesBeforeReady < 0;
        (void)host.StartRoutine(host.WaitFor(c.kind));
        int frames = 0;
        // The limit of 200 frames turns a wait that does not end into a failed expectation instead
        // of a hang.
        while (host.events.empty() && frames < 200) {
            if (frames == c.framesBeforeReady)
                host.ready = true;
            driver.Step();
            ++frames;
        }
        EXPECT_EQ(c.expectedFrames, frames);
    }
}

TEST_F(RoutineTest, GameTimeWaitsStandStillWhilePausedOrStopped) {
    (void)host.StartRoutine(host.WaitFor(1));
    driver.RunFor(0.5);
    runtime.SetPaused(true);
    driver.RunFor(5);
    EXPECT_TRUE(host.events.empty());
    runtime.SetPaused(false);
    Time::SetTimeScale(0);
    driver.RunFor(5);
    EXPECT_TRUE(host.events.empty());
    Time::SetTimeScale(1);
    // Half a second was used before the pause, so this half completes the one-second wait; the ten
    // seconds in between must not count.
    driver.RunFor(0.5);
    EXPECT_EQ((Events{"resumed"}), host.events);

    host.events.clear();
    runtime.SetPaused(true);
    (void)host.StartRoutine(host.WaitFor(2));
    driver.RunFor(0.5);
    EXPECT_EQ((Events{"resumed"}), host.events) << "real-time waits run through a pause";
}

TEST_F(RoutineTest, RoutineStopsWithItsHost) {
    struct Case {
        const char* name;
        std::function<void(Host&, RoutineHandle)> stop;
    };
    const Case cases[] = {
        {"StopRoutine", [](Host& h, RoutineHandle r) { h.StopRoutine(r); }},
        {"StopAllRoutines", [](Host& h, RoutineHandle) { h.StopAllRoutines(); }},
        {"object switched off", [](Host& h, RoutineHandle) { h.GameObject().SetActive(false); }},
        {"parent switched off",
         [](Host& h, RoutineHandle) { h.Transform().Parent()->GameObject().SetActive(false); }},
        {"component destroyed", [](Host& h, RoutineHandle) { Object::Destroy(h); }},
        {"object destroyed", [](Host& h, RoutineHandle) { Object::Destroy(h.GameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh parent and host per case, since some of the cases destroy them.
        GameObject& parent = GameObject::Create("Parent");
        Host& local = GameObject::Create("Local", &parent.Transform()).AddComponent<Host>();
        RoutineHandle handle = local.StartRoutine(local.WaitFor(1));
        ASSERT_TRUE(runtime.Routines().IsRunning(handle));
        // This points into the component, so it may be read only while the component exists. The
        // ObjectRef below tells whether it does.
        bool* destroyed = &local.frameDestroyed;
        ObjectRef<Host> alive(local);
        c.stop(local, handle);
        // The handle and the reference are checked after a full step, which gives a requested
        // destruction time to take effect.
        driver.Step();
        EXPECT_FALSE(runtime.Routines().IsRunning(handle));
        if (alive) {
            EXPECT_TRUE(*destroyed) << "the routine's frame is freed";
            // Two seconds go well past the one-second wait, so a routine that was still alive
            // would have written its event by now.
            driver.RunFor(2);
            EXPECT_TRUE(alive->events.empty());
        }
        Object::Destroy(parent);
        driver.Step();
    }
    EXPECT_EQ(0u, runtime.Routines().RunningCount());
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
    (void)host.StartRoutine(host.Parent());
    EXPECT_EQ((Events{"parent begins", "first begins"}), host.events);
    // The first child ends on the second step. The second child has no wait, so it and the rest of
    // the parent finish within that same step.
    driver.Step(2);
    EXPECT_EQ((Events{"parent begins", "first begins", "first ends", "second begins", "second ends",
                      "parent ends"}),
              host.events);
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndIsLoggedWithTheHost) {
    LogCapture capture;
    (void)host.StartRoutine(host.Ticker());
    RoutineHandle failing = host.StartRoutine(host.Failing());
    (void)host.StartRoutine(host.CatchingParent());
    driver.Step(3);
    EXPECT_FALSE(runtime.Routines().IsRunning(failing));
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "A routine of 'Host' ended with an exception: step failed"));
    // Two routines threw, but the parent caught one of them, so a single message is logged.
    EXPECT_EQ(1u, capture.Count("ended with an exception"));
    EXPECT_EQ(&object, capture.Messages().back().context);
    // The first tick comes from the start. The first step adds a tick and the caught error, and
    // the two further steps add a tick each, so the failure did not disturb the others.
    EXPECT_EQ((Events{"tick", "tick", "caught step failed", "tick", "tick"}), host.events);
}

TEST_F(RoutineTest, RoutineStoppedFromItsOwnCodeEndsAtItsNextWait) {
    (void)host.StartRoutine(host.StopsItself());
    driver.Step(2);
    EXPECT_EQ((Events{"before", "still running until the wait"}), host.events);
    EXPECT_EQ(0u, runtime.Routines().RunningCount());
}

TEST_F(RoutineTest, WaitConditionMayStopItsOwnRoutine) {
    (void)host.StartRoutine(host.SwitchedOffByItsCondition());
    // The second check falls in the first step; the steps after it show that nothing resumes
    // later.
    driver.Step(3);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(0u, runtime.Routines().RunningCount());
}

TEST_F(RoutineTest, AwaitsTweensAndWaitConditions) {
    Tween tween = Tweens::Scale(host.Transform(), 2, 0.5f);
    (void)host.StartRoutine(host.AwaitTween(tween));
    bool open = false;
    WaitCondition opened([&] { return open; });
    (void)host.StartRoutine(host.AwaitCondition(opened));
    // At 0.4 seconds the half-second tween is still running and the condition is closed, so
    // neither routine may go on.
    driver.RunFor(0.4);
    EXPECT_TRUE(host.events.empty());
    open = true;
    // The condition is noticed before the tween reaches 0.5 seconds, which fixes the order of the
    // two events.
    driver.RunFor(0.2);
    EXPECT_EQ((Events{"condition over", "tween over"}), host.events);

    host.events.clear();
    Tween killed = Tweens::Scale(host.Transform(), 3, 10);
    (void)host.StartRoutine(host.AwaitTween(killed));
    driver.Step();
    // A killed tween counts as over, so its routine resumes instead of waiting without end.
    killed.Kill();
    driver.Step();
    EXPECT_EQ((Events{"tween over"}), host.events);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    LogCapture capture;
    object.SetActive(false);
    // Calling the coroutine does not run its body. StartRoutine refuses before the first step, so
    // no event appears.
    RoutineHandle handle = host.StartRoutine(host.Immediate());
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot start a routine on 'Host'"));

    object.SetActive(true);
    handle = host.StartRoutine(host.Immediate());
    EXPECT_EQ((Events{"ran"}), host.events);
    EXPECT_FALSE(runtime.Routines().IsRunning(handle)) << "it ended inside StartRoutine";
}

}  // namespace
}  // namespace Korvel::Engine
