/*
 * Derives font metrics from the pixel size with integer arithmetic alone.
 */
#include "engine/null/NullFont.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace Korvel::Engine {

// Ascent rounds up and descent takes the rest, so they add up to the size: 16 gives 13 and 3. The
// members must stay declared in this order.
NullFont::NullFont(int pixelSize)
    : _pixelSize(std::max(pixelSize, 1)), _ascent((_pixelSize * 4 + 4) / 5), _descent(_pixelSize - _ascent) {}

Glyph NullFont::Render(char32_t codepoint) const {
    Glyph glyph;
    if (!HasGlyph(codepoint))
        return glyph;
    glyph.advance = codepoint == U' ' ? std::max(1, _pixelSize / 4) : std::max(1, _pixelSize / 2);
    return glyph;
}

Image NullFont::RenderText(std::string_view utf8) const {
    const auto codepoints = static_cast<int>(Utf8::Decode(utf8).size());
    if (codepoints == 0)
        return {};
    return Image(_pixelSize * codepoints, _pixelSize);
}

}  // namespace Korvel::Engine
