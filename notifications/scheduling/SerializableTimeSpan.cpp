/*
 * Turns the day, hour, minute and second counts of a reminder asset into one tick-based duration.
 */
#include "notifications/scheduling/SerializableTimeSpan.h"

#include "engine/resources/JsonReader.h"

namespace Korvel::Notifications {

Engine::DateTime::Duration SerializableTimeSpan::ToDuration() const {
    // Widening days to 64 bits first keeps the whole sum in 64-bit arithmetic; 1 day, 2 hours, 3
    // minutes and 4 seconds give 93784.
    std::int64_t total = ((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds;
    return Engine::DateTime::Duration(total * Engine::DateTime::TICKS_PER_SECOND);
}

SerializableTimeSpan SerializableTimeSpan::FromJson(Engine::JsonReader& reader) {
    SerializableTimeSpan span;
    reader.Optional("days", span.days);
    reader.Optional("hours", span.hours);
    reader.Optional("minutes", span.minutes);
    reader.Optional("seconds", span.seconds);
    return span;
}

}  // namespace Korvel::Notifications
