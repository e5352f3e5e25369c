#pragma once

#include "analytics/services/EventParameterMap.h"

#include <string_view>

namespace Korvel::Analytics {

// One outside analytics service as the analytics manager sees it. Main thread.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Runs once at start-up, before the first scene.
    virtual void Initialization() = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEvent(std::string_view eventName, const EventParameterMap& parameters) = 0;
};

}  // namespace Korvel::Analytics
