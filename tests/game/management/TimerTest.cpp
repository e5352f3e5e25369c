/*
 * Runs a countdown component frame by frame on simulated time and checks what it reports, and
 * when. One listener records the reported values with their game times, another the times of the
 * end signal; the tests start, pause or restart the countdown, run frames and compare the records.
 * The countdown goes in steps of a second, the first at the start itself, until the last test
 * switches it to frame durations.
 */
#include "game/management/Timer.h"

#include "engine/di/Container.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/management/TimeIsOverSignal.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Korvel::Game::Management {
namespace {

// 64 frames a second: whole seconds are whole frames, exactly.
constexpr double FRAME_TIME = 1.0 / 64.0;

class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        bus.DeclareSignal<TimeIsOverSignal>();
        timer.Constructor(bus);
        updates = timer.TimeUpdate.AddListener([this](float value) {
            reports.push_back({Engine::Time::GameTime(), value});
        });
        over = bus.Subscribe<TimeIsOverSignal>([this] { endTimes.push_back(Engine::Time::GameTime()); });
    }

    // Runs the frames of that many seconds.
    void Run(double seconds) { driver.Step(static_cast<int>(seconds / FRAME_TIME + 0.5)); }

    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime, FRAME_TIME};
    Engine::SignalBus bus;
    Timer& timer = Engine::GameObject::Create("Timer").AddComponent<Timer>();
    std::vector<std::pair<float, float>> reports;  // (game time, value)
    std::vector<float> endTimes;
    Engine::Connection updates;
    Engine::Connection over;
};

TEST_F(TimerTest, TheFirstStepIsTakenAtOnce) {
    for (const auto& [start, expected] : {std::pair{120.0f, 119.0f}, std::pair{60.0f, 59.0f}}) {
        timer.StartTimer(start);
        EXPECT_FLOAT_EQ(expected, timer.CurrentTime());
        EXPECT_FLOAT_EQ(expected, reports.back().second);
    }
}

TEST_F(TimerTest, AFractionalTimeReportsBelowZeroOnceThenEnds) {
    timer.StartTimer(45.5f);
    Run(47);
    // Reports come at 0, 1, ... 46 s, which makes 47: 44.5 at the start, -0.5 at 45 s, and the
    // closing 0 together with the end signal at 46 s.
    ASSERT_EQ(47u, reports.size());
    for (std::size_t i = 0; i < 46; ++i) {
        EXPECT_FLOAT_EQ(44.5f - static_cast<float>(i), reports[i].second) << "report " << i;
        EXPECT_FLOAT_EQ(static_cast<float>(i), reports[i].first) << "one step a second";
    }
    EXPECT_FLOAT_EQ(-0.5f, reports[45].second);
    EXPECT_FLOAT_EQ(0, reports[46].second);
    EXPECT_FLOAT_EQ(46, reports[46].first);
    EXPECT_EQ((std::vector<float>{46}), endTimes);
    EXPECT_FLOAT_EQ(0, timer.CurrentTime());
}

TEST_F(TimerTest, AWholeTimeEndsThatManySecondsAfterTheStart) {
    timer.StartTimer(3);
    Run(2.5);
    EXPECT_TRUE(endTimes.empty());
    // The start reports 2 at 0 s, then 1 follows at 1 s and 0 at 2 s; the end comes one step after
    // the zero, at 3 s.
    EXPECT_FLOAT_EQ(0, timer.CurrentTime()) << "reported at 2 s";
    Run(1);
    EXPECT_EQ((std::vector<float>{3}), endTimes);
}

TEST_F(TimerTest, APauseDelaysTheEndByItsLengthToTheStep) {
    timer.StartTimer(20);
    Run(5.5);
    timer.Pause();
    const float paused = timer.CurrentTime();
    Run(10);
    EXPECT_FLOAT_EQ(paused, timer.CurrentTime());
    timer.Resume();
    Run(20);
    ASSERT_EQ(1u, endTimes.size());
    // Without the pause the end would come at 20 s, so 10 s of pause give 30. The pause begins in
    // the middle of a step, which may add up to one more second.
    EXPECT_GE(endTimes[0], 30);
    EXPECT_LE(endTimes[0], 31);
}

TEST_F(TimerTest, ACountdownAtZeroEndsEvenWhilePaused) {
    timer.StartTimer(1);
    EXPECT_FLOAT_EQ(0, timer.CurrentTime());
    timer.Pause();
    Run(1.5);
    EXPECT_EQ(1u, endTimes.size());
}

TEST_F(TimerTest, StartingAgainReplacesTheRunningCountdown) {
    timer.StartTimer(3);
    Run(1);
    timer.Pause();
    timer.StartTimer(5);
    EXPECT_FALSE(timer.IsPaused()) << "a new countdown starts unpaused";
    Run(10);
    // The second countdown starts at 1 s and lasts 5 s, so it ends at 6 s. A single entry also
    // shows that the first one, due at 3 s, no longer ends.
    EXPECT_EQ((std::vector<float>{6}), endTimes);
}

TEST_F(TimerTest, FrameTimeCountsEveryFrameByItsDuration) {
    timer.SetUseFrameTime(true);
    driver.Step();
    timer.StartTimer(1);
    const float afterStart = timer.CurrentTime();
    // The start takes off the duration of the current frame instead of a second: 1 - 1/64 =
    // 0.984375.
    EXPECT_FLOAT_EQ(1 - static_cast<float>(FRAME_TIME), afterStart);
    driver.Step(10);
    EXPECT_FLOAT_EQ(afterStart - 10 * static_cast<float>(FRAME_TIME), timer.CurrentTime());
    Run(1);
    EXPECT_EQ(1u, endTimes.size());
}

}  // namespace
}  // namespace Korvel::Game::Management
