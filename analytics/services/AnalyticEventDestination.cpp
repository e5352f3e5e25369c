/*
 * Converts destinations to text and back by searching one shared table, so the two directions
 * cannot disagree.
 */
#include "analytics/services/AnalyticEventDestination.h"

#include <array>
#include <utility>

namespace Korvel::Analytics {
namespace {

// A new enumerator needs a row here and a larger array size. Without the row its name is not
// recognized when read, and it prints as a number.
constexpr std::array<std::pair<AnalyticEventDestination, std::string_view>, 6> NAMES = {{
    {AnalyticEventDestination::Everywhere, "Everywhere"},
    {AnalyticEventDestination::Firebase, "Firebase"},
    {AnalyticEventDestination::AdjustByToken, "AdjustByToken"},
    {AnalyticEventDestination::Adjust, "Adjust"},
    {AnalyticEventDestination::Crashlytics, "Crashlytics"},
    {AnalyticEventDestination::EngineAnalytics, "EngineAnalytics"},
}};

}  // namespace

std::string DestinationName(AnalyticEventDestination destination) {
    for (const auto& [value, name] : NAMES) {
        if (value == destination) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<std::int32_t>(destination));
}

std::optional<AnalyticEventDestination> DestinationFromName(std::string_view name) {
    for (const auto& [value, text] : NAMES) {
        // The comparison is exact, case included: "Firebase" is found, "firebase" gives nothing.
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace Korvel::Analytics
