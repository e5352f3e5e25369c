#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"

#include <benchmark/benchmark.h>

namespace Korvel::Engine {
namespace {

class First : public Component {};
class Second : public Component {};
class Third : public Component {};
class Wanted : public Component {};
class WantedFinal final : public Component {};

// GetComponent on an object with five components, the wanted one last.
void GetComponentLast(benchmark::State& state) {
    Runtime runtime;
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<First>();
    object.AddComponent<Second>();
    object.AddComponent<Third>();
    object.AddComponent<Wanted>();
    for (auto _ : state)
        benchmark::DoNotOptimize(object.GetComponent<Wanted>());
}
BENCHMARK(GetComponentLast);

// The same for a final class: tag comparisons instead of casts.
void GetFinalComponentLast(benchmark::State& state) {
    Runtime runtime;
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<First>();
    object.AddComponent<Second>();
    object.AddComponent<Third>();
    object.AddComponent<WantedFinal>();
    for (auto _ : state)
        benchmark::DoNotOptimize(object.GetComponent<WantedFinal>());
}
BENCHMARK(GetFinalComponentLast);

class Ticking : public Component {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// A frame of the loop with 10,000 live components that update.
void FrameWithUpdatingComponents(benchmark::State& state) {
    Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        GameObject::Create("Object").AddComponent<Ticking>();
    runtime.Step(1.0 / 60.0);
    for (auto _ : state)
        runtime.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithUpdatingComponents)->Arg(10000);

}  // namespace
}  // namespace Korvel::Engine
