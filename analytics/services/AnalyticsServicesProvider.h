#pragma once

#include "analytics/services/AnalyticEventDestination.h"
#include "analytics/services/AnalyticsServiceData.h"

#include <string_view>
#include <vector>

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::Analytics {

// The registered analytics services, in order, each under a destination, and the routing of events to
// them: Everywhere reaches every entry; any other destination only the first entry registered under it.
// Main thread.
class AnalyticsServicesProvider {
public:
    AnalyticsServicesProvider() = default;
    explicit AnalyticsServicesProvider(
        std::vector<AnalyticsServiceData> services,
        AnalyticEventDestination destination = AnalyticEventDestination::Everywhere)
        : _destination(destination), _analyticsServices(std::move(services)) {}

    const std::vector<AnalyticsServiceData>& AnalyticsServices() const { return _analyticsServices; }
    // The destination of the overloads that take none.
    AnalyticEventDestination Destination() const { return _destination; }

    // Initializes every present service in list order.
    void Initialization();

    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, const EventParameterMap& parameters);
    void LogEvent(std::string_view eventName, AnalyticEventDestination destination);
    void LogEvent(std::string_view eventName, const EventParameterMap& parameters,
                  AnalyticEventDestination destination);

    // Reads "destination" and "analyticsServices": [{"destination": "Firebase", "service": {"type":
    // "FirebaseAnalyticsService", ...} or null}, ...]. An entry with an unknown destination is reported
    // and left out; one with an unknown service type is kept without its service.
    static AnalyticsServicesProvider FromJson(Engine::JsonReader& reader);

private:
    template <class Call>
    void Route(AnalyticEventDestination destination, Call call);

    AnalyticEventDestination _destination = AnalyticEventDestination::Everywhere;
    std::vector<AnalyticsServiceData> _analyticsServices;
};

}  // namespace Korvel::Analytics
