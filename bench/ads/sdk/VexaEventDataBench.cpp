// Pairing an SDK event's keys with its values, repeated keys refused: the cost grows with the key count,
// linearly (a message can hold some thousands of short keys within its size bound).

#include "ads/sdk/VexaEventData.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_EventDataToDictionary(benchmark::State& state) {
    VexaSdk::VexaEventData data{"event", "", {}, {}};
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        data.eventKeys.push_back("key" + std::to_string(i));
        data.eventVals.push_back("value");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(data.EventDataToDictionary());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EventDataToDictionary)->RangeMultiplier(8)->Range(8, 32768)->Complexity();

}  // namespace
