/*
 * Reads one channel's settings from JSON and turns them into the description that the service
 * registers. The object starts from the header's defaults, and importance and visibility arrive as
 * names that are looked up separately.
 */
#include "notifications/channels/AndroidChannelSettings.h"

#include "engine/resources/JsonReader.h"

namespace Korvel::Notifications {

ChannelDescription AndroidChannelSettings::NotificationChannel() const {
    // The values are matched by position, so they must follow the member order of
    // ChannelDescription. The four bools at the end would swap without a compile error if either
    // order changed.
    return ChannelDescription{_id,           _title,        _description, _importance, _lockScreenVisibility,
                              _canBypassDnd, _canShowBadge, _lights,      _vibration};
}

std::string AndroidChannelSettings::ToString() const {
    return _title + "(" + _id + ")";
}

AndroidChannelSettings AndroidChannelSettings::FromJson(Engine::JsonReader& reader) {
    AndroidChannelSettings channel;
    reader.Optional("id", channel._id);
    reader.Optional("title", channel._title);
    reader.Optional("description", channel._description);
    std::string name;
    if (reader.Optional("importance", name)) {
        // The match is exact, so "high" is reported as unknown and the importance stays Default;
        // reading goes on with the remaining members.
        if (auto importance = ImportanceFromName(name)) {
            channel._importance = *importance;
        } else {
            reader.Error("importance",
                         "unknown importance \"" + name + "\" (expected None, Low, Default or High)");
        }
    }
    if (reader.Optional("lockScreenVisibility", name)) {
        if (auto visibility = LockScreenVisibilityFromName(name)) {
            channel._lockScreenVisibility = *visibility;
        } else {
            reader.Error("lockScreenVisibility",
                         "unknown visibility \"" + name + "\" (expected Secret, Private or Public)");
        }
    }
    reader.Optional("canBypassDnd", channel._canBypassDnd);
    reader.Optional("canShowBadge", channel._canShowBadge);
    reader.Optional("lights", channel._lights);
    reader.Optional("vibration", channel._vibration);
    return channel;
}

}  // namespace Korvel::Notifications
