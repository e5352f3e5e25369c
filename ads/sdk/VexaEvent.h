#pragma once

#include "ads/sdk/VexaTypes.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VexaSdk {

// Event parameters in the order the SDK gave them; keys are unique.
using VexaParameters = std::vector<std::pair<std::string, std::string>>;

// The game's advertising event: forwarded from the SDK or made by the wrapper for readiness.
struct VexaEvent {
    VexaEvent(std::string name, std::optional<VexaParameters> parameters,
              EventAnalyticDestination destination)
        : name(std::move(name)), parameters(std::move(parameters)), destination(destination) {}

    std::string name;
    std::optional<VexaParameters> parameters;
    EventAnalyticDestination destination;
};

}  // namespace VexaSdk
