#pragma once

namespace Korvel::Engine {
class Transform;
}
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Popup {

class BasePopup;

// The statistics page of the menu: 📊, a row per total of the player's (levels won, stars, games
// played, hints and shuffles used, best combo), read from the stored settings each time it opens, and
// the close control.
struct StatisticsView {
    BasePopup* popup = nullptr;
    Widgets::Button* close = nullptr;

    static StatisticsView Create(Engine::Transform& canvas);
};

}  // namespace Korvel::UI::Popup
