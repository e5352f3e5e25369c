/*
 * Paints a label through its own TextLayout and submits the picture as one sprite. The setters
 * only store values; Draw() passes style and text to the layout each time, which ignores unchanged
 * ones. The component's colour goes to the draw list as a tint, so a fade does not repaint the
 * text.
 */
#include "engine/render/TextRenderer.h"

#include "engine/objects/Transform.h"
#include "engine/render/Affine2.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Korvel::Engine {

TextRenderer::TextRenderer() {
    _style.horizontal = HorizontalAlignment::Center;
}

TextRenderer::~TextRenderer() = default;

void TextRenderer::SetText(std::string_view text) {
    _text = text;
}

void TextRenderer::Draw(RenderFrame& frame) {
    if (_text.empty() || _color.a <= 0 || _pixelsPerUnit <= 0)
        return;
    if (!_layout) {
        Graphics* graphics = Graphics::TryCurrent();
        if (!graphics)
            return;
        _layout = std::make_unique<TextLayout>(graphics->Fonts());
    }
    _layout->SetStyle(_style);
    _layout->SetText(_text);  // the layout orders right-to-left text
    std::shared_ptr<const Texture> texture = _layout->GetTexture();
    if (!texture)
        return;
    const float width = float(texture->Width()), height = float(texture->Height());
    // The pivot sits on the text's edge rather than the picture's: for a picture 104 wide, Left
    // gives 2 / 104 and Right 102 / 104.
    float pivotX = 0.5f;
    if (_style.horizontal == HorizontalAlignment::Left)
        pivotX = float(TextLayout::MARGIN) / width;
    else if (_style.horizontal == HorizontalAlignment::Right)
        pivotX = 1.0f - float(TextLayout::MARGIN) / width;
    const Sprite sprite(texture, Rect(0, 0, width, height), {pivotX, 0.5f}, _pixelsPerUnit);
    frame.List().AddSprite(sprite, Affine2::FromTrs(Transform().World()), _color,
                           {_sortingLayer, _sortingOrder});
}

}  // namespace Korvel::Engine
