/*
 * Builds the level map's panel: a winding path of nodes joined by dots, two page controls and a
 * close control. The nodes are made blank and handed to LevelMap, which numbers, tints and hides
 * their parts whenever it shows a page. Positions depend on the slot alone, so every page has the
 * same path.
 */
#include "ui/popups/LevelMapView.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/management/LevelRecords.h"
#include "ui/popups/LevelMap.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/ScreenKit.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::UI::Popup {

namespace {

using Engine::Vector2;
using Widgets::ScreenKit;
using Widgets::ScreenStyle;

constexpr Vector2 PANEL_SIZE{ScreenStyle::PANEL_WIDTH, 1560};
constexpr float NODE_SIZE = 120;
constexpr float NODE_SPACING = 128;
// Measured down from the panel's top. The last of the eight nodes lies at -300 - 7 * 128 = -1196,
// which is 364 above the bottom of the 1560 panel, where the controls sit at 130. More nodes or
// wider spacing eat into that room.
constexpr float FIRST_NODE = -300;
// How far the path swings to each side.
constexpr float SWING = 230;
constexpr float STAR_SIZE = 40;
constexpr float DOT_SIZE = 16;

// The angle grows by 1.1 radians a slot, so the path swings without repeating evenly: slot 0 is at
// (0, -300), slot 1 at about (205, -428) and slot 3 at about (-36, -684).
Vector2 NodePosition(int slot) {
    return {SWING * std::sin(static_cast<float>(slot) * 1.1f),
            FIRST_NODE - NODE_SPACING * static_cast<float>(slot)};
}

LevelMap::Node Node(Engine::Transform& path, int slot) {
    const std::string name = "Node" + std::to_string(slot);
    Engine::RectTransform& element =
        ScreenKit::At(path, name, {0.5f, 1}, NodePosition(slot), {NODE_SIZE, NODE_SIZE});
    LevelMap::Node node;
    // A neutral face that the map tints by the level's state.
    node.face = &ScreenKit::Card(element, ScreenStyle::CARD_TOP, ScreenStyle::WELL, NODE_SIZE / 2, 0.3f);
    Engine::RectTransform& number = ScreenKit::Stretch(element, name + "Number");
    node.number = &ScreenKit::Label(number, "", 48, ScreenStyle::TEXT_ON_COLOUR, true);
    node.number->SetWrap(false);
    // Shares the node's centre with the number; the map shows one of the two at a time.
    node.lock = &ScreenKit::Emoji(element, name + "Lock", "🔒", {0.5f, 0.5f}, {}, NODE_SIZE * 0.45f);
    // Offsets of (star - 1) * STAR_SIZE give -40, 0 and 40, a row centred for three stars. Another
    // MAX_STARS would need another offset.
    for (int star = 0; star < Game::Management::LevelRecords::MAX_STARS; ++star)
        node.stars.push_back(&ScreenKit::Emoji(element, name + "Star" + std::to_string(star), "⭐", {0.5f, 0},
                                               {(static_cast<float>(star) - 1) * STAR_SIZE, -6}, STAR_SIZE));
    node.button = &element.GameObject().AddComponent<Widgets::Button>();
    return node;
}

// Dots from one node to the next: the path between them.
void Dots(Engine::Transform& path, int slot) {
    const Vector2 from = NodePosition(slot);
    const Vector2 to = NodePosition(slot + 1);
    // The dots stand at a quarter, half and three quarters of the way; the ends are left out
    // because the nodes are there. From slot 0 to slot 1 the middle dot is at about (102, -364).
    for (int dot = 1; dot <= 3; ++dot) {
        const float t = static_cast<float>(dot) / 4;
        Engine::RectTransform& element =
            ScreenKit::At(path, "Dot" + std::to_string(slot) + "_" + std::to_string(dot), {0.5f, 1},
                          {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, {DOT_SIZE, DOT_SIZE});
        // Dots are decoration and must not catch presses meant for the controls.
        ScreenKit::Rounded(element, ScreenStyle::WELL, DOT_SIZE / 2).SetRaycastTarget(false);
    }
}

// A round control with its emoji in the middle, beside the close control.
Widgets::Button& PageControl(Engine::Transform& panel, std::string name, float x, std::string_view emoji) {
    Engine::RectTransform& element = ScreenKit::At(panel, name, {0.5f, 0}, {x, 130},
                                                   {ScreenStyle::BUTTON_HEIGHT, ScreenStyle::BUTTON_HEIGHT});
    ScreenKit::Card(element, ScreenStyle::SECONDARY.top, ScreenStyle::SECONDARY.bottom,
                    ScreenStyle::BUTTON_HEIGHT / 2, 0.25f);
    ScreenKit::Emoji(element, name + "Emoji", emoji, {0.5f, 0.5f}, {}, ScreenStyle::BUTTON_HEIGHT * 0.5f);
    return element.GameObject().AddComponent<Widgets::Button>();
}

}  // namespace

LevelMapView LevelMapView::Create(Engine::Transform& canvas, std::int32_t levelCount) {
    PopupView view = PopupView::Create(canvas, "LevelMap", PANEL_SIZE, "level_map", "🗺️");
    Engine::Transform& panel = *view.panel;
    LevelMapView result;
    result.map = &view.root->GameObject().AddComponent<LevelMap>();
    view.Attach(*result.map);

    Engine::RectTransform& path = ScreenKit::Stretch(panel, "Path");
    // One run fewer than there are nodes, since Dots looks at slot + 1. The runs are made before
    // the nodes because they can overlap: slots 1 and 2 are only about 129 apart, so their outer
    // dots fall inside the nodes' radius of 60.
    for (int slot = 0; slot + 1 < LevelMap::PER_PAGE; ++slot)
        Dots(path, slot);
    std::vector<LevelMap::Node> nodes;
    for (int slot = 0; slot < LevelMap::PER_PAGE; ++slot)
        nodes.push_back(Node(path, slot));

    result.previous = &PageControl(panel, "Previous", -250, "⬆️");
    result.next = &PageControl(panel, "NextPage", 250, "⬇️");
    result.close = &ScreenKit::PillButton(panel, "Close", "close", ScreenStyle::PRIMARY, {0.5f, 0}, {0, 130},
                                          {260, ScreenStyle::BUTTON_HEIGHT});
    result.map->SetNodes(std::move(nodes), *result.previous, *result.next);
    // The 0 is a placeholder for the current level, which ShowPopup replaces with the stored one.
    result.map->SetLevels(levelCount, 0);
    LevelMap* map = result.map;
    view.Wiring().Keep(result.close->AfterAnimationClick.AddListener([map] { map->ClosePopup(); }));
    return result;
}

}  // namespace Korvel::UI::Popup
