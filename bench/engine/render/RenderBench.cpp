#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/sdl/SoftwareTarget.h"
#include "engine/text/Format.h"

#include <benchmark/benchmark.h>

namespace Korvel::Engine {
namespace {

constexpr Vector2Int PHONE{1080, 1920};

// 500 tile cards (with shadow margins) in a 20 x 25 grid over a portrait phone target, 96 pixels a
// card on screen. Argument: the card texture's size; 96 copies pixel for pixel, 128 is scaled down.
void BM_Draw500Sprites(benchmark::State& state) {
    auto target = SoftwareTarget::Create(PHONE);
    const Camera camera(9.6f, PHONE);  // 100 pixels per unit
    ProceduralSprites shapes;
    const int cardPixels = static_cast<int>(state.range(0));
    const Sprite card = shapes.RoundedRect({{cardPixels, cardPixels}, cardPixels / 6.0f}, cardPixels / 0.96f);
    DrawList list;
    for (int i = 0; i < 500; ++i) {
        const Vector2 at{-5.1f + (i % 20) * 0.54f, -9.0f + (i / 20) * 0.75f};
        list.AddSprite(card, Affine2::Translation(at), Color::White(), {0, i});
    }
    Renderer& renderer = target->GetRenderer();
    for (auto _ : state) {
        renderer.Clear(Color(0.2f, 0.2f, 0.3f, 1));
        renderer.Draw(list, camera);
        renderer.Present();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Draw500Sprites)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);

// A countdown label whose text changes every frame: layout and paint from cached glyphs.
void BM_CountdownLabelLayout(benchmark::State& state) {
    FontLibrary fonts{std::make_unique<SdlFontLoader>()};
    TextLayout label(fonts);
    label.SetStyle({.size = 48, .horizontal = HorizontalAlignment::Center});
    int seconds = 0;
    for (auto _ : state) {
        label.SetText(Format("⏰ {0}:{1:D2}", (seconds / 60) % 60, seconds % 60));
        benchmark::DoNotOptimize(label.GetTexture()->GetImage().Data());
        ++seconds;
    }
}
BENCHMARK(BM_CountdownLabelLayout)->Unit(benchmark::kMicrosecond);

// The same label laid out and drawn into the phone target every frame (texture upload and blit).
void BM_CountdownLabelDraw(benchmark::State& state) {
    auto target = SoftwareTarget::Create(PHONE);
    const Camera camera(9.6f, PHONE);
    FontLibrary fonts{std::make_unique<SdlFontLoader>()};
    TextLayout label(fonts);
    label.SetStyle({.size = 48, .horizontal = HorizontalAlignment::Center});
    DrawList list;
    int seconds = 0;
    for (auto _ : state) {
        label.SetText(Format("⏰ {0}:{1:D2}", (seconds / 60) % 60, seconds % 60));
        list.Clear();
        list.AddText(label.GetTexture(), label.Placement({0, 60, float(PHONE.x), 80}).Position());
        target->GetRenderer().Draw(list, camera);
        target->GetRenderer().Present();
        ++seconds;
    }
}
BENCHMARK(BM_CountdownLabelDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvel::Engine
