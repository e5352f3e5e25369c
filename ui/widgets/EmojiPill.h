#pragma once

#include "engine/math/Vector2.h"
#include "ui/widgets/ScreenStyle.h"

#include <string>
#include <string_view>

namespace Korvel::Engine {
class RectTransform;
class Text;
class Transform;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

// A pill of the screens' look with an emoji at its reading start and a label, both of which the screen
// may change later (a switch showing its state, a play pill that turns into "continue"). It carries
// no control: the screen adds the one it needs to the element.
class EmojiPill {
public:
    struct Parts {
        Engine::RectTransform& element;
        Engine::Text& emoji;
        Engine::Text& label;
    };

    // The pill centred at (anchor, position); its label shows `term` of the term tables. In a right-to-
    // left language the emoji sits at the right end.
    static Parts Build(Engine::Transform& parent, std::string name, std::string_view term,
                       const ScreenStyle::ButtonColours& colours, Engine::Vector2 anchor,
                       Engine::Vector2 position, Engine::Vector2 size, std::string_view emoji);
    // A pill as wide as its label: the label keeps its font size and the element follows the text's
    // width every frame (a language with a long word widens the pill instead of shrinking the word).
    // The element is the label's box; the pill's face (`name`Face, which catches the pointer) reaches
    // beyond it by the emoji and the margins. See PlaceFitted for where it stands.
    static Parts BuildFitted(Engine::Transform& parent, std::string name, std::string_view term,
                             const ScreenStyle::ButtonColours& colours, Engine::Vector2 anchor,
                             Engine::Vector2 position, float height, std::string_view emoji);
    // Puts a fitted pill's face at (anchor, position) of its parent, the anchor also being the face's
    // fixed point: anchored at the right, the pill grows to the left.
    static void PlaceFitted(Engine::RectTransform& element, Engine::Vector2 anchor, Engine::Vector2 position);
};

}  // namespace Korvel::UI::Widgets
