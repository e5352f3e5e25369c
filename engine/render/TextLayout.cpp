/*
 * Breaks a string into positioned glyphs and blends them into one image held by a texture. The
 * setters only raise dirty flags; each query runs Layout first, and GetTexture then runs Paint if
 * the picture is stale. Layout raises the picture flag itself, so new lines are always repainted.
 * Lines hold raw pointers to glyphs from the font library, valid only as long as the library keeps
 * those glyphs.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Engine {

namespace {

// Joiners and variation selectors steer emoji sequences; a glyph-by-glyph layout shows them as nothing.
bool IsInvisible(char32_t c) {
    // Dropping the carriage return makes "\r\n" act as a single newline.
    return c == U'\r' || c == 0x200D || c == 0xFE0E || c == 0xFE0F;
}
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// The share of the free space that goes before the text: none, half or all of it.
float AlignmentFactor(HorizontalAlignment a) {
    return a == HorizontalAlignment::Left ? 0.0f : a == HorizontalAlignment::Center ? 0.5f : 1.0f;
}
float AlignmentFactor(VerticalAlignment a) {
    return a == VerticalAlignment::Top ? 0.0f : a == VerticalAlignment::Middle ? 0.5f : 1.0f;
}

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts) : _fonts(fonts), _texture(std::make_shared<Texture>(Image())) {}

TextLayout::~TextLayout() = default;

void TextLayout::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = std::string(text);
    _layoutDirty = _pictureDirty = true;
}

void TextLayout::SetStyle(const TextStyle& style) {
    if (style == _style)
        return;
    // Colour and vertical alignment only change the paint or the placement, not the lines.
    const bool relayout =
        style.font != _style.font || style.size != _style.size || style.wrapWidth != _style.wrapWidth;
    _style = style;
    // Keeps a relayout that is already pending: a colour change right after SetText must not
    // cancel it.
    _layoutDirty = _layoutDirty || relayout;
    _pictureDirty = true;
}

Vector2 TextLayout::PreferredSize() {
    Layout();
    return _preferredSize;
}

int TextLayout::LineCount() {
    Layout();
    return static_cast<int>(_lines.size());
}

std::shared_ptr<const Texture> TextLayout::GetTexture() {
    Layout();
    if (_pictureDirty)
        Paint();
    return _texture;
}

Rect TextLayout::Placement(const Rect& box) {
    Layout();
    // Must match the width Paint uses, or the picture would be stretched when drawn into this
    // rectangle.
    const float textWidth = _style.wrapWidth > 0 ? float(_style.wrapWidth) : std::ceil(_preferredSize.x);
    // Taking off MARGIN aligns the text rather than the padded picture. A centred text 80 wide in
    // a box at x = 10, width 200, gives 10 + 60 - 2 = 68, so the text itself starts at 70.
    const float x = box.x + (box.width - textWidth) * AlignmentFactor(_style.horizontal) - MARGIN;
    const float y = box.y + (box.height - _preferredSize.y) * AlignmentFactor(_style.vertical);
    return {std::round(x), std::round(y), textWidth + 2 * MARGIN, _preferredSize.y};
}

void TextLayout::Layout() {
    if (!_layoutDirty)
        return;
    // Cleared before the early return, so empty text or a missing font counts as laid out and is
    // not tried again until the text, font, size or wrap width changes.
    _layoutDirty = false;
    _pictureDirty = true;
    _lines.clear();
    _preferredSize = {};
    // Runs before the glyph lookups below, so trimming cannot affect the pointers this layout is
    // about to collect.
    _fonts.TrimGlyphs();
    _font = _fonts.Get(_style.font, _style.size);
    if (_font == nullptr || _text.empty())
        return;

    const std::u32string text = Utf8::Decode(_text);
    const float wrap = static_cast<float>(_style.wrapWidth);
    Line line;
    float pen = 0;
    char32_t previous = 0;
    // Glyph index just after the last space of the line, and the pen there: where a wrap breaks.
    std::size_t breakGlyph = 0;
    float breakPen = 0;
    auto finish = [&](Line& done) {
        // Trailing spaces would otherwise widen the line and push centred or right-aligned text to
        // the left. A line left with no glyphs is still stored, so "a\n\nb" has three lines.
        while (!done.glyphs.empty() && done.glyphs.back().space)
            done.glyphs.pop_back();
        done.width = 0;
        for (const PlacedGlyph& g : done.glyphs)
            done.width = std::max(done.width, g.x + g.glyph->advance);
        _lines.push_back(std::move(done));
        done = Line();
    };
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t c = text[index];
        const char32_t next = index + 1 < text.size() ? text[index + 1] : 0;
        if (c == U'\n') {
            finish(line);
            pen = 0;
            previous = 0;
            breakGlyph = 0;
            continue;
        }
        if (IsInvisible(c))
            continue;
        const bool space = IsSpace(c);
        // A tab takes the glyph of a space. The lookup also receives the following codepoint, even
        // one that this loop skips as invisible.
        const Glyph& glyph = _fonts.GlyphFor(*_font, space ? U' ' : c, next);
        if (previous != 0)
            pen += static_cast<float>(_font->Kerning(previous, c));
        // Spaces never start a wrap; they may run past the edge and are trimmed by finish. A glyph
        // wider than the wrap width stays alone on its line, since an empty line is never broken.
        if (!space && wrap > 0 && pen + glyph.advance > wrap && !line.glyphs.empty()) {
            // Carry the word in progress to the next line, or break inside a word that fills a line.
            Line rest;
            // With wrap 50 and glyphs 10 wide, "aaa bbb" overflows at the second b with the pen at
            // 50. The break lies after the space at 40, so the first b moves to 0, the pen becomes
            // 10 and "aaa" is finished with width 30. Without a space the whole pen is taken off
            // and the new line starts at 0.
            const float shift = breakGlyph > 0 ? breakPen : pen;
            if (breakGlyph > 0) {
                rest.glyphs.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(breakGlyph),
                                   line.glyphs.end());
                line.glyphs.resize(breakGlyph);
            }
            for (PlacedGlyph& g : rest.glyphs)
                g.x -= shift;
            pen -= shift;
            finish(line);
            line = std::move(rest);
            // The carried glyphs all come after the last space, so the new line has no break point
            // yet.
            breakGlyph = 0;
        }
        line.glyphs.push_back({&glyph, pen, space});
        pen += static_cast<float>(glyph.advance);
        previous = c;
        if (space) {
            breakGlyph = line.glyphs.size();
            breakPen = pen;
        }
    }
    finish(line);

    for (const Line& l : _lines)
        _preferredSize.x = std::max(_preferredSize.x, l.width);
    // The last line adds the font's full height instead of a line skip: three lines with skip 40
    // and height 36 make 2 * 40 + 36 = 116. The final finish guarantees at least one line, so the
    // subtraction cannot wrap around.
    _preferredSize.y = static_cast<float>((_lines.size() - 1) * _font->LineSkip() + _font->Height());
}

void TextLayout::Paint() {
    _pictureDirty = false;
    // Text made only of spaces ends here too, as trimming leaves it no width. The image is swapped
    // inside the same Texture, so pointers handed out earlier see the change.
    if (_font == nullptr || _lines.empty() || _preferredSize.x <= 0) {
        _texture->SetImage(Image());
        return;
    }
    const int textWidth =
        _style.wrapWidth > 0 ? _style.wrapWidth : static_cast<int>(std::ceil(_preferredSize.x));
    // The background is transparent but has the text's colour, so filtered scaling does not pull
    // glyph edges towards another colour.
    Image image(textWidth + 2 * MARGIN, static_cast<int>(_preferredSize.y),
                Pixel::From(_style.color.WithAlpha(0)));
    const float alignment = AlignmentFactor(_style.horizontal);
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const Line& line = _lines[i];
        const float start = MARGIN + std::round((textWidth - line.width) * alignment);
        const int baseline = static_cast<int>(i) * _font->LineSkip() + _font->Ascent();
        for (const PlacedGlyph& placed : line.glyphs) {
            const Glyph& g = *placed.glyph;
            if (g.image.Empty())
                continue;
            // Colour glyphs get a white tint to keep their own colours and follow only the label's
            // alpha.
            const Color tint = g.color ? Color::White().WithAlpha(_style.color.a) : _style.color;
            image.BlendFrom(g.image, static_cast<int>(start + placed.x) + g.left, baseline - g.top, tint);
        }
    }
    _texture->SetImage(std::move(image));
}

}  // namespace Korvel::Engine
