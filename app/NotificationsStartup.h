#pragma once

#include <optional>

#include "notifications/service/DesktopNotificationService.h"

namespace Korvel::App {

// The local-notification service of one desktop run, installed for the notification centre and for the
// start scene, which asks it whether a reminder opened the game. Made after the application has opened
// and before the notification centre registers its channels; destroy it after the application.
class NotificationsStartup {
public:
    explicit NotificationsStartup(std::optional<int> launchedFrom);
    ~NotificationsStartup();
    NotificationsStartup(const NotificationsStartup&) = delete;
    NotificationsStartup& operator=(const NotificationsStartup&) = delete;

    // The live one, for the start scene's builder; null outside a run of the game.
    static NotificationsStartup* Current();

    Notifications::DesktopNotificationService& Service() { return _service; }

private:
    Notifications::DesktopNotificationService _service;
};

}  // namespace Korvel::App
