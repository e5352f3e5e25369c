/*
 * Gives the session length as text, taking milliseconds from the engine's analytics each time the
 * value is read.
 */
#include "analytics/parameters/DurationParameter.h"

#include "analytics/sdk/EngineAnalytics.h"

namespace Korvel::Analytics {

std::optional<std::string> DurationParameter::Value() const {
    return FromMilliseconds(Sdk::EngineAnalytics::SessionElapsedMilliseconds());
}

std::string DurationParameter::FromMilliseconds(std::int64_t milliseconds) {
    // Integer division drops the fraction: 1999 gives "1" and 999 gives "0".
    return std::to_string(milliseconds / 1000);
}

}  // namespace Korvel::Analytics
