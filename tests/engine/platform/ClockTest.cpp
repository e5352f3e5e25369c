/*
 * Checks the fake clock, which the tests move by hand, and the replacement of the process-wide
 * clock behind Clock's static calls.
 */
#include "engine/platform/Clock.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Korvel::Engine {
namespace {

TEST(FakeClock, StandsStillUntilSetOrAdvanced) {
    FakeClock clock(DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc), clock.UtcNow());
    EXPECT_EQ(DateTimeKind::Local, clock.Now().Kind());
    EXPECT_EQ(clock.UtcNow(), clock.Now());  // the same instant

    clock.AdvanceSeconds(90);
    EXPECT_EQ("08:01:30", clock.UtcNow().ToString("HH:mm:ss"));
    clock.Advance(DateTime::Duration(DateTime::TICKS_PER_SECOND));
    EXPECT_EQ("08:01:31", clock.UtcNow().ToString("HH:mm:ss"));

    DateTime local(2030, 1, 2, 3, 4, 5, DateTimeKind::Local);
    clock.Set(local);
    EXPECT_EQ(DateTimeKind::Utc, clock.UtcNow().Kind());
    EXPECT_EQ(local, clock.UtcNow());
    // Equality compares instants, so the ticks are compared too: the local clock face must come
    // back as it was set.
    EXPECT_EQ(local.Ticks(), clock.Now().Ticks());
}

TEST(Clock, ProcessClockCanBeReplacedAndRestored) {
    FakeClock fake;
    Clock::SetCurrent(&fake);
    EXPECT_EQ(&fake, &Clock::Current());
    EXPECT_EQ(fake.UtcNow(), Clock::UtcNow());
    fake.AdvanceSeconds(3600);
    EXPECT_EQ(fake.Now(), Clock::Now());

    // Null brings the system clock back. It has to happen before fake goes out of scope, or the
    // process would keep a pointer to a dead object.
    Clock::SetCurrent(nullptr);
    std::int64_t system = static_cast<std::int64_t>(std::time(nullptr));
    // The leeway covers the cut to whole seconds and the time between both readings.
    EXPECT_NEAR(static_cast<double>(system), static_cast<double>(Clock::UtcNow().ToUnixSeconds()), 2.0);
    EXPECT_EQ(DateTimeKind::Local, Clock::Now().Kind());
}

}  // namespace
}  // namespace Korvel::Engine
