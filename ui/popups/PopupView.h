#pragma once

#include "engine/math/Vector2.h"
#include "engine/signals/Connection.h"

#include <string>
#include <string_view>

namespace Korvel::Engine {
class AnimationPlayer;
class AudioSystem;
class SoundLibrary;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
class UiImage;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {
class ConnectionKeeper;
}

namespace Korvel::UI::Popup {

class BasePopup;

// The standard make-up of a popup on a canvas:
//
//     <name>            covers the canvas; carries the popup component and its clips; always active
//       Content         switched on while the popup shows; its group fades it and holds input back
//         Backdrop      dims the screen and catches every tap, so none reaches the grid below
//         Frame         the card's place, scaled down to fit short screens
//           Panel       the card, which the clips pop in and out
//             Accent    an emoji over the card's top edge
//             Title
//
// The "show" clip fades the backdrop in and pops the card; "close" shrinks and fades it and switches
// the content off at its end. Controls take input only once the card is fully shown.
struct PopupView {
    static constexpr float SHOW_DURATION = 0.4f;
    static constexpr float CLOSE_DURATION = 0.22f;
    static constexpr float ACCENT_SIZE = 150;
    // How far the accent's element reaches above the card's top edge.
    static constexpr float ACCENT_OVERHANG = ACCENT_SIZE * (0.1f + 0.625f);

    Engine::RectTransform* root = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::UiImage* backdrop = nullptr;
    Engine::RectTransform* frame = nullptr;
    Engine::RectTransform* panel = nullptr;
    Engine::AnimationPlayer* animation = nullptr;
    Engine::Text* title = nullptr;

    // A hidden popup with a card of panelSize; the title is a term of the term tables.
    static PopupView Create(Engine::Transform& canvas, std::string name, Engine::Vector2 panelSize,
                            std::string_view titleTerm, std::string_view accentEmoji);

    // Hands the clips to the popup and shows and hides the content on its Show and Hide. The
    // connections live on the root object, as long as the popup.
    void Attach(BasePopup& popup) const;
    // Where the screen keeps the connections between its parts: on the root, as long as the popup.
    Widgets::ConnectionKeeper& Wiring() const;

    // The game's opening and closing sounds ("popup_show" unless another is named, and "popup_close")
    // on the popup's root. The audio system must outlive the popup.
    static void AddSounds(BasePopup& popup, Engine::AudioSystem& audio, Engine::SoundLibrary& sounds,
                          std::string_view showSound = "popup_show");
};

}  // namespace Korvel::UI::Popup
