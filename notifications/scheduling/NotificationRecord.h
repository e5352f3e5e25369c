#pragma once

#include "engine/platform/DateTime.h"

#include <optional>
#include <string>

namespace Korvel::Notifications {

// One notification as the local-notification service schedules it.
struct NotificationRecord {
    std::string title;
    std::string text;
    Engine::DateTime fireTime;  // local time
    std::string intentData;
    std::optional<Engine::DateTime::Duration> repeatInterval;  // nothing: fires once
    bool shouldAutoCancel = false;
    std::string smallIcon;
    std::string largeIcon;

    friend bool operator==(const NotificationRecord&, const NotificationRecord&) = default;
};

}  // namespace Korvel::Notifications
