#pragma once

#include "ui/popups/PopupView.h"

#include <string>
#include <string_view>

namespace Korvel::Engine {
class Text;
class Transform;
}  // namespace Korvel::Engine
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Tutorial {

// A game feature's explanation in the game's look: an emoji, a title, one text and the control that
// closes it, on a hidden popup card.
struct ExplanationPopupView {
    Popup::PopupView view;
    Engine::Text* text = nullptr;
    Widgets::Button* gotIt = nullptr;

    static ExplanationPopupView Create(Engine::Transform& canvas, std::string name,
                                       std::string_view titleTerm, std::string_view textTerm,
                                       std::string_view emoji);
};

}  // namespace Korvel::UI::Tutorial
