#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Notifications {

// How strongly a channel's notifications interrupt.
enum class Importance : std::int32_t { None = 0, Low = 2, Default = 3, High = 4 };
// What the lock screen shows of a channel's notifications.
enum class LockScreenVisibility : std::int32_t { Secret = -1, Private = 0, Public = 1 };

std::optional<Importance> ImportanceFromName(std::string_view name);
std::optional<LockScreenVisibility> LockScreenVisibilityFromName(std::string_view name);

// A notification channel as the local-notification service registers it.
struct ChannelDescription {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;

    friend bool operator==(const ChannelDescription&, const ChannelDescription&) = default;
};

}  // namespace Korvel::Notifications
