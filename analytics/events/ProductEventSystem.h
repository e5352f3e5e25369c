#pragma once

#include "analytics/events/ParameterPairs.h"
#include "analytics/events/ProductEvents.h"

#include <memory>
#include <string_view>

namespace Korvel::Analytics {

// The entry point of product events: loads the "ProductEvents" asset once and sends events by name for
// the rest of the run. Main thread.
class ProductEventSystem {
public:
    static constexpr const char* RESOURCES_PATH = "ProductEvents";

    // The loaded settings; loads them on first use.
    static ProductEvents& Settings();
    // Start-up hook, before the first scene.
    static void Initialization();
    // The asset from the built-in resources, or empty settings (logged) when there is none.
    static std::unique_ptr<ProductEvents> LoadSettings();
    // Replaces the settings in use; for tools and tests.
    static void SetSettings(std::unique_ptr<ProductEvents> settings);

    static void SendEvent(std::string_view name, const ParameterPairs& parameters = {});
    static bool TrySendEvent(std::string_view name, const ParameterPairs& parameters = {});
};

}  // namespace Korvel::Analytics
