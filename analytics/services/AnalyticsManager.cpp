/*
 * Keeps the services provider in a slot of the current World and passes events to it.
 * Initialization loads the provider and initializes its services, the accessor loads one on first
 * use, and SetAnalyticsServicesProvider installs a given one. Both EventLog overloads fetch it
 * through the accessor, so an event finds a provider even when nothing was set up before.
 */
#include "analytics/services/AnalyticsManager.h"

#include "engine/log/Log.h"
#include "engine/world/World.h"

#include <string>

namespace Korvel::Analytics {
namespace {

std::unique_ptr<class AnalyticsServicesProvider>& Current() {
    struct Slot {
        std::unique_ptr<class AnalyticsServicesProvider> provider;
    };
    return Engine::World::Current().Get<Slot>().provider;
}

}  // namespace

class AnalyticsServicesProvider& AnalyticsManager::AnalyticsServicesProvider() {
    if (Current() == nullptr) {
        Current() = LoadAnalyticsServicesProvider();
    }
    return *Current();
}

void AnalyticsManager::Initialization() {
    // Replaces any provider already present and destroys it, so references obtained earlier become
    // invalid.
    Current() = LoadAnalyticsServicesProvider();
    Current()->Initialization();
}

std::unique_ptr<class AnalyticsServicesProvider> AnalyticsManager::LoadAnalyticsServicesProvider() {
    // The class keyword is needed because the member function of the same name hides the type
    // here.
    return LoadOrCreateAsset<class AnalyticsServicesProvider>(ANALYTICS_SERVICES_PROVIDER_PATH);
}

void AnalyticsManager::SetAnalyticsServicesProvider(
    std::unique_ptr<class AnalyticsServicesProvider> provider) {
    // Passing null empties the slot, and the next use loads the asset again.
    Current() = std::move(provider);
}

void AnalyticsManager::EventLog(std::string_view eventName, AnalyticEventDestination destination) {
    AnalyticsServicesProvider().LogEvent(eventName, destination);
    Engine::Log::Info("<b>[AnalyticsManager]:</b> Event: " + std::string(eventName) +
                      "; Destination: " + DestinationName(destination));
}

void AnalyticsManager::EventLog(std::string_view eventName, const EventParameterMap& parameters,
                                AnalyticEventDestination destination) {
    AnalyticsServicesProvider().LogEvent(eventName, parameters, destination);
    std::string message = "<b>[AnalyticsManager]:</b> Event: " + std::string(eventName) +
                          "; Destination: " + DestinationName(destination) + ";\n";
    for (const auto& [key, value] : parameters) {
        message += key + " = " + value + ";\n";
    }
    Engine::Log::Info(message);
}

}  // namespace Korvel::Analytics
