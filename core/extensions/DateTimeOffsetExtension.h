#pragma once

#include <chrono>
#include <cstdint>

namespace Korvel::Core {

// Unix-time conversion of a moment given as its clock ticks (100 ns units since 0001-01-01 on the clock
// of its offset) and its offset from UTC.
class DateTimeOffsetExtension {
public:
    static constexpr std::int64_t TICKS_PER_MINUTE = 600'000'000;
    static constexpr std::int64_t UNIX_EPOCH_MICROSECONDS = 62'135'596'800'000'000;

    // Despite the name, whole microseconds since 1970-01-01T00:00:00Z (UTC ticks / 10, truncated, minus
    // the epoch): the time-stamp parameter sends exactly this value.
    static std::int64_t ToUnixTimeNanoseconds(std::int64_t ticks, std::chrono::minutes utcOffset);
};

}  // namespace Korvel::Core
