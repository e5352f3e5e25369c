/*
 * Puts a bomb together from child sprites and a text label, all under one object. Part makes a
 * child with a renderer, and the sprite functions paint the shapes in pixels and turn them into
 * cell sizes through pixels per unit. Build then adds the bomb component and links it to the
 * fuse's filling and to the countdown label. Sprites come from the current Graphics, so that has
 * to exist before Build is called.
 */
#include "app/BombTemplate.h"

#include "app/BombCountdownLabel.h"
#include "core/components/SpriteFilling.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeStyles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/features/Bomb.h"

namespace Korvel::App {
namespace {

// The tile's parts draw at orders 0 to 2; the bomb's go over them and over the neighbours' cards.
constexpr int FIRST_ORDER = 3;
// The painted width of the frame, circles and pill. Their size on the board comes from pixels per
// unit, so changing this alters sharpness, while border widths and blurs stay in fixed pixels.
constexpr int PIXELS = 128;
constexpr Engine::Color DANGER = Engine::Color::FromHex(0xFF4D4D);
constexpr Engine::Color DANGER_DARK = Engine::Color::FromHex(0xD62F3A);
constexpr Engine::Color FUSE = Engine::Color::FromHex(0xFFB020);
constexpr Engine::Color BADGE = Engine::Color::FromHex(0x3A3F5C);

constexpr float FRAME_SIZE = 0.98f;
constexpr Engine::Vector3 BADGE_POSITION{0.3f, 0.3f, 0};
constexpr float BADGE_SIZE = 0.44f;
constexpr float ICON_SIZE = 0.27f;
constexpr Engine::Vector3 PILL_POSITION{0, -0.4f, 0};
constexpr Engine::Vector2 PILL_SIZE{0.46f, 0.22f};

// The order is relative to FIRST_ORDER: the frame draws at 3, badge and pill at 4, fuse ring and
// seconds at 5, the icon at 6. Badge and pill can share an order because they do not overlap.
Engine::SpriteRenderer& Part(Engine::GameObject& bomb, const char* name, Engine::Sprite sprite, int order,
                             Engine::Vector3 position = {}) {
    Engine::GameObject& part = Engine::GameObject::Create(name, &bomb.Transform());
    part.Transform().SetLocalPosition(position);
    auto& renderer = part.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(FIRST_ORDER + order);
    return renderer;
}

// A red border just outside the tile's card, so the tile reads as dangerous at a glance.
Engine::Sprite FrameSprite() {
    Engine::RoundedRectStyle style;
    style.size = {PIXELS, PIXELS};
    style.cornerRadius = PIXELS / 5.0f;
    // Top and bottom are clear so that the tile's card shows through the frame.
    style.top = Engine::Color::Clear();
    style.bottom = Engine::Color::Clear();
    style.border = DANGER;
    style.borderWidth = 6;
    style.shadow = {DANGER.r, DANGER.g, DANGER.b, 0.3f};
    style.shadowBlur = 10;
    style.shadowOffset = {0, 0};
    // 128 pixels at 128 / 0.98, about 130.6 pixels per unit, span 0.98 of a cell.
    return Engine::Graphics::Current().Sprites().RoundedRect(style, PIXELS / FRAME_SIZE);
}

// Serves both badge and fuse, so the two have the same diameter of 0.44 cells and line up when
// placed at the same position.
Engine::Sprite CircleSprite(float thickness, Engine::Color color) {
    Engine::CircleStyle style;
    style.diameter = PIXELS;
    style.thickness = thickness;
    style.color = color;
    style.softness = 1.5f;
    return Engine::Graphics::Current().Sprites().Circle(style, PIXELS / BADGE_SIZE);
}

// An invalid sprite (logged) when the emoji font lacks the bomb.
Engine::Sprite IconSprite() {
    constexpr int ICON_PIXELS = 64;
    auto texture = Engine::Graphics::Current().Fonts().EmojiTexture("💣", ICON_PIXELS);
    // 64 pixels at 64 / 0.27, about 237 pixels per unit, make the icon 0.27 cells wide, which fits
    // inside the ring.
    return texture ? Engine::Sprite(std::move(texture), ICON_PIXELS / ICON_SIZE) : Engine::Sprite();
}

Engine::Sprite PillSprite() {
    Engine::RoundedRectStyle style;
    // The width fixes the scale and the height follows: 128 / 0.46 is about 278 pixels per unit,
    // so 0.22 cells become 61 pixels after the cut to a whole number.
    const float pixelsPerUnit = PIXELS / PILL_SIZE.x;
    style.size = {PIXELS, static_cast<int>(PILL_SIZE.y * pixelsPerUnit)};
    // Half the height as radius makes the pill's ends full half circles.
    style.cornerRadius = style.size.y / 2.0f;
    style.top = DANGER;
    style.bottom = DANGER_DARK;
    style.border = Engine::Color::White();
    style.borderWidth = 4;
    style.shadow = {0.05f, 0.08f, 0.2f, 0.35f};
    style.shadowBlur = 6;
    style.shadowOffset = {0, 3};
    return Engine::Graphics::Current().Sprites().RoundedRect(style, pixelsPerUnit);
}

}  // namespace

Game::Features::Bomb& BombTemplate::Build(Engine::Transform& parent) {
    Engine::GameObject& object = Engine::GameObject::Create("Bomb", &parent);
    Part(object, "Frame", FrameSprite(), 0);
    Part(object, "Badge", CircleSprite(0, BADGE), 1, BADGE_POSITION);
    Engine::SpriteRenderer& fuse =
        Part(object, "Fuse", CircleSprite(PIXELS * 0.09f, FUSE), 2, BADGE_POSITION);
    // The ring fills around its centre from the top and starts empty; the bomb's sprite filling is
    // attached to this same object below.
    fuse.SetFillMethod(Engine::FillMethod::Radial360);
    fuse.SetFillOrigin(Engine::FillOrigin::Top);
    fuse.SetFill(0);
    Part(object, "Icon", IconSprite(), 3, BADGE_POSITION);
    Part(object, "Pill", PillSprite(), 1, PILL_POSITION);

    Engine::GameObject& seconds = Engine::GameObject::Create("Seconds", &object.Transform());
    seconds.Transform().SetLocalPosition(PILL_POSITION);
    auto& label = seconds.AddComponent<Engine::TextRenderer>();
    label.SetFont("DejaVuSans-Bold");
    label.SetFontSize(40);
    // Scales the text to the pill: 40 / (0.22 * 0.8) is about 227 pixels per unit, so the font
    // size of 40 takes up 80 percent of the pill's height.
    label.SetPixelsPerUnit(40 / (PILL_SIZE.y * 0.8f));
    label.SetColor(Engine::Color::White());
    label.SetSortingOrder(FIRST_ORDER + 2);

    // Added once the parts exist, because it is given the fuse's filling, and before the countdown
    // label, which keeps a reference to it.
    auto& bomb = object.AddComponent<Game::Features::Bomb>();
    bomb.SetSpriteFilling(&fuse.GameObject().AddComponent<Core::SpriteFilling>());
    object.AddComponent<BombCountdownLabel>(bomb, label);
    return bomb;
}

}  // namespace Korvel::App
