#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Analytics {

// Where an analytics event goes. 0 to 3 share their numbers with the ads SDK's own destinations, which
// ad events pass through unchanged.
enum class AnalyticEventDestination : std::int32_t {
    Everywhere = 0,
    Firebase = 1,
    AdjustByToken = 2,
    Adjust = 3,
    Crashlytics = 4,
    EngineAnalytics = 5,
};

// The member name ("Everywhere"); a number outside the enumeration prints as its decimal value, since
// ad events carry whatever number the SDK sent.
std::string DestinationName(AnalyticEventDestination destination);
std::optional<AnalyticEventDestination> DestinationFromName(std::string_view name);

}  // namespace Korvel::Analytics
