#pragma once

#include "analytics/sdk/AttributionEvent.h"

#include <filesystem>

namespace Korvel::Analytics::Sdk {

// The attribution SDK on desktop: every tracked event is written as a JSON line to FILE_NAME in the data
// folder. Until opened, events are dropped. Thread-safe.
class AttributionSdk {
public:
    static constexpr const char* FILE_NAME = "attribution_sdk.jsonl";

    static void Open(const std::filesystem::path& dataFolder);
    static void Close();

    static void TrackEvent(const AttributionEvent& event);
};

}  // namespace Korvel::Analytics::Sdk
