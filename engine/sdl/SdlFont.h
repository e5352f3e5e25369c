#pragma once

#include "engine/render/Font.h"

#include <memory>

namespace Korvel::Engine {

class SdlFontFace;

// A font file at one pixel size, drawn with SDL_ttf through a face it shares with the file's other sizes.
class SdlFont final : public Font {
public:
    // Null, with a logged error, when the face cannot take the size.
    static std::unique_ptr<SdlFont> Open(std::shared_ptr<SdlFontFace> face, int pixelSize);
    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    int PixelSize() const override { return _pixelSize; }
    int Ascent() const override { return _ascent; }
    int Descent() const override { return _descent; }
    int Height() const override { return _height; }
    int LineSkip() const override { return _lineSkip; }

    bool HasGlyph(char32_t codepoint) const override;
    int Kerning(char32_t previous, char32_t codepoint) const override;
    Glyph Render(char32_t codepoint) const override;
    Image RenderText(std::string_view utf8) const override;

private:
    SdlFont(std::shared_ptr<SdlFontFace> face, int pixelSize) : _face(std::move(face)), _pixelSize(pixelSize) {}

    std::shared_ptr<SdlFontFace> _face;
    int _pixelSize;
    // Read at opening, so that laying out and painting a label sets no size.
    int _ascent = 0;
    int _descent = 0;
    int _height = 0;
    int _lineSkip = 0;
};

}  // namespace Korvel::Engine
