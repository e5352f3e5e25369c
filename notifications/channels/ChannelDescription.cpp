/*
 * Maps the names used in the settings JSON to importance and lock-screen visibility values.
 * Matching is exact and case-sensitive; other text, the empty one included, gives nullopt, and the
 * caller decides which value to keep.
 */
#include "notifications/channels/ChannelDescription.h"

namespace Korvel::Notifications {

std::optional<Importance> ImportanceFromName(std::string_view name) {
    if (name == "None") {
        return Importance::None;
    }
    if (name == "Low") {
        return Importance::Low;
    }
    if (name == "Default") {
        return Importance::Default;
    }
    if (name == "High") {
        return Importance::High;
    }
    return std::nullopt;
}

std::optional<LockScreenVisibility> LockScreenVisibilityFromName(std::string_view name) {
    if (name == "Secret") {
        return LockScreenVisibility::Secret;
    }
    if (name == "Private") {
        return LockScreenVisibility::Private;
    }
    if (name == "Public") {
        return LockScreenVisibility::Public;
    }
    return std::nullopt;
}

}  // namespace Korvel::Notifications
