#pragma once

#include "notifications/channels/ChannelDescription.h"
#include "notifications/scheduling/NotificationRecord.h"
#include "notifications/scheduling/NotificationStatus.h"

#include <string_view>

namespace Korvel::Notifications {

// The platform's local-notification service: shows notifications while the game is not running.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;

    virtual void RegisterChannel(const ChannelDescription& channel) = 0;
    // Schedules the record on the channel; returns the id the service gave it.
    virtual int SendNotification(const NotificationRecord& record, std::string_view channelId) = 0;
    // Replaces the scheduled notification with that id, keeping the id.
    virtual void UpdateScheduledNotification(int id, const NotificationRecord& record,
                                             std::string_view channelId) = 0;
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) const = 0;
    virtual void CancelNotification(int id) = 0;
};

}  // namespace Korvel::Notifications
