/*
 * Assembles a pill from a card, an emoji and a label, and returns references to the three. Its
 * inner measures derive from the height alone, and the layout is mirrored when the term tables say
 * the language runs right to left.
 */
#include "ui/widgets/EmojiPill.h"

#include <algorithm>

#include "engine/locale/Localization.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/ScreenKit.h"

namespace Korvel::UI::Widgets {

namespace {
bool RightToLeft() {
    // Without graphics or term tables the layout falls back to left-to-right.
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    return graphics && graphics->Terms() && graphics->Terms()->IsRightToLeft();
}
}  // namespace

EmojiPill::Parts EmojiPill::Build(Engine::Transform& parent, std::string name, std::string_view term,
                                  const ScreenStyle::ButtonColours& colours, Engine::Vector2 anchor,
                                  Engine::Vector2 position, Engine::Vector2 size, std::string_view emoji) {
    Engine::RectTransform& element = ScreenKit::At(parent, name, anchor, position, size);
    ScreenKit::Card(element, colours.top, colours.bottom, std::min(ScreenStyle::BUTTON_RADIUS, size.y / 2),
                    0.3f);
    // For a height of 100 the emoji is 48 large with its centre 58.8 from the pill's end, and the
    // label begins at 87.6.
    const float emojiSize = size.y * 0.48f;
    const float inset = size.y * 0.3f;
    const float emojiCentre = inset + emojiSize * 0.6f;
    const bool rightToLeft = RightToLeft();
    Engine::Text& icon = ScreenKit::Emoji(element, name + "Emoji", emoji, {rightToLeft ? 1.0f : 0.0f, 0.5f},
                                          {rightToLeft ? -emojiCentre : emojiCentre, 0}, emojiSize);
    // The label centres in the pill, kept clear of the emoji on its side.
    const float clear = emojiCentre + emojiSize * 0.6f;
    Engine::RectTransform& label = ScreenKit::Stretch(element, name + "Label");
    // The wide margin goes on the emoji's side and the small inset on the other; offsets at the
    // maximum corner are negative to point inwards.
    label.SetOffsetMin({rightToLeft ? inset : clear, 8});
    label.SetOffsetMax({rightToLeft ? -clear : -inset, -8});
    Engine::Text& text = ScreenKit::Label(label, term, ScreenStyle::BUTTON_TEXT_SIZE, colours.text, true);
    text.SetWrap(false);
    return {element, icon, text};
}

}  // namespace Korvel::UI::Widgets
