#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// A UI text label over its element's rectangle: its own text or, with a term key, the term's text in
// the current language (Graphics' term tables); right-to-left runs are put in visual order and rich-
// text tags are left out. The font size is in UI units; the glyphs are painted at the canvas's scale, so
// they stay sharp on any screen, into a texture that is rebuilt only when the text or its size changes.
// Lines wrap at the rectangle's width unless wrapping is off; with auto size the largest font size
// between the bounds that fits the rectangle is used.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    const std::string& TermKey() const { return _termKey; }
    // Empty: the label shows its own text.
    void SetTermKey(std::string_view key) { _termKey = key; }
    // The text that is drawn: the term's or its own, without markup, in logical order (the layout
    // puts right-to-left lines in visual order once it has broken them).
    const std::string& ShownText();

    const std::string& Font() const { return _font; }
    void SetFont(std::string_view font) { _font = font; }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    HorizontalAlignment Horizontal() const { return _horizontal; }
    VerticalAlignment Vertical() const { return _vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool AutoSize() const { return _autoSize; }
    // With auto size the text takes the largest size between the two at which it fits its rectangle,
    // on one line unless it wraps. A text that does not fit on one line even at minSize wraps between
    // words at the largest size that fits so, rather than spill out; a word is broken only at minSize.
    void SetAutoSize(bool autoSize, int minSize = 10, int maxSize = 64);

    // The size the text wants at its font size, in UI units: the widest line, and the height of all
    // lines when wrapped at the rectangle's width.
    float PreferredWidth();
    float PreferredHeight();
    // The font size drawn: FontSize, or with auto size the fitted one.
    int ShownFontSize();
    // Whether the drawn text wraps: it does, or auto size had to wrap it to fit.
    bool ShownWraps();
    // Whether the drawn text lies within its rectangle, no word broken (layout metrics, not pixels).
    bool ShownFits();

protected:
    void DrawElement(RenderFrame& frame, const Affine2& localToTarget, const Rect& rect, SortKey key,
                     Color color) override;

private:
    TextLayout* Measure(int size, float wrapWidth);
    // The largest size between the limits whose text fits the box, wrapped at its width or not; none.
    std::optional<int> LargestFit(Vector2 box, bool wrap);
    TextLayout* Layout();

    std::string _text;
    std::string _termKey;
    std::string _font{FontLibrary::TEXT_FONT};
    int _fontSize = 32;
    HorizontalAlignment _horizontal = HorizontalAlignment::Left;
    VerticalAlignment _vertical = VerticalAlignment::Top;
    bool _wrap = true;
    bool _autoSize = false;
    int _minSize = 10;
    int _maxSize = 64;

    std::string _source;  // what ShownText was made from
    std::string _shown;
    // Measuring happens at one pixel per UI unit, drawing at the canvas's scale: two layouts keep
    // both cached.
    std::unique_ptr<TextLayout> _measure;
    std::unique_ptr<TextLayout> _layout;
    struct FitKey {
        std::string text;
        float width = -1, height = -1;
        int minSize = 0, maxSize = 0, fontSize = 0;
        bool wrap = false;
        std::string font;
        bool operator==(const FitKey&) const = default;
    };
    FitKey _fitKey;
    int _fitSize = 0;
    bool _fitWraps = false;
};

}  // namespace Korvel::Engine
