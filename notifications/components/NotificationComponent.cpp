/*
 * Forwards scheduling and cancelling to the shared reminder, adding the component's texts.
 * Schedule without arguments collects them through the virtual getters, so a subclass that
 * overrides Title or Text changes what is sent.
 */
#include "notifications/components/NotificationComponent.h"

#include "engine/log/Log.h"

namespace Korvel::Notifications {

NotificationComponent::NotificationComponent(Settings settings)
    : _notification(std::move(settings.notification)),
      _title(std::move(settings.title)),
      _text(std::move(settings.text)),
      _intentData(std::move(settings.intentData)) {}

std::int32_t NotificationComponent::Schedule() {
    return Schedule(Title(), Text(), IntentData());
}

std::int32_t NotificationComponent::Schedule(const std::string& title, const std::string& text,
                                             const std::string& intentData) {
    if (_notification == nullptr) {
        Engine::Log::Warning("<b>[NotificationComponent]:</b> No notification to schedule", &GameObject());
        return Notification::NOT_SCHEDULED;
    }
    return _notification->Schedule(title, text, intentData);
}

void NotificationComponent::Cancel() {
    // Unlike in Schedule, a missing reminder passes silently here, as there is nothing to cancel.
    if (_notification != nullptr) {
        _notification->Cancel();
    }
}

}  // namespace Korvel::Notifications
