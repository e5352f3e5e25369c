/*
 * Translates an advertising event into the analytics manager's own types and logs it.
 */
#include "ads/manager/VexaEventAnalyticsLog.h"

#include "analytics/services/AnalyticsManager.h"

namespace Korvel::Ads {

void VexaEventAnalyticsLog::Log(const VexaSdk::VexaEvent& adsEvent) {
    const auto destination = static_cast<Analytics::AnalyticEventDestination>(adsEvent.destination);
    // An event without parameters takes the overload without a map; one with an empty set still
    // goes through the map below.
    if (!adsEvent.parameters) {
        Analytics::AnalyticsManager::EventLog(adsEvent.name, destination);
        return;
    }
    Analytics::EventParameterMap parameters;
    for (const auto& [key, value] : *adsEvent.parameters) {
        parameters.TryAdd(key, value);
    }
    Analytics::AnalyticsManager::EventLog(adsEvent.name, parameters, destination);
}

}  // namespace Korvel::Ads
