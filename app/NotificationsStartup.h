#pragma once

#include "notifications/service/DesktopNotificationService.h"
#include "notifications/service/SystemdReminderTimers.h"

#include <filesystem>
#include <optional>

namespace Korvel::App {

// The local-notification service of one desktop run, installed for the notification centre and for the
// start scene, which asks it whether a reminder opened the game; its reminders go to the user's systemd
// manager, which shows them while the game is closed. Made after the application has opened and before
// the notification centre registers its channels; destroy it after the application.
class NotificationsStartup {
public:
    NotificationsStartup(std::optional<int> launchedFrom, const std::filesystem::path& dataFolder);
    ~NotificationsStartup();
    NotificationsStartup(const NotificationsStartup&) = delete;
    NotificationsStartup& operator=(const NotificationsStartup&) = delete;

    // The live one, for the start scene's builder; null outside a run of the game.
    static NotificationsStartup* Current();

    Notifications::DesktopNotificationService& Service() { return _service; }

private:
    Notifications::SystemdReminderTimers _timers;
    Notifications::DesktopNotificationService _service;
};

}  // namespace Korvel::App
