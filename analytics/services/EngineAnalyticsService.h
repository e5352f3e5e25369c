#pragma once

#include "analytics/services/AnalyticsService.h"

namespace Korvel::Analytics {

// Sends events as custom events of the engine's analytics service.
class EngineAnalyticsService : public AnalyticsService {
public:
    void LogEvent(std::string_view eventName) override;
    void LogEvent(std::string_view eventName, const EventParameterMap& parameters) override;
};

}  // namespace Korvel::Analytics
