#pragma once

namespace Korvel::Engine {
class Transform;
}

namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Tutorial {

class BombTutorialPopup;

// The bomb explanation in the game's look: 💣, what a bomb does, and the control that closes it.
struct BombTutorialPopupView {
    BombTutorialPopup* popup = nullptr;
    Widgets::Button* gotIt = nullptr;

    static BombTutorialPopupView Create(Engine::Transform& canvas);
};

}  // namespace Korvel::UI::Tutorial
