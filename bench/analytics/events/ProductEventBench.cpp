#include "analytics/events/ProductEventSystem.h"
#include "analytics/sdk/DesktopSdks.h"
#include "analytics/services/AnalyticsManager.h"
#include "analytics/services/FirebaseAnalyticsService.h"
#include "engine/log/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Korvel::Analytics {
namespace {

// The game's own assets, the stored settings in memory and the desktop SDKs writing into a temporary
// folder; the console log is off so that the figure is the event's, not the terminal's.
class GameAnalytics {
public:
    explicit GameAnalytics(bool withServices) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::StoredSettings::Open({});
        Engine::StoredSettings::SetInt("Level_Number", 7);
        Sdk::DesktopSdks::Open(_folder.Path());
        AnalyticsManager::SetAnalyticsServicesProvider(withServices
                                                           ? AnalyticsManager::LoadAnalyticsServicesProvider()
                                                           : std::make_unique<AnalyticsServicesProvider>());
        ProductEventSystem::Initialization();
    }
    ~GameAnalytics() {
        ProductEventSystem::SetSettings(nullptr);
        AnalyticsManager::SetAnalyticsServicesProvider(nullptr);
        Sdk::DesktopSdks::Close();
        Engine::StoredSettings::Close();
        Engine::Log::SetConsoleEnabled(true);
    }

private:
    Engine::TemporaryFolder _folder{"korvel-bench-events"};
};

// "kv_level_finished" with its five own parameters and four from the caller: merge, log lines, routing.
void LevelFinishedWithoutServices(benchmark::State& state) {
    GameAnalytics analytics(false);
    const ParameterPairs pairs{{"level_score", "120"},
                               {"level_duration", "48"},
                               {"level_reward_1", "Hint"},
                               {"level_reward_amount_1", "2"}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProductEventSystem::TrySendEvent("kv_level_finished", pairs));
    }
}
BENCHMARK(LevelFinishedWithoutServices)->Unit(benchmark::kMicrosecond);

// The same through the four services of the game, each desktop SDK writing its JSON line.
void LevelFinishedThroughTheFourServices(benchmark::State& state) {
    GameAnalytics analytics(true);
    const ParameterPairs pairs{{"level_score", "120"},
                               {"level_duration", "48"},
                               {"level_reward_1", "Hint"},
                               {"level_reward_amount_1", "2"}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProductEventSystem::TrySendEvent("kv_level_finished", pairs));
    }
}
BENCHMARK(LevelFinishedThroughTheFourServices)->Unit(benchmark::kMicrosecond);

// "kv_session_start" reads the screen resolution, the heaviest parameter on a machine without a display.
void SessionStartThroughTheFourServices(benchmark::State& state) {
    GameAnalytics analytics(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProductEventSystem::TrySendEvent("kv_session_start"));
    }
}
BENCHMARK(SessionStartThroughTheFourServices)->Unit(benchmark::kMicrosecond);

// One read of each parameter of the game's asset, by its id there.
void ParameterRead(benchmark::State& state, const char* id) {
    GameAnalytics analytics(false);
    std::shared_ptr<Parameter> parameter = ProductEventSystem::Settings().FindParameter(id);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parameter->Value());
    }
}
BENCHMARK_CAPTURE(ParameterRead, session_id, "session_id");
BENCHMARK_CAPTURE(ParameterRead, timestamp, "timestamp");
BENCHMARK_CAPTURE(ParameterRead, level_number, "level_number");
BENCHMARK_CAPTURE(ParameterRead, tile_set, "tile_set");
BENCHMARK_CAPTURE(ParameterRead, no_internet, "no_internet");
BENCHMARK_CAPTURE(ParameterRead, screen_resolution, "screen_resolution");
BENCHMARK_CAPTURE(ParameterRead, user_ip, "user_ip");

void TypedConversion(benchmark::State& state) {
    const char* texts[] = {"42", "1,5", "True", "1e3"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FirebaseAnalyticsService::ToParameter("key", texts[i++ % 4]));
    }
}
BENCHMARK(TypedConversion);

}  // namespace
}  // namespace Korvel::Analytics
