#pragma once

#include "engine/render/Font.h"

#include <filesystem>
#include <memory>

typedef struct _TTF_Font TTF_Font;

namespace Korvel::Engine {

// A font file opened with SDL_ttf at one pixel size.
class SdlFont final : public Font {
public:
    // Null, with a logged error, when the file cannot be opened as a font.
    static std::unique_ptr<SdlFont> Open(const std::filesystem::path& file, int pixelSize);
    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    int PixelSize() const override { return _pixelSize; }
    int Ascent() const override;
    int Descent() const override;
    int Height() const override;
    int LineSkip() const override;

    bool HasGlyph(char32_t codepoint) const override;
    int Kerning(char32_t previous, char32_t codepoint) const override;
    Glyph Render(char32_t codepoint) const override;
    Image RenderText(std::string_view utf8) const override;

private:
    SdlFont(TTF_Font* font, int pixelSize) : _font(font), _pixelSize(pixelSize) {}

    TTF_Font* _font;
    int _pixelSize;
};

}  // namespace Korvel::Engine
