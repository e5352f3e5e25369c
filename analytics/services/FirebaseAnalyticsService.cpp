/*
 * Passes analytics events on to the SDK, giving each text parameter the narrowest type that fits.
 * Read fills the list of user properties from JSON, and Initialization later sends them, so Read
 * has to come first for them to be set.
 */
#include "analytics/services/FirebaseAnalyticsService.h"

#include "analytics/sdk/AnalyticsSdk.h"
#include "analytics/services/CountryCodeUserProperty.h"
#include "analytics/services/NumberText.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/TypeRegistry.h"

#include <algorithm>
#include <string>

namespace Korvel::Analytics {

void FirebaseAnalyticsService::Initialization() {
    for (const auto& property : _userProperties) {
        // Null entries stand for empty slots in the list.
        if (property != nullptr) {
            Sdk::AnalyticsSdk::SetUserProperty(property->Name(), property->Value());
        }
    }
}

void FirebaseAnalyticsService::LogEvent(std::string_view eventName) {
    Sdk::AnalyticsSdk::LogEvent(eventName);
}

void FirebaseAnalyticsService::LogEvent(std::string_view eventName, const EventParameterMap& parameters) {
    std::vector<Sdk::AnalyticsParameter> typed;
    typed.reserve(parameters.Size());
    for (const auto& [key, value] : parameters) {
        typed.push_back(ToParameter(key, value));
    }
    Sdk::AnalyticsSdk::LogEvent(eventName, typed);
}

Sdk::AnalyticsParameter FirebaseAnalyticsService::ToParameter(std::string_view key, std::string_view value) {
    // Integers go first because the double parser would accept "7" as well and turn it into a
    // floating-point value.
    if (std::optional<std::int64_t> integer = NumberText::ParseInteger(value)) {
        return {std::string(key), *integer};
    }
    // Works on a copy so that the fallback below sends the text with its commas intact. The comma
    // is a decimal point here, not a thousands separator: "1,234" becomes 1.234.
    std::string dotted(value);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    if (std::optional<double> number = NumberText::ParseInvariantDouble(dotted)) {
        return {std::string(key), *number};
    }
    return {std::string(key), std::string(value)};
}

}  // namespace Korvel::Analytics

namespace Korvel::Analytics {

void FirebaseAnalyticsService::Read(Engine::JsonReader& reader) {
    // Built once, on the first call, and shared by all instances. A new property type must be
    // registered here before JSON can name it.
    static const Engine::TypeRegistry<FirebaseUserProperty> TYPES = [] {
        Engine::TypeRegistry<FirebaseUserProperty> types;
        types.Register<CountryCodeUserProperty>("CountryCodeUserProperty");
        return types;
    }();
    // Appends, so properties given to the constructor stay ahead of those read.
    reader.Array("userProperties", Engine::Presence::Optional,
                 [this](Engine::JsonReader& element, std::size_t) {
                     _userProperties.push_back(TYPES.Create(element));
                 });
}

}  // namespace Korvel::Analytics
