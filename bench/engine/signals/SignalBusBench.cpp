#include "engine/signals/SignalBus.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Korvel::Engine::Connection;
using Korvel::Engine::SignalBus;

struct AddScoreSignal {
    int score;
};

// One fire of a merge's score signal to three subscribers, as in the game scene.
void BM_FireToThreeSubscribers(benchmark::State& state) {
    SignalBus bus;
    bus.DeclareSignal<AddScoreSignal>();
    int total = 0;
    std::vector<Connection> connections;
    for (int i = 0; i < 3; ++i) {
        connections.push_back(
            bus.Subscribe<AddScoreSignal>([&total](const AddScoreSignal& s) { total += s.score; }));
    }
    for (auto _ : state) {
        bus.Fire(AddScoreSignal{1});
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FireToThreeSubscribers);

}  // namespace
