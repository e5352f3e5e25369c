#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "ui/widgets/ScreenStyle.h"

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
};

}  // namespace Korvel::UI::Widgets
