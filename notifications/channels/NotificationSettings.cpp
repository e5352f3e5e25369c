/*
 * Reads the notification settings, whose Android part may be absent.
 */
#include "notifications/channels/NotificationSettings.h"

#include "engine/resources/JsonReader.h"

namespace Korvel::Notifications {

NotificationSettings NotificationSettings::FromJson(Engine::JsonReader& reader) {
    NotificationSettings settings;
    // Only this callback fills the optional. If it does not run, AndroidSettings() returns
    // nullptr, unlike an empty channel list.
    reader.Object("androidNotificationsSettings", Engine::Presence::Optional,
                  [&settings](Engine::JsonReader& node) {
                      settings._androidNotificationsSettings = AndroidNotificationsSettings::FromJson(node);
                  });
    return settings;
}

}  // namespace Korvel::Notifications
