/*
 * Builds the elements, pictures and texts of a screen as game objects with a RectTransform.
 * Element creates the object, and At and Stretch are fixed anchor choices on top of it. The
 * picture makers have the current Graphics paint a rounded rectangle and hang it on a stretched
 * child, so the element itself carries no picture. PillButton joins these parts and names its
 * caption child the way LabelOf later searches for it. Nothing is stored between calls.
 */
#include "ui/widgets/ScreenKit.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace Korvel::UI::Widgets {

namespace {

using Engine::Vector2;

constexpr float DENSITY = ScreenStyle::SPRITE_DENSITY;
constexpr float SPRITE_PIXELS_PER_UNIT = 100 * DENSITY;

// A card picture just large enough for its corners, sliced so it stretches to any size.
Engine::UiImage& SlicedCard(Engine::RectTransform& element, const Engine::RoundedRectStyle& style) {
    Engine::Sprite sprite = Engine::Graphics::Current().Sprites().RoundedRect(style, SPRITE_PIXELS_PER_UNIT);
    // Style lengths and this margin are in picture pixels, DENSITY of them to a canvas unit.
    float margin = static_cast<float>(Engine::ShapeRasterizer::ShadowMargin(style));
    // Slicing leaves the corner pieces unstretched, so the border has to take in the shadow margin
    // and the whole curve; two pixels more keep the curve's edge out of the stretched middle.
    float border = margin + style.cornerRadius + 2;
    // The picture's margin holds the shadow: the image reaches that far beyond the element.
    Engine::RectTransform& image = ScreenKit::Stretch(element, element.GameObject().Name() + "Card");
    image.SetOffsetMin({-margin / DENSITY, -margin / DENSITY});
    image.SetOffsetMax({margin / DENSITY, margin / DENSITY});
    Engine::UiImage& picture = image.GameObject().AddComponent<Engine::UiImage>();
    picture.SetSprite(std::move(sprite));
    picture.SetType(Engine::ImageType::Sliced);
    picture.SetBorder({border, border, border, border});
    return picture;
}

}  // namespace

Engine::RectTransform& ScreenKit::Element(Engine::Transform& parent, std::string name, Vector2 anchorMin,
                                          Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    // Creating the object with a RectTransform is what makes the static_cast below valid.
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(std::move(name), &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.Transform());
    rect.Configure(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

Engine::RectTransform& ScreenKit::At(Engine::Transform& parent, std::string name, Vector2 anchor,
                                     Vector2 position, Vector2 size) {
    // With both anchors at one point, size is the element's real size, whatever the parent's.
    return Element(parent, std::move(name), anchor, anchor, {0.5f, 0.5f}, position, size);
}

Engine::RectTransform& ScreenKit::Stretch(Engine::Transform& parent, std::string name) {
    // Anchors on opposite corners with zero size leave no gap, and the element follows later
    // resizes of its parent.
    return Element(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
}

Engine::UiImage& ScreenKit::Card(Engine::RectTransform& element, Engine::Color top, Engine::Color bottom,
                                 float cornerRadius, float shadowAlpha) {
    Engine::RoundedRectStyle style;
    float radius = cornerRadius * DENSITY;
    // The smallest face that still has a middle to stretch: a radius of 56 gives 112 pixels and a
    // side of 232, of which the two borders take 114 each and leave 4.
    int side = static_cast<int>(std::ceil(2 * radius + 8));
    style.size = {side, side};
    style.cornerRadius = radius;
    style.top = top;
    style.bottom = bottom;
    style.shadow = {0.08f, 0.04f, 0.2f, shadowAlpha};
    style.shadowBlur = 14 * DENSITY;
    style.shadowOffset = {0, 8 * DENSITY};
    return SlicedCard(element, style);
}

Engine::UiImage& ScreenKit::Rounded(Engine::RectTransform& element, Engine::Color color, float cornerRadius) {
    Engine::RoundedRectStyle style;
    float radius = cornerRadius * DENSITY;
    int side = static_cast<int>(std::ceil(2 * radius + 8));
    style.size = {side, side};
    style.cornerRadius = radius;
    style.shadow = Engine::Color::Clear();
    Engine::UiImage& image = SlicedCard(element, style);
    // The tint goes on the image, not into the style, so the painted picture depends on the radius
    // alone.
    image.SetColor(color);
    return image;
}

Engine::UiImage& ScreenKit::Bar(Engine::RectTransform& element, Engine::Color color) {
    // The size is read once, here, so the element needs its final size before the call; a later
    // resize would distort the rounded ends.
    Engine::Vector2 size = element.Size();
    Engine::RoundedRectStyle style;
    style.size = {std::max(1, static_cast<int>(std::round(size.x * DENSITY))),
                  std::max(1, static_cast<int>(std::round(size.y * DENSITY)))};
    // Half the shorter side makes the ends semicircles: 300 by 24 units is painted at 600 by 48
    // pixels with a radius of 24.
    style.cornerRadius = std::min(size.x, size.y) * DENSITY / 2;
    style.shadow = Engine::Color::Clear();
    float margin = static_cast<float>(Engine::ShapeRasterizer::ShadowMargin(style)) / DENSITY;
    Engine::RectTransform& image = Stretch(element, element.GameObject().Name() + "Bar");
    image.SetOffsetMin({-margin, -margin});
    image.SetOffsetMax({margin, margin});
    Engine::UiImage& picture = image.GameObject().AddComponent<Engine::UiImage>();
    picture.SetSprite(Engine::Graphics::Current().Sprites().RoundedRect(style, SPRITE_PIXELS_PER_UNIT));
    picture.SetColor(color);
    return picture;
}

Engine::Text& ScreenKit::Label(Engine::RectTransform& element, std::string_view term, int fontSize,
                               Engine::Color color, bool bold) {
    Engine::Text& text = element.GameObject().AddComponent<Engine::Text>();
    text.SetTermKey(term);
    text.SetFont(bold ? ScreenStyle::TITLE_FONT : ScreenStyle::BODY_FONT);
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    text.SetRaycastTarget(false);
    // Long translations shrink instead of spilling out of their element.
    text.SetAutoSize(true, std::max(12, fontSize / 2), fontSize);
    return text;
}

Engine::Text& ScreenKit::Emoji(Engine::Transform& parent, std::string name, std::string_view emoji,
                               Vector2 anchor, Vector2 position, float size) {
    Engine::RectTransform& element =
        At(parent, std::move(name), anchor, position, {size * 1.25f, size * 1.25f});
    Engine::Text& text = element.GameObject().AddComponent<Engine::Text>();
    text.SetText(emoji);
    text.SetFontSize(static_cast<int>(size));
    text.SetWrap(false);
    text.SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    text.SetRaycastTarget(false);
    return text;
}

Engine::Tween ScreenKit::ClipProgress(std::function<void(float)> apply, float duration, Engine::Ease ease) {
    return Engine::Tweens::Float([] { return 0.0f; }, std::move(apply), 1, duration).SetEase(ease);
}

Button& ScreenKit::PillButton(Engine::Transform& parent, std::string name, std::string_view term,
                              const ScreenStyle::ButtonColours& colours, Vector2 anchor, Vector2 position,
                              Vector2 size, std::string_view emoji) {
    // The name is copied, not moved, because the children's names are built from it below.
    Engine::RectTransform& element = At(parent, name, anchor, position, size);
    // The radius never exceeds half the height: a pill 128 high keeps 48, one 80 high gets 40.
    Card(element, colours.top, colours.bottom, std::min(ScreenStyle::BUTTON_RADIUS, size.y / 2), 0.25f);
    float textLeft = 24;
    if (!emoji.empty()) {
        // For a height of 128 the emoji is 64, centred 62.4 from the left edge, and the caption
        // starts at 100.8.
        float emojiSize = size.y * 0.5f;
        Emoji(element, name + "Emoji", emoji, {0, 0.5f}, {24 + emojiSize * 0.6f, 0}, emojiSize);
        textLeft = 24 + emojiSize * 1.2f;
    }
    // The caption needs a child of its own, since Card's picture is a child too and would cover
    // text on the pill itself.
    Engine::RectTransform& label = Element(element, name + "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    label.SetOffsetMin({textLeft, 8});
    label.SetOffsetMax({-24, -8});
    // Without wrapping, a long caption stays on one line and can shrink from 46 down to 23.
    Label(label, term, ScreenStyle::BUTTON_TEXT_SIZE, colours.text, true).SetWrap(false);
    return element.GameObject().AddComponent<Button>();
}

// Searches direct children only, by the pill's present name: renaming the pill after it was built
// makes this return null.
Engine::Text* ScreenKit::LabelOf(Button& pill) {
    const std::string name = pill.GameObject().Name() + "Label";
    Engine::Transform& element = pill.Transform();
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        Engine::GameObject& child = element.GetChild(i).GameObject();
        if (child.Name() == name)
            return child.GetComponent<Engine::Text>();
    }
    return nullptr;
}

}  // namespace Korvel::UI::Widgets
