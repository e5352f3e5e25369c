#pragma once

namespace Korvel::Engine {
class RectTransform;
}
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::App {

class SceneContext;

// The menu's "change tile set" pill: each press steps the stored tile set through the enabled icon
// collections that hold enough icons for any designed level, then back to random sets; its emoji shows
// the choice (the set's first icon, 🎲 for random). Every new deal draws from the choice.
class TileSetControl {
public:
    static constexpr const char* RANDOM_EMOJI = "🎲";

    // The control at (0, y) of the menu's column; none when fewer than two collections could be chosen.
    static UI::Widgets::Button* Build(SceneContext& context, Engine::RectTransform& canvas, float y);
};

}  // namespace Korvel::App
