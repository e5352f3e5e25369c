/*
 * Writes engine analytics events as JSON records and measures how long the session has run. The
 * calls share one State held by the current World: the file and the session's start time. Open
 * sets both and records the session's start; Close shuts the file but leaves the start time, so
 * elapsed time keeps counting.
 */
#include "analytics/sdk/EngineAnalytics.h"

#include "analytics/sdk/JsonLinesFile.h"
#include "engine/world/World.h"

#include <atomic>
#include <chrono>

namespace Korvel::Analytics::Sdk {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct State {
    JsonLinesFile file;
    std::atomic<SteadyClock::rep> sessionStart{SteadyClock::now().time_since_epoch().count()};
};

State& Current() {
    struct Slot {
        State state;
    };
    return Engine::World::Current().Get<Slot>().state;
}

}  // namespace

void EngineAnalytics::Open(const std::filesystem::path& dataFolder) {
    Current().file.Open(dataFolder / FILE_NAME);
    Current().sessionStart = SteadyClock::now().time_since_epoch().count();
    // Comes after the file is opened, since a closed file would drop this first record.
    Current().file.Write({{"call", "SessionStart"}});
}

void EngineAnalytics::Close() {
    Current().file.Close();
}

void EngineAnalytics::CustomEvent(std::string_view name) {
    Current().file.Write({{"call", "CustomEvent"}, {"name", name}});
}

void EngineAnalytics::CustomEvent(std::string_view name, const Pairs& parameters) {
    // An object keeps the service's dictionary semantics; the ordered form keeps the game's order.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        // A repeated key keeps its first position but takes the last value: a=1, b=2, a=3 becomes
        // a=3, b=2.
        values[key] = value;
    }
    Current().file.Write({{"call", "CustomEvent"}, {"name", name}, {"parameters", values}});
}

std::int64_t EngineAnalytics::SessionElapsedMilliseconds() {
    SteadyClock::duration elapsed =
        SteadyClock::now().time_since_epoch() - SteadyClock::duration(Current().sessionStart.load());
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

}  // namespace Korvel::Analytics::Sdk
