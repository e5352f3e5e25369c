/*
 * Assembles a tile from a root object carrying the collider and the Tile component, plus three
 * child renderers stacked by sorting order. The card and highlight pictures come from the
 * procedural sprites, while the icon child starts without a picture and IconSprite makes one from
 * an emoji. Build hands the three renderers to the Tile before returning it.
 */
#include "game/grid/TileTemplate.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeStyles.h"
#include "engine/render/SpriteRenderer.h"
#include "game/grid/Tile.h"

namespace Korvel::Game::Grid {
namespace {

constexpr int CARD_PIXELS = 128;
constexpr int ICON_PIXELS = 96;
constexpr float ICON_SIZE = 0.68f;

Engine::RoundedRectStyle CardStyle() {
    Engine::RoundedRectStyle style;
    style.size = {CARD_PIXELS, CARD_PIXELS};
    style.cornerRadius = CARD_PIXELS / 5.0f;
    style.top = Engine::Color::FromHex(0xFFFFFF);
    style.bottom = Engine::Color::FromHex(0xE4E9F2);
    style.border = Engine::Color::FromHex(0xC9D1DE);
    style.borderWidth = 2;
    style.shadow = {0.05f, 0.08f, 0.2f, 0.35f};
    style.shadowBlur = 8;
    style.shadowOffset = {0, 5};
    return style;
}

// A plain white face the size of the card, tinted by the highlight colour.
Engine::RoundedRectStyle OverlayStyle() {
    Engine::RoundedRectStyle style;
    style.size = {CARD_PIXELS, CARD_PIXELS};
    // Same radius as the card, 128 / 5 = 25.6 pixels: another value would let the tint spill past
    // the corners or leave them bare.
    style.cornerRadius = CARD_PIXELS / 5.0f;
    style.shadow = Engine::Color::Clear();
    style.shadowBlur = 0;
    style.shadowOffset = {0, 0};
    return style;
}

Engine::SpriteRenderer& AddPart(Engine::GameObject& tile, const char* name, Engine::Sprite sprite,
                                int order) {
    Engine::GameObject& part = Engine::GameObject::Create(name, &tile.Transform());
    auto& renderer = part.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

}  // namespace

Tile& TileTemplate::Build(Engine::Transform* parent) {
    Engine::ProceduralSprites& sprites = Engine::Graphics::Current().Sprites();
    // 128 / 0.94 gives about 136.2 pixels per unit, so a 128-pixel face measures 0.94 units
    // across, the same as the collider.
    const float pixelsPerUnit = CARD_PIXELS / TileTemplate::CARD_SIZE;
    Engine::GameObject& object = Engine::GameObject::Create("Tile", parent);
    object.AddComponent<Engine::BoxCollider2D>().SetSize({TileTemplate::CARD_SIZE, TileTemplate::CARD_SIZE});
    auto& tile = object.AddComponent<Tile>();
    Engine::SpriteRenderer& card =
        AddPart(object, "Card", sprites.RoundedRect(CardStyle(), pixelsPerUnit), 0);
    Engine::SpriteRenderer& overlay =
        AddPart(object, "Highlight", sprites.RoundedRect(OverlayStyle(), pixelsPerUnit), 1);
    overlay.SetColor(Engine::Color::Clear());
    overlay.GameObject().SetActive(false);
    Engine::SpriteRenderer& icon = AddPart(object, "Icon", {}, 2);
    tile.SetRenderers(&card, &icon, &overlay);
    return tile;
}

Engine::Sprite TileTemplate::IconSprite(std::string_view emoji) {
    auto texture = Engine::Graphics::Current().Fonts().EmojiTexture(emoji, ICON_PIXELS);
    if (!texture)
        return {};
    // 96 / 0.68 is about 141.2 pixels per unit, so a 96-pixel-wide picture measures 0.68 units and
    // leaves 0.13 free on each side of the 0.94 card.
    return Engine::Sprite(std::move(texture), ICON_PIXELS / ICON_SIZE);
}

}  // namespace Korvel::Game::Grid
