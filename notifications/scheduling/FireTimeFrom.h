#pragma once

#include <cstdint>

namespace Korvel::Notifications {

// The base a reminder's fire time is counted from.
enum class FireTimeFrom : std::int32_t {
    Today = 0,  // the current local date at 00:00:00
    Now = 1,    // the current local date and time
};

}  // namespace Korvel::Notifications
