#pragma once

#include "analytics/services/AnalyticsService.h"

#include <string>

namespace Korvel::Analytics {

// Writes events as lines of the crash reporter's log, so that a crash report shows what led to it.
class CrashlyticsAnalyticsService : public AnalyticsService {
public:
    // "name: key=value, key=value," (every pair ends with a comma); "name:" without pairs.
    static std::string CrashlyticsEventLogParams(std::string_view eventName,
                                                 const EventParameterMap& parameters);

    void LogEvent(std::string_view eventName) override;
    void LogEvent(std::string_view eventName, const EventParameterMap& parameters) override;
};

}  // namespace Korvel::Analytics
