#pragma once

#include "ads/sdk/VexaEvent.h"
#include "ads/sdk/VexaTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VexaSdk {

// The SDK's event message ("AdsEvent"): an event name, the analytics service it is meant for and its
// parameters as two parallel arrays.
struct VexaEventData {
    std::string eventName;
    std::string service;
    std::vector<std::string> eventKeys;
    std::vector<std::string> eventVals;

    // The record of a message, or nothing (logged) when the text is malformed.
    static std::optional<VexaEventData> FromJson(const std::string& json);

    // The parameters, pairing the i-th key with the i-th value; nothing when either array is empty,
    // their lengths differ or a key repeats, because then no pairing can be trusted.
    std::optional<VexaParameters> EventDataToDictionary() const;

    // Where the event goes, from service: "" → Everywhere, "firebase", "adjust_token", "adjust"; any
    // other service → Firebase.
    EventAnalyticDestination Destination() const;
};

}  // namespace VexaSdk
