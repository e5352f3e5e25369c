#pragma once

#include "notifications/channels/ChannelDescription.h"

#include <string>

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::Notifications {

// One notification channel of the game's settings.
class AndroidChannelSettings {
public:
    const std::string& ID() const { return _id; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    Notifications::Importance Importance() const { return _importance; }
    Notifications::LockScreenVisibility LockScreenVisibility() const { return _lockScreenVisibility; }
    bool CanBypassDnd() const { return _canBypassDnd; }
    bool CanShowBadge() const { return _canShowBadge; }
    bool Lights() const { return _lights; }
    bool Vibration() const { return _vibration; }

    // The service's description of the channel.
    ChannelDescription NotificationChannel() const;
    // "Default Channel(default_channel_id)"
    std::string ToString() const;

    // Reads "id", "title", "description", "importance" ("None", "Low", "Default", "High"),
    // "lockScreenVisibility" ("Secret", "Private", "Public"), "canBypassDnd", "canShowBadge", "lights"
    // and "vibration".
    static AndroidChannelSettings FromJson(Engine::JsonReader& reader);

private:
    std::string _id = "default_channel_id";
    std::string _title = "Default Channel";
    std::string _description = "Generic Notifications";
    Notifications::Importance _importance = Notifications::Importance::Default;
    Notifications::LockScreenVisibility _lockScreenVisibility = Notifications::LockScreenVisibility::Public;
    bool _canBypassDnd = false;
    bool _canShowBadge = true;
    bool _lights = false;
    bool _vibration = true;
};

}  // namespace Korvel::Notifications
