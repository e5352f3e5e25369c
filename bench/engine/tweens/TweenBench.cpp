/*
 * Measures the tween phase of a frame alone, for local moves, world moves under a scaled parent
 * and plain floats. Each benchmark fills a Runtime with endless tweens, runs one untimed frame and
 * then times AdvanceFrame, which stands in for Runtime::Step.
 */
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/TweenManager.h"
#include "engine/tweens/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Korvel::Engine {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Sets the clock by hand before the update, so the tweens advance by this frame's delta. At 1/60
// second a frame, a 0.5 second tween takes 30 frames for one pass.
void AdvanceFrame(Runtime& runtime) {
    Time::State& clock = runtime.Clock();
    ++clock.frameCount;
    clock.deltaTime = clock.unscaledDeltaTime = FRAME;
    runtime.Tweens().Update();
}

// Endless yoyo moves of 10,000 objects: one tween phase.
void UpdateMoveTweens(benchmark::State& state) {
    Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform& transform = GameObject::Create("Tile").Transform();
        // Endless loops keep the load constant: a single pass would be over after 30 frames.
        Tweens::MoveLocal(transform, {1, 2, 0}, 0.5f).SetEase(Ease::InOutExpo).SetLoops(-1, LoopType::Yoyo);
    }
    AdvanceFrame(runtime);
    for (auto _ : state)
        AdvanceFrame(runtime);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(UpdateMoveTweens)->Arg(10000);

// The same under a parent, so that every write composes the parent's placement.
void UpdateWorldMoveTweensUnderAParent(benchmark::State& state) {
    Runtime runtime;
    Transform& grid = GameObject::Create("Grid").Transform();
    // At half scale, a world distance of 1 is a local distance of 2.
    grid.SetLocalScale({0.5f, 0.5f, 1});
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform& transform = GameObject::Create("Tile", &grid).Transform();
        Tweens::Move(transform, {1, 2, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    AdvanceFrame(runtime);
    for (auto _ : state)
        AdvanceFrame(runtime);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(UpdateWorldMoveTweensUnderAParent)->Arg(10000);

// Float tweens: the timing and easing alone.
void UpdateFloatTweens(benchmark::State& state) {
    Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    // Sized once, before the tweens are made: growing it later could move the floats they write
    // to.
    std::vector<float> values(static_cast<std::size_t>(count));
    for (float& value : values)
        Tweens::Float(value, 1, 0.5f).SetLoops(-1, LoopType::Restart);
    AdvanceFrame(runtime);
    for (auto _ : state)
        AdvanceFrame(runtime);
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(UpdateFloatTweens)->Arg(10000);

}  // namespace
}  // namespace Korvel::Engine
