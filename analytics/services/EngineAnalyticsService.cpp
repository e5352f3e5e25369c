/*
 * Forwards each event to the engine's analytics as a custom event, with its parameters copied into
 * a pair container when there are any.
 */
#include "analytics/services/EngineAnalyticsService.h"

#include "analytics/sdk/EngineAnalytics.h"

namespace Korvel::Analytics {

void EngineAnalyticsService::LogEvent(std::string_view eventName) {
    Sdk::EngineAnalytics::CustomEvent(eventName);
}

// The iterators run in insertion order, and an empty map still takes this path, with an empty
// container.
void EngineAnalyticsService::LogEvent(std::string_view eventName, const EventParameterMap& parameters) {
    Sdk::EngineAnalytics::CustomEvent(eventName,
                                      Sdk::EngineAnalytics::Pairs(parameters.begin(), parameters.end()));
}

}  // namespace Korvel::Analytics
