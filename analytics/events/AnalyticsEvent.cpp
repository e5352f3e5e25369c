/*
 * Collects an event's parameters into a key and value map, then logs or sends it. Read fills the
 * parameter list from JSON by looking up ids in a shared table, ParametersToDictionary filters
 * that list, and Send adds the caller's pairs before passing the map to AnalyticsManager.
 */
#include "analytics/events/AnalyticsEvent.h"

#include "analytics/events/EventParametersEqualityComparer.h"
#include "analytics/services/AnalyticsManager.h"
#include "engine/log/Log.h"
#include "engine/resources/JsonReader.h"

#include <unordered_set>

namespace Korvel::Analytics {
namespace {

void LogPair(std::string_view eventName, const std::string& key, const std::string& value) {
    Engine::Log::Info("<b>[AnalyticsEvent]:</b> Name: " + std::string(eventName) + "; Key: " + key +
                      "; Value: " + value);
}

}  // namespace

EventParameterMap AnalyticsEvent::ParametersToDictionary() const {
    EventParameterMap map;
    std::unordered_set<const Parameter*, EventParametersEqualityComparer, EventParametersEqualityComparer>
        kept;
    for (const std::shared_ptr<Parameter>& parameter : _parameters) {
        // The order matters: a parameter that should not be sent is never recorded in kept, so it
        // cannot block a later one that compares equal.
        if (parameter == nullptr || !parameter->ShouldSend() || !kept.insert(parameter.get()).second) {
            continue;
        }
        // Read once, and only for the parameters sent: reading may start work (an address lookup).
        // The services take text only, so an absent value goes out empty.
        map.TryAdd(parameter->Key(), parameter->Value().value_or(""));
    }
    return map;
}

void AnalyticsEvent::Send(std::string_view eventName, const ParameterPairs& parameters) const {
    // The event's own parameters go in first, so a caller's pair with the same key is the one
    // reported as a duplicate.
    EventParameterMap map = ParametersToDictionary();
    for (const auto& [key, value] : parameters) {
        if (key.empty()) {
            continue;
        }
        if (!map.TryAdd(key, value)) {
            Engine::Log::Warning("<b>[Event '" + std::string(eventName) + "']:</b> Parameter '" + key +
                                 "' duplicate");
        }
    }
    for (const auto& [key, value] : map) {
        LogPair(eventName, key, value);
    }
    AnalyticsManager::EventLog(eventName, map, AnalyticEventDestination::Everywhere);
}

void AnalyticsEvent::DebugLog() const {
    // Builds the map afresh, so the values are read here too, although nothing is sent.
    for (const auto& [key, value] : ParametersToDictionary()) {
        LogPair(_name, key, value);
    }
}

void AnalyticsEvent::Read(Engine::JsonReader& reader, const ParameterTable& table) {
    reader.Optional("name", _name);
    reader.Array("parameters", Engine::Presence::Optional, [&](Engine::JsonReader& element, std::size_t) {
        if (element.Node().is_null()) {
            // An unusable entry still takes a place, so list positions match the JSON;
            // ParametersToDictionary skips the nulls.
            _parameters.push_back(nullptr);
            return;
        }
        std::string id;
        if (!element.Value(id)) {
            _parameters.push_back(nullptr);
            return;
        }
        auto found = table.find(id);
        if (found == table.end()) {
            element.Error("no parameter with id \"" + id + "\" in \"parameters\"");
            _parameters.push_back(nullptr);
            return;
        }
        // Events naming the same id share one Parameter object with the table.
        _parameters.push_back(found->second);
    });
}

}  // namespace Korvel::Analytics
