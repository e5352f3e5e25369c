#pragma once

#include "notifications/scheduling/FireTimeFrom.h"
#include "notifications/scheduling/NotificationRecord.h"
#include "notifications/scheduling/SerializableTimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Korvel::Notifications {

// A reminder: its texts, when it fires relative to the moment it is scheduled, whether it repeats and
// on which channel. The asset never changes; the service id of its scheduled copy lives in the stored
// settings under IdKey, so a reminder scheduled before the game closed is still found after a restart.
class Notification {
public:
    static constexpr const char* ID_KEY_PREFIX = "Notification_";
    static constexpr std::int32_t NOT_SCHEDULED = -1;

    // assetId: an integer unique per reminder asset and the same on every launch.
    explicit Notification(std::int32_t assetId) : _assetId(assetId) {}

    const std::string& Title() const { return _title; }
    const std::string& Text() const { return _text; }
    const std::string& IntentData() const { return _intentData; }
    std::int32_t ChannelIndex() const { return _channelIndex; }
    const std::string& SmallIcon() const { return _smallIcon; }
    const std::string& LargeIcon() const { return _largeIcon; }
    bool Repeat() const { return _repeat; }
    bool ShouldAutoCancel() const { return _shouldAutoCancel; }
    Engine::DateTime::Duration RepeatInterval() const { return _repeatInterval.ToDuration(); }

    // The base plus the offset, in local time, as of now; not moved forward when it lies in the past.
    Engine::DateTime FireTime() const;
    // "Notification_" + the asset id.
    std::string IdKey() const;
    // The stored service id; NOT_SCHEDULED when there is none. Setting it stores it at once.
    std::int32_t ID() const;
    void SetID(std::int32_t id) const;
    bool Scheduled() const { return ID() != NOT_SCHEDULED; }
    // The record handed to the service.
    NotificationRecord Android() const;

    // Schedules through the notification centre (empty texts: the asset's own), logs it and stores the
    // id; returns it.
    std::int32_t Schedule(std::string_view title = {}, std::string_view text = {},
                          std::string_view intentData = {}) const;
    // Cancels the scheduled copy, if any, and forgets its id.
    void Cancel() const;

    // The reminder asset of that name; nothing, with the reason logged, when it is missing or has no
    // "id". Other problems are logged and the rest of the asset is used.
    static std::shared_ptr<const Notification> Load(std::string_view name);
    // Reads "id" (required), "title", "text", "fireTimeFrom" ("Today", "Now"), "fireTimeOffset",
    // "repeatInterval", "intentData", "repeat", "shouldAutoCancel", "channelIndex", "smallIcon",
    // "largeIcon".
    static Notification FromJson(Engine::JsonReader& reader);

private:
    std::int32_t _assetId;
    std::string _title;
    std::string _text;
    FireTimeFrom _fireTimeFrom = FireTimeFrom::Today;
    SerializableTimeSpan _fireTimeOffset;
    SerializableTimeSpan _repeatInterval;
    std::string _intentData;
    bool _repeat = false;
    bool _shouldAutoCancel = false;
    std::int32_t _channelIndex = 0;
    std::string _smallIcon;
    std::string _largeIcon;
};

}  // namespace Korvel::Notifications
