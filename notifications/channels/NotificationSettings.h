#pragma once

#include "notifications/channels/AndroidNotificationsSettings.h"

#include <optional>

namespace Korvel::Notifications {

// The "NotificationSettings" asset: the Android channel list, when there is one.
class NotificationSettings {
public:
    NotificationSettings() = default;
    explicit NotificationSettings(AndroidNotificationsSettings android)
        : _androidNotificationsSettings(std::move(android)) {}

    // nullptr when the settings have no Android part.
    const AndroidNotificationsSettings* AndroidSettings() const {
        return _androidNotificationsSettings ? &*_androidNotificationsSettings : nullptr;
    }

    // Reads "androidNotificationsSettings".
    static NotificationSettings FromJson(Engine::JsonReader& reader);

private:
    std::optional<AndroidNotificationsSettings> _androidNotificationsSettings;
};

}  // namespace Korvel::Notifications
