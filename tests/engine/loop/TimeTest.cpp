/*
 * Drives the engine clock frame by frame and checks what scale, pause and odd frame lengths do to
 * the readings of Time. One test steps the Runtime itself with chosen frame lengths, the other
 * goes through a HeadlessDriver and counts the FixedUpdate calls that reach a component. Time is
 * read and set through static calls, so the values set for one case stay until the next one sets
 * its own.
 */
#include "engine/loop/Time.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Korvel::Engine {
namespace {

class FixedCounter : public Component {
public:
    int fixedSteps = 0;
    float fixedDelta = 0;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::DeltaTime();
    }
};

class TimeTest : public ::testing::Test {
protected:
    Runtime runtime;
    HeadlessDriver driver{runtime, 0.1};
};

TEST_F(TimeTest, ScaledAndUnscaledClocks) {
    struct Case {
        const char* name;
        float timeScale;
        bool paused;
        double frame;
        float delta;  // expected game delta
    };
    const Case cases[] = {
        {"normal", 1, false, 0.1, 0.1f},
        {"half speed", 0.5f, false, 0.1, 0.05f},
        {"stopped", 0, false, 0.1, 0},
        {"paused", 1, true, 0.1, 0},
        {"long frame capped", 1, false, 2.0, Time::MAXIMUM_DELTA_TIME},
        {"negative frame", 1, false, -1.0, 0},
        {"NaN frame", 1, false, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        runtime.SetPaused(c.paused);
        // The clocks run on from case to case, so each case measures growth from these snapshots.
        float gameBefore = Time::GameTime();
        float unscaledBefore = Time::UnscaledTime();
        std::int64_t frameBefore = Time::FrameCount();
        runtime.Step(c.frame);
        // NaN and -1.0 both count as 0 here, while the 2.0 frame stays 2.0: the cap applies to
        // game time only.
        double unscaled = std::isfinite(c.frame) && c.frame > 0 ? c.frame : 0;
        EXPECT_NEAR(c.delta, Time::DeltaTime(), 1e-6);
        EXPECT_NEAR(c.delta, Time::GameTime() - gameBefore, 1e-5);
        EXPECT_NEAR(unscaled, Time::UnscaledDeltaTime(), 1e-6);
        EXPECT_NEAR(unscaled, Time::UnscaledTime() - unscaledBefore, 1e-5);
        EXPECT_EQ(frameBefore + 1, Time::FrameCount());
    }
    EXPECT_EQ(Time::UnscaledTime(), Time::RealtimeSinceStartup());
}

TEST_F(TimeTest, FixedStepsFollowGameTime) {
    auto& counter = GameObject::Create("Counter").AddComponent<FixedCounter>();
    Time::SetFixedDeltaTime(0.02f);
    driver.Step();  // Start
    // Drops any fixed steps taken during the first frame, so the count below covers exactly the
    // driven second.
    counter.fixedSteps = 0;
    driver.RunFor(1.0);
    // 1.0 of game time in steps of 0.02 gives 50 calls.
    EXPECT_EQ(50, counter.fixedSteps);
    EXPECT_FLOAT_EQ(0.02f, counter.fixedDelta);

    runtime.SetPaused(true);
    driver.RunFor(1.0);
    EXPECT_EQ(50, counter.fixedSteps);
}

}  // namespace
}  // namespace Korvel::Engine
