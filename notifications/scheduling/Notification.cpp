/*
 * Loads a reminder asset, builds the record for the service and remembers the service id of the
 * scheduled copy. Schedule hands the reminder to NotificationCenter, which calls back into ID and
 * Android, and then stores the returned id; Cancel passes the request on and clears the id. The id
 * lives only in the stored settings, which is why these methods can be const and why two objects
 * with the same asset id share one scheduled copy.
 */
#include "notifications/scheduling/Notification.h"

#include "analytics/services/ConfigurationAsset.h"
#include "engine/log/Log.h"
#include "engine/platform/Clock.h"
#include "engine/resources/JsonReader.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "notifications/scheduling/NotificationCenter.h"

namespace Korvel::Notifications {
namespace {

// The id member, read before the rest so that an asset without one is not loaded at all.
constexpr const char* ID_MEMBER = "id";
// Stands for a missing or refused id. Accepted ids are zero or more, so it cannot clash with a
// real one.
constexpr std::int32_t NO_ASSET_ID = -1;

}  // namespace

Engine::DateTime Notification::FireTime() const {
    Engine::DateTime now = Engine::Clock::Now();
    // With an offset of 20 hours, a call at 21:30 gives 20:00 of the same day for Today, which is
    // already past, and 17:30 of the next day for Now.
    Engine::DateTime base = _fireTimeFrom == FireTimeFrom::Today ? now.Date() : now;
    return base.Add(_fireTimeOffset.ToDuration());
}

std::string Notification::IdKey() const {
    return ID_KEY_PREFIX + std::to_string(_assetId);
}

std::int32_t Notification::ID() const {
    return Engine::StoredSettings::GetInt(IdKey(), NOT_SCHEDULED);
}

void Notification::SetID(std::int32_t id) const {
    Engine::StoredSettings::SetInt(IdKey(), id);
    // If the id were lost when the game closes, a later run could not find the scheduled copy to
    // update or cancel it.
    Engine::StoredSettings::Save();
}

NotificationRecord Notification::Android() const {
    NotificationRecord record;
    record.title = _title;
    record.text = _text;
    record.fireTime = FireTime();
    record.intentData = _intentData;
    // The interval goes into the record only for a repeating reminder; a "repeatInterval" in the
    // asset has no effect while "repeat" is false.
    if (_repeat) {
        record.repeatInterval = RepeatInterval();
    }
    record.shouldAutoCancel = _shouldAutoCancel;
    record.smallIcon = _smallIcon;
    record.largeIcon = _largeIcon;
    return record;
}

std::int32_t Notification::Schedule(std::string_view title, std::string_view text,
                                    std::string_view intentData) const {
    // The centre reads the previously stored id to find a pending copy, so the result is stored
    // only after this call.
    std::int32_t id = NotificationCenter::Schedule(this, title, text, intentData);
    Engine::Log::Info(
        Engine::Format("<b>[{0}]:</b> Notification({1} = {2}; Title = \"{3}\"; Text = \"{4}\") scheduled",
                       "NotificationCenter", IdKey(), id, title, text));
    SetID(id);
    return id;
}

void Notification::Cancel() const {
    if (Scheduled()) {
        // The centre takes the id from the stored settings, so the reset has to come second; the
        // other way round it would pass NOT_SCHEDULED to the service.
        NotificationCenter::Cancel(this);
        SetID(NOT_SCHEDULED);
    }
}

std::shared_ptr<const Notification> Notification::Load(std::string_view name) {
    std::optional<Notification> loaded = Analytics::LoadConfigurationAsset<Notification>(name);
    if (!loaded) {
        Engine::Log::Error("<b>[Notification]:</b> Reminder \"" + std::string(name) + "\" not found");
        return nullptr;
    }
    // Without its own id the reminder would share the key "Notification_-1" with every other such
    // asset, and they would overwrite each other's service ids.
    if (loaded->_assetId == NO_ASSET_ID) {
        return nullptr;  // the missing id was reported with the file
    }
    return std::make_shared<const Notification>(std::move(*loaded));
}

Notification Notification::FromJson(Engine::JsonReader& reader) {
    std::int32_t assetId = NO_ASSET_ID;
    // A negative id is folded into NO_ASSET_ID, so Load has a single case to refuse: -5 is
    // reported and becomes -1.
    if (reader.Required(ID_MEMBER, assetId) && assetId < 0) {
        reader.Error(ID_MEMBER, "must not be negative");
        assetId = NO_ASSET_ID;
    }
    Notification notification(assetId);
    reader.Optional("title", notification._title);
    reader.Optional("text", notification._text);
    std::string from;
    if (reader.Optional("fireTimeFrom", from)) {
        if (from == "Today") {
            notification._fireTimeFrom = FireTimeFrom::Today;
        } else if (from == "Now") {
            notification._fireTimeFrom = FireTimeFrom::Now;
        } else {
            reader.Error("fireTimeFrom", "unknown base \"" + from + "\" (expected Today or Now)");
        }
    }
    reader.Object("fireTimeOffset", Engine::Presence::Optional, [&notification](Engine::JsonReader& node) {
        notification._fireTimeOffset = SerializableTimeSpan::FromJson(node);
    });
    reader.Object("repeatInterval", Engine::Presence::Optional, [&notification](Engine::JsonReader& node) {
        notification._repeatInterval = SerializableTimeSpan::FromJson(node);
    });
    reader.Optional("intentData", notification._intentData);
    reader.Optional("repeat", notification._repeat);
    reader.Optional("shouldAutoCancel", notification._shouldAutoCancel);
    reader.Optional("channelIndex", notification._channelIndex);
    reader.Optional("smallIcon", notification._smallIcon);
    reader.Optional("largeIcon", notification._largeIcon);
    return notification;
}

}  // namespace Korvel::Notifications
