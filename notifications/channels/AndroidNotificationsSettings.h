#pragma once

#include "notifications/channels/AndroidChannelSettings.h"

#include <cstddef>
#include <vector>

namespace Korvel::Notifications {

// The game's notification channels, a read-only list in registration order.
class AndroidNotificationsSettings {
public:
    using const_iterator = std::vector<AndroidChannelSettings>::const_iterator;

    AndroidNotificationsSettings() = default;
    explicit AndroidNotificationsSettings(std::vector<AndroidChannelSettings> channels)
        : _channels(std::move(channels)) {}

    std::size_t Count() const { return _channels.size(); }
    // Throws std::out_of_range for a position outside the list.
    const AndroidChannelSettings& operator[](std::size_t index) const { return _channels.at(index); }
    const_iterator begin() const { return _channels.begin(); }
    const_iterator end() const { return _channels.end(); }

    // The channels as the service describes them.
    std::vector<ChannelDescription> Channels() const;

    // Reads "channels": a list of channel settings.
    static AndroidNotificationsSettings FromJson(Engine::JsonReader& reader);

private:
    std::vector<AndroidChannelSettings> _channels;
};

}  // namespace Korvel::Notifications
