/*
 * Turns reminders into calls on the installed local-notification service, keeping the service
 * pointer and the channel settings with the current engine world. Schedule first tries the service
 * id stored with the reminder and otherwise falls through to Send; both get their record and
 * channel id from Prepare. The service has to be installed before Initialization runs, because
 * channels are registered only there. Send and Schedule return the id without storing it.
 */
#include "notifications/scheduling/NotificationCenter.h"

#include "analytics/services/ConfigurationAsset.h"
#include "core/extensions/ArgumentNullError.h"
#include "engine/log/Log.h"
#include "engine/world/World.h"
#include "notifications/scheduling/Notification.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Korvel::Notifications {
namespace {

// The service is borrowed and the settings are owned. Null settings mean "not loaded yet", which
// makes Settings() load them.
struct State {
    ILocalNotificationService* service = nullptr;
    std::unique_ptr<NotificationSettings> settings;
};

State& Current() {
    // Slot is local to this function, so no other code can name the type and reach the state
    // through it.
    struct Slot {
        State state;
    };
    return Engine::World::Current().Get<Slot>().state;
}

ILocalNotificationService* Service() {
    // The warning is logged on each call without a service, and callers still have to check the
    // result for null.
    if (Current().service == nullptr) {
        Engine::Log::Warning("<b>[NotificationCenter]:</b> No local-notification service on this platform");
    }
    return Current().service;
}

// The record with the caller's texts and the channel id; nothing, logged, when the channel is not there.
std::optional<std::pair<NotificationRecord, std::string>> Prepare(const Notification& notification,
                                                                  std::string_view title,
                                                                  std::string_view text,
                                                                  std::string_view intentData) {
    NotificationRecord record = notification.Android();
    // The record starts with the reminder's own texts, and an empty argument keeps them, so a
    // caller cannot blank a text this way.
    if (!title.empty()) {
        record.title = title;
    }
    if (!text.empty()) {
        record.text = text;
    }
    if (!intentData.empty()) {
        record.intentData = intentData;
    }
    const AndroidNotificationsSettings* android = NotificationCenter::Settings().AndroidSettings();
    std::int32_t index = notification.ChannelIndex();
    // The order matters: the null test guards Count(), and the sign test comes before the cast,
    // which would turn -1 into a huge position. With two channels, indexes 0 and 1 pass, while -1
    // and 2 are logged and give no record.
    if (android == nullptr || index < 0 || static_cast<std::size_t>(index) >= android->Count()) {
        Engine::Log::Error("<b>[NotificationCenter]:</b> No channel at index " + std::to_string(index) +
                           " for " + notification.IdKey());
        return std::nullopt;
    }
    return std::pair{std::move(record), (*android)[static_cast<std::size_t>(index)].ID()};
}

}  // namespace

void NotificationCenter::SetService(ILocalNotificationService* service) {
    Current().service = service;
}

// The reference stays valid only until Initialization or SetSettings replaces the object.
const NotificationSettings& NotificationCenter::Settings() {
    if (Current().settings == nullptr) {
        Current().settings = LoadSettings();
    }
    return *Current().settings;
}

void NotificationCenter::Initialization() {
    // Loads afresh even when settings are already present, so it discards anything SetSettings put
    // there earlier.
    Current().settings = LoadSettings();
    const AndroidNotificationsSettings* android = Current().settings->AndroidSettings();
    if (android == nullptr) {
        Engine::Log::Warning("<b>[NotificationCenter]:</b> Android settings not found");
        return;
    }
    if (ILocalNotificationService* service = Service()) {
        for (const ChannelDescription& channel : android->Channels()) {
            service->RegisterChannel(channel);
        }
    }
}

std::unique_ptr<NotificationSettings> NotificationCenter::LoadSettings() {
    std::optional<NotificationSettings> loaded =
        Analytics::LoadConfigurationAsset<NotificationSettings>(RESOURCES_PATH);
    if (!loaded) {
        Engine::Log::Info("<b>[NotificationCenter]:</b> Settings created");
        // An empty object rather than null lets Settings() dereference the result and keeps it
        // from loading again on each call.
        return std::make_unique<NotificationSettings>();
    }
    Engine::Log::Info("<b>[NotificationCenter]:</b> Settings loaded");
    return std::make_unique<NotificationSettings>(std::move(*loaded));
}

void NotificationCenter::SetSettings(std::unique_ptr<NotificationSettings> settings) {
    // Passing null makes the next Settings() call load the asset again.
    Current().settings = std::move(settings);
}

std::int32_t NotificationCenter::Send(const Notification* notification, std::string_view title,
                                      std::string_view text, std::string_view intentData) {
    if (notification == nullptr) {
        throw Core::ArgumentNullError("notification");
    }
    ILocalNotificationService* service = Service();
    if (service == nullptr) {
        return Notification::NOT_SCHEDULED;
    }
    auto prepared = Prepare(*notification, title, text, intentData);
    if (!prepared) {
        return Notification::NOT_SCHEDULED;
    }
    // The stored id is not consulted here, so sending the same reminder twice asks the service for
    // two notifications.
    return service->SendNotification(prepared->first, prepared->second);
}

std::int32_t NotificationCenter::Schedule(const Notification* notification, std::string_view title,
                                          std::string_view text, std::string_view intentData) {
    if (notification == nullptr) {
        throw Core::ArgumentNullError("notification");
    }
    ILocalNotificationService* service = Service();
    if (service == nullptr) {
        return Notification::NOT_SCHEDULED;
    }
    std::int32_t id = notification->ID();
    if (id != Notification::NOT_SCHEDULED) {
        switch (service->CheckScheduledNotificationStatus(id)) {
            case NotificationStatus::Scheduled:
                if (auto prepared = Prepare(*notification, title, text, intentData)) {
                    // Updating under the same id is what keeps repeated calls from piling up
                    // copies. If Prepare finds no channel, the pending notification stays as it
                    // was and its id is still returned.
                    service->UpdateScheduledNotification(id, prepared->first, prepared->second);
                }
                return id;
            case NotificationStatus::Delivered:
                // Nothing is sent for a delivered reminder, so the texts passed in are ignored.
                return id;
            case NotificationStatus::Unknown:
                // The service does not know the stored id, so control leaves the switch and a new
                // notification is sent.
                break;
            case NotificationStatus::Unavailable:
                Engine::Log::Warning("<b>[NotificationCenter]:</b> Notification status unavailable");
                break;
            default:
                throw std::out_of_range("notification status");
        }
    }
    return Send(notification, title, text, intentData);
}

// Leaves the stored id untouched; a later Schedule would still find it unless the caller clears
// it.
void NotificationCenter::Cancel(const Notification* notification) {
    if (notification == nullptr) {
        throw Core::ArgumentNullError("notification");
    }
    if (ILocalNotificationService* service = Service()) {
        service->CancelNotification(notification->ID());
    }
}

}  // namespace Korvel::Notifications
