#include "engine/platform/TemporaryFolder.h"
#include "support/GameProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Korvel::App {
namespace {

constexpr const char* LEVEL_STARTED = "Event: kv_level_started";
constexpr int LEVELS = 100;
// A bot that starts no level for this long has stopped: the figures stand for the levels it reached.
constexpr auto STALL = std::chrono::seconds(30);

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// A game binary, headless, the bot playing with no ad manager, over a fresh data folder: the resident
// set at each level start, reported after the first level, after five (the caches of the first levels
// made) and after the last level reached (at most 100), with the growth per level after the fifth.
void ResidentSetOverLongBotPlay(benchmark::State& state, const std::string& binary) {
    for (auto _ : state) {
        Engine::TemporaryFolder data("korvel_long_play");
        Bench::GameProcess game(
            {binary, "--headless", "--autoplay", "--ads=none", "--data-dir", data.Path().string()});
        if (!game.Started()) {
            state.SkipWithError("cannot start the game binary");
            break;
        }
        std::vector<long> residentAtLevel;
        std::string tail;
        auto lastLevel = std::chrono::steady_clock::now();
        while (static_cast<int>(residentAtLevel.size()) < LEVELS &&
               std::chrono::steady_clock::now() - lastLevel < STALL) {
            if (!game.Read(tail, 1000))
                break;
            for (std::size_t at; (at = tail.find(LEVEL_STARTED)) != std::string::npos;) {
                residentAtLevel.push_back(ResidentKilobytes(game.Pid()));
                lastLevel = std::chrono::steady_clock::now();
                tail.erase(0, at + 1);
            }
            if (tail.size() > 4096)
                tail.erase(0, tail.size() - 64);
        }
        game.Terminate();
        game.Wait();
        const int levels = static_cast<int>(residentAtLevel.size());
        if (levels < 6) {
            state.SkipWithError("the bot played fewer than six levels");
            break;
        }
        state.counters["levels"] = levels;
        state.counters["rss_level1_MB"] = residentAtLevel[0] / 1024.0;
        state.counters["rss_level5_MB"] = residentAtLevel[4] / 1024.0;
        state.counters["rss_last_MB"] = residentAtLevel.back() / 1024.0;
        state.counters["growth_per_level_KB"] =
            double(residentAtLevel.back() - residentAtLevel[4]) / double(levels - 5);
    }
}

// This build's game and, when KORVEL_BASELINE_GAME names another build's binary, that one beside it.
[[maybe_unused]] const bool REGISTERED = [] {
    benchmark::RegisterBenchmark("BM_ResidentSetOverLongBotPlay", ResidentSetOverLongBotPlay,
                                 std::string(KORVEL_GAME_BINARY))
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    const char* baseline = std::getenv("KORVEL_BASELINE_GAME");
    if (baseline != nullptr && baseline[0] != '\0') {
        benchmark::RegisterBenchmark("BM_ResidentSetOverLongBotPlay/baseline", ResidentSetOverLongBotPlay,
                                     std::string(baseline))
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace Korvel::App
