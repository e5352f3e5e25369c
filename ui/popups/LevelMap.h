#pragma once

#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"
#include "ui/popups/BasePopup.h"

#include <cstdint>
#include <vector>

namespace Korvel::Engine {
class GameObject;
class Text;
class UiImage;
}  // namespace Korvel::Engine
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Popup {

// The level map of the menu: the designed levels as a winding path, a page of them at a time, each with
// its stars. Levels before the stored level are won and can be replayed for stars, the stored level is
// the one to play on, the ones after it are locked. It opens on the page of the stored level; the
// previous and next controls (and the page keys through them) turn the pages.
class LevelMap : public BasePopup {
public:
    static constexpr std::int32_t PER_PAGE = 8;

    enum class NodeState { Won, Current, Locked };

    // One level's place on the path, which the view builds.
    struct Node {
        Widgets::Button* button = nullptr;
        Engine::UiImage* face = nullptr;
        Engine::Text* number = nullptr;
        Engine::Text* lock = nullptr;
        std::vector<Engine::Text*> stars;
    };

    // The player's choice: a won level to replay for stars, or the stored level.
    Engine::Event<std::int32_t> ReplayLevel;
    Engine::Event<> PlayLevel;

    static NodeState StateOf(std::int32_t index, std::int32_t current) {
        return index < current ? NodeState::Won : index == current ? NodeState::Current : NodeState::Locked;
    }

    // The view's nodes (PER_PAGE of them) and page controls, before the popup is shown.
    void SetNodes(std::vector<Node> nodes, Widgets::Button& previous, Widgets::Button& next);
    void SetLevels(std::int32_t count, std::int32_t current) {
        _count = count;
        _current = current;
    }

    // Opens on the page of the stored level, read from the stored settings.
    void ShowPopup() override;
    std::int32_t Page() const { return _page; }
    std::int32_t PageCount() const { return (_count + PER_PAGE - 1) / PER_PAGE; }
    // Shows a page, clamped to the pages there are.
    void ShowPage(std::int32_t page);

private:
    void Press(std::int32_t slot);

    std::vector<Node> _nodes;
    Widgets::Button* _previous = nullptr;
    Widgets::Button* _next = nullptr;
    std::int32_t _count = 0;
    std::int32_t _current = 0;
    std::int32_t _page = 0;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Korvel::UI::Popup
