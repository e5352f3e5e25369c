/*
 * Assembles a pill from a card, an emoji and a label, with every measure a fraction of its height,
 * in a fixed-width and a text-wide variant. In the first, the element itself is the card and the
 * label is inset within it. In the second, the element is only the label's box, a stretched child
 * carries the card past both ends, and the position is corrected for that overhang. Reading
 * direction swaps the sides in both.
 */
#include "ui/widgets/EmojiPill.h"

#include "engine/locale/Localization.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/TextSizeFitter.h"

#include <algorithm>

namespace Korvel::UI::Widgets {

namespace {
// Falls back to left-to-right when there is no current graphics object or it has no term tables.
bool RightToLeft() {
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    return graphics && graphics->Terms() && graphics->Terms()->IsRightToLeft();
}
// How far a fitted pill's face reaches beyond its label: the emoji and a margin on the reading start,
// a margin on the other end.
struct FittedMargins {
    float emojiSize;
    float inset;
    float left;
    float right;

    static FittedMargins For(float height) {
        const float emojiSize = height * 0.48f;
        const float inset = height * 0.3f;
        // For a height of 100 the emoji is 48 and the inset 30, so the emoji's side takes 30 +
        // 57.6 + 12 = 99.6 and the other side 30.
        const float clear = inset + emojiSize * 1.2f + height * 0.12f;  // a gap between emoji and word
        const bool rightToLeft = RightToLeft();
        return {emojiSize, inset, rightToLeft ? inset : clear, rightToLeft ? clear : inset};
    }
};

}  // namespace

EmojiPill::Parts EmojiPill::Build(Engine::Transform& parent, std::string name, std::string_view term,
                                  const ScreenStyle::ButtonColours& colours, Engine::Vector2 anchor,
                                  Engine::Vector2 position, Engine::Vector2 size, std::string_view emoji) {
    Engine::RectTransform& element = ScreenKit::At(parent, name, anchor, position, size);
    ScreenKit::Card(element, colours.top, colours.bottom, std::min(ScreenStyle::BUTTON_RADIUS, size.y / 2),
                    0.3f);
    const float emojiSize = size.y * 0.48f;
    const float inset = size.y * 0.3f;
    const float emojiCentre = inset + emojiSize * 0.6f;
    const bool rightToLeft = RightToLeft();
    Engine::Text& icon = ScreenKit::Emoji(element, name + "Emoji", emoji, {rightToLeft ? 1.0f : 0.0f, 0.5f},
                                          {rightToLeft ? -emojiCentre : emojiCentre, 0}, emojiSize);
    // The label centres in the pill, kept clear of the emoji on its side.
    const float clear = emojiCentre + emojiSize * 0.6f;
    // At a height of 100 the emoji's centre lies 58.8 from the edge and the label starts at 87.6,
    // where the emoji's allotted 1.2 widths end.
    Engine::RectTransform& label = ScreenKit::Stretch(element, name + "Label");
    label.SetOffsetMin({rightToLeft ? inset : clear, 8});
    label.SetOffsetMax({rightToLeft ? -clear : -inset, -8});
    Engine::Text& text = ScreenKit::Label(label, term, ScreenStyle::BUTTON_TEXT_SIZE, colours.text, true);
    text.SetWrap(false);
    return {element, icon, text};
}

EmojiPill::Parts EmojiPill::BuildFitted(Engine::Transform& parent, std::string name, std::string_view term,
                                        const ScreenStyle::ButtonColours& colours, Engine::Vector2 anchor,
                                        Engine::Vector2 position, float height, std::string_view emoji) {
    const FittedMargins margins = FittedMargins::For(height);
    Engine::RectTransform& element = ScreenKit::At(parent, name, anchor, position, {height, height});
    // Outward offsets on a stretched child keep the margins constant while the element's width
    // changes. The face is made before the label so that the word draws over it.
    Engine::RectTransform& face = ScreenKit::Stretch(element, name + "Face");
    face.SetOffsetMin({-margins.left, 0});
    face.SetOffsetMax({margins.right, 0});
    ScreenKit::Card(face, colours.top, colours.bottom, std::min(ScreenStyle::BUTTON_RADIUS, height / 2),
                    0.3f);
    const bool rightToLeft = RightToLeft();
    const float emojiCentre = margins.inset + margins.emojiSize * 0.6f;
    Engine::Text& icon = ScreenKit::Emoji(face, name + "Emoji", emoji, {rightToLeft ? 1.0f : 0.0f, 0.5f},
                                          {rightToLeft ? -emojiCentre : emojiCentre, 0}, margins.emojiSize);
    Engine::RectTransform& label = ScreenKit::Stretch(element, name + "Label");
    label.SetOffsetMin({0, 8});
    label.SetOffsetMax({0, -8});
    Engine::Text& text = ScreenKit::Label(label, term, ScreenStyle::BUTTON_TEXT_SIZE, colours.text, true);
    text.SetWrap(false);
    // The width follows the text, so the text needs no shrinking.
    text.SetAutoSize(false, ScreenStyle::BUTTON_TEXT_SIZE, ScreenStyle::BUTTON_TEXT_SIZE);
    // The fitter drives the element's width from here on, which makes the square size given above
    // only a starting value.
    element.GameObject().AddComponent<TextSizeFitter>(text, element, true, false);
    PlaceFitted(element, anchor, position);
    return {element, icon, text};
}

void EmojiPill::PlaceFitted(Engine::RectTransform& element, Engine::Vector2 anchor,
                            Engine::Vector2 position) {
    // The margins are worked out again from the element's height, so that height must still be the
    // one the pill was built with.
    const FittedMargins margins = FittedMargins::For(element.SizeDelta().y);
    // The face spans the element widened by the margins; its point at the anchor's fraction lands on
    // the position whatever the label's width.
    const float x = position.x + margins.left - anchor.x * (margins.left + margins.right);
    element.Configure(anchor, anchor, anchor, {x, position.y}, element.SizeDelta());
}

}  // namespace Korvel::UI::Widgets
