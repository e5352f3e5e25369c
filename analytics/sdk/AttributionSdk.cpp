/*
 * Builds one JSON record for each tracked event and writes it to a file held in the current world.
 * The call name and the token are in every record, while the other members appear only when the
 * event carries them.
 */
#include "analytics/sdk/AttributionSdk.h"

#include "analytics/sdk/JsonLinesFile.h"
#include "engine/world/World.h"

namespace Korvel::Analytics::Sdk {
namespace {

JsonLinesFile& EventFile() {
    struct Slot {
        JsonLinesFile file;
    };
    return Engine::World::Current().Get<Slot>().file;
}

nlohmann::ordered_json ToJson(const AttributionEvent::Pairs& pairs) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [key, value] : pairs) {
        // Each pair becomes its own object in a list, so order and repeated keys survive: two
        // pairs with the key "a" give two entries.
        list.push_back({{"key", key}, {"value", value}});
    }
    return list;
}

}  // namespace

void AttributionSdk::Open(const std::filesystem::path& dataFolder) {
    EventFile().Open(dataFolder / FILE_NAME);
}

void AttributionSdk::Close() {
    EventFile().Close();
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
    nlohmann::ordered_json record{{"call", "TrackEvent"}, {"token", event.token}};
    if (!event.callbackParameters.empty()) {
        record["callbackParameters"] = ToJson(event.callbackParameters);
    }
    if (!event.partnerParameters.empty()) {
        record["partnerParameters"] = ToJson(event.partnerParameters);
    }
    // Tests whether a revenue was set, not its amount, so 0.0 is still written. The currency goes
    // out only beside a revenue.
    if (event.revenue) {
        record["revenue"] = *event.revenue;
        record["currency"] = event.currency;
    }
    if (!event.transactionId.empty()) {
        record["transactionId"] = event.transactionId;
    }
    if (!event.callbackId.empty()) {
        record["callbackId"] = event.callbackId;
    }
    EventFile().Write(record);
}

}  // namespace Korvel::Analytics::Sdk
