#include <benchmark/benchmark.h>

#include "engine/platform/TemporaryFolder.h"
#include "engine/sdl/Application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace Korvel::Engine {
namespace {

// The game binary with the toolkit demo, from the spawn to the log line of its first presented frame
// (a window on SDL's dummy video driver with the software renderer, sound on the dummy audio driver),
// and the process's peak resident memory over its whole run of two frames. Argument 0 runs headless:
// no window, no sound, no drawing.
void BM_GameStartupToFirstFrame(benchmark::State& state) {
    TemporaryFolder data("korvel_startup");
    std::vector<std::string> arguments{KORVEL_GAME_BINARY,  "--demo", "--frames", "2", "--data-dir",
                                       data.Path().string()};
    if (state.range(0) == 0)
        arguments.push_back("--headless");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("SDL_VIDEODRIVER=", 0) != 0 && variable.rfind("SDL_AUDIODRIVER=", 0) != 0)
            variables.push_back(variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    long peakKilobytes = 0;
    for (auto _ : state) {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        if (spawned != 0) {
            ::close(pipe[0]);
            state.SkipWithError("cannot start the game binary");
            break;
        }
        // The log goes to standard error; the first frame's line marks the moment.
        std::string output;
        double seconds = -1;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
            output.append(buffer, static_cast<std::size_t>(got));
            if (seconds < 0 && output.find(Application::FIRST_FRAME) != std::string::npos)
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        ::close(pipe[0]);
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || seconds < 0) {
            state.SkipWithError("the game binary failed or never presented a frame");
            break;
        }
        state.SetIterationTime(seconds);
        peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    }
    state.counters["peak_rss_MB"] = peakKilobytes / 1024.0;
}
// One start per run, twenty runs: the median is the figure, a busy machine shows in the mean.
BENCHMARK(BM_GameStartupToFirstFrame)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace Korvel::Engine
