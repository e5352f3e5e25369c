/*
 * Builds the list of services from a configuration asset and delivers events to them. FromJson
 * reads each entry's destination and has the type registry create its service. Initialization then
 * starts the services, and the LogEvent overloads all end in Route, which picks the entries to
 * call. An entry without a service stays in the list, so the loops over it test for null.
 */
#include "analytics/services/AnalyticsServicesProvider.h"

#include "analytics/services/AdjustAnalyticsService.h"
#include "analytics/services/CrashlyticsAnalyticsService.h"
#include "analytics/services/EngineAnalyticsService.h"
#include "analytics/services/FirebaseAnalyticsService.h"
#include "engine/log/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/TypeRegistry.h"

namespace Korvel::Analytics {
namespace {

// The registry is built once, on first use, by the immediately called lambda. The strings are the
// "type" values accepted in the asset, so renaming one breaks assets that use it, and a new
// service kind needs a line here.
const Engine::TypeRegistry<AnalyticsService>& ServiceTypes() {
    static const Engine::TypeRegistry<AnalyticsService> types = [] {
        Engine::TypeRegistry<AnalyticsService> registry;
        registry.Register<AdjustAnalyticsService>("AdjustAnalyticsService");
        registry.Register<CrashlyticsAnalyticsService>("CrashlyticsAnalyticsService");
        registry.Register<EngineAnalyticsService>("EngineAnalyticsService");
        registry.Register<FirebaseAnalyticsService>("FirebaseAnalyticsService");
        return registry;
    }();
    return types;
}

// A destination member; reported and nothing when it names no destination.
std::optional<AnalyticEventDestination> ReadDestination(Engine::JsonReader& reader,
                                                        Engine::Presence presence) {
    std::string name;
    bool present = presence == Engine::Presence::Required ? reader.Required("destination", name)
                                                          : reader.Optional("destination", name);
    if (!present) {
        return std::nullopt;
    }
    std::optional<AnalyticEventDestination> destination = DestinationFromName(name);
    // The names in this message are written out by hand and have to change together with those
    // DestinationFromName accepts.
    if (!destination) {
        reader.Error("destination", "unknown destination \"" + name +
                                        "\" (expected Everywhere, Firebase, AdjustByToken, Adjust, "
                                        "Crashlytics or EngineAnalytics)");
    }
    return destination;
}

}  // namespace

AnalyticsServicesProvider AnalyticsServicesProvider::FromJson(Engine::JsonReader& reader) {
    AnalyticsServicesProvider provider;
    // A missing destination and an unknown one both end as Everywhere, but the unknown one has
    // been reported by then.
    provider._destination =
        ReadDestination(reader, Engine::Presence::Optional).value_or(AnalyticEventDestination::Everywhere);
    reader.Array(
        "analyticsServices", Engine::Presence::Optional, [&](Engine::JsonReader& element, std::size_t) {
            std::optional<AnalyticEventDestination> destination =
                ReadDestination(element, Engine::Presence::Required);
            std::unique_ptr<AnalyticsService> service;
            // The service is read even when the destination was invalid, so problems in both parts
            // of an entry show up in one load. The service is then discarded with the entry.
            element.Object("service", Engine::Presence::Optional,
                           [&service](Engine::JsonReader& node) { service = ServiceTypes().Create(node); });
            if (destination) {
                provider._analyticsServices.emplace_back(*destination, std::move(service));
            }
        });
    return provider;
}

void AnalyticsServicesProvider::Initialization() {
    for (const AnalyticsServiceData& data : _analyticsServices) {
        if (IAnalyticsService* service = data.AnalyticsService()) {
            service->Initialization();
        }
    }
    Engine::Log::Info("<b>[AnalyticsServicesProvider]:</b> Services initialized");
}

// This private template is defined here rather than in the header, which works because its
// callers, the LogEvent overloads below, are in the same place. The call runs before Route
// returns.
template <class Call>
void AnalyticsServicesProvider::Route(AnalyticEventDestination destination, Call call) {
    // Here the entries' own destinations are ignored. With entries Firebase, Adjust, Firebase, an
    // event to Everywhere makes three calls, while one to Firebase reaches the first entry only.
    // An entry registered under Everywhere gets no events sent to a specific destination.
    if (destination == AnalyticEventDestination::Everywhere) {
        for (const AnalyticsServiceData& data : _analyticsServices) {
            if (IAnalyticsService* service = data.AnalyticsService()) {
                call(*service);
            }
        }
        return;
    }
    // When no entry has the destination, the loop runs out and the event is dropped without a
    // message.
    for (const AnalyticsServiceData& data : _analyticsServices) {
        if (data.Destination() == destination) {
            // Only the first entry of a destination answers, even when it has no service.
            if (IAnalyticsService* service = data.AnalyticsService()) {
                call(*service);
            }
            return;
        }
    }
}

void AnalyticsServicesProvider::LogEvent(std::string_view eventName) {
    // The provider's own destination applies here, so the asset's top-level "destination" decides
    // where such events go.
    LogEvent(eventName, _destination);
}

void AnalyticsServicesProvider::LogEvent(std::string_view eventName, const EventParameterMap& parameters) {
    LogEvent(eventName, parameters, _destination);
}

void AnalyticsServicesProvider::LogEvent(std::string_view eventName, AnalyticEventDestination destination) {
    Route(destination, [eventName](IAnalyticsService& service) { service.LogEvent(eventName); });
}

void AnalyticsServicesProvider::LogEvent(std::string_view eventName, const EventParameterMap& parameters,
                                         AnalyticEventDestination destination) {
    // Capturing the map by reference avoids a copy and is valid because Route does not keep the
    // lambda.
    Route(destination,
          [eventName, &parameters](IAnalyticsService& service) { service.LogEvent(eventName, parameters); });
}

}  // namespace Korvel::Analytics
