/*
 * Writes events to the crash reporter's log as text: the bare name when sent without parameters,
 * otherwise one line combining the name with its pairs.
 */
#include "analytics/services/CrashlyticsAnalyticsService.h"

#include "analytics/sdk/CrashReporterSdk.h"

namespace Korvel::Analytics {

// Each pair adds a space, key=value and a comma, so "buy" with id 7 becomes "buy: id=7," with the
// trailing comma kept. An empty map gives "buy:", unlike the overload without parameters, which
// logs "buy".
std::string CrashlyticsAnalyticsService::CrashlyticsEventLogParams(std::string_view eventName,
                                                                   const EventParameterMap& parameters) {
    std::string text(eventName);
    text += ':';
    for (const auto& [key, value] : parameters) {
        text += ' ';
        text += key;
        text += '=';
        text += value;
        text += ',';
    }
    return text;
}

void CrashlyticsAnalyticsService::LogEvent(std::string_view eventName) {
    Sdk::CrashReporterSdk::Log(eventName);
}

void CrashlyticsAnalyticsService::LogEvent(std::string_view eventName, const EventParameterMap& parameters) {
    Sdk::CrashReporterSdk::Log(CrashlyticsEventLogParams(eventName, parameters));
}

}  // namespace Korvel::Analytics
