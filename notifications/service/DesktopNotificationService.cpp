/*
 * Keeps the desktop's notifications as one JSON text in the stored settings and passes changes on
 * to the optional platform timers. No list of entries is held in memory: an operation loads the
 * whole text, changes its copy and writes that back. Whether a notification counts as delivered is
 * worked out from its fire time and the clock when asked, not recorded. Channels, by contrast,
 * live in the object and are gone with it.
 */
#include "notifications/service/DesktopNotificationService.h"

#include "engine/log/Log.h"
#include "engine/platform/Clock.h"
#include "engine/settings/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Korvel::Notifications {
namespace {

constexpr const char* TAG = "<b>[DesktopNotificationService]:</b> ";

// The key names must match those FromJson reads: at() throws on a missing one, and the whole
// stored list is then set aside.
nlohmann::json ToJson(const DesktopNotificationService::Entry& entry) {
    const NotificationRecord& record = entry.record;
    nlohmann::json json{{"id", entry.id},
                        {"channel", entry.channel},
                        {"title", record.title},
                        {"text", record.text},
                        {"fireTime", record.fireTime.ToBinary()},
                        {"intentData", record.intentData},
                        {"shouldAutoCancel", record.shouldAutoCancel},
                        {"smallIcon", record.smallIcon},
                        {"largeIcon", record.largeIcon}};
    // The key is written just for repeating notifications; its absence is how FromJson knows one
    // that fires once.
    if (record.repeatInterval) {
        json["repeatIntervalTicks"] = record.repeatInterval->count();
    }
    return json;
}

// Throws nlohmann::json::exception or std::invalid_argument for a record that is not one of ours.
DesktopNotificationService::Entry FromJson(const nlohmann::json& json) {
    DesktopNotificationService::Entry entry;
    entry.id = json.at("id").get<int>();
    entry.channel = json.at("channel").get<std::string>();
    NotificationRecord& record = entry.record;
    record.title = json.at("title").get<std::string>();
    record.text = json.at("text").get<std::string>();
    std::optional<Engine::DateTime> fireTime =
        Engine::DateTime::FromBinary(json.at("fireTime").get<std::int64_t>());
    if (!fireTime) {
        throw std::invalid_argument("fire time outside the calendar");
    }
    record.fireTime = *fireTime;
    record.intentData = json.at("intentData").get<std::string>();
    record.shouldAutoCancel = json.at("shouldAutoCancel").get<bool>();
    record.smallIcon = json.at("smallIcon").get<std::string>();
    record.largeIcon = json.at("largeIcon").get<std::string>();
    if (json.contains("repeatIntervalTicks")) {
        record.repeatInterval =
            Engine::DateTime::Duration(json.at("repeatIntervalTicks").get<std::int64_t>());
    }
    return entry;
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(std::optional<int> launchedFrom,
                                                       IReminderTimers* timers)
    : _launchedFrom(launchedFrom), _timers(timers) {}

std::optional<int> DesktopNotificationService::LaunchIdFromArguments(
    const std::vector<std::string_view>& arguments) {
    auto flag = std::find(arguments.begin(), arguments.end(), LAUNCH_FLAG);
    if (flag == arguments.end()) {
        return std::nullopt;
    }
    int id = 0;
    std::string_view text = flag + 1 != arguments.end() ? *(flag + 1) : std::string_view();
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12" gives
    // 12, "12a" stops at the a and is refused, and "-3" parses but fails the id test, since ids
    // start at 1.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id <= 0) {
        Engine::Log::Warning(std::string(TAG) + std::string(LAUNCH_FLAG) +
                             " needs a notification id, got \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return id;
}

void DesktopNotificationService::RegisterChannel(const ChannelDescription& channel) {
    // A channel registered again replaces the earlier one in place, so an id occurs once in the
    // list.
    auto same = std::find_if(_channels.begin(), _channels.end(),
                             [&channel](const ChannelDescription& known) { return known.id == channel.id; });
    if (same != _channels.end()) {
        *same = channel;
    } else {
        _channels.push_back(channel);
    }
}

int DesktopNotificationService::SendNotification(const NotificationRecord& record,
                                                 std::string_view channelId) {
    Store store = Load();
    Entry entry{store.nextId++, std::string(channelId), record};
    store.entries.push_back(entry);
    Save(store);
    // Comes after the save because the timers get the id and the times but no title or text. The
    // answer is not looked at: the record stays and its id is returned even when the platform
    // refuses.
    if (_timers)
        _timers->Schedule(entry.id, record.fireTime, record.repeatInterval);
    return entry.id;
}

void DesktopNotificationService::UpdateScheduledNotification(int id, const NotificationRecord& record,
                                                             std::string_view channelId) {
    Store store = Load();
    for (Entry& entry : store.entries) {
        if (entry.id == id) {
            entry.channel = channelId;
            entry.record = record;
            Save(store);
            if (_timers)
                _timers->Schedule(id, record.fireTime, record.repeatInterval);
            return;
        }
    }
    Engine::Log::Warning(std::string(TAG) + "No notification " + std::to_string(id) + " to update");
}

NotificationStatus DesktopNotificationService::CheckScheduledNotificationStatus(int id) const {
    // The range binds to a member of the temporary Store, which keeps that Store alive until the
    // loop ends.
    for (const Entry& entry : Load().entries) {
        if (entry.id == id) {
            // A one-time notification due at 18:00 is Delivered from 18:00 on; a repeating one has
            // no last firing and goes on to the timer check.
            if (!entry.record.repeatInterval && entry.record.fireTime <= Engine::Clock::Now()) {
                return NotificationStatus::Delivered;
            }
            // A transient timer does not outlive a restart of the user's session: hand it over again.
            if (_timers && _timers->IsPending(id) == false) {
                // Needs a definite no: an empty answer is not equal to false, so a platform that
                // cannot tell is not given the reminder again.
                _timers->Schedule(id, entry.record.fireTime, entry.record.repeatInterval);
            }
            return NotificationStatus::Scheduled;
        }
    }
    return NotificationStatus::Unknown;
}

void DesktopNotificationService::CancelNotification(int id) {
    Store store = Load();
    auto removed = std::remove_if(store.entries.begin(), store.entries.end(),
                                  [id](const Entry& entry) { return entry.id == id; });
    // Without a match nothing is written, yet the timer below is cancelled all the same, which
    // also stops one left without a record.
    if (removed != store.entries.end()) {
        store.entries.erase(removed, store.entries.end());
        Save(store);
    }
    if (_timers)
        _timers->Cancel(id);
}

std::optional<Analytics::NotificationIntent> DesktopNotificationService::GetLastNotificationIntent() const {
    if (!_launchedFrom) {
        return std::nullopt;
    }
    // Firing removes no entry from the list, which is what lets the id be looked up after the
    // launch.
    for (const Entry& entry : Load().entries) {
        if (entry.id == *_launchedFrom) {
            return Analytics::NotificationIntent{entry.channel, entry.record.title, entry.record.text,
                                                 entry.record.intentData};
        }
    }
    Engine::Log::Warning(std::string(TAG) + "Launched from notification " + std::to_string(*_launchedFrom) +
                         ", which is not stored");
    return std::nullopt;
}

std::vector<DesktopNotificationService::Entry> DesktopNotificationService::Entries() const {
    return Load().entries;
}

DesktopNotificationService::Store DesktopNotificationService::Load() const {
    Store store;
    std::string text = Engine::StoredSettings::GetString(STORE_KEY);
    if (text.empty()) {
        return store;
    }
    try {
        nlohmann::json json = nlohmann::json::parse(text);
        store.nextId = json.at("nextId").get<int>();
        for (const nlohmann::json& entry : json.at("notifications")) {
            store.entries.push_back(FromJson(entry));
            // Covers a counter that lags behind the entries: with nextId 3 and ids 1 and 5 stored,
            // it ends at 6.
            store.nextId = std::max(store.nextId, store.entries.back().id + 1);  // never hand out an id twice
        }
    } catch (const std::exception& error) {
        // Kept aside, not overwritten: the next save starts a fresh list.
        Engine::Log::Error(std::string(TAG) + "Stored notifications are unreadable (" + error.what() +
                           "); kept under " + CORRUPT_KEY);
        Engine::StoredSettings::SetString(CORRUPT_KEY, text);
        Engine::StoredSettings::DeleteKey(STORE_KEY);
        Engine::StoredSettings::Save();
        // A new Store, as the local one may already hold entries read before the failure.
        return Store();
    }
    return store;
}

void DesktopNotificationService::Save(const Store& store) const {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& entry : store.entries) {
        list.push_back(ToJson(entry));
    }
    // The counter is stored on its own so that a cancelled id is not reused: with 1 to 3 sent and
    // 3 cancelled, the next is still 4.
    nlohmann::json json{{"nextId", store.nextId}, {"notifications", list}};
    // By default dump throws on text that is not valid UTF-8; with replace, the bad bytes become
    // the replacement character and the list is still saved.
    Engine::StoredSettings::SetString(STORE_KEY,
                                      json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Engine::StoredSettings::Save();
}

}  // namespace Korvel::Notifications
