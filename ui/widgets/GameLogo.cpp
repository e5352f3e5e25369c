#include "ui/widgets/GameLogo.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/ui/PaintedImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/IdleBob.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/ScreenStyle.h"

#include <array>
#include <string>

namespace Korvel::UI::Widgets {

namespace {

constexpr float TILE_SIZE = 178;
constexpr float TILE_GAP = 26;
constexpr float TILE_RADIUS = 34;

// One tile of the row; its index in TILES gives its place from left to right.
struct LogoTile {
    const char* emoji;
    float tilt;   // degrees, counter-clockwise
    float phase;  // of the bob, in turns
};
// Two pairs, crossed, the way they lie on a board.
constexpr std::array<LogoTile, 4> TILES{{
    {"🍓", 7, 0},
    {"🍋", -4, 0.25f},
    {"🍓", 5, 0.5f},
    {"🍋", -8, 0.75f},
}};

Engine::RoundedRectStyle CardStyle(float density) {
    Engine::RoundedRectStyle style;
    style.size = {static_cast<int>(TILE_SIZE * density), static_cast<int>(TILE_SIZE * density)};
    style.cornerRadius = TILE_RADIUS * density;
    style.top = ScreenStyle::CARD_TOP;
    style.bottom = ScreenStyle::CARD_BOTTOM;
    style.shadow = {0.08f, 0.04f, 0.2f, 0.45f};
    style.shadowBlur = 14 * density;
    style.shadowOffset = {0, 8 * density};
    return style;
}

// A card picture painted for the tile's size on screen: a tilted sliced picture would show its seams,
// and a larger one shrunk while it turns costs the software renderer a filtered copy every frame.
void TileCard(Engine::RectTransform& tile) {
    const float margin = static_cast<float>(Engine::ShapeRasterizer::ShadowMargin(CardStyle(1)));
    Engine::RectTransform& picture = ScreenKit::Stretch(tile, tile.GameObject().Name() + "Card");
    picture.SetOffsetMin({-margin, -margin});
    picture.SetOffsetMax({margin, margin});
    auto& image = picture.GameObject().AddComponent<Engine::PaintedImage>();
    image.SetPainter([margin](Engine::Vector2Int size) {
        const Engine::Image card = Engine::ShapeRasterizer::RoundedRect(
            CardStyle(static_cast<float>(size.x) / (TILE_SIZE + 2 * margin)));
        // The shadow's margin rounds differently at each size: centre the card in the asked size.
        Engine::Image picture(size.x, size.y);
        picture.BlendFrom(card, (size.x - card.Width()) / 2, (size.y - card.Height()) / 2);
        return picture;
    });
    image.SetRaycastTarget(false);
}

}  // namespace

Engine::RectTransform& GameLogo::Build(Engine::Transform& parent, Engine::Vector2 anchor,
                                       Engine::Vector2 position, bool animated) {
    Engine::RectTransform& logo = ScreenKit::At(parent, "Logo", anchor, position, SIZE);

    // Anchored along the logo's bottom edge with no extra width, the banner is as wide as the logo
    // and 210 high.
    Engine::RectTransform& banner = ScreenKit::Element(logo, "Name", {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 210});
    ScreenKit::Card(banner, ScreenStyle::CARD_TOP, ScreenStyle::CARD_BOTTOM, ScreenStyle::CARD_RADIUS, 0.4f)
        .SetRaycastTarget(false);
    Engine::RectTransform& name = ScreenKit::Stretch(banner, "NameText");
    name.SetOffsetMin({40, 20});
    name.SetOffsetMax({-40, -20});
    // The name is a constant, so it is set as text after the label is made instead of being passed
    // as a term.
    ScreenKit::Label(name, {}, 112, ScreenStyle::TITLE, true).SetText(NAME);

    // The tiles overlap the banner's top edge, made after it so they draw over it.
    const float step = TILE_SIZE + TILE_GAP;
    for (std::size_t i = 0; i < TILES.size(); ++i) {
        const LogoTile& tile = TILES[i];
        // Centres the row on the logo: with a step of 178 + 26 = 204 the tiles stand at -306,
        // -102, 102 and 306, and the row is 790 wide within the logo's 900.
        const float x = (static_cast<float>(i) - (TILES.size() - 1) / 2.0f) * step;
        // Measured from the logo's top edge, the centre is at -99, which leaves 10 units above an
        // untilted tile.
        Engine::RectTransform& card = ScreenKit::At(logo, "Tile" + std::to_string(i), {0.5f, 1},
                                                    {x, -TILE_SIZE / 2 - 10}, {TILE_SIZE, TILE_SIZE});
        // Turning the tile's own element tilts the card picture and the icon together, as both are
        // its children.
        card.SetLocalRotation(Engine::Quaternion::Euler(0, 0, tile.tilt));
        // The card comes before the icon, since later children draw on top.
        TileCard(card);
        ScreenKit::Emoji(card, "Icon", tile.emoji, {0.5f, 0.5f}, {}, TILE_SIZE * 0.6f);
        if (animated)
            card.GameObject().AddComponent<IdleBob>(tile.phase);
    }
    return logo;
}

}  // namespace Korvel::UI::Widgets
