#pragma once

#include "engine/render/Glyph.h"
#include "engine/render/Image.h"

#include <string_view>

namespace Korvel::Engine {

// One font file opened at one pixel size by a font backend (see IFontLoader). Bitmap colour fonts
// (emoji) have fixed strikes: the backend picks the strike and the size only names it.
class Font {
public:
    virtual ~Font() = default;

    virtual int PixelSize() const = 0;
    virtual int Ascent() const = 0;
    virtual int Descent() const = 0;  // negative: below the baseline
    virtual int Height() const = 0;
    virtual int LineSkip() const = 0;

    virtual bool HasGlyph(char32_t codepoint) const = 0;
    virtual int Kerning(char32_t previous, char32_t codepoint) const = 0;
    // The glyph in white (colour glyphs in colour); an empty picture for blanks and failures.
    virtual Glyph Render(char32_t codepoint) const = 0;
    // A run of text (an emoji sequence) as one picture, white outlines or colour; empty on failure. The
    // caller keeps the picture: the backend holds no copy of it.
    virtual Image RenderText(std::string_view utf8) const = 0;
};

}  // namespace Korvel::Engine
