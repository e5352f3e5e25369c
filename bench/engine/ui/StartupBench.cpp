#include "engine/platform/TemporaryFolder.h"
#include "engine/sdl/Application.h"
#include "support/GameProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <sys/wait.h>
#include <vector>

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
    long peakKilobytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Bench::GameProcess game(arguments, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        if (!game.Started()) {
            state.SkipWithError("cannot start the game binary");
            break;
        }
        // The log goes to standard error; the first frame's line marks the moment.
        std::string output;
        double seconds = -1;
        while (game.Read(output)) {
            if (seconds < 0 && output.find(Application::FIRST_FRAME) != std::string::npos)
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        const Bench::GameProcess::Exit exit = game.Wait();
        if (!WIFEXITED(exit.status) || WEXITSTATUS(exit.status) != 0 || seconds < 0) {
            state.SkipWithError("the game binary failed or never presented a frame");
            break;
        }
        state.SetIterationTime(seconds);
        peakKilobytes = std::max(peakKilobytes, exit.usage.ru_maxrss);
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
