#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "ui/widgets/ScreenStyle.h"

#include <functional>
#include <string>
#include <string_view>

namespace Korvel::Engine {
class RectTransform;
class Text;
class Transform;
class UiImage;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

class Button;

// Makes the styled parts of the screens on a canvas: elements, rounded cards, labels, emoji and pill
// buttons, all in ScreenStyle's look. Positions are anchored positions in the parent's rectangle.
class ScreenKit {
public:
    // An element placed in its parent.
    static Engine::RectTransform& Element(Engine::Transform& parent, std::string name,
                                          Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                          Engine::Vector2 pivot, Engine::Vector2 position,
                                          Engine::Vector2 size);
    // An element at a point of the parent anchored at (anchor); the element's centre sits there.
    static Engine::RectTransform& At(Engine::Transform& parent, std::string name, Engine::Vector2 anchor,
                                     Engine::Vector2 position, Engine::Vector2 size);
    // An element that covers its parent.
    static Engine::RectTransform& Stretch(Engine::Transform& parent, std::string name);

    // A rounded card with a soft shadow over the element: its face fills the element and the shadow
    // spills around it. It catches pointers like any image.
    static Engine::UiImage& Card(Engine::RectTransform& element, Engine::Color top, Engine::Color bottom,
                                 float cornerRadius, float shadowAlpha = 0.3f);
    // A plain rounded shape (a bar's well, a fill) without shadow, stretched over the element.
    static Engine::UiImage& Rounded(Engine::RectTransform& element, Engine::Color color, float cornerRadius);

    // A rounded bar picture made for the element's exact size, so that it can be shown filled (a
    // progress bar's fill): sliced pictures cannot.
    static Engine::UiImage& Bar(Engine::RectTransform& element, Engine::Color color);

    // A label centred in the element, its text a term of the term tables (or plain text when the term
    // is empty). An element draws before its children: a card of the same element would cover it.
    static Engine::Text& Label(Engine::RectTransform& element, std::string_view term, int fontSize,
                               Engine::Color color, bool bold = false);
    // An emoji label of the given height.
    static Engine::Text& Emoji(Engine::Transform& parent, std::string name, std::string_view emoji,
                               Engine::Vector2 anchor, Engine::Vector2 position, float size);

    // A tween of t from 0 to 1 for a clip's timeline. Its start is fixed, so building the timeline to
    // measure it (AnimationPlayer::Length) changes nothing on the screen.
    static Engine::Tween ClipProgress(std::function<void(float)> apply, float duration, Engine::Ease ease);

    // A pill button with its term as the label and an emoji before it when one is given.
    static Button& PillButton(Engine::Transform& parent, std::string name, std::string_view term,
                              const ScreenStyle::ButtonColours& colours, Engine::Vector2 anchor,
                              Engine::Vector2 position, Engine::Vector2 size, std::string_view emoji = {});
    // A pill button's caption; none for an element that is not one.
    static Engine::Text* LabelOf(Button& pill);
};

}  // namespace Korvel::UI::Widgets
