/*
 * Builds the analytics, the reminders and, with the development tools on, the overlay. Build is
 * the only way in and takes the analytics object as the sign that everything has been made.
 * BuildAnalytics puts the senders on one object and ties them to the application-start events,
 * while BuildReminders adds a scheduling component for each notification that loads.
 */
#include "app/RunObjects.h"

#include "ads/network/ServiceAddresses.h"
#include "analytics/senders/AnalyticApplicationStart.h"
#include "analytics/senders/AnalyticsEventSender.h"
#include "analytics/senders/AppStartFromNotificationHandler.h"
#include "analytics/services/CountryCodeUserPropertyComponent.h"
#include "app/DevToolsOverlay.h"
#include "app/NotificationsStartup.h"
#include "app/SceneContext.h"
#include "app/SceneKit.h"
#include "core/development/DevTools.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/GameObject.h"
#include "engine/sdl/Application.h"
#include "notifications/components/AutoScheduleNotificationComponent.h"
#include "notifications/scheduling/Notification.h"

#include <string>

namespace Korvel::App {
namespace {

// Each call adds another sender to the same object, so the returned reference is what tells them
// apart.
Analytics::AnalyticsEventSender& Sender(Engine::GameObject& object, std::string eventName) {
    Analytics::AnalyticsEventSender::Settings settings;
    settings.eventName = std::move(eventName);
    return object.AddComponent<Analytics::AnalyticsEventSender>(std::move(settings));
}

void BuildAnalytics(Engine::Application& application) {
    Engine::GameObject& object = Engine::GameObject::Create(RunObjects::ANALYTICS);
    Engine::Object::DontDestroyOnLoad(object);
    // The connections below go through a context on this same object, which is kept across scene
    // loads like the senders they capture.
    auto& context = object.AddComponent<SceneContext>();
    auto& start = object.AddComponent<Analytics::AnalyticApplicationStart>();
    Analytics::AnalyticsEventSender& install = Sender(object, "kv_install");
    Analytics::AnalyticsEventSender& sessionStart = Sender(object, "kv_session_start");
    Analytics::AnalyticsEventSender& sessionEnd = Sender(object, "kv_session_end");
    Analytics::AppStartFromNotificationHandler::Settings handlerSettings;
    // The handler gets a pointer to a sender on its own object, so the sender has to be added
    // before it.
    handlerSettings.sender = &Sender(object, "kv_app_opened_from_notification");
    auto& fromNotification = object.AddComponent<Analytics::AppStartFromNotificationHandler>(handlerSettings);
    // Stays null when no notification service is installed; the session listener below checks for
    // that before it asks for an intent.
    Analytics::INotificationIntentSource* intents = nullptr;
    if (NotificationsStartup* notifications = NotificationsStartup::Current())
        intents = &notifications->Service();
    fromNotification.Constructor(intents);

    SceneKit::Connect(context, start.InstallApp(), [&install] { install.SendEvent(); });
    // The event of a start from a reminder goes out for such starts only, right after the session's.
    SceneKit::Connect(context, start.SessionStart(), [&sessionStart, &fromNotification, intents] {
        // The session's event is sent first so that the reminder's event falls after it. Without a
        // launching intent only the session's event goes out.
        sessionStart.SendEvent();
        if (intents && intents->GetLastNotificationIntent())
            fromNotification.Send();
    });
    SceneKit::Connect(context, start.SessionEnd(), [&sessionEnd] { sessionEnd.SendEvent(); });

    object
        .AddComponent<Analytics::CountryCodeUserPropertyComponent>(
            "ip_country_code", Ads::ServiceAddresses::Current().ipGeolocation)
        .Constructor(application.Http());
}

void BuildReminders(Engine::Application& application) {
    struct Reminder {
        const char* asset;
        const char* title;
        const char* text;
    };
    // A row holds the asset to load and the title and text strings that go with it; another
    // reminder needs only another row and its asset.
    static constexpr Reminder REMINDERS[] = {
        {"notifications/NextDayReminder", "notification_next_day_title", "notification_next_day_text"},
        {"notifications/ThreeDaysReminder", "notification_three_days_title", "notification_three_days_text"}};
    Engine::GameObject& object = Engine::GameObject::Create(RunObjects::REMINDERS);
    for (const Reminder& reminder : REMINDERS) {
        std::shared_ptr<const Notifications::Notification> notification =
            Notifications::Notification::Load(reminder.asset);
        // One asset that fails to load costs only its own reminder, and the loop goes on with the
        // next.
        if (!notification)
            continue;  // reported by the loader
        Notifications::NotificationComponent::Settings settings;
        // Read before the move on the next line, which leaves notification null.
        settings.intentData = notification->IntentData();
        settings.notification = std::move(notification);
        settings.title = reminder.title;
        settings.text = reminder.text;
        object.AddComponent<Notifications::AutoScheduleNotificationComponent>(std::move(settings))
            .Constructor(&application.Terms());
    }
}

}  // namespace

void RunObjects::Build(Engine::Application& application) {
    // The analytics object stands for the whole set: while it can be found, neither the reminders
    // nor the overlay is made again. Anything added to Build falls under the same check.
    if (Engine::GameObject::Find(ANALYTICS))
        return;
    BuildAnalytics(application);
    BuildReminders(application);
    if (Core::DevTools::Enabled())
        DevToolsOverlay::Create();
}

}  // namespace Korvel::App
