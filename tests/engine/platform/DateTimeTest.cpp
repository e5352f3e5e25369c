/*
 * Checks a date and time counted in ticks, ten million to the second, from the start of year 1:
 * calendar fields, limits, Unix time, formatting, the 64-bit binary form and local time. Tests
 * whose results depend on the local zone use the fixture, which sets one zone for the whole
 * process and puts the former one back afterwards.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace Korvel::Engine {
namespace {

// The lowest 64-bit value has just its top bit set, so combining it with ticks marks them and
// makes the number negative.
constexpr std::int64_t LOCAL_MARK = std::numeric_limits<std::int64_t>::min();  // bit 63

// Central European time with its daylight saving rules, written out so no zone database is needed.
class DateTimeInZone : public ::testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        // Copied at once, because the pointer from getenv may no longer be valid after setenv.
        if (zone != nullptr)
            _savedZone = zone;
        // POSIX counts the offset westwards, so -1 is one hour ahead of UTC. Summer time runs from
        // the last Sunday of March, at 02:00 by default, to the last Sunday of October at 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library take up the new TZ; changing the variable alone need not reach later
        // conversions.
        tzset();
    }
    void TearDown() override {
        // No saved value means TZ was not set before, so it is removed again.
        if (_savedZone)
            setenv("TZ", _savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _savedZone;
};

TEST(DateTime, CalendarDatesMatchTheirTicks) {
    struct Case {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
    };
    // The rows sit at edges: tick 0, the day after a leap day in 1600, the leap day of 2000 and
    // the last second of year 9999.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1600, 3, 1, 0, 0, 0, 504'646'848'000'000'000},
        {1970, 1, 1, 0, 0, 0, DateTime::UNIX_EPOCH_TICKS},
        {2000, 2, 29, 12, 30, 45, 630'874'242'450'000'000},
        {2024, 1, 15, 12, 0, 0, 638'409'168'000'000'000},
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
    };
    for (const auto& c : cases) {
        // Each direction is held against the table by itself, since a plain round trip would hide
        // two errors that cancel out.
        DateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second, DateTimeKind::Utc);
        EXPECT_EQ(c.ticks, built.Ticks()) << c.year;
        DateTime read(c.ticks, DateTimeKind::Utc);
        EXPECT_EQ(c.year, read.Year());
        EXPECT_EQ(c.month, read.Month());
        EXPECT_EQ(c.day, read.Day());
        EXPECT_EQ(c.hour, read.Hour());
        EXPECT_EQ(c.minute, read.Minute());
        EXPECT_EQ(c.second, read.Second());
    }
}

TEST(DateTime, ValuesOutsideTheCalendarAreRefused) {
    // 2023 is no leap year; the last check accepts the same day in 2024.
    EXPECT_THROW(DateTime(2023, 2, 29, 0, 0, 0, DateTimeKind::Utc), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1, 0, 0, 0, DateTimeKind::Utc), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1, 0, 0, 0, DateTimeKind::Utc), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0, DateTimeKind::Utc), std::out_of_range);
    EXPECT_THROW(DateTime(-1, DateTimeKind::Utc), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MAX_TICKS + 1, DateTimeKind::Utc), std::out_of_range);
    // Arithmetic that leaves the range throws as well, at the upper end here and below tick 0 in
    // the next check.
    EXPECT_THROW(DateTime(DateTime::MAX_TICKS, DateTimeKind::Utc).AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc));
}

TEST(DateTime, UnixTimeConversions) {
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime::FromUnixSeconds(0));
    EXPECT_EQ("2023-11-14 22:13:20", DateTime::FromUnixSeconds(1'700'000'000).ToString());
    EXPECT_EQ(1'700'000'000, DateTime::FromUnixSeconds(1'700'000'000).ToUnixSeconds());
    EXPECT_EQ(-1, DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).ToUnixSeconds());
    // Rounded down, also before the epoch.
    EXPECT_EQ(-1, DateTime(DateTime::UNIX_EPOCH_TICKS - 1, DateTimeKind::Utc).ToUnixSeconds());
    // One tick short of a full second still counts as 0. One tick before the epoch gives -1, where
    // C++ integer division would give 0.
    EXPECT_EQ(0, DateTime(DateTime::UNIX_EPOCH_TICKS + 9'999'999, DateTimeKind::Utc).ToUnixSeconds());
}

TEST(DateTime, ArithmeticDateAndFormatting) {
    DateTime moment(2024, 3, 9, 18, 5, 7, DateTimeKind::Utc);
    // The half second must survive: 18:05:07 less 60.5 seconds is 18:04:06.500, a difference of
    // 605'000'000 ticks.
    DateTime earlier = moment.AddSeconds(-60.5);
    EXPECT_EQ("2024-03-09 18:04:06.500", earlier.ToString("yyyy-MM-dd HH:mm:ss.fff"));
    EXPECT_EQ(DateTime::Duration(605'000'000), moment - earlier);
    EXPECT_LT(earlier, moment);
    EXPECT_EQ("09-03-2024", moment.ToString("dd-MM-yyyy"));
    EXPECT_EQ(DateTime(2024, 3, 9, 0, 0, 0, DateTimeKind::Utc), moment.Date());
    EXPECT_EQ(DateTime(2024, 3, 10, 0, 0, 0, DateTimeKind::Utc), moment.Date().AddSeconds(86'400));
    EXPECT_EQ("0001-01-01 00:00:00", DateTime().ToString());
}

TEST(DateTime, UtcBinaryFormRoundTripsAndBadFormsGiveNothing) {
    DateTime utc(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    // The ticks fill the lower 62 bits and the kind sits above them; bit 62 stands for UTC.
    EXPECT_EQ(638'409'168'000'000'000 | (std::int64_t{1} << 62), utc.ToBinary());
    auto decoded = DateTime::FromBinary(utc.ToBinary());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(DateTimeKind::Utc, decoded->Kind());
    EXPECT_EQ(utc.Ticks(), decoded->Ticks());

    // MAX_TICKS + 1 still fits below bit 62, so the mark stays readable and it is the range that
    // is refused. The three checks try it marked as UTC, unmarked and marked as local.
    EXPECT_FALSE(DateTime::FromBinary((std::int64_t{1} << 62) | (DateTime::MAX_TICKS + 1)));
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MAX_TICKS + 1));
    EXPECT_FALSE(DateTime::FromBinary(LOCAL_MARK | (DateTime::MAX_TICKS + 1)));
}

TEST_F(DateTimeInZone, LocalTimeFollowsTheZoneAndItsDaylightSavingTime) {
    DateTime winter = DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime();
    EXPECT_EQ(DateTimeKind::Local, winter.Kind());
    // One hour ahead in January; the July cases are two hours ahead.
    EXPECT_EQ("2024-01-15 13:00:00", winter.ToString());
    EXPECT_EQ("2024-07-15 14:00:00",
              DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().ToString());
    EXPECT_EQ("2024-07-15 10:00:00",
              DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Local).ToUniversalTime().ToString());
    // The same instant in both kinds.
    EXPECT_EQ(winter, DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc));
    // The clock faces are an hour apart, yet the difference is zero because values of different
    // kinds are subtracted as instants.
    EXPECT_EQ(DateTime::Duration(0), winter - DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(1'705'320'000, winter.ToUnixSeconds());
}

TEST_F(DateTimeInZone, LocalBinaryFormHoldsTheUtcInstantMarkedLocal) {
    DateTime local(2024, 1, 15, 13, 0, 0, DateTimeKind::Local);
    std::int64_t encoded = local.ToBinary();
    // This is the lowest 64-bit value plus 638'409'168'000'000'000, the ticks of the UTC time and
    // not of the local 13:00.
    EXPECT_EQ(-8'584'962'868'854'775'808, encoded);  // 2024-01-15 12:00 UTC in ticks, bit 63 set
    EXPECT_LT(encoded, 0);
    auto decoded = DateTime::FromBinary(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(DateTimeKind::Local, decoded->Kind());
    // Decoding goes from the stored instant back through the zone, so the face reads 13:00 again.
    EXPECT_EQ(local.Ticks(), decoded->Ticks());

    // Unmarked ticks read as a local clock face.
    auto unmarked = DateTime::FromBinary(local.Ticks());
    ASSERT_TRUE(unmarked);
    EXPECT_EQ(DateTimeKind::Local, unmarked->Kind());
    EXPECT_EQ(local.Ticks(), unmarked->Ticks());
}

TEST_F(DateTimeInZone, RepeatedHourAtTheEndOfSummerTimeKeepsItsInstant) {
    // 2024-10-27: clocks go back from 03:00 CEST to 02:00 CET, so 02:30 happens twice.
    DateTime first = DateTime(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc).ToLocalTime();
    // By now the clock is one hour ahead of UTC, while it was two hours ahead for the first value,
    // so both faces read 02:30.
    DateTime second = DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc).ToLocalTime();
    EXPECT_EQ("02:30", first.ToString("HH:mm"));
    EXPECT_EQ("02:30", second.ToString("HH:mm"));
    // The clock face cannot tell the two apart, so the value has to remember which instant it came
    // from.
    EXPECT_NE(first.ToBinary(), second.ToBinary());
    for (const DateTime& local : {first, second}) {
        auto decoded = DateTime::FromBinary(local.ToBinary());
        ASSERT_TRUE(decoded);
        // Compared in UTC, because a decode that chose the wrong 02:30 would still show the same
        // local time.
        EXPECT_EQ(local.ToUniversalTime().Ticks(), decoded->ToUniversalTime().Ticks());
    }
    EXPECT_EQ("00:30", first.ToUniversalTime().ToString("HH:mm"));
    EXPECT_EQ("01:30", second.ToUniversalTime().ToString("HH:mm"));
}

TEST_F(DateTimeInZone, LocalArithmeticWorksOnTheClockFace) {
    // The night summer time starts has 23 hours: a day later is the same clock time, 23 hours on.
    DateTime before(2024, 3, 30, 10, 0, 0, DateTimeKind::Local);
    DateTime after = before.AddSeconds(86'400);
    EXPECT_EQ("2024-03-31 10:00:00", after.ToString());
    // 10:00 on the 30th is 09:00 UTC, and 10:00 on the 31st is 08:00 UTC, which leaves 23 hours.
    EXPECT_EQ(DateTime::Duration(23LL * 3600 * DateTime::TICKS_PER_SECOND),
              after.ToUniversalTime() - before.ToUniversalTime());
    EXPECT_EQ(DateTime(2024, 3, 31, 0, 0, 0, DateTimeKind::Local), after.Date());
}

}  // namespace
}  // namespace Korvel::Engine
