/*
 * Paints the icon off screen: Paint gathers sprites and a line in a draw list, renders them with a
 * camera into a software target and reads the pixels back. Sizes are given in world units and
 * turned into pixels through the camera's scale, which is half the icon size, so the picture keeps
 * its proportions. The second number of each sorting pair stacks the layers: backdrop 0, path 1,
 * star 2, cards 3, emoji 4.
 */
#include "app/AppIcon.h"

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/sdl/SoftwareTarget.h"

#include <cmath>

namespace Korvel::App {
namespace {

using Engine::Color;
using Engine::Vector2;

// The world is two units high, so every length below is a share of the icon.
constexpr float HALF_HEIGHT = 1;
constexpr Color NAVY_TOP{0.22f, 0.26f, 0.42f, 1};
constexpr Color NAVY_BOTTOM{0.13f, 0.16f, 0.26f, 1};
constexpr Color PATH{1, 0.82f, 0.1f, 1};
constexpr float CARD = 0.78f;
// Centres of the two cards. The path bends at {SECOND.x, FIRST.y}, that is {0.40, 0.36}.
constexpr Vector2 FIRST{-0.40f, 0.36f};
constexpr Vector2 SECOND{0.40f, -0.40f};

// Rounds to whole pixels but never below 1, so small icons keep every shape. At 256 pixels the
// scale is 128, and CARD gives 99.84, hence 100.
int Pixels(float units, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

Engine::RoundedRectStyle Backdrop(int size) {
    Engine::RoundedRectStyle style;
    // Leaves a margin of size / 32 on both sides, at least one pixel: 256 gives 8 and a side of
    // 240, while 16 gives 1 and a side of 14.
    const int side = size - 2 * std::max(1, size / 32);
    style.size = {side, side};
    style.cornerRadius = side * 0.22f;
    style.top = NAVY_TOP;
    style.bottom = NAVY_BOTTOM;
    style.shadow = Color::Clear();
    style.shadowBlur = 0;
    style.shadowOffset = {0, 0};
    return style;
}

// The tile card of the grid, scaled down.
Engine::RoundedRectStyle Card(float pixelsPerUnit) {
    Engine::RoundedRectStyle style;
    // The style's measures follow from this side. For 100 pixels the corner radius is 20 and the
    // border about 1.7; for the 6 pixels of a 16-pixel icon the border would be 0.1, so the
    // minimum of 1 applies.
    const int side = Pixels(CARD, pixelsPerUnit);
    style.size = {side, side};
    style.cornerRadius = side / 5.0f;
    style.top = Color::FromHex(0xFFFFFF);
    style.bottom = Color::FromHex(0xE4E9F2);
    style.border = Color::FromHex(0xC9D1DE);
    style.borderWidth = std::max(1.0f, side / 60.0f);
    style.shadow = {0.02f, 0.03f, 0.1f, 0.5f};
    style.shadowBlur = std::max(1.0f, side / 14.0f);
    style.shadowOffset = {0, side / 22.0f};
    return style;
}

}  // namespace

std::optional<Engine::Image> AppIcon::Paint(int size) {
    auto target = Engine::SoftwareTarget::Create({size, size});
    if (target == nullptr)
        return std::nullopt;
    const Engine::Camera camera(HALF_HEIGHT, {size, size});
    const float ppu = camera.PixelsPerUnit();
    Engine::ProceduralSprites shapes;
    Engine::FontLibrary fonts{std::make_unique<Engine::SdlFontLoader>()};
    // The emoji takes 66% of the card's side, 66 pixels in a 256-pixel icon.
    auto emoji = fonts.EmojiTexture(EMOJI, Pixels(CARD * 0.66f, ppu));
    if (emoji == nullptr)
        return std::nullopt;

    Engine::DrawList list;
    list.AddSprite(shapes.RoundedRect(Backdrop(size), ppu), Engine::Affine2::Translation({}), Color::White(),
                   {0, 0});
    // The path runs under the cards, so only its stretch between them shows.
    const Vector2 path[] = {FIRST, {SECOND.x, FIRST.y}, SECOND};
    list.AddLine(path, 0.11f, PATH, Engine::DrawSpace::World, {0, 1});
    // The star sits on the path's bend and covers the corner.
    list.AddSprite(shapes.Star({Pixels(0.36f, ppu)}, ppu),
                   Engine::Affine2::TRS({SECOND.x, FIRST.y}, 10, {1, 1}), Color::White(), {0, 2});
    const Engine::Sprite card = shapes.RoundedRect(Card(ppu), ppu);
    const Engine::Sprite icon(emoji, ppu);
    for (auto [at, tilt] : {std::pair{FIRST, 6.0f}, std::pair{SECOND, -6.0f}}) {
        // Card and emoji share one placement, so they tilt together.
        const Engine::Affine2 place = Engine::Affine2::TRS(at, tilt, {1, 1});
        list.AddSprite(card, place, Color::White(), {0, 3});
        list.AddSprite(icon, place, Color::White(), {0, 4});
    }

    // Clear to the backdrop's colour without alpha, so its anti-aliased rim does not darken.
    target->GetRenderer().Clear(Color(NAVY_TOP.r, NAVY_TOP.g, NAVY_TOP.b, 0));
    target->GetRenderer().Draw(list, camera);
    return target->ReadPixels();
}

}  // namespace Korvel::App
