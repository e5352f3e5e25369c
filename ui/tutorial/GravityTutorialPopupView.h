#pragma once

namespace Korvel::Engine {
class Transform;
}

namespace Korvel::UI::Tutorial {

class GravityTutorialPopup;
}
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Tutorial {

// The gravity explanations in the game's look: 🧲, what gravity (or turning gravity) does, and the
// control that closes it.
struct GravityTutorialPopupView {
    GravityTutorialPopup* popup = nullptr;
    Widgets::Button* gotIt = nullptr;

    static GravityTutorialPopupView Create(Engine::Transform& canvas);
};

}  // namespace Korvel::UI::Tutorial
