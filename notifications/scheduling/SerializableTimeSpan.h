#pragma once

#include "engine/platform/DateTime.h"

#include <cstdint>

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::Notifications {

// A time span as a reminder asset writes it; components outside their usual range add up (30 hours
// are a day and six hours).
struct SerializableTimeSpan {
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;

    Engine::DateTime::Duration ToDuration() const;

    // Reads "days", "hours", "minutes" and "seconds".
    static SerializableTimeSpan FromJson(Engine::JsonReader& reader);
};

}  // namespace Korvel::Notifications
