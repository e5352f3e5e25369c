/*
 * Shows a page of levels on a fixed set of nodes that are refilled at each page turn. ShowPopup
 * reads the stored level and picks the page, ShowPage sets each node's look from StateOf and the
 * level's record, and Press turns a slot back into a level and raises the matching event. SetNodes
 * has to come first, as ShowPage uses the page controls without a check.
 */
#include "ui/popups/LevelMap.h"

#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/management/LevelRecords.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScreenStyle.h"

#include <algorithm>
#include <string>

namespace Korvel::UI::Popup {
namespace {

constexpr float UNLIT_ALPHA = 0.22f;
constexpr Engine::Color LOCKED_FACE{0.72f, 0.74f, 0.84f, 1};

}  // namespace

void LevelMap::SetNodes(std::vector<Node> nodes, Widgets::Button& previous, Widgets::Button& next) {
    _nodes = std::move(nodes);
    _previous = &previous;
    _next = &next;
    // The listener captures the slot, not a level, because the same node stands for another level
    // on each page.
    for (std::size_t slot = 0; slot < _nodes.size(); ++slot)
        _connections.push_back(_nodes[slot].button->AfterAnimationClick.AddListener(
            [this, slot] { Press(static_cast<std::int32_t>(slot)); }));
    _connections.push_back(previous.AfterAnimationClick.AddListener([this] { ShowPage(_page - 1); }));
    _connections.push_back(next.AfterAnimationClick.AddListener([this] { ShowPage(_page + 1); }));
}

void LevelMap::ShowPopup() {
    _current = Engine::StoredSettings::GetInt("Level_Number", 0);
    // A stored level past the end opens the last page: with 40 levels, 40 is clamped to 39 and 39
    // / 8 gives page 4. Without levels the inner max keeps the range valid and the page is 0.
    ShowPage(std::clamp(_current, 0, std::max(0, _count - 1)) / PER_PAGE);
    BasePopup::ShowPopup();
}

void LevelMap::ShowPage(std::int32_t page) {
    _page = std::clamp(page, 0, std::max(0, PageCount() - 1));
    for (std::size_t slot = 0; slot < _nodes.size(); ++slot) {
        const Node& node = _nodes[slot];
        const std::int32_t index = _page * PER_PAGE + static_cast<std::int32_t>(slot);
        // The last page may be partly filled: with 20 levels, page 2 starts at 16 and slots 4 to 7
        // are hidden.
        node.button->GameObject().SetActive(index < _count);
        if (index >= _count)
            continue;
        const NodeState state = StateOf(index, _current);
        const std::int32_t stars = Game::Management::LevelRecords::Get(index).stars;
        node.number->SetText(std::to_string(index + 1));
        node.number->GameObject().SetActive(state != NodeState::Locked);
        node.lock->GameObject().SetActive(state == NodeState::Locked);
        node.face->SetColor(state == NodeState::Current  ? Widgets::ScreenStyle::PRIMARY.bottom
                            : state == NodeState::Locked ? LOCKED_FACE
                                                         : Widgets::ScreenStyle::VIDEO.bottom);
        for (std::size_t star = 0; star < node.stars.size(); ++star) {
            node.stars[star]->GameObject().SetActive(state == NodeState::Won);
            // With two stars, stars 0 and 1 are opaque and star 2 is faint.
            node.stars[star]->SetColor({1, 1, 1, static_cast<std::int32_t>(star) < stars ? 1 : UNLIT_ALPHA});
        }
    }
    _previous->SetInteractable(_page > 0);
    // With 20 levels PageCount is 27 / 8 = 3, so the control is off on page 2.
    _next->SetInteractable(_page + 1 < PageCount());
}

void LevelMap::Press(std::int32_t slot) {
    const std::int32_t index = _page * PER_PAGE + slot;
    switch (StateOf(index, _current)) {
        case NodeState::Won:
            // The event carries the zero-based index, one less than the number on the node.
            ReplayLevel.Invoke(index);
            break;
        case NodeState::Current:
            PlayLevel.Invoke();
            break;
        case NodeState::Locked:
            break;
    }
}

}  // namespace Korvel::UI::Popup
