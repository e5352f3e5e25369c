#pragma once

#include <cstdint>

namespace Korvel::Notifications {

// What the local-notification service knows of a notification id.
enum class NotificationStatus : std::int32_t {
    Unavailable = -1,  // the service cannot tell
    Unknown = 0,       // no such notification (cancelled, or never scheduled)
    Scheduled = 1,     // waiting for its fire time
    Delivered = 2,     // shown already
};

}  // namespace Korvel::Notifications
