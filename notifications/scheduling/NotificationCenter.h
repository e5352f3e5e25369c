#pragma once

#include "notifications/channels/NotificationSettings.h"
#include "notifications/scheduling/ILocalNotificationService.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Korvel::Notifications {

class Notification;

// Registers the channels at start-up and schedules, updates and cancels reminders through the platform's
// local-notification service. Main thread.
class NotificationCenter {
public:
    static constexpr const char* RESOURCES_PATH = "NotificationSettings";

    // The service to call, kept alive by the caller while installed; nullptr (a platform without one):
    // scheduling does nothing and reports NOT_SCHEDULED.
    static void SetService(ILocalNotificationService* service);

    // The loaded settings; loads them on first use.
    static const NotificationSettings& Settings();
    // Start-up hook, before the first scene: loads the settings and registers every channel.
    static void Initialization();
    // The asset from the built-in resources, or empty settings when there is none; either is logged.
    static std::unique_ptr<NotificationSettings> LoadSettings();
    // Replaces the settings in use; for tools and tests.
    static void SetSettings(std::unique_ptr<NotificationSettings> settings);

    // Sends a new copy of the reminder with the given texts where they are not empty; returns its id.
    // Throws Core::ArgumentNullError for a missing notification.
    static std::int32_t Send(const Notification* notification, std::string_view title, std::string_view text,
                             std::string_view intentData);
    // Refreshes the stored copy when it is still scheduled, keeps it when it was delivered, sends a new
    // one otherwise; returns the id in use.
    static std::int32_t Schedule(const Notification* notification, std::string_view title,
                                 std::string_view text, std::string_view intentData);
    static void Cancel(const Notification* notification);
};

}  // namespace Korvel::Notifications
