/*
 * Holds the channel list read from JSON and converts it to service descriptions. Both steps keep
 * the order, because a reminder picks its channel by its position here.
 */
#include "notifications/channels/AndroidNotificationsSettings.h"

#include "engine/resources/JsonReader.h"

namespace Korvel::Notifications {

std::vector<ChannelDescription> AndroidNotificationsSettings::Channels() const {
    std::vector<ChannelDescription> channels;
    channels.reserve(_channels.size());
    for (const AndroidChannelSettings& channel : _channels) {
        channels.push_back(channel.NotificationChannel());
    }
    return channels;
}

AndroidNotificationsSettings AndroidNotificationsSettings::FromJson(Engine::JsonReader& reader) {
    AndroidNotificationsSettings settings;
    reader.Array(
        "channels", Engine::Presence::Optional, [&settings](Engine::JsonReader& element, std::size_t) {
            // An element that is not an object is reported and takes no position: if the second of
            // three is a number, the third becomes index 1.
            if (element.Node().is_object()) {
                settings._channels.push_back(AndroidChannelSettings::FromJson(element));
            } else {
                element.Error("expected an object, found " + Engine::JsonReader::Describe(element.Node()));
            }
        });
    return settings;
}

}  // namespace Korvel::Notifications
