/*
 * Send chooses one parameter value, the launching notification's text or else the configured
 * fallback, and passes it as a single pair to the configured sender.
 */
#include "analytics/senders/AppStartFromNotificationHandler.h"

#include "analytics/senders/AnalyticsEventSender.h"
#include "engine/log/Log.h"

namespace Korvel::Analytics {

AppStartFromNotificationHandler::AppStartFromNotificationHandler(Settings settings)
    : _sender(settings.sender),
      _parameterKey(std::move(settings.parameterKey)),
      _parameterValue(std::move(settings.parameterValue)) {}

void AppStartFromNotificationHandler::Send() {
    std::string value = _parameterValue;
    std::optional<NotificationIntent> intent =
        _notifications != nullptr ? _notifications->GetLastNotificationIntent() : std::nullopt;
    // The test is on the intent, not on its text, so a notification with an empty text still
    // replaces the fallback.
    if (intent) {
        value = intent->text;
        Engine::Log::Info(
            "<b>AppStartFromNotificationHandler</b> - App launched from notification - title - " +
            intent->title + ", text - " + intent->text + ", intentData - " + intent->intentData);
    }
    // Checked after the lookup, so a launch from a notification is logged even when the throw
    // prevents the send.
    if (_sender == nullptr) {
        throw MissingReferenceError("_sender");
    }
    _sender->TrySendEvent({AdditionalParameter(_parameterKey, value)});
}

}  // namespace Korvel::Analytics
