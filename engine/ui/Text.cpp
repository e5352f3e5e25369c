/*
 * Resolves the string to show, finds a font size for it and draws the laid-out text as one
 * textured quad. Size queries and fitting go through Measure in UI units, while DrawElement uses a
 * second layout in canvas pixels. ShownText caches the stripped text and ShownFontSize caches the
 * fit, so repeated calls with unchanged inputs skip that work. Without current graphics, Measure
 * and Layout return null and their callers fall back or draw nothing.
 */
#include "engine/ui/Text.h"

#include "engine/locale/Localization.h"
#include "engine/log/RichText.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Engine {

Text::Text() = default;

Text::~Text() = default;

void Text::SetText(std::string_view text) {
    _text = text;
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

void Text::SetAutoSize(bool autoSize, int minSize, int maxSize) {
    _autoSize = autoSize;
    // The limits stay ordered and at least 1, as the search in LargestFit expects: 0 and -5 become
    // 1 and 1.
    _minSize = std::max(1, minSize);
    _maxSize = std::max(_minSize, maxSize);
}

const std::string& Text::ShownText() {
    const Graphics* graphics = Graphics::TryCurrent();
    const Localization* terms = graphics ? graphics->Terms() : nullptr;
    // The source is looked up on each call, so a changed term or language shows without a
    // notification; markup is stripped again only when the string differs.
    const std::string source = !_termKey.empty() && terms ? terms->Get(_termKey) : _text;
    if (source != _source) {
        _source = source;
        _shown = StripRichText(source);
    }
    return _shown;
}

// The returned layout is shared and owned by this label. The next Measure call restyles it, so
// read the results before measuring again.
TextLayout* Text::Measure(int size, float wrapWidth) {
    Graphics* graphics = Graphics::TryCurrent();
    if (!graphics)
        return nullptr;
    if (!_measure)
        _measure = std::make_unique<TextLayout>(graphics->Fonts());
    TextStyle style;
    style.font = _font;
    style.size = std::max(1, size);
    // Rounding down keeps lines from being broken for a width the box lacks. Zero means no
    // wrapping.
    style.wrapWidth = std::max(0, static_cast<int>(std::floor(wrapWidth)));
    _measure->SetStyle(style);
    _measure->SetText(ShownText());
    return _measure.get();
}

float Text::PreferredWidth() {
    TextLayout* layout = Measure(ShownFontSize(), 0);
    return layout ? layout->PreferredSize().x : 0;
}

float Text::PreferredHeight() {
    const RectTransform* rect = GetRectTransform();
    // The size and wrap queries may run a fit on the same layout; as arguments they finish before
    // this Measure sets its own style.
    TextLayout* layout = Measure(ShownFontSize(), ShownWraps() && rect ? rect->Size().x : 0);
    return layout ? layout->PreferredSize().y : 0;
}

int Text::ShownFontSize() {
    if (!_autoSize)
        return _fontSize;
    const RectTransform* rect = GetRectTransform();
    const Vector2 box = rect ? rect->Size() : Vector2();
    // The key holds the inputs of the fit, so setters need not invalidate anything; a new input
    // that affects fitting must be added here.
    FitKey key{ShownText(), box.x, box.y, _minSize, _maxSize, _fontSize, _wrap, _font};
    if (key == _fitKey)
        return _fitSize;
    std::optional<int> fit = LargestFit(box, _wrap);
    _fitWraps = _wrap;
    if (!fit && !_wrap) {
        // Too long for one line even at the smallest size: two lines read better than a spill.
        fit = LargestFit(box, true);
        _fitWraps = fit.has_value();
    }
    _fitKey = std::move(key);
    // When no size fits, the smallest one is used.
    _fitSize = fit.value_or(_minSize);
    return _fitSize;
}

bool Text::ShownWraps() {
    if (!_autoSize)
        return _wrap;
    ShownFontSize();  // fits the text, which decides whether it wraps
    return _fitWraps;
}

bool Text::ShownFits() {
    const RectTransform* rect = GetRectTransform();
    const Vector2 box = rect ? rect->Size() : Vector2();
    TextLayout* layout = Measure(ShownFontSize(), ShownWraps() ? box.x : 0);
    if (!layout)
        return false;
    const Vector2 wanted = layout->PreferredSize();
    return wanted.x <= box.x && wanted.y <= box.y && !layout->BrokeInsideWord();
}

std::optional<int> Text::LargestFit(Vector2 box, bool wrap) {
    // Found by halving; a size counts when the text fits without breaking a word.
    std::optional<int> best;
    // This relies on smaller sizes fitting whenever a larger one does. With limits 10 and 64 and
    // 40 as the largest fit, it tries 37, 51, 44, 40, 42 and 41, and keeps 40.
    int low = _minSize, high = _maxSize;
    while (low <= high) {
        const int size = (low + high) / 2;
        TextLayout* layout = Measure(size, wrap ? box.x : 0);
        if (!layout)
            break;
        const Vector2 wanted = layout->PreferredSize();
        if (wanted.x <= box.x && wanted.y <= box.y && !layout->BrokeInsideWord()) {
            best = size;
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    return best;
}

TextLayout* Text::Layout() {
    if (!_layout) {
        Graphics* graphics = Graphics::TryCurrent();
        if (!graphics)
            return nullptr;
        _layout = std::make_unique<TextLayout>(graphics->Fonts());
    }
    return _layout.get();
}

void Text::DrawElement(RenderFrame& frame, const Affine2& localToTarget, const Rect& rect, SortKey key,
                       Color color) {
    // This call also refreshes _shown, which is handed to the layout below.
    if (ShownText().empty())
        return;
    TextLayout* layout = Layout();
    if (!layout)
        return;
    const float scale = frame.CanvasScale();
    const int size = ShownFontSize();
    TextStyle style;
    style.font = _font;
    // A fitted size is never rounded up on the screen: the text must stay within what was measured.
    const float pixels = size * scale;
    // A fitted size of 33 at scale 1.5 is 49.5 pixels and becomes 49, while a fixed size would
    // become 50. The added 0.01 keeps a product that falls just short of a whole number from
    // losing a pixel.
    style.size = std::max(1, static_cast<int>(_autoSize ? std::floor(pixels + 0.01f) : std::lround(pixels)));
    style.horizontal = _horizontal;
    style.vertical = _vertical;
    style.wrapWidth = ShownWraps() ? std::max(0, static_cast<int>(std::floor(rect.width * scale))) : 0;
    layout->SetStyle(style);
    layout->SetText(_shown);
    std::shared_ptr<const Texture> texture = layout->GetTexture();
    if (!texture)
        return;
    // Placement works in pixels with y down inside the box; the element's local space has y up.
    const Rect placed = layout->Placement({0, 0, rect.width * scale, rect.height * scale});
    const float width = float(texture->Width()), height = float(texture->Height());
    // Subtracting the texture's bottom edge from the box's top flips the axis: in a box 100 units
    // high at scale 2, a 40-pixel texture placed at y 0 starts 80 units above the box's bottom.
    const Rect local(rect.x + placed.x / scale, rect.y + rect.height - (placed.y + height) / scale,
                     width / scale, height / scale);
    frame.AddUiQuad(localToTarget, local, std::move(texture), Rect(0, 0, width, height), color, key);
}

}  // namespace Korvel::Engine
