#pragma once

#include "analytics/services/AnalyticEventDestination.h"
#include "analytics/services/IAnalyticsService.h"

#include <memory>

namespace Korvel::Analytics {

// One entry of the services provider: a service and the destination it answers to. Owns its service,
// which may be absent (an empty slot of the list).
class AnalyticsServiceData {
public:
    AnalyticsServiceData(AnalyticEventDestination destination, std::unique_ptr<IAnalyticsService> service)
        : _destination(destination), _analyticsService(std::move(service)) {}

    AnalyticEventDestination Destination() const { return _destination; }
    IAnalyticsService* AnalyticsService() const { return _analyticsService.get(); }

private:
    AnalyticEventDestination _destination;
    std::unique_ptr<IAnalyticsService> _analyticsService;
};

}  // namespace Korvel::Analytics
