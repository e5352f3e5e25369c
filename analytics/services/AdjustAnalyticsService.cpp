/*
 * Translates event names into tokens through a table read from the service's asset, then hands
 * token events to AttributionSdk. Both LogEvent overloads look the name up first and send nothing
 * when no token comes back, so an event missing from the table ends here without an error.
 */
#include "analytics/services/AdjustAnalyticsService.h"

#include "analytics/sdk/AttributionSdk.h"
#include "analytics/services/IgnoreCase.h"
#include "engine/resources/JsonReader.h"

namespace Korvel::Analytics {

std::optional<std::string> AdjustAnalyticsService::GetEventTokenOrDefault(std::string_view eventName) const {
    for (const Pair& pair : _dictionary) {
        if (EqualsIgnoreCase(pair.Key(), eventName)) {
            // The first matching row decides: an empty token ends the search even if a later row
            // repeats the name with a token.
            if (pair.Value().empty()) {
                return std::nullopt;
            }
            return pair.Value();
        }
    }
    return std::nullopt;
}

void AdjustAnalyticsService::LogEvent(std::string_view eventName) {
    if (std::optional<std::string> token = GetEventTokenOrDefault(eventName)) {
        Sdk::AttributionSdk::TrackEvent(Sdk::AttributionEvent(*token));
    }
}

void AdjustAnalyticsService::LogEvent(std::string_view eventName, const EventParameterMap& parameters) {
    std::optional<std::string> token = GetEventTokenOrDefault(eventName);
    if (!token) {
        return;
    }
    Sdk::AttributionEvent event(*token);
    for (const auto& [key, value] : parameters) {
        event.AddCallbackParameter(key, value);
    }
    Sdk::AttributionSdk::TrackEvent(event);
}

}  // namespace Korvel::Analytics

namespace Korvel::Analytics {

void AdjustAnalyticsService::Read(Engine::JsonReader& reader) {
    reader.Array("dictionary", Engine::Presence::Optional, [this](Engine::JsonReader& element, std::size_t) {
        std::string key;
        std::string value;
        // Both are read, so that each missing member is reported.
        const bool hasKey = element.Required("key", key);
        const bool hasValue = element.Required("value", value);
        // Only complete rows enter the table; they are appended as they are read, and that order
        // decides between rows with the same name.
        if (hasKey && hasValue) {
            _dictionary.emplace_back(std::move(key), std::move(value));
        }
    });
}

}  // namespace Korvel::Analytics
