#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::Analytics::Sdk {

// The engine's analytics service on desktop: custom events are written as JSON lines to FILE_NAME in
// the data folder. Its session starts when it is opened (or, unopened, when first asked). Until opened,
// events are dropped. Thread-safe.
class EngineAnalytics {
public:
    static constexpr const char* FILE_NAME = "engine_analytics.jsonl";
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static void Open(const std::filesystem::path& dataFolder);
    static void Close();

    static void CustomEvent(std::string_view name);
    static void CustomEvent(std::string_view name, const Pairs& parameters);

    // Milliseconds since the session started.
    static std::int64_t SessionElapsedMilliseconds();
};

}  // namespace Korvel::Analytics::Sdk
