#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/sdl/SoftwareTarget.h"
#include "engine/tweens/Tweens.h"

#include <benchmark/benchmark.h>

namespace Korvel::Engine {
namespace {

constexpr Vector2Int PHONE{1080, 1920};

// A frame of the real loop with 500 card sprites in a 20 x 25 grid on a portrait phone screen, each
// with an endless scale pulse. First argument: 1 draws into the 1080 x 1920 software target, 0 runs
// the same frame (update, tweens, the render pass's walk) without drawing. Second argument: 1 adds an
// endless colour fade to every sprite; SDL's software renderer has no fast path for tinted copies.
void BM_FrameOf500TweenedSprites(benchmark::State& state) {
    Graphics graphics{std::make_unique<SdlFontLoader>()};
    Runtime runtime;
    RenderPass pass(runtime, graphics);
    auto target = SoftwareTarget::Create(PHONE);
    if (state.range(0) == 1)
        pass.SetTarget(&target->GetRenderer(), false);
    else
        graphics.GetScreen().SetSize(PHONE.x, PHONE.y);
    GameObject::Create("Camera").AddComponent<CameraComponent>().SetOrthographicSize(9.6f);
    const Sprite card = graphics.Sprites().RoundedRect({{96, 96}, 16}, 100);
    for (int i = 0; i < 500; ++i) {
        GameObject& object = GameObject::Create("Card");
        object.Transform().SetPosition({-5.1f + (i % 20) * 0.54f, -9.0f + (i / 20) * 0.75f, 0});
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(card);
        sprite.SetSortingOrder(i);
        Tweens::Scale(object.Transform(), 0.8f, 0.5f + (i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo);
        if (state.range(1) == 1)
            Tweens::Color(sprite, Color(1, 0.8f, 0.3f, 0.7f), 0.9f).SetLoops(-1, LoopType::Yoyo);
    }
    runtime.Step(1.0 / 60);
    for (auto _ : state)
        runtime.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_FrameOf500TweenedSprites)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvel::Engine
