/*
 * Turns a string and a style into positioned glyphs, then into pixels, each on demand. The setters
 * store values and raise dirty flags; the queries here run Layout() first, which returns at once
 * while its flag is clear, and GetTexture() adds Paint() when the picture is stale. Layout()
 * breaks the text in one pass over logical order, and lines of text with right-to-left letters
 * then go through Reorder(). Glyph positions count from their line's start; alignment enters only
 * in Paint() and Placement().
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/text/RtlFixer.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Engine {

namespace {

// Joiners and variation selectors steer emoji sequences; a glyph-by-glyph layout shows them as nothing.
// U+FEFF is what Arabic shaping leaves behind a lam-alef ligature.
bool IsInvisible(char32_t c) {
    return c == U'\r' || c == 0x200D || c == 0xFE0E || c == 0xFE0F || c == 0xFEFF;
}
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

float AlignmentFactor(HorizontalAlignment a) {
    return a == HorizontalAlignment::Left ? 0.0f : a == HorizontalAlignment::Center ? 0.5f : 1.0f;
}
float AlignmentFactor(VerticalAlignment a) {
    return a == VerticalAlignment::Top ? 0.0f : a == VerticalAlignment::Middle ? 0.5f : 1.0f;
}

}  // namespace

// Paint() refills this one Texture, so a pointer handed out by GetTexture() shows later text too.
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
    // The OR keeps a relayout still pending from an earlier setter; plain assignment would lose it
    // when only the colour changes now.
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

bool TextLayout::BrokeInsideWord() {
    Layout();
    return _brokeInsideWord;
}

std::vector<std::u32string> TextLayout::Lines() {
    Layout();
    std::vector<std::u32string> lines;
    for (const Line& line : _lines) {
        std::u32string& chars = lines.emplace_back();
        for (const PlacedGlyph& g : line.glyphs)
            chars.push_back(g.c);
    }
    return lines;
}

// A line of nothing but spaces ends with no glyphs and width 0.
void TextLayout::Finish(Line& line) {
    while (!line.glyphs.empty() && line.glyphs.back().space)
        line.glyphs.pop_back();
    line.width = 0;
    for (const PlacedGlyph& g : line.glyphs)
        line.width = std::max(line.width, g.x + g.glyph->advance);
}

// Expects a line already through Finish(), whose first and last glyph indices bound the slice of
// logical text to reorder. Glyphs and kerning are looked up afresh because the neighbours change.
// Afterwards `index` counts visual positions from `first`, no longer places in the logical text.
void TextLayout::Reorder(Line& line, const std::u32string& logical) {
    if (line.glyphs.empty())
        return;
    const std::size_t first = line.glyphs.front().index;
    const std::size_t last = line.glyphs.back().index;
    const std::u32string visual =
        RtlFixer::ReorderLine(std::u32string_view(logical).substr(first, last - first + 1), line.rightToLeft);
    line.glyphs.clear();
    float pen = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < visual.size(); ++i) {
        const char32_t c = visual[i];
        if (IsInvisible(c))
            continue;
        const bool space = IsSpace(c);
        const Glyph& glyph =
            _fonts.GlyphFor(*_font, space ? U' ' : c, i + 1 < visual.size() ? visual[i + 1] : 0);
        if (previous != 0)
            pen += static_cast<float>(_font->Kerning(previous, c));
        line.glyphs.push_back({&glyph, pen, space, c, first + i});
        pen += static_cast<float>(glyph.advance);
        previous = c;
    }
    Finish(line);
}

std::shared_ptr<const Texture> TextLayout::GetTexture() {
    // Comes before the flag test because a relayout raises _pictureDirty.
    Layout();
    if (_pictureDirty)
        Paint();
    return _texture;
}

Rect TextLayout::Placement(const Rect& box) {
    Layout();
    const float textWidth = _style.wrapWidth > 0 ? float(_style.wrapWidth) : std::ceil(_preferredSize.x);
    // The margin is subtracted so the text, not the picture, lines up with the box. Box x 100 and
    // width 200 with centred text 80.4 wide: the width rounds up to 81, x is 100 + 59.5 - 2 =
    // 157.5, rounded to 158, and the picture is 85 wide.
    const float x = box.x + (box.width - textWidth) * AlignmentFactor(_style.horizontal) - MARGIN;
    const float y = box.y + (box.height - _preferredSize.y) * AlignmentFactor(_style.vertical);
    return {std::round(x), std::round(y), textWidth + 2 * MARGIN, _preferredSize.y};
}

void TextLayout::Layout() {
    if (!_layoutDirty)
        return;
    _layoutDirty = false;
    _pictureDirty = true;
    _lines.clear();
    _brokeInsideWord = false;
    _preferredSize = {};
    _fonts.TrimGlyphs();
    _font = _fonts.Get(_style.font, _style.size);
    if (_font == nullptr || _text.empty())
        return;

    // Right-to-left text is broken in logical order, measured in its joined forms (one character for
    // one), and each line reordered once broken.
    const std::u32string logical = Utf8::Decode(_text);
    const bool bidi = RtlFixer::HasRightToLeft(logical);
    const std::u32string text = bidi ? RtlFixer::Shape(logical) : logical;
    // Reads the direction from the paragraph's logical text up to the next newline. After a final
    // newline `start` equals the length, which substr accepts as an empty view.
    const auto paragraphIsRtl = [&logical, bidi](std::size_t start) {
        if (!bidi)
            return false;
        const std::size_t end = logical.find(U'\n', start);
        return RtlFixer::IsRightToLeftParagraph(std::u32string_view(logical).substr(
            start, end == std::u32string::npos ? std::u32string::npos : end - start));
    };
    const float wrap = static_cast<float>(_style.wrapWidth);
    Line line;
    line.rightToLeft = paragraphIsRtl(0);
    float pen = 0;
    char32_t previous = 0;
    // Glyph index just after the last space of the line, and the pen there: where a wrap breaks.
    std::size_t breakGlyph = 0;
    float breakPen = 0;
    // Finish() goes first so that spaces at the logical end are cut before reordering can move
    // them. The next line inherits the direction, since a wrap stays within the paragraph.
    auto finish = [&](Line& done) {
        Finish(done);
        if (bidi)
            Reorder(done, logical);
        const bool rightToLeft = done.rightToLeft;
        _lines.push_back(std::move(done));
        done = Line();
        done.rightToLeft = rightToLeft;
    };
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t c = text[index];
        const char32_t next = index + 1 < text.size() ? text[index + 1] : 0;
        if (c == U'\n') {
            finish(line);
            line.rightToLeft = paragraphIsRtl(index + 1);
            pen = 0;
            previous = 0;
            breakGlyph = 0;
            continue;
        }
        if (IsInvisible(c))
            continue;
        const bool space = IsSpace(c);
        const Glyph& glyph = _fonts.GlyphFor(*_font, space ? U' ' : c, next);
        if (previous != 0)
            pen += static_cast<float>(_font->Kerning(previous, c));
        // Spaces never cause a wrap; they may run past the edge and are trimmed later. The check
        // for an empty line lets a glyph wider than the wrap width stand alone. With wrap 100 and
        // 15 per glyph, "aaa bbbb" overflows at the third b (90 + 15): breakPen is 60, so two b's
        // move to 0 and 15, the pen drops to 30 and the first line ends 45 wide.
        if (!space && wrap > 0 && pen + glyph.advance > wrap && !line.glyphs.empty()) {
            // Carry the word in progress to the next line, or break inside a word that fills a line.
            Line rest;
            rest.rightToLeft = line.rightToLeft;
            const float shift = breakGlyph > 0 ? breakPen : pen;
            _brokeInsideWord = _brokeInsideWord || breakGlyph == 0;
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
            // The carried glyphs all follow the last space, so the new line has no break point
            // yet.
            breakGlyph = 0;
        }
        line.glyphs.push_back({&glyph, pen, space, c, index});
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
    // The finish() after the loop guarantees at least one line, so the subtraction cannot wrap
    // around. Three lines with skip 20 and height 24 give 2 * 20 + 24 = 64.
    _preferredSize.y = static_cast<float>((_lines.size() - 1) * _font->LineSkip() + _font->Height());
}

void TextLayout::Paint() {
    _pictureDirty = false;
    if (_font == nullptr || _lines.empty() || _preferredSize.x <= 0) {
        _texture->SetImage(Image());
        return;
    }
    const int textWidth =
        _style.wrapWidth > 0 ? _style.wrapWidth : static_cast<int>(std::ceil(_preferredSize.x));
    // Clearing to the text colour at alpha 0 keeps filtered glyph edges from darkening.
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
            // Colour glyphs keep their own colours and take only the text's alpha.
            const Color tint = g.color ? Color::White().WithAlpha(_style.color.a) : _style.color;
            image.BlendFrom(g.image, static_cast<int>(start + placed.x) + g.left, baseline - g.top, tint);
        }
    }
    _texture->SetImage(std::move(image));
}

}  // namespace Korvel::Engine
