/*
 * Represents a time as 100-nanosecond ticks since the start of year 1, with a kind and, for local
 * times, the zone offset in seconds. The ticks are the clock face of that kind, so calendar fields
 * come straight from them, while conversions and comparisons between kinds go through UtcTicks.
 * Offsets come from the C library, looked up by instant or by clock face. Constructors throw on
 * values out of range, whereas FromBinary returns nothing.
 */
#include "engine/platform/DateTime.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Korvel::Engine {
namespace {

// Shifts between day counts from 0001-01-01 and from 1970-01-01; DaysFromCivil gives -719162 for
// the former date.
constexpr std::int64_t DAYS_BEFORE_UNIX_EPOCH = DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_DAY;
constexpr std::uint64_t LOCAL_MARK = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t UTC_MARK = 0x4000'0000'0000'0000ull;
// In the binary form the low 62 bits hold ticks and the top two the kind.
constexpr std::int64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFFll;
constexpr std::int64_t TICKS_CEILING = 0x4000'0000'0000'0000ll;

struct Civil {
    int year, month, day;
};

// Integer division in C++ rounds toward zero; this rounds down, so -1 second falls on day -1
// instead of day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Five months from March on have 153 days. For months after February the -3 wraps as unsigned,
    // and the sum wraps back: March gives 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 1970-01-01, era 4 and day 135080 of it give 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing by 365. On the era's last day, 146096 -
    // 100 + 4 - 1 = 145999 gives year 399; without the final term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Months 10 and 11 counted from March are January and February, for which the next line adds
    // the year back.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month indexes the table, so it must be 1 to 12.
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

void CheckRange(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MAX_TICKS)
        throw std::out_of_range("DateTime ticks out of range");
}

std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MAX_TICKS ? DateTime::MAX_TICKS : ticks;
}

// The local zone's offset at a UTC instant.
std::int64_t OffsetAtInstant(std::int64_t utcTicks) {
    auto seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UNIX_EPOCH_TICKS, DateTime::TICKS_PER_SECOND));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return 0;
    // Seconds east of UTC, daylight saving included.
    return local.tm_gmtoff;
}

// The local zone's offset for a clock-face time; the C library settles repeated and skipped hours.
std::int64_t OffsetAtClockFace(std::int64_t localTicks) {
    std::int64_t wallSeconds = FloorDiv(localTicks - DateTime::UNIX_EPOCH_TICKS, DateTime::TICKS_PER_SECOND);
    std::int64_t days = FloorDiv(wallSeconds, 86'400);
    // Never negative, thanks to the floored day: -1 gives day -1 and second 86399, which is
    // 1969-12-31 23:59:59.
    std::int64_t secondOfDay = wallSeconds - days * 86'400;
    Civil civil = CivilFromDays(days);
    std::tm face{};
    face.tm_year = civil.year - 1900;
    face.tm_mon = civil.month - 1;
    face.tm_mday = civil.day;
    face.tm_hour = static_cast<int>(secondOfDay / 3600);
    face.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    face.tm_sec = static_cast<int>(secondOfDay % 60);
    // Lets mktime find out whether daylight saving applies.
    face.tm_isdst = -1;
    std::time_t instant = std::mktime(&face);
    // -1 is also an error; the offset at the clock-face value read as UTC is then close enough.
    if (instant == static_cast<std::time_t>(-1))
        return OffsetAtInstant(localTicks);
    // At 01:00 on 1970-01-01 in a zone one hour ahead of UTC, 3600 - 0 gives an offset of 3600.
    return wallSeconds - static_cast<std::int64_t>(instant);
}

void AppendNumber(std::string& text, int value, int digits) {
    std::string number = std::to_string(value);
    // Shorter numbers are padded with zeros; longer ones are not cut.
    if (static_cast<int>(number.size()) < digits)
        text.append(digits - number.size(), '0');
    text += number;
}

}  // namespace

// Takes the offset as given and checks nothing, so callers test the range first. It keeps the
// offset of a known instant, which the clock face alone cannot tell in a repeated hour.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind, std::int64_t offsetSeconds)
    : _ticks(ticks), _kind(kind), _offsetSeconds(offsetSeconds) {}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    CheckRange(ticks);
    if (kind == DateTimeKind::Local)
        _offsetSeconds = OffsetAtClockFace(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // The month test must precede DaysInMonth, which indexes its table with it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("DateTime component out of range");
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    std::int64_t seconds = hour * 3600 + minute * 60 + second;
    *this = DateTime((days + DAYS_BEFORE_UNIX_EPOCH) * TICKS_PER_DAY + seconds * TICKS_PER_SECOND, kind);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Rounds down, so half a second before 1970 is -1, not 0.
    return FloorDiv(UtcTicks() - UNIX_EPOCH_TICKS, TICKS_PER_SECOND);
}

std::int64_t DateTime::ToBinary() const {
    if (_kind == DateTimeKind::Utc)
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) | UTC_MARK);
    // A local time is stored as its instant, so a reader in another zone gets its own clock time
    // for the same moment.
    std::int64_t utc = UtcTicks();
    // An instant before year 1 in UTC (a local time just after midnight of 0001-01-01 east of Greenwich)
    // wraps inside the 62 bits; decoding unwraps it.
    if (utc < 0)
        utc += TICKS_CEILING;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | LOCAL_MARK);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t data) {
    auto bits = static_cast<std::uint64_t>(data);
    std::int64_t ticks = data & TICKS_MASK;
    if (bits & LOCAL_MARK) {
        // The top day of the 62-bit range stands for wrapped negatives: one hour before year 1 is
        // stored as the ceiling minus 36,000,000,000 and becomes -36,000,000,000 again.
        if (ticks > TICKS_CEILING - TICKS_PER_DAY)
            ticks -= TICKS_CEILING;
        std::int64_t offset = OffsetAtInstant(ticks);
        std::int64_t local = ticks + offset * TICKS_PER_SECOND;
        if (local < 0 || local > MAX_TICKS)
            return std::nullopt;
        return DateTime(local, DateTimeKind::Local, offset);
    }
    if (ticks > MAX_TICKS)
        return std::nullopt;
    if (bits & UTC_MARK)
        return DateTime(ticks, DateTimeKind::Utc);
    // With neither mark set, the ticks are taken as a local clock face and the offset is worked
    // out from it.
    return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc)
        return *this;
    // Near either end of the range the offset can push the instant outside it; clamping avoids the
    // constructor's exception.
    return DateTime(Clamp(UtcTicks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local)
        return *this;
    std::int64_t offset = OffsetAtInstant(_ticks);
    std::int64_t local = _ticks + offset * TICKS_PER_SECOND;
    if (local < 0 || local > MAX_TICKS)
        return DateTime(Clamp(local), DateTimeKind::Local);
    return DateTime(local, DateTimeKind::Local, offset);
}

int DateTime::Year() const {
    // Ticks are not negative, so plain division already rounds down.
    return CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_BEFORE_UNIX_EPOCH).year;
}
int DateTime::Month() const {
    return CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_BEFORE_UNIX_EPOCH).month;
}
int DateTime::Day() const {
    return CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_BEFORE_UNIX_EPOCH).day;
}
int DateTime::Hour() const {
    return static_cast<int>(_ticks / (3600 * TICKS_PER_SECOND) % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(_ticks / (60 * TICKS_PER_SECOND) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(_ticks / TICKS_PER_SECOND % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(_ticks / 10'000 % 1000);
}

DateTime DateTime::Date() const {
    // For a local time the constructor finds the offset at midnight, which may differ from that of
    // the original hour.
    return DateTime(_ticks - _ticks % TICKS_PER_DAY, _kind);
}

DateTime DateTime::Add(Duration duration) const {
    // Moves the clock face: adding 24 hours to a local time keeps the hour, even across a daylight
    // saving change.
    std::int64_t ticks = _ticks + duration.count();
    CheckRange(ticks);
    return DateTime(ticks, _kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    double ticks = std::round(seconds * static_cast<double>(TICKS_PER_SECOND));
    // Written as a negation so that NaN is refused too, and placed before the cast, which is
    // undefined for values outside the integer's range.
    if (!(std::abs(ticks) <= static_cast<double>(MAX_TICKS)))
        throw std::out_of_range("DateTime ticks out of range");
    return Add(Duration(static_cast<std::int64_t>(ticks)));
}

std::string DateTime::ToString() const {
    return ToString("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    Civil civil = CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_BEFORE_UNIX_EPOCH);
    std::string text;
    // Matching is case-sensitive, MM being the month and mm the minute. Other characters are
    // copied, a lone M included; 09:05 under "HH:mm" gives 09:05.
    for (std::size_t i = 0; i < format.size();) {
        std::string_view rest = format.substr(i);
        if (rest.starts_with("yyyy")) {
            AppendNumber(text, civil.year, 4);
            i += 4;
        } else if (rest.starts_with("fff")) {
            AppendNumber(text, Millisecond(), 3);
            i += 3;
        } else if (rest.starts_with("MM") || rest.starts_with("dd") || rest.starts_with("HH") ||
                   rest.starts_with("mm") || rest.starts_with("ss")) {
            char c = rest[0];
            int value = c == 'M'   ? civil.month
                        : c == 'd' ? civil.day
                        : c == 'H' ? Hour()
                        : c == 'm' ? Minute()
                                   : Second();
            AppendNumber(text, value, 2);
            i += 2;
        } else {
            text += format[i++];
        }
    }
    return text;
}

DateTime::Duration operator-(const DateTime& left, const DateTime& right) {
    // Two local times are subtracted by clock face, so a zone change between them is not counted.
    if (left._kind == right._kind)
        return DateTime::Duration(left._ticks - right._ticks);
    return DateTime::Duration(left.UtcTicks() - right.UtcTicks());
}

bool operator==(const DateTime& left, const DateTime& right) {
    // Equality follows the ordering below: a UTC and a local time are equal when they name the
    // same instant.
    return (left <=> right) == 0;
}

std::strong_ordering operator<=>(const DateTime& left, const DateTime& right) {
    // Local times with the same clock face compare equal even if their offsets differ, as in a
    // repeated hour.
    if (left._kind == right._kind)
        return left._ticks <=> right._ticks;
    return left.UtcTicks() <=> right.UtcTicks();
}

}  // namespace Korvel::Engine
