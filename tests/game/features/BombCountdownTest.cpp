/*
 * Drives a bomb countdown by hand with fixed time steps and checks when it reports its end, how
 * its fill grows, and what pausing, restarting and stopping do to it. The end is reported by the
 * tick that finds no time left, not by the one that uses up the last of it, so the expected counts
 * are one higher than time divided by step.
 */
#include "game/features/BombCountdown.h"

#include <gtest/gtest.h>

namespace Korvel::Game::Features {
namespace {

// Ticks until the countdown reports its end; returns the number of ticks, or -1 past the limit.
int TicksToEnd(BombCountdown& countdown, float deltaTime, int limit = 1000) {
    // Counts from 1, so the tick that reports the end is included in the result.
    for (int tick = 1; tick <= limit; ++tick) {
        if (countdown.Tick(deltaTime))
            return tick;
    }
    return -1;
}

TEST(BombCountdown, ReportsTheEndOnTheTickAfterTimeRanOutAndOnlyOnce) {
    BombCountdown countdown;
    countdown.Start(1.0f);
    // Four ticks of 0.25 s bring it to 0; the fifth finds no time left.
    EXPECT_EQ(5, TicksToEnd(countdown, 0.25f));
    EXPECT_FALSE(countdown.IsRunning());
    EXPECT_FALSE(countdown.Tick(0.25f));
}

TEST(BombCountdown, FillIsTheElapsedShareAndStandsStillWhilePaused) {
    BombCountdown countdown;
    countdown.Start(2.0f);
    EXPECT_FLOAT_EQ(0.0f, countdown.Fill());
    EXPECT_FALSE(countdown.Tick(0.5f));
    EXPECT_FLOAT_EQ(1.5f, countdown.CurrentTime());
    EXPECT_FLOAT_EQ(0.25f, countdown.Fill());

    countdown.Pause();
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(countdown.Tick(0.5f));
    EXPECT_FLOAT_EQ(1.5f, countdown.CurrentTime());
    EXPECT_FLOAT_EQ(0.25f, countdown.Fill());

    countdown.Resume();
    // The remaining 1.5 s take three ticks of 0.5 s, and the fourth reports the end.
    EXPECT_EQ(4, TicksToEnd(countdown, 0.5f));
    EXPECT_FLOAT_EQ(1.0f, countdown.Fill());
}

TEST(BombCountdown, APauseAfterTimeRanOutStillEndsIt) {
    BombCountdown countdown;
    countdown.Start(0.5f);
    EXPECT_FALSE(countdown.Tick(0.5f));
    // The time is already at 0 here, so the pause has nothing left to hold back and the next tick
    // must still report.
    countdown.Pause();
    EXPECT_TRUE(countdown.Tick(0.5f));
}

TEST(BombCountdown, RestartReplacesTheRunningCountdownAndStopEndsItSilently) {
    BombCountdown countdown;
    countdown.Start(BombCountdown::DEFAULT_TIME);
    EXPECT_FALSE(countdown.Tick(1.0f));
    countdown.Pause();
    countdown.Start(3.0f);
    EXPECT_FALSE(countdown.IsPaused());
    EXPECT_FLOAT_EQ(3.0f, countdown.CurrentTime());
    EXPECT_EQ(4, TicksToEnd(countdown, 1.0f));

    countdown.Start(3.0f);
    countdown.Stop();
    // An unstopped countdown of 3 s would report at the fourth tick, well inside the limit of 10.
    EXPECT_EQ(-1, TicksToEnd(countdown, 1.0f, 10));
}

TEST(BombCountdown, ACountdownOfNoTimeEndsAtItsFirstTick) {
    BombCountdown countdown;
    countdown.Start(0.0f);
    EXPECT_TRUE(countdown.Tick(0.1f));
}

}  // namespace
}  // namespace Korvel::Game::Features
