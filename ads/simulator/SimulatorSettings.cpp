/*
 * Starts from the struct's defaults and replaces a setting only when its environment variable
 * holds a complete number in range, so one bad variable does not affect the others.
 */
#include "ads/simulator/SimulatorSettings.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace Korvel::Ads {
namespace {

// The variable's number within [low, high]; nothing when unset, and nothing with a log line when bad.
std::optional<double> Number(const char* name, double low, double high) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // Rejects text with no number, text with a tail such as "5s", and values out of range. The
    // negated form also rejects NaN, for which both comparisons are false.
    if (end == text || *end != '\0' || !(value >= low && value <= high)) {
        Engine::Log::Warning(std::string("<b>[AdsSimulator]</b> ") + name + "=\"" + text +
                             "\" ignored: expected a number from " + std::to_string(low) + " to " +
                             std::to_string(high));
        return std::nullopt;
    }
    return value;
}

}  // namespace

SimulatorSettings SimulatorSettings::FromEnvironment() {
    SimulatorSettings settings;
    if (auto fill = Number("KORVEL_ADS_FILL_RATE", 0, 1)) {
        settings.fillRate = static_cast<float>(*fill);
    }
    if (auto delay = Number("KORVEL_ADS_LOAD_DELAY", 0, 600)) {
        settings.loadingDelaySeconds = *delay;
    }
    if (auto autoClose = Number("KORVEL_ADS_AUTO_CLOSE", 0, 1)) {
        // Fractions pass the range check, so the middle decides: 0.4 means off and 0.7 means on.
        settings.closeAutomatically = *autoClose >= 0.5;
    }
    return settings;
}

}  // namespace Korvel::Ads
