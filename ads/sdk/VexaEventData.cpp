/*
 * Turns an SDK event message into a record, then into the parameters and destination of a game
 * event. FromJson checks types alone, so a missing member passes as empty; EventDataToDictionary
 * judges later whether the two arrays fit together.
 */
#include "ads/sdk/VexaEventData.h"

#include "ads/sdk/VexaJson.h"
#include "engine/log/Log.h"

#include <string_view>
#include <unordered_set>

namespace VexaSdk {

std::optional<VexaEventData> VexaEventData::FromJson(const std::string& json) {
    std::string reason;
    std::optional<nlohmann::json> object = VexaJson::ParseObject(json, reason);
    VexaEventData data;
    // The chain stops at the first failure, so the logged reason names the first fault, be it from
    // parsing or from a member.
    const bool ok = object && VexaJson::ReadString(*object, "eventName", data.eventName, reason) &&
                    VexaJson::ReadString(*object, "service", data.service, reason) &&
                    VexaJson::ReadStringArray(*object, "eventKeys", data.eventKeys, reason) &&
                    VexaJson::ReadStringArray(*object, "eventVals", data.eventVals, reason);
    if (!ok) {
        Korvel::Engine::Log::Error("<b>[VexaEventData]</b> Malformed event message: " + reason);
        return std::nullopt;
    }
    return data;
}

std::optional<VexaParameters> VexaEventData::EventDataToDictionary() const {
    if (eventKeys.empty() || eventVals.empty() || eventKeys.size() != eventVals.size()) {
        return std::nullopt;
    }
    // The views point into eventKeys, which stays unchanged while the set lives, so no key is
    // copied for the check.
    std::unordered_set<std::string_view> seen;
    seen.reserve(eventKeys.size());
    VexaParameters parameters;
    parameters.reserve(eventKeys.size());
    for (std::size_t i = 0; i < eventKeys.size(); ++i) {
        if (!seen.insert(eventKeys[i]).second) {
            return std::nullopt;  // a repeated key
        }
        parameters.emplace_back(eventKeys[i], eventVals[i]);
    }
    return parameters;
}

EventAnalyticDestination VexaEventData::Destination() const {
    if (service.empty()) {
        return EventAnalyticDestination::Everywhere;
    }
    if (service == "adjust_token") {
        return EventAnalyticDestination::AdjustByToken;
    }
    if (service == "adjust") {
        return EventAnalyticDestination::Adjust;
    }
    // "firebase" needs no branch of its own. Matching is exact, so "Adjust" with a capital also
    // ends here.
    return EventAnalyticDestination::Firebase;
}

}  // namespace VexaSdk
