#pragma once

#include <optional>
#include <string>

namespace Korvel::Analytics {

// The notification whose tap launched the game, as the local-notification service reports it.
struct NotificationIntent {
    std::string channel;
    std::string title;
    std::string text;
    std::string intentData;
};

// Answers which notification launched the game; the local-notification service implements it.
class INotificationIntentSource {
public:
    virtual ~INotificationIntentSource() = default;
    // Nothing when the game was started another way.
    virtual std::optional<NotificationIntent> GetLastNotificationIntent() const = 0;
};

}  // namespace Korvel::Analytics
