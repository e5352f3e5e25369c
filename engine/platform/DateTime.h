#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Engine {

enum class DateTimeKind { Utc, Local };

// A calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00:00, either in UTC or in the
// local time zone. A local value keeps the zone's offset for its instant, so converting to UTC and back
// (and the stored binary form) is exact even in the repeated hour when daylight saving time ends.
// Calendar arithmetic works on the clock face of the value's own kind; values of different kinds
// compare and subtract as instants.
class DateTime {
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;       // 9999-12-31 23:59:59.9999999

    // 0001-01-01 00:00:00 UTC.
    DateTime() = default;
    // Throws std::out_of_range when ticks lie outside [0, MAX_TICKS].
    DateTime(std::int64_t ticks, DateTimeKind kind);
    // Throws std::out_of_range for a date or time that does not exist in the calendar.
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

    static DateTime FromUnixSeconds(std::int64_t seconds);  // UTC
    std::int64_t ToUnixSeconds() const;                     // of the instant, rounded down

    // The 64-bit stored form: UTC ticks marked with bit 62 for a UTC value; for a local value the
    // instant's UTC ticks marked with bit 63 (so the number is negative). Unmarked ticks read as local
    // clock-face ticks. A value that decodes outside the calendar gives nothing.
    std::int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(std::int64_t data);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    // Conversions clamp to the calendar's ends.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;

    // Throw std::out_of_range when the result leaves the calendar.
    DateTime Add(Duration duration) const;
    DateTime AddSeconds(double seconds) const;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Replaces yyyy, MM, dd, HH, mm, ss and fff; every other character is copied ("dd-MM-yyyy").
    std::string ToString(std::string_view format) const;

    friend Duration operator-(const DateTime& left, const DateTime& right);
    friend bool operator==(const DateTime& left, const DateTime& right);
    friend std::strong_ordering operator<=>(const DateTime& left, const DateTime& right);

private:
    DateTime(std::int64_t ticks, DateTimeKind kind, std::int64_t offsetSeconds);
    std::int64_t UtcTicks() const { return _ticks - _offsetSeconds * TICKS_PER_SECOND; }

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Utc;
    std::int64_t _offsetSeconds = 0;  // local minus UTC at this instant; 0 for UTC values
};

}  // namespace Korvel::Engine
