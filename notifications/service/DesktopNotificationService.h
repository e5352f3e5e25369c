#pragma once

#include "analytics/senders/NotificationIntent.h"
#include "notifications/scheduling/ILocalNotificationService.h"
#include "notifications/service/IReminderTimers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Notifications {

// The local-notification service on desktop: it keeps every scheduled notification (id, record, channel,
// fire time) in the stored settings, where it reads as Scheduled until its fire time has passed and as
// Delivered afterwards (a repeating one stays Scheduled), and hands each to the platform's reminder
// timers, if any, which show it while the game is closed. Started with "--from-notification ID", the
// game reports that notification as the one that launched it. Main thread.
class DesktopNotificationService final : public ILocalNotificationService,
                                         public Analytics::INotificationIntentSource {
public:
    static constexpr const char* STORE_KEY = "DesktopNotifications";
    // Where an unreadable stored value is kept aside instead of being overwritten.
    static constexpr const char* CORRUPT_KEY = "DesktopNotifications.corrupt";
    static constexpr std::string_view LAUNCH_FLAG = "--from-notification";

    // launchedFrom: the id the game was started with, if any; timers, kept alive by the caller: where the
    // reminders go to be shown (none: records only).
    explicit DesktopNotificationService(std::optional<int> launchedFrom = std::nullopt,
                                        IReminderTimers* timers = nullptr);

    // The id after "--from-notification"; nothing when the flag is absent, or (logged) has no valid id.
    static std::optional<int> LaunchIdFromArguments(const std::vector<std::string_view>& arguments);

    void RegisterChannel(const ChannelDescription& channel) override;
    int SendNotification(const NotificationRecord& record, std::string_view channelId) override;
    void UpdateScheduledNotification(int id, const NotificationRecord& record,
                                     std::string_view channelId) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) const override;
    void CancelNotification(int id) override;

    // The stored notification the game was launched from; nothing after a normal start or when that id
    // is not stored (any more).
    std::optional<Analytics::NotificationIntent> GetLastNotificationIntent() const override;

    // The channels registered in this run.
    const std::vector<ChannelDescription>& Channels() const { return _channels; }

    // A stored notification.
    struct Entry {
        int id = 0;
        std::string channel;
        NotificationRecord record;
    };
    std::vector<Entry> Entries() const;

private:
    struct Store {
        int nextId = 1;
        std::vector<Entry> entries;
    };

    Store Load() const;
    void Save(const Store& store) const;

    std::optional<int> _launchedFrom;
    IReminderTimers* _timers = nullptr;
    std::vector<ChannelDescription> _channels;
};

}  // namespace Korvel::Notifications
