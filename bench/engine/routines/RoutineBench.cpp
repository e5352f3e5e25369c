/*
 * Measures what the routine scheduler costs per frame with many coroutines on one component. Two
 * benchmarks call ResumeWaiting directly and advance frameCount by hand, which leaves the rest of
 * the loop out; the third goes through Runtime::Step. In each, the Runtime is set up before the
 * host object is created and its routines are started.
 */
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Wait.h"

#include <benchmark/benchmark.h>

namespace Korvel::Engine {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class Host : public Component {
public:
    long steps = 0;

    // Each resume adds one to steps and suspends again at co_await; without that wait the endless
    // loop would never give control back.
    Routine EveryFrame() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    // 1e9 seconds is over 31 years, so no wait falls due during a run.
    Routine Sleeping() { co_await Seconds(1e9f); }
};

// One frame in which every routine resumes and waits again.
void ResumeWaitingRoutines(benchmark::State& state) {
    Runtime runtime;
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        (void)host.StartRoutine(host.EveryFrame());
    // Runs one frame before the timing starts, so first-frame work stays out of the figure.
    runtime.Step(FRAME);
    for (auto _ : state)
        runtime.Routines().ResumeWaiting(), ++runtime.Clock().frameCount;
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(host.steps);
}
BENCHMARK(ResumeWaitingRoutines)->Arg(10000);

// One frame in which no routine is due: the cost of checking waits.
void CheckSleepingRoutines(benchmark::State& state) {
    Runtime runtime;
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        (void)host.StartRoutine(host.Sleeping());
    for (auto _ : state)
        runtime.Routines().ResumeWaiting(), ++runtime.Clock().frameCount;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CheckSleepingRoutines)->Arg(10000);

// A whole frame of the loop with the routines in it.
void FrameWithResumingRoutines(benchmark::State& state) {
    Runtime runtime;
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        (void)host.StartRoutine(host.EveryFrame());
    for (auto _ : state)
        runtime.Step(FRAME);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithResumingRoutines)->Arg(10000);

}  // namespace
}  // namespace Korvel::Engine
