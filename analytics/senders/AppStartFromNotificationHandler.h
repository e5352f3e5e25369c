#pragma once

#include "analytics/senders/MissingReferenceError.h"
#include "analytics/senders/NotificationIntent.h"
#include "engine/objects/Component.h"

#include <string>

namespace Korvel::Analytics {

class AnalyticsEventSender;

// Reports whether the game was opened from a local notification: the scene connects Send, which sends
// one parameter through the configured sender, the notification's text or "null".
class AppStartFromNotificationHandler : public Engine::Component {
public:
    struct Settings {
        AnalyticsEventSender* sender = nullptr;
        std::string parameterKey = "reason";
        std::string parameterValue = "null";  // the four letters, when not opened from a notification
    };

    AppStartFromNotificationHandler() = default;
    explicit AppStartFromNotificationHandler(Settings settings);

    // Without a service, no launch is ever from a notification.
    void Constructor(INotificationIntentSource* notifications) { _notifications = notifications; }

    // Throws MissingReferenceError("_sender") when no sender is set.
    void Send();

private:
    AnalyticsEventSender* _sender = nullptr;
    std::string _parameterKey = "reason";
    std::string _parameterValue = "null";
    INotificationIntentSource* _notifications = nullptr;
};

}  // namespace Korvel::Analytics
