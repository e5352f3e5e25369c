#include <benchmark/benchmark.h>

#include "engine/platform/TemporaryFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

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

// The game binary, headless, the bot playing with no ad manager, over a fresh data folder: the resident
// set at each level start, reported after the first level, after five (the caches of the first levels
// made) and after the last level reached (at most 100), with the growth per level after the fifth.
void BM_ResidentSetOverLongBotPlay(benchmark::State& state) {
    for (auto _ : state) {
        Engine::TemporaryFolder data("korvel_long_play");
        std::vector<std::string> arguments{KORVEL_GAME_BINARY, "--headless", "--autoplay", "--ads=none",
                                           "--data-dir", data.Path().string()};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        if (spawned != 0) {
            ::close(pipe[0]);
            state.SkipWithError("cannot start the game binary");
            break;
        }
        std::vector<long> residentAtLevel;
        std::string tail;
        auto lastLevel = std::chrono::steady_clock::now();
        char buffer[65536];
        while (static_cast<int>(residentAtLevel.size()) < LEVELS &&
               std::chrono::steady_clock::now() - lastLevel < STALL) {
            pollfd waiting{pipe[0], POLLIN, 0};
            if (::poll(&waiting, 1, 1000) <= 0)
                continue;
            const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            tail.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t at; (at = tail.find(LEVEL_STARTED)) != std::string::npos;) {
                residentAtLevel.push_back(ResidentKilobytes(child));
                lastLevel = std::chrono::steady_clock::now();
                tail.erase(0, at + 1);
            }
            if (tail.size() > 4096)
                tail.erase(0, tail.size() - 64);
        }
        ::kill(child, SIGTERM);
        ::close(pipe[0]);
        ::waitpid(child, nullptr, 0);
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
BENCHMARK(BM_ResidentSetOverLongBotPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Korvel::App
