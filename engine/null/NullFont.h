#pragma once

#include "engine/render/Font.h"

namespace Korvel::Engine {

// A font without a rasteriser: every codepoint has a glyph with fixed proportions of the pixel size
// (ascent 4/5, descent 1/5, advance 1/2 an em, a space 1/4) and no ink, so labels lay out and fit
// deterministically while nothing is drawn.
class NullFont final : public Font {
public:
    explicit NullFont(int pixelSize);

    int PixelSize() const override { return _pixelSize; }
    int Ascent() const override { return _ascent; }
    int Descent() const override { return -_descent; }
    int Height() const override { return _ascent + _descent; }
    int LineSkip() const override { return Height(); }

    bool HasGlyph(char32_t codepoint) const override { return codepoint >= 0x20; }
    int Kerning(char32_t, char32_t) const override { return 0; }
    Glyph Render(char32_t codepoint) const override;
    // A transparent picture an em high and an em wide per codepoint.
    Image RenderText(std::string_view utf8) const override;

private:
    int _pixelSize;
    int _ascent;
    int _descent;
};

}  // namespace Korvel::Engine
