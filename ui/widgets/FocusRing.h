#pragma once

namespace Korvel::Engine {
class RectTransform;
}

namespace Korvel::UI::Widgets {

// The keyboard focus ring of a screen: a yellow rounded line with dark edges, laid over the focused
// control (see the game's ControlFocus), visible on white cards and on the violet backdrop alike.
class FocusRing {
public:
    // The ring, hidden, on the screen's root element.
    static Engine::RectTransform& Make(Engine::RectTransform& root);
    // Stretches the ring, a child of the control, a little beyond the control, its corners as round as
    // the control's shorter side allows.
    static void Fit(Engine::RectTransform& ring, const Engine::RectTransform& control);
};

}  // namespace Korvel::UI::Widgets
