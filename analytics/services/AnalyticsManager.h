#pragma once

#include "analytics/services/AnalyticEventDestination.h"
#include "analytics/services/AnalyticsServicesProvider.h"
#include "analytics/services/ConfigurationAsset.h"
#include "analytics/services/EventParameterMap.h"
#include "engine/log/Log.h"

#include <memory>
#include <string_view>

namespace Korvel::Analytics {

// The entry point of analytics events: loads the services provider once and routes every event through
// it, product events to Everywhere and ad events to their own destination. Main thread.
class AnalyticsManager {
public:
    static constexpr const char* ANALYTICS_SERVICES_PROVIDER_PATH = "Analytics Services Provider";

    // The provider in use; loaded on first use.
    static class AnalyticsServicesProvider& AnalyticsServicesProvider();
    // Start-up hook, before the first scene: loads the provider and initializes its services.
    static void Initialization();
    // The provider asset from the built-in resources, or an empty one when there is none.
    static std::unique_ptr<class AnalyticsServicesProvider> LoadAnalyticsServicesProvider();
    // Replaces the provider in use; for tools and tests.
    static void SetAnalyticsServicesProvider(std::unique_ptr<class AnalyticsServicesProvider> provider);
    // The asset named path (T::FromJson), or a new empty T when there is none; logs path + " loaded" or
    // path + " created".
    template <class T>
    static std::unique_ptr<T> LoadOrCreateAsset(std::string_view path);

    // Routes the event, then logs it.
    static void EventLog(std::string_view eventName, AnalyticEventDestination destination);
    static void EventLog(std::string_view eventName, const EventParameterMap& parameters,
                         AnalyticEventDestination destination);
};

template <class T>
std::unique_ptr<T> AnalyticsManager::LoadOrCreateAsset(std::string_view path) {
    std::optional<T> loaded = LoadConfigurationAsset<T>(path);
    Engine::Log::Info(std::string(path) + (loaded ? " loaded" : " created"));
    return loaded ? std::make_unique<T>(std::move(*loaded)) : std::make_unique<T>();
}

}  // namespace Korvel::Analytics
