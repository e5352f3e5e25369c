#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/render/IDrawable.h"
#include "engine/render/TextLayout.h"
#include "engine/tweens/IColorTarget.h"

#include <memory>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// A text label in the world (a score popping up over a tile): the text is painted into a texture at
// FontSize pixels and shown at PixelsPerUnit of them per world unit, aligned on its object's position
// (horizontally by the alignment, vertically centred). Right-to-left text is put in visual order.
class TextRenderer : public Component, public IDrawable, public IColorTarget {
public:
    TextRenderer();
    ~TextRenderer() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    int FontSize() const { return _style.size; }
    void SetFontSize(int pixels) { _style.size = pixels; }
    void SetFont(std::string_view font) { _style.font = font; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float pixelsPerUnit) { _pixelsPerUnit = pixelsPerUnit; }
    HorizontalAlignment Alignment() const { return _style.horizontal; }
    void SetAlignment(HorizontalAlignment alignment) { _style.horizontal = alignment; }

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void Draw(RenderFrame& frame) override;

private:
    std::string _text;
    TextStyle _style;
    float _pixelsPerUnit = 100;
    Color _color = Color::White();
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    std::unique_ptr<TextLayout> _layout;  // made on first draw, with the fonts of Graphics
};

}  // namespace Korvel::Engine
